// Bosses on the field: where they stand and what they cover, hiding and showing again, and the
// holes they clear for their new block.
#include <cstdlib>

#include "battle/actors/Boss.h"
#include "battle/drops/DropOutMgr.h"
#include "battle/drops/SunProp.h"
#include "battle/field/BattleField.h"
#include "battle/field/Grid.h"
#include "battle/field/Grude.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/LevelRules.h"
#include "core/PersionAttr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "tools/Check.h"

using namespace engine;

namespace {

// The sky cells the sky boss covers, in the order they are covered.
constexpr int SKY_BOSS_COVER[] = {7, 12, 17, 22, 1, 0};
// The holes a ground boss in `holder` covers: to its right, above it, and above right.
int coveredHoles(int holder, int i) {
    // Holder 4 covers 5, 1 and 2. Only holders 3, 4, 6 and 7 have all three holes on the field
    // beside and above them.
    const int offsets[] = {1, -3, -2};
    return holder + offsets[i];
}

Boss* groundBossIn(const Grid* hole) {
    if (hole->getGridPersionType() != PersionType_Enemy) return nullptr;
    auto* enemy = static_cast<Enemy*>(hole->getPersion());
    return enemy->isBoss() ? static_cast<Boss*>(enemy) : nullptr;
}

// Shows the sky boss's life bar again, with its pointer while no drawing is asked for.
void refreshSkyBossBar() {
    GameScene* scene = GameScene::getGameScene();
    Node* fightLayer = scene ? scene->getFightLayer() : nullptr;
    // Runs from a delayed action, so the scene and the controller are looked up afresh and may be
    // gone by then.
    if (!fightLayer || !fightLayer->getChildByTag(20) || !GameMgr::isInstance()) return;
    for (int tag : {20, 21, 22}) {
        if (Node* part = fightLayer->getChildByTag(tag)) part->setVisible(true);
    }
    if (Node* pointer = fightLayer->getChildByTag(23))
        pointer->setVisible(!GameMgr::getInstance()->getGestureRecognize());
}

}  // namespace

// A null boss lifts the cover. Each covered hole takes its own reference on the boss.
void GameMgr::coverBossBlock(int holder, Boss* boss) {
    for (int i = 0; i < 3; ++i) getGrid(coveredHoles(holder, i))->attachBoss(boss);
}

void GameMgr::coverSkyBossCells(Boss* boss) {
    for (int cell : SKY_BOSS_COVER) getGrude(cell)->attachBoss(boss);
}

void GameMgr::addBoss(int cell) {
    const GameLevelItem* row = getGameLevelItem();
    ERR_FAIL_NULL(row);
    Boss* boss = nullptr;
    if (cell == BattleField::SKY_BOSS_CELL) {
        boss = Boss::create(row->skybossId);
        ERR_FAIL_NULL(boss);
        getGrude(BattleField::SKY_BOSS_CELL)->setPersion(boss);
        coverSkyBossCells(boss);
    } else {
        if (row->bossId == 0 || cell < 0 || cell >= BattleField::HOLES) return;
        boss = Boss::create(row->bossId);
        ERR_FAIL_NULL(boss);
        getGrid(cell)->setPersion(boss);
        coverBossBlock(cell, boss);
    }
    boss->chuxian();
}

void GameMgr::enemyBossSkill(int) {
    for (Grid* hole : m_field->holes()) {
        Boss* boss = groundBossIn(hole);
        if (boss && !boss->isImprisoning()) boss->switchState(PersionState_Skill);
    }
}

// Makes one hole ready for a boss's block. False means it cannot be had now: an enemy there is
// already out of hit points, or an actor that is no enemy stands in it. Otherwise the enemy, or
// the drops and sun props, are taken away.
bool GameMgr::bossClearGrid(int index) {
    Grid* hole = getGrid(index);
    if (hole->getGridPersionType() == PersionType_Enemy) {
        auto* enemy = static_cast<Enemy*>(hole->getPersion());
        if (enemy->getPersionAttr()->getHp() <= 0) return false;
        removeEnemy(enemy);
        return true;
    }
    if (hole->getPersion()) return false;
    DropOutMgr::getInstance()->bossClear(index);
    SunProp::bossClear(index);
    return true;
}

void GameMgr::checkBossLeaveReShow(float t) {
    if (m_gameState != e_gameState_Ing || m_fightState != e_fightState_Normal) return;
    if (LevelRules::isSkyBossLevel(getGameLevelItem())) {
        Grude* cell = getGrude(BattleField::SKY_BOSS_CELL);
        if (cell->getGrudePersionType() != PersionType_Enemy) return;
        auto* boss = static_cast<Boss*>(cell->getPersion());
        if (boss->isVisible()) {
            hideSkyBoss(t);
        } else {
            reShowSkyBoss(boss, t);
        }
        return;
    }
    for (int i = 0; i < BattleField::HOLES; ++i) {
        Boss* boss = groundBossIn(getGrid(i));
        if (!boss || boss->isImprisoning()) continue;
        if (boss->isVisible()) {
            coverBossBlock(i, nullptr);
            boss->hide();
        } else {
            reShowGroundBoss(i, t);
        }
        return;
    }
}

void GameMgr::hideSkyBoss(float t) {
    Grude* cell = getGrude(BattleField::SKY_BOSS_CELL);
    auto* boss = static_cast<Boss*>(cell->getPersion());
    const float height = GameScene::getGameScene() ? GameScene::getGameScene()->getContentSize().height : 0;
    const float cellHeight = cell->getContentSize().height;
    boss->runAction(Sequence::create(DelayTime::create(t),
                                     MoveBy::create(0.5f, Vec2(0, -0.6f * height - cellHeight)),
                                     MoveBy::create(0, Vec2(0, height + cellHeight))));
    coverSkyBossCells(nullptr);
    boss->runAction(Sequence::create(DelayTime::create(t), CallFunc::create([boss] { boss->hide(); })));
}

void GameMgr::reShowSkyBoss(Boss* boss, float t) {
    boss->subReShowOverTime(t);
    if (boss->getReShowOverTime() > 0) return;
    coverSkyBossCells(boss);
    boss->reShow();
    const float height = GameScene::getGameScene() ? GameScene::getGameScene()->getContentSize().height : 0;
    boss->runAction(MoveBy::create(1.5f, Vec2(0, -0.4f * height)));
    if (GameScene* scene = GameScene::getGameScene()) {
        // The delay equals the length of the descent, so the life bar appears when the boss has
        // arrived.
        scene->runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create(refreshSkyBossBar)));
    }
}

void GameMgr::reShowGroundBoss(int holder, float t) {
    Boss* boss = groundBossIn(getGrid(holder));
    boss->subReShowOverTime(t);
    if (boss->getReShowOverTime() > 0) return;
    // A new block is drawn on each call once the time is up. If a hole cannot be cleared the boss
    // stays hidden, and a later check tries again.
    const int target = randCreateBossGridIndex();
    for (int i = 0; i < 3; ++i) {
        const int hole = coveredHoles(target, i);
        // The new block may cover the boss's present hole, as when it moves from 4 to 6 and covers
        // 7, 3 and 4. Clearing that hole would remove the boss itself.
        if (hole != holder && !bossClearGrid(hole)) return;
    }
    if (target != holder) {
        if (!bossClearGrid(target)) return;
        getGrid(holder)->enemySwitchToGrid(getGrid(target));
    }
    // Must follow the move, since the cover is laid around the hole that now holds the boss.
    coverBossBlock(target, boss);
    boss->reShow();
}
