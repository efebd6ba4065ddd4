// Spawning: the wave timers, ground and sky waves, and the rules of putting a monster, a fever
// box or a flyer on the field.
#include <cstdlib>
#include <numeric>

#include "battle/actors/Box.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/enemies/Shamofashi.h"
#include "battle/controller/LevelTimers.h"
#include "battle/drops/SunProp.h"
#include "battle/field/BattleField.h"
#include "battle/field/Grid.h"
#include "battle/field/Grude.h"
#include "core/GameMgr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "services/Chartboost.h"
#include "tools/Check.h"
#include "tools/Tools.h"

using namespace engine;

namespace {

bool isMage(int id) {
    return id >= 4600 && id <= 4699;
}
bool isPharaoh(int id) {
    return id >= 4800 && id <= 4899;
}
bool isGoblin(int id) {
    return id >= 4900 && id <= 4999;
}
constexpr int GOBLIN_STAND_IN = 3800;
// A sky wave makes one draw per 20 percent of the row's sky percent, one lane each.
constexpr int MAX_SKY_DRAWS = BattleField::LANES;

// The ground part of a spawn list sums to 100; flyers are what its rates list past that. A sky
// boss row opens the sky without any, so that taps reach its boss.
bool listsFlyers(const GameLevelItem& row) {
    return std::accumulate(row.enemyRate.begin(), row.enemyRate.end(), 0.0) > 100;
}

bool videoReady() {
    Chartboost* videos = Chartboost::getchartboost();
    return videos && videos->getIsHaveLoading();
}

}  // namespace

int GameMgr::randCreateEnemyId() const {
    const GameLevelItem* row = getGameLevelItem();
    ERR_FAIL_NULL_V(row, 0);
    const int index = Tools::randRateIndex(row->enemyRate);
    ERR_FAIL_INDEX_V(index, row->enemyId.size(), 0);
    return row->enemyId[index];
}

int GameMgr::randCreateSkyEnemyId() const {
    const GameLevelItem* row = getGameLevelItem();
    ERR_FAIL_NULL_V(row, 0);
    const int index = Tools::randRateSkyIndex(row->enemyRate);
    // A roll past the sky part (a row with few flyers or none) draws no flyer.
    if (index < 0) return 0;
    ERR_FAIL_INDEX_V(index, row->enemyId.size(), 0);
    return row->enemyId[index];
}

void GameMgr::createEnemyTimer(float dt) {
    m_timers->createEnemyTime -= dt;
    m_timers->createSkyEnemyTime -= dt;
    if (m_timers->createEnemyTime <= 0) {
        m_timers->createEnemyTime = 2.0f;
        createEnemy();
    }
    if (m_timers->createSkyEnemyTime <= 0) {
        const GameLevelItem* row = getGameLevelItem();
        m_timers->createSkyEnemyTime = row ? row->skyEnemyGapTime : 0;
        createSkyEnemy();
    }
}

void GameMgr::createEnemy() {
    if (!m_timers->isHaveEnemy || m_gameState != e_gameState_Ing || m_fightState != e_fightState_Normal)
        return;
    const int target = Tools::randRateIndex(getEnemyNumRateTable()) + 1;
    for (int count = getEnemyNum() - getBossNum(); count < target; ++count)
        addEnemy(randCreateEnemyGridIndex());
}

void GameMgr::createSkyEnemy() {
    if (!m_timers->isHaveSkyEnemy || m_gameState != e_gameState_Ing || m_fightState != e_fightState_Normal)
        return;
    const GameLevelItem* row = getGameLevelItem();
    if (!row || !listsFlyers(*row)) return;
    // The row's percent gives the draws; outside 20-119 it is held to one to five draws, so a
    // wave never divides by zero nor draws more lanes than there are.
    int draws = row->skyEnemyRowPercent / 20;
    if (draws < 1) draws = 1;
    if (draws > MAX_SKY_DRAWS) draws = MAX_SKY_DRAWS;
    const int n = static_cast<int>(lrand48() % draws);
    bool drawn[BattleField::LANES] = {};
    for (int k = 0; k <= n; ++k) {
        const int lane = static_cast<int>(lrand48() % BattleField::LANES);
        if (k > 0 && drawn[lane]) continue;
        drawn[lane] = true;
        addSkyEnemy(randCreateEnemyGrudeIndex(lane));
    }
}

void GameMgr::addEnemy(int index) {
    if (index < 0 || index >= BattleField::HOLES) return;
    addEnemy(index, randCreateEnemyId());
}

void GameMgr::addEnemy(int index, int id) {
    ERR_FAIL_INDEX(index, BattleField::HOLES);
    const bool normal = m_fightState == e_fightState_Normal;
    if (normal && (isMage(id) || isPharaoh(id)) && getAllNullGridNum() < 2) return;

    Enemy* enemy = nullptr;
    if (!normal) {
        enemy = Box::create(getFeverBoxId(getGameLevel()));
    } else {
        enemy = Enemy::create(isGoblin(id) && !videoReady() ? GOBLIN_STAND_IN : id);
    }
    ERR_FAIL_COND_MSG(!enemy, "no monster for id %d", id);
    getGrid(index)->setPersion(enemy);

    const int onHoles = getEnemyNum();
    if (!normal && onHoles != 1 && !(onHoles == 2 && id < 0)) {
        enemy->runAction(Sequence::create(DelayTime::create(static_cast<float>(lrand48() % 1000) / 1000),
                                          CallFunc::create([enemy] { enemy->chuxian(); })));
    } else {
        enemy->chuxian();
    }
    if (normal && isMage(id)) {
        const int cloneHole = randCreateEnemyGridIndex();
        addEnemy(cloneHole, -id);
        static_cast<Shamofashi*>(enemy)->setFenshenGridIndex(cloneHole);
    }
    if (normal && isPharaoh(id)) SunProp::addSunProp(randCreateEnemyGridIndex());
}

void GameMgr::addSkyEnemy(int cell) {
    if (cell < 0 || cell >= BattleField::SKY_CELLS) return;
    addSkyEnemy(cell, randCreateSkyEnemyId());
}

void GameMgr::addSkyEnemy(int cell, int id) {
    ERR_FAIL_INDEX(cell, BattleField::SKY_CELLS);
    const _EnemyAttrItem* row = getEnemyAttrItem(id);
    if (!row || row->isFlay != 1) return;
    Enemy* enemy = Enemy::create(id);
    ERR_FAIL_NULL(enemy);
    getGrude(cell)->setPersion(enemy);
    enemy->chuxianSky();
}
