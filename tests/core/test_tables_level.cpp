// The level, map and tips tables: what each reader makes of its script, and which rows the
// getters of the row in use hand out.
#include <cstdio>

#include "test_tables_fixture.h"

namespace {

// A level table of 97 rows whose id is the row number; rows 5 and 83 bring a new monster.
const char* const kNinetySevenLevels = R"(
levelTable = {}
for i = 1, 97 do levelTable[i] = {id = i, enemyNumRate = {i}, boss = {}, skyboss = {}} end
)";
// A map table with as many rows as %d says. gameOverTime equals the row number, so the game time
// tells which row was used, and the names c1, e1 and so on do the same. Only rows 5 and 83 set
// haveNewmonst.
const char* const kMapRows = R"(
mapTable = {}
for i = 1, %d do
    mapTable[i] = {id = i, name = {chinese = "c" .. i, english = "e" .. i}, describe = {},
                   winType = 1, gameOverTime = i, haveNewmonst = (i == 5 or i == 83) and 1 or 0}
end
)";
// levelID equals the row number, so a returned tip shows which row it came from.
const char* const kTipsRows = R"(
tipsTable = {}
for i = 1, %d do tipsTable[i] = {levelID = i} end
)";

// The script itself is the format string, so it must hold exactly one %d and no other percent
// sign. The result has to fit into 511 characters, because snprintf cuts off the rest, which would
// leave a broken script.
std::string withCount(const char* script, int count) {
    char text[512];
    std::snprintf(text, sizeof text, script, count);
    return text;
}

// Level rows have to be parsed before map rows, because the map only fills in level rows that
// already exist. Tests that need both therefore call parseGameLevelLua() and then parseMapLua(),
// or let parseLua() read everything. Most getters depend on two static values, m_gameLevel and
// m_skyconfig, so a test sets these before it asks for a row.
class LevelTables : public TablesTest {};

TEST_F(LevelTables, LevelRowReadsItsListsBossesAndTimes) {
    useFixtureSet("basic");
    GameMgr::parseGameLevelLua();
    GameMgr::parseMapLua();

    GameMgr::m_gameLevel = 1;
    const GameLevelItem* first = GameMgr::getGameLevelItem();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(first->enemyNumRate, (std::vector<float>{50, 30, 20}));
    EXPECT_EQ(first->enemyId, (std::vector<int>{1001, 1002, 2001}));
    EXPECT_EQ(first->enemyRate, (std::vector<float>{75, 25, 100}));
    // This list has four entries while the three above have three: each list takes its own length
    // from the script.
    EXPECT_EQ(first->enemyRemember, (std::vector<bool>{true, false, false, true}));
    // An id of 0 stands for no boss, which is what an empty boss table reads as.
    EXPECT_EQ(first->bossId, 0);
    EXPECT_EQ(first->skybossId, 0);
    EXPECT_FLOAT_EQ(first->skyEnemyGapTime, 2.5f);
    EXPECT_FLOAT_EQ(first->skyEnemySpeed, 1.25f);
    EXPECT_EQ(first->skyEnemyRowPercent, 40);
    EXPECT_EQ(first->skyEnemyAriseTime, 3);
    EXPECT_EQ(first->skyEnemyDisappearTime, 9);
    EXPECT_EQ(first->enemyAriseTime, 2);
    EXPECT_EQ(first->enemyDisappearTime, 6);
    EXPECT_FLOAT_EQ(first->enemyCreateDelayTime, 0.75f);

    GameMgr::m_gameLevel = 2;
    const GameLevelItem* boss = GameMgr::getGameLevelItem();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->bossId, 6001);
    EXPECT_FLOAT_EQ(boss->bossOutTime, 30.5f);
    EXPECT_EQ(boss->skybossId, 6101);
    EXPECT_FLOAT_EQ(boss->skybossOutTime, 45.0f);

    // Numbers written as text and fractions where ints are read.
    GameMgr::m_gameLevel = 3;
    const GameLevelItem* text = GameMgr::getGameLevelItem();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->id, 3);
    EXPECT_EQ(text->enemyNumRate, (std::vector<float>{12.5f}));
    EXPECT_EQ(text->enemyId, (std::vector<int>{1004}));
    // The fraction survives here because rates are floats. The same kind of value is cut to a
    // whole number in the int lists, as with enemyRemember below.
    EXPECT_EQ(text->enemyRate, (std::vector<float>{3.9f}));
    EXPECT_EQ(text->enemyRemember, (std::vector<bool>{true})) << "1.9 reads as the int 1";
    EXPECT_EQ(text->bossId, 6002);
    EXPECT_FLOAT_EQ(text->bossOutTime, 12.0f);
    EXPECT_EQ(text->skyEnemyRowPercent, -3);

    EXPECT_TRUE(boxTexts().empty()) << "empty sub-tables are tables";
}

TEST_F(LevelTables, MapRowCompletesTheLevelRow) {
    useFixtureSet("basic");
    GameMgr::parseLua();

    GameMgr::m_gameLevel = 1;
    const GameLevelItem* first = GameMgr::getGameLevelItem();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name.chinese, "森林一");
    EXPECT_EQ(first->name.english, "Forest 1");
    EXPECT_EQ(first->describe.chinese, "说明一");
    EXPECT_EQ(first->describe.english, "First steps") << "the description's English is under english1";
    EXPECT_EQ(first->winType, 1);
    EXPECT_EQ(first->winFactor, 1001);
    EXPECT_EQ(first->winValue, 20);
    EXPECT_FLOAT_EQ(first->gameOverTime, 90.0f) << "read as a whole number of seconds";
    EXPECT_EQ(first->haveNewmonst, 1);
    EXPECT_EQ(first->newEnemyId, 1001);
    EXPECT_EQ(first->MonstName, "new_1001");
    EXPECT_EQ(first->LockMonstName, "lock_1001");
    // Both getters below take their answer from the row in use, which is row 1 as set above.
    EXPECT_FLOAT_EQ(GameMgr::getGameTimeMax(), 90.0f);
    EXPECT_EQ(GameMgr::getEnemyNumRateTable(), (std::vector<float>{50, 30, 20}));

    GameMgr::m_gameLevel = 3;
    EXPECT_FLOAT_EQ(GameMgr::getGameTimeMax(), 60.0f) << "the text \"60\"";
}

TEST_F(LevelTables, DescriptionWithOnlyEnglishHasNoEnglishText) {
    writeScript("Lua/levelTable.lua", "levelTable = {{id = 1, boss = {}, skyboss = {}}}");
    // Both sub-tables use the key english, but it is read only for the name: "b" arrives and "d"
    // does not.
    writeScript(
        "Lua/mapTable.lua",
        R"(mapTable = {{name = {chinese = "a", english = "b"}, describe = {chinese = "c", english = "d"}}})");
    GameMgr::parseGameLevelLua();
    GameMgr::parseMapLua();

    // The map row has no haveNewmonst, yet a row comes back: this getter finds rows by level and
    // does not filter on that field.
    const GameLevelItem* row = GameMgr::getGameHaveNewMonst(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->describe.chinese, "c");
    EXPECT_EQ(row->describe.english, "");
    EXPECT_EQ(row->name.english, "b");
}

TEST_F(LevelTables, MissingSubTablesGiveEmptyListsAndZeroBossesAndReadingGoesOn) {
    writeScript("Lua/levelTable.lua", R"(
levelTable = {
    {id = 1, enemyCreateDelayTime = 1.5},
    {id = 2, enemyId = {7}, boss = {id = 6001, outTime = 3}, skyboss = {}},
})");
    GameMgr::parseGameLevelLua();

    const GameLevelItem* bare = GameMgr::getGameHaveNewMonst(1);
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->enemyNumRate.empty());
    EXPECT_TRUE(bare->enemyId.empty());
    EXPECT_TRUE(bare->enemyRate.empty());
    EXPECT_TRUE(bare->enemyRemember.empty());
    EXPECT_EQ(bare->bossId, 0);
    EXPECT_FLOAT_EQ(bare->bossOutTime, 0.0f);
    EXPECT_EQ(bare->skybossId, 0);
    EXPECT_FLOAT_EQ(bare->skybossOutTime, 0.0f);
    // The one field the bare row does have still arrives, so the missing sub-tables do not end the
    // reading of that row.
    EXPECT_FLOAT_EQ(bare->enemyCreateDelayTime, 1.5f);

    const GameLevelItem* next = GameMgr::getGameHaveNewMonst(2);
    ASSERT_NE(next, nullptr);
    // The following row is complete, which shows that the trouble in row 1 neither stopped the
    // loop nor shifted later rows.
    EXPECT_EQ(next->enemyId, (std::vector<int>{7}));
    EXPECT_EQ(next->bossId, 6001);
    EXPECT_FALSE(boxTexts().empty()) << "each missing sub-table is reported";
}

TEST_F(LevelTables, MapRowsPastTheLevelTableAreSkippedAndShortMapsLeaveRowsEmpty) {
    writeScript("Lua/levelTable.lua", kNinetySevenLevels);
    // 80 map rows against 97 level rows leave rows 81 to 97 without names, win type or game time.
    writeScript("Lua/mapTable.lua", withCount(kMapRows, 80));
    GameMgr::parseGameLevelLua();
    GameMgr::parseMapLua();

    // Any level above 80 would do: from there on, m_skyconfig chooses the row.
    GameMgr::m_gameLevel = 90;
    // The first unfilled row, one in the middle and the last one.
    for (int row : {81, 89, 97}) {
        GameMgr::m_skyconfig = row;
        const GameLevelItem* item = GameMgr::getGameLevelItem();
        ASSERT_NE(item, nullptr) << row;
        EXPECT_EQ(item->id, row);
        EXPECT_EQ(item->name.chinese, "") << row;
        EXPECT_EQ(item->name.english, "") << row;
        EXPECT_EQ(item->winType, 0) << row;
        EXPECT_FLOAT_EQ(GameMgr::getGameTimeMax(), 0.0f) << row;
    }
    // Row 80 is the last one the short map reaches, so it has its text.
    GameMgr::m_skyconfig = 80;
    EXPECT_EQ(GameMgr::getGameLevelItem()->name.english, "e80");

    // Now the map is longer than the level table. Only the map is parsed again, so the 97 level
    // rows stay and map rows 98 and 99 have nowhere to go.
    writeScript("Lua/mapTable.lua", withCount(kMapRows, 99));
    GameMgr::parseMapLua();
    GameMgr::m_skyconfig = 97;
    EXPECT_EQ(GameMgr::getGameLevelItem()->name.english, "e97");
    GameMgr::m_skyconfig = 98;
    EXPECT_EQ(GameMgr::getGameLevelItem(), nullptr) << "map rows never add level rows";
}

TEST_F(LevelTables, RowInUseIsTheLevelUpToEightyThenTheDrawnRow) {
    writeScript("Lua/levelTable.lua", kNinetySevenLevels);
    writeScript("Lua/mapTable.lua", withCount(kMapRows, 97));
    GameMgr::parseGameLevelLua();
    GameMgr::parseMapLua();

    // The cases sit on both sides of each limit. Level 80 ignores the drawn row 95, while level 81
    // already uses the drawn row 89. Levels 0 and -3 have no row even though the drawn row 1
    // exists, and at level 85 the drawn rows 98 and 0 fall outside the 97 rows.
    const struct {
        int level, drawnRow;
        int expectedRow;  // 0: none
    } cases[] = {
        {1, 1, 1},     {5, 90, 5}, {80, 95, 80}, {81, 89, 89}, {85, 83, 83},
        {100, 94, 94}, {0, 1, 0},  {-3, 1, 0},   {85, 98, 0},  {85, 0, 0},
    };
    for (const auto& c : cases) {
        GameMgr::m_gameLevel = c.level;
        GameMgr::m_skyconfig = c.drawnRow;
        const GameLevelItem* item = GameMgr::getGameLevelItem();
        if (c.expectedRow == 0) {
            EXPECT_EQ(item, nullptr) << c.level << "/" << c.drawnRow;
            // Without a row, these getters answer with zero and an empty list, so callers get a
            // value even when the row pointer is null.
            EXPECT_FLOAT_EQ(GameMgr::getGameTimeMax(), 0.0f);
            EXPECT_TRUE(GameMgr::getEnemyNumRateTable().empty());
        } else {
            ASSERT_NE(item, nullptr) << c.level << "/" << c.drawnRow;
            EXPECT_EQ(item->id, c.expectedRow);
            // Game time comes from the map script and the rate list from the level script, and
            // both hold the row number. For level 85 with drawn row 83 they must be 83 and {83},
            // which shows that both getters follow the same row.
            EXPECT_FLOAT_EQ(GameMgr::getGameTimeMax(), static_cast<float>(c.expectedRow));
            EXPECT_EQ(GameMgr::getEnemyNumRateTable(),
                      (std::vector<float>{static_cast<float>(c.expectedRow)}));
        }
    }

    // A level up to 80 is looked up as itself, a later one as the row in use.
    GameMgr::m_gameLevel = 85;
    GameMgr::m_skyconfig = 83;
    // The current level is 85, but the argument decides: 5 gives its own row and leaves the drawn
    // row out of it.
    EXPECT_EQ(GameMgr::getGameHaveNewMonst(5)->id, 5);
    EXPECT_EQ(GameMgr::getGameHaveNewMonst(85)->id, 83);
    // Level 0 is not above 80, so it does not fall through to the drawn row; it simply has no row.
    EXPECT_EQ(GameMgr::getGameHaveNewMonst(0), nullptr);
}

TEST_F(LevelTables, TipsFollowTheRealLevelWhenTheRowInUseBringsANewMonster) {
    writeScript("Lua/levelTable.lua", kNinetySevenLevels);
    writeScript("Lua/mapTable.lua", withCount(kMapRows, 97));
    // The tips table ends at 90, between the levels 85 and 95 used below, so one case finds its
    // tips and the other runs past the end.
    writeScript("Lua/tipsTable.lua", withCount(kTipsRows, 90));
    // The remaining scripts do not exist in this test. Their tables stay empty and the message
    // boxes about them are recorded, not shown.
    GameMgr::parseLua();

    const struct {
        int level, drawnRow;
        int expectedTips;  // 0: none
    } cases[] = {
        {5, 5, 5},                  // its own row brings a new monster
        {6, 6, 0},                  // no new monster
        {85, 83, 85},               // drawn row 83 brings one: tips of the real level
        {85, 84, 0},  {95, 83, 0},  // past the tips table's end
    };
    for (const auto& c : cases) {
        GameMgr::m_gameLevel = c.level;
        GameMgr::m_skyconfig = c.drawnRow;
        // Two lookups work together here: the row in use decides whether there are tips at all,
        // and the real level decides which ones. For 85 with drawn row 83, the flag comes from row
        // 83 and the tips from row 85.
        const TipsItem* tips = GameMgr::getTipsItem();
        if (c.expectedTips == 0) {
            EXPECT_EQ(tips, nullptr) << c.level << "/" << c.drawnRow;
        } else {
            ASSERT_NE(tips, nullptr) << c.level << "/" << c.drawnRow;
            EXPECT_EQ(tips->levelID, c.expectedTips);
        }
    }

    writeScript("Lua/tipsTable.lua", withCount(kTipsRows, 80));
    // Only the tips are read again. The level and map rows stay, so row 83 still brings a new
    // monster, and null can only come from the table ending at 80. The lookup does not fall back
    // to the last row.
    GameMgr::parseTipslua();
    GameMgr::m_gameLevel = 85;
    GameMgr::m_skyconfig = 83;
    EXPECT_EQ(GameMgr::getTipsItem(), nullptr);
}

TEST_F(LevelTables, TipsRowReadsItsTwelveTalkListsWithNumberedKeys) {
    useFixtureSet("basic");
    GameMgr::parseTipslua();

    const TipsItem* tips = GameMgr::getTips(1);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->levelID, 1);
    EXPECT_EQ(tips->name, "tips_1");
    EXPECT_EQ(tips->chinese, "小心");
    EXPECT_EQ(tips->english, "Watch out");
    ASSERT_EQ(tips->talk_one.size(), 2u);
    EXPECT_EQ(tips->talk_one[0].talkerID, 1);
    EXPECT_EQ(tips->talk_one[0].chinese, "你好");
    EXPECT_EQ(tips->talk_one[0].english, "Hello");
    EXPECT_EQ(tips->talk_one[1].talkerID, 2) << "list one reads talkerID1, not talkerID2";
    ASSERT_EQ(tips->talk_twelve.size(), 1u);
    EXPECT_EQ(tips->talk_twelve[0].talkerID, 7);
    EXPECT_EQ(tips->talk_twelve[0].english, "Twelve");
    // Lists one and twelve were checked above, so numbers 2 to 11 cover the rest. They must be
    // empty and not hold entries meant for a neighbouring list.
    for (int n = 2; n <= 11; ++n) EXPECT_TRUE(tips->talk(n).empty()) << n;

    // The fixture has two tips rows, so 0 and 3 are the nearest numbers outside it.
    EXPECT_EQ(GameMgr::getTips(2)->english, "Two");
    EXPECT_EQ(GameMgr::getTips(0), nullptr);
    EXPECT_EQ(GameMgr::getTips(3), nullptr);
}

TEST_F(LevelTables, ReReadingReplacesRowsAndTalkLists) {
    useFixtureSet("basic");
    GameMgr::parseLua();
    ASSERT_NE(GameMgr::getTips(2), nullptr);

    // The test's folder is searched before the fixture set, so these two scripts hide the
    // fixture's versions, while all the others are still read from there.
    writeScript("Lua/levelTable.lua", "levelTable = {{id = 9, enemyId = {5}, boss = {}, skyboss = {}}}");
    writeScript("Lua/tipsTable.lua", R"(
tipsTable = {{levelID = 4, talk_one = {{talkerID1 = 3}}}})");
    GameMgr::parseLua();

    GameMgr::m_gameLevel = 1;
    ASSERT_NE(GameMgr::getGameLevelItem(), nullptr);
    // The row has id 9 but is found as level 1: level rows go by position in the script, not by
    // their id.
    EXPECT_EQ(GameMgr::getGameLevelItem()->id, 9);
    EXPECT_EQ(GameMgr::getGameLevelItem()->enemyId, (std::vector<int>{5}));
    EXPECT_EQ(GameMgr::getGameLevelItem()->name.english, "Forest 1") << "the map still fills row 1";
    GameMgr::m_gameLevel = 2;
    // The map still has a row 2, but the new level table has just one row, so the old second row
    // must be gone.
    EXPECT_EQ(GameMgr::getGameLevelItem(), nullptr);

    // Tips go by position as well: this row says levelID 4 and is found as level 1.
    const TipsItem* tips = GameMgr::getTips(1);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->name, "");
    // The earlier read left two entries in this list. A size of 1 shows that the list was replaced
    // and not added to.
    ASSERT_EQ(tips->talk_one.size(), 1u);
    EXPECT_EQ(tips->talk_one[0].chinese, "");
    EXPECT_TRUE(tips->talk_twelve.empty());
    EXPECT_EQ(GameMgr::getTips(2), nullptr);
}

}  // namespace
