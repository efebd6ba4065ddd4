// The clocks of a running level: the level time and the fever time left, the countdowns to the
// next ground and sky waves and to the next hp drain of weapon 1207, and whether ground and sky
// spawning are on. The controller's tick advances them.
#pragma once

struct GameLevelItem;

struct LevelTimers {
    float gameOverTime = 0;
    float superOverTime = 0;
    float eachSubHpTime = 2.0f;
    float createEnemyTime = 2.0f;
    float createSkyEnemyTime = 0;
    bool isHaveEnemy = false;
    bool isHaveSkyEnemy = false;
    int windowSecond = 0;  // the whole seconds left when the windows were last applied

    // The start of a level: the level time from the row, and spawning on exactly when its arise
    // second is at least the level time and differs from its disappear second.
    void reset(const GameLevelItem* row);

    // Spawning switched by the whole seconds left: arise before disappear, so equal seconds leave
    // it off. Spawning opens once, on the tick the clock enters its arise second: a boss's gate
    // that closes it later in that second (the ground boss rows open at 142 of 150 s) keeps it
    // closed until the drawing challenge's end opens it, so no monster rises under the prompt,
    // where every touch feeds the stroke.
    void applySpawnWindows(const GameLevelItem& row);

    // Counts the fever down; true when it has just run out (0 or less: a countdown that lands
    // exactly on 0 ends the fever too).
    bool countDownFever(float dt);
    // Counts the level down; true when it has just reached 0 or less.
    bool countDownLevel(float dt);
};
