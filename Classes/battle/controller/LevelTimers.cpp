// Level and fever clocks and the spawning windows.
#include "battle/controller/LevelTimers.h"

#include "core/GameLevelItem.h"

void LevelTimers::reset(const GameLevelItem* row) {
    gameOverTime = row ? row->gameOverTime : 0;
    windowSecond = static_cast<int>(gameOverTime);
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

void LevelTimers::applySpawnWindows(const GameLevelItem& row) {
    const int secondsLeft = static_cast<int>(gameOverTime);
    const bool entered = secondsLeft != windowSecond;
    windowSecond = secondsLeft;
    if (entered && secondsLeft == row.skyEnemyAriseTime) isHaveSkyEnemy = true;
    if (secondsLeft == row.skyEnemyDisappearTime) isHaveSkyEnemy = false;
    if (entered && secondsLeft == row.enemyAriseTime) isHaveEnemy = true;
    if (secondsLeft == row.enemyDisappearTime) isHaveEnemy = false;
}

bool LevelTimers::countDownFever(float dt) {
    // A fever already at 0 reports nothing, so its end is announced once.
    if (superOverTime <= 0) return false;
    superOverTime -= dt;
    if (superOverTime > 0) return false;
    superOverTime = 0;
    return true;
}

bool LevelTimers::countDownLevel(float dt) {
    gameOverTime -= dt;
    if (gameOverTime > 0) return false;
    // Clamped so that a long step never leaves a negative time.
    gameOverTime = 0;
    return true;
}
