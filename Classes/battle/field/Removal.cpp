// Monsters leaving the field: their stay running out, the removals of the fever, the bosses and
// the level's end, and a monster's death reaching the controller.
#include "battle/actors/Box.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Partner.h"
#include "battle/actors/Player.h"
#include "battle/actors/enemies/Shamofashi.h"
#include "battle/controller/LevelTimers.h"
#include "battle/dialogs/NewEnemyIntroduce.h"
#include "battle/drops/DropOutMgr.h"
#include "battle/field/BattleField.h"
#include "battle/field/Grid.h"
#include "battle/field/Grude.h"
#include "battle/hud/GameUI.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/PlayerAttr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/RefPtr.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

constexpr float GROUND_VANISH = 0.2f;
// Used only by removeEnemy; flyers taken off in bulk by takeOffEnemies vanish in the ground time.
constexpr float SKY_VANISH = 0.6f;
constexpr float SLOW_VANISH = 4.7f;

// Only the flying branch of removeEnemy asks this; on the ground it is being a boss that makes the
// vanishing slow.
bool vanishesSlowly(int id) {
    return id >= 6100 && id <= 6199;
}

// The type test guards the cast: a hole may hold a prop or nothing, and both give null.
Enemy* enemyIn(const Grid* hole) {
    return hole->getGridPersionType() == PersionType_Enemy ? static_cast<Enemy*>(hole->getPersion())
                                                           : nullptr;
}

Enemy* enemyIn(const Grude* cell) {
    return cell->getGrudePersionType() == PersionType_Enemy ? static_cast<Enemy*>(cell->getPersion())
                                                            : nullptr;
}

// Takes the enemies off `cells` (sparing bosses when asked), dying first when asked, and lets
// them vanish. A hole forgets its monster, so only the sky's deaths are processed as kills. A
// finger's drain on a monster ends as it leaves: off its cell no lift of the finger reaches it.
template <typename Cells>
void takeOffEnemies(const Cells& cells, bool sparingBosses, bool dying) {
    for (auto* cell : cells) {
        Enemy* enemy = enemyIn(cell);
        if (!enemy || (sparingBosses && enemy->isBoss())) continue;
        enemy->endLongTouchSubHp();
        cell->setPersion(nullptr);
        if (dying) enemy->switchState(PersionState_Dead);
        enemy->xiaoshi(GROUND_VANISH);
    }
}

// The kind a kill is stored under: the id with its last two digits 0.
int kindOf(int id) {
    // Integer division cuts towards zero, so 4612 gives 4600 and a clone's -4612 gives -4600.
    return id / 100 * 100;
}

}  // namespace

// Counts down the stay of each ordinary monster. Time runs only while it stands visible and
// unimprisoned, so a monster that is attacking or held keeps what it had left. Bosses have no
// limit here.
void GameMgr::checkEnemyLeave(float dt) {
    if (m_gameState != e_gameState_Ing || m_fightState != e_fightState_Normal) return;
    for (Grid* hole : m_field->holes()) {
        Enemy* enemy = enemyIn(hole);
        if (!enemy || enemy->isBoss() || enemy->getState() != PersionState_Stand || enemy->isImprisoning() ||
            !enemy->isVisible()) {
            continue;
        }
        enemy->subLeaveOverTime(dt);
        if (enemy->getLeaveOverTime() > 0) continue;
        const int id = enemy->getEnemyId();
        // These monsters leave without dying: no kill is counted and nothing drops. Since
        // enemyDead, which schedules the next spawn, is bypassed, the field is topped up at once.
        // A clone has a negative id and takes the other branch.
        if (id >= 4600 && id <= 4699) {
            removeEnemy(enemy);
            createEnemy();
        } else {
            enemy->getPersionAttr()->setHp(0);
            enemy->switchState(PersionState_Dead);
        }
    }
    for (Grude* cell : m_field->skyCells()) {
        Enemy* enemy = enemyIn(cell);
        if (!enemy || enemy->isBoss() || enemy->getState() != PersionState_Stand || enemy->isImprisoning() ||
            !enemy->isVisible()) {
            continue;
        }
        enemy->subLeaveOverTime(dt);
        if (enemy->getLeaveOverTime() > 0) continue;
        enemy->switchState(PersionState_Dead);
        enemy->getPersionAttr()->setHp(0);
    }
}

void GameMgr::removeEnemy(Enemy* enemy) {
    if (!enemy) return;
    enemy->endLongTouchSubHp();
    if (enemy->isFlying()) {
        // A sky boss gives back the lanes it covered, as a ground boss gives back its block.
        if (enemy->isBoss()) coverSkyBossCells(nullptr);
        if (Grude* cell = enemy->getGrude(); cell && cell->getPersion() == enemy) cell->setPersion(nullptr);
        enemy->xiaoshi(vanishesSlowly(enemy->getEnemyId()) ? SLOW_VANISH : SKY_VANISH);
        return;
    }
    Grid* hole = enemy->getGrid();
    if (enemy->isBoss() && hole) coverBossBlock(hole->getGridIndex(), nullptr);
    if (hole) hole->setPersion(nullptr);
    enemy->xiaoshi(enemy->isBoss() ? SLOW_VANISH : GROUND_VANISH);
}

void GameMgr::removeBox(Enemy* box) {
    if (Grid* hole = box->getGrid()) hole->setPersion(nullptr);
    // The list takes no reference of its own, so a box must stay alive as a node until clearBox
    // makes them all vanish together.
    m_removedBoxes.push_back(box);
}

void GameMgr::clearBox() {
    for (Enemy* box : m_removedBoxes) box->xiaoshi(0);
    m_removedBoxes.clear();
}

// Takes bosses too and skips the dead state, unlike enemyDisappear, which spares bosses, and
// clearEnemyByDead, which takes everyone through it.
void GameMgr::clearEnemy() {
    takeOffEnemies(m_field->holes(), false, false);
}

void GameMgr::clearSkyEnemy() {
    takeOffEnemies(m_field->skyCells(), false, false);
}

void GameMgr::clearProp() {
    for (Grid* hole : m_field->holes()) {
        if (hole->getGridPersionType() != PersionType_Prop) continue;
        const RefPtr<Persion> prop(hole->getPersion());
        hole->setPersion(nullptr);
        prop->removeFromParent();
    }
}

void GameMgr::enemyDisappear() {
    takeOffEnemies(m_field->holes(), true, true);
}

void GameMgr::skyEnemyFlyOut() {
    takeOffEnemies(m_field->skyCells(), true, true);
}

void GameMgr::clearEnemyByDead() {
    takeOffEnemies(m_field->holes(), false, true);
    takeOffEnemies(m_field->skyCells(), false, true);
}

void GameMgr::enemyDead(Enemy* enemy) {
    // The dying monster may be let go by its cell below: hold it until its death is processed.
    RefPtr<Enemy> held(enemy);
    const int id = enemy->getEnemyId();
    const bool normal = m_fightState == e_fightState_Normal;
    if (enemy->isFlying()) {
        addKillEnemyCount(id);
        if (GameUI* hud = GameUI::getGameUI()) hud->refreshKillNum();
        saveEnemyKillNum(kindOf(id));
        saveAllEnemyKillNum();
        if (normal) removeEnemy(enemy);
    } else {
        const bool isClone = id < 0;
        const bool isBox = !normal;
        if (auto* mage = dynamic_cast<Shamofashi*>(enemy)) {
            const int cloneHole = mage->getFenshenGridIndex();
            Enemy* clone = cloneHole >= 0 ? enemyIn(getGrid(cloneHole)) : nullptr;
            if (clone && clone->getEnemyId() == -id) enemyDead(clone);
        }
        if (!isClone && !isBox) addKillEnemyCount(id);
        if (GameUI* hud = GameUI::getGameUI()) hud->refreshKillNum();
        saveEnemyKillNum(kindOf(id));
        saveAllEnemyKillNum();
        const int hole = enemy->getGrid() ? enemy->getGrid()->getGridIndex() : -1;
        if (isBox) {
            removeBox(enemy);
        } else {
            removeEnemy(enemy);
        }
        if (isClone) return;
        const _EnemyAttrItem& row = enemy->getEnemyAttrItem();
        const int k = Tools::randRateIndex(row.dropRates);
        if (k != -1 && m_gameState != e_gameState_Stop && hole >= 0 &&
            k < static_cast<int>(row.dropIds.size())) {
            DropOutMgr::getInstance()->addDropOut(hole, row.dropIds[k]);
            addDropOutCount(row.dropIds[k]);
        }
    }

    const int64_t now = Tools::millisecondNow();
    if (now - m_lastKillTime <= getCamboTimeMax() * 1000) {
        if (Player* player = Player::getPlayer()) player->addCamboNum(1);
    }
    m_lastKillTime = now;

    if (getEnemyNum() == 0 && m_fightState == e_fightState_Super) switchFightState(e_fightState_Normal);
    checkGameOver();
    held.reset();

    if (NewEnemyIntroduce* lesson = NewEnemyIntroduce::getInstance()) {
        lesson->addStep();
        lesson->next();
        return;
    }

    const int energy = PlayerAttr::getInstance()->getEnergy();
    const GameLevelItem* row = getGameLevelItem();
    const float delay = energy < m_rememberEnemy ? 1.0f : (row ? row->enemyCreateDelayTime : 0);
    if (energy >= m_rememberEnemy) m_rememberEnemy = energy;
    if (GameScene* scene = GameScene::getGameScene()) {
        scene->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([] {
                                              if (GameMgr::isInstance())
                                                  GameMgr::getInstance()->createEnemy();
                                          })));
    }
}

bool GameMgr::checkEnemyExist(Enemy* enemy) const {
    if (!enemy) return false;
    if (enemy->isFlying()) {
        for (Grude* cell : m_field->skyCells()) {
            if (cell->getPersion() == enemy && cell->getGrudePersionType() == PersionType_Enemy) return true;
        }
        return false;
    }
    for (Grid* hole : m_field->holes()) {
        if (hole->getPersion() == enemy && hole->getGridPersionType() == PersionType_Enemy) return true;
    }
    return false;
}

int GameMgr::getEnemyGridIndex(Enemy* enemy) const {
    for (Grid* hole : m_field->holes()) {
        if (hole->getPersion() == enemy) return hole->getGridIndex();
    }
    return -1;
}

// The answer 0 stands both for a boss in hole 0 and for no ground boss, unlike the -1 of
// getEnemyGridIndex.
int GameMgr::getEnemyBossGride() const {
    for (Grid* hole : m_field->holes()) {
        if (Enemy* enemy = enemyIn(hole); enemy && enemy->isBoss()) return hole->getGridIndex();
    }
    return 0;
}

// On a level with ground monsters the partner strikes the first one by hole order and does not
// turn to the sky when the holes are empty. Otherwise the sky cells are searched from the last
// down to 0.
void GameMgr::getPartnerAttack() {
    Partner* partner = Partner::getPartner();
    const PartnerAttrItem* row = partner ? partner->getPartnerAttrItem() : nullptr;
    if (!row) return;
    if (m_timers->isHaveEnemy) {
        for (Grid* hole : m_field->holes()) {
            if (Enemy* enemy = enemyIn(hole)) {
                partner->attack(enemy, row->skillId, false);
                return;
            }
        }
        return;
    }
    if (!m_timers->isHaveSkyEnemy) return;
    for (int i = BattleField::SKY_CELLS - 1; i >= 0; --i) {
        if (Enemy* enemy = enemyIn(getGrude(i))) {
            partner->attack(enemy, row->skillId, true);
            return;
        }
    }
}

void GameMgr::eachTimeSubHp(float dt) {
    m_timers->eachSubHpTime -= dt;
    if (m_timers->eachSubHpTime > 0) return;
    m_timers->eachSubHpTime = 2.0f;
    PlayerAttr* player = PlayerAttr::getInstance();
    // One percent of the maximum every two seconds, cut to a whole number: a maximum of 250 loses
    // 2, one of 90 loses nothing.
    player->subHp(static_cast<int>(player->getHpMax() * 0.01f));
}
