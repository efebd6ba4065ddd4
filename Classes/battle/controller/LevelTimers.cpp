// Level and fever clocks and the spawning windows.
#include "battle/controller/LevelTimers.h"

#include "core/GameLevelItem.h"

void LevelTimers::reset(const GameLevelItem* row) {
    gameOverTime = row ? row->gameOverTime : 0;
    superOverTime = 0;
    eachSubHpTime = 2.0f;
    createEnemyTime = 2.0f;
    createSkyEnemyTime = 0;
    if (!row) {
        isHaveEnemy = isHaveSkyEnemy = false;
        return;
    }
    isHaveEnemy = static_cast<float>(row->enemyAriseTime) >= gameOverTime &&
                  row->enemyAriseTime != row->enemyDisappearTime;
    isHaveSkyEnemy = static_cast<float>(row->skyEnemyAriseTime) >= gameOverTime &&
                     row->skyEnemyAriseTime != row->skyEnemyDisappearTime;
}

void LevelTimers::applySpawnWindows(const GameLevelItem& row, bool mayOpen) {
    const int secondsLeft = static_cast<int>(gameOverTime);
    if (mayOpen && secondsLeft == row.skyEnemyAriseTime) isHaveSkyEnemy = true;
    if (secondsLeft == row.skyEnemyDisappearTime) isHaveSkyEnemy = false;
    if (mayOpen && secondsLeft == row.enemyAriseTime) isHaveEnemy = true;
    if (secondsLeft == row.enemyDisappearTime) isHaveEnemy = false;
}

bool LevelTimers::countDownFever(float dt) {
    if (superOverTime <= 0) return false;
    superOverTime -= dt;
    if (superOverTime > 0) return false;
    superOverTime = 0;
    return true;
}

bool LevelTimers::countDownLevel(float dt) {
    gameOverTime -= dt;
    if (gameOverTime > 0) return false;
    gameOverTime = 0;
    return true;
}
