// Which row a level plays and which levels end with a boss.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <set>

#include "core/GameMgr.h"
#include "core/LevelRules.h"

TEST(LevelRules, RowsDrawnByLevel) {
    struct Case {
        int level;
        int firstRow;
        int lastRow;
    };
    // Levels below 80 play the row of their own number. From 80 on, levels not divisible by ten
    // draw from 81 to 89. Among the tens, 90 and 110 draw from 90 to 93, while 80, 100 and 120
    // draw from 94 to 97.
    const Case cases[] = {
        {1, 1, 1},    {79, 79, 79},  {80, 94, 97},  {81, 81, 89},  {99, 81, 89},
        {90, 90, 93}, {110, 90, 93}, {100, 94, 97}, {120, 94, 97}, {0, 0, 0},
    };
    srand48(7);
    for (const Case& c : cases) {
        std::set<int> drawn;
        // 200 draws over at most nine rows bring up each row, and the fixed seed makes the outcome
        // repeatable. The size check then rules out gaps between the first and the last row.
        for (int i = 0; i < 200; ++i) drawn.insert(LevelRules::drawRow(c.level));
        EXPECT_EQ(*drawn.begin(), c.firstRow) << c.level;
        EXPECT_EQ(*drawn.rbegin(), c.lastRow) << c.level;
        EXPECT_EQ(static_cast<int>(drawn.size()), c.lastRow - c.firstRow + 1) << c.level;
    }
}

TEST(LevelRules, OnlyLevelsFromEightyOnDrawFromTheSequence) {
    srand48(11);
    const long first = lrand48();
    srand48(11);
    LevelRules::drawRow(79);
    // The same seed gives the same first number, so a match shows that drawRow(79) took nothing
    // from the shared sequence.
    EXPECT_EQ(lrand48(), first);
    srand48(11);
    LevelRules::drawRow(80);
    EXPECT_NE(lrand48(), first);
}

TEST(LevelRules, LevelEightyPlaysItsOwnRowAndLaterLevelsTheDrawnOne) {
    srand48(3);
    GameMgr::setGameLevel(80);
    // Level 80 stays on row 80, although drawRow(80) alone would give 94 to 97.
    EXPECT_EQ(GameMgr::getGameLevel(), 80);
    GameMgr::setGameLevel(85);
    EXPECT_EQ(GameMgr::getGameLevelReal(), 85);
    EXPECT_EQ(GameMgr::getGameLevel(), GameMgr::m_skyconfig);
    EXPECT_GE(GameMgr::getGameLevel(), 81);
    EXPECT_LE(GameMgr::getGameLevel(), 89);
    // The level is static state and no fixture resets it here.
    GameMgr::setGameLevel(1);
}

TEST(LevelRules, BossLevels) {
    struct Case {
        int level;
        bool boss;
        bool countedByMissions;
    };
    // The missions count bosses up to level 80: 90 and 100 end with a boss but are not counted. 0
    // and -10 divide by ten as well and are still no boss levels.
    const Case cases[] = {{0, false, false}, {5, false, false},  {10, true, true},    {80, true, true},
                          {90, true, false}, {100, true, false}, {-10, false, false}, {81, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(LevelRules::isBossLevel(c.level), c.boss) << c.level;
        EXPECT_EQ(LevelRules::isMissionBossLevel(c.level), c.countedByMissions) << c.level;
    }
}
