// Missing, broken and wrong-shaped scripts: every table ends up empty and every getter gives its
// documented default without reading outside a table.
#include <algorithm>

#include "test_tables_fixture.h"

namespace {

// Feeds GameMgr scripts that are absent, fail to run or define the wrong kind of value, then asks
// the getters for their defaults. One shared check covers the getters and is run after each way of
// ending up with no rows, including a second read over tables that were full. The last test
// differs: there the table is good and just one of its rows is not, so that row must stay in place
// with default values.
class EmptyTables : public TablesTest {
protected:
    // Asks every getter what it gives for tables that hold nothing.
    void expectEveryGetterGivesItsDefault() {
        // Levels 1 and 80 are looked up as their own row, while 85 goes through the drawn row 83,
        // so both ways of finding a row meet an empty table.
        for (int level : {1, 80, 85}) {
            GameMgr::m_gameLevel = level;
            GameMgr::m_skyconfig = 83;
            EXPECT_EQ(GameMgr::getGameLevelItem(), nullptr) << level;
            EXPECT_FLOAT_EQ(GameMgr::getGameTimeMax(), 0.0f) << level;
            EXPECT_TRUE(GameMgr::getEnemyNumRateTable().empty()) << level;
            EXPECT_EQ(GameMgr::getGameHaveNewMonst(level), nullptr) << level;
            EXPECT_EQ(GameMgr::getTipsItem(), nullptr) << level;
            EXPECT_EQ(GameMgr::getTips(level), nullptr) << level;
            EXPECT_EQ(GameMgr::getFeverBoxId(GameMgr::getGameLevel()), 0) << level;
        }

        const GameConfig& config = GameMgr::getGameConfig();
        EXPECT_EQ(config.attack, 0);
        EXPECT_EQ(config.weapon, 0);
        EXPECT_EQ(config.camboMax, 0);
        EXPECT_EQ(config.commonButton, "");
        EXPECT_EQ(config.bgSound_gaming, "");
        EXPECT_FLOAT_EQ(GameMgr::getCamboTimeMax(), 0.0f);
        EXPECT_FLOAT_EQ(GameMgr::getSuperTimeMax(), 0.0f);
        EXPECT_EQ(GameMgr::getGameLevelUpLimit(), 0);

        EXPECT_TRUE(GameMgr::getGamePlayerGrowUp().empty());
        EXPECT_EQ(GameMgr::getGamePlayerGrowUpOfGrade(1).hp, 0);

        EXPECT_TRUE(GameMgr::getFeverBoxIds().empty());
        // In the basic set, 1001 and 2001 are monsters and 5001 is a fever box. All three are
        // looked up in the same monster table.
        for (int id : {1001, 2001, 5001}) EXPECT_EQ(GameMgr::getEnemyAttrItem(id), nullptr) << id;
        // An unknown skill gets an empty entry and not null, so the lists inside it are checked.
        EXPECT_TRUE(GameMgr::getEffectItem(10001).actions.empty());
        EXPECT_TRUE(GameMgr::getEffectItem(10001).hurtTimes.empty());
        // An unknown partner id falls back to the first row, so null shows that there is no row at
        // all.
        EXPECT_EQ(GameMgr::getPartnerAttrItem(3000), nullptr);
    }
};

TEST_F(EmptyTables, MissingScriptsGiveEmptyTablesAndTheGlobalsAreReported) {
    GameMgr::parseLua();
    expectEveryGetterGivesItsDefault();

    std::vector<std::string> boxes = boxTexts();
    for (const char* global :
         {"levelTable", "mapTable", "effectTable", "monsterTable", "playerBase", "gameBase", "sound",
          "experienceTable", "feverTable", "tipsTable", "PartnerTable"}) {
        const std::string text = std::string(global) + " is not a lua table!\n";
        // Searches for each text separately, so the order of the boxes and any additional ones do
        // not matter.
        EXPECT_NE(std::find(boxes.begin(), boxes.end(), text), boxes.end()) << global;
    }
}

TEST_F(EmptyTables, ReadingNothingAfterAFullSetEmptiesEveryTable) {
    useFixtureSet("basic");
    GameMgr::parseLua();
    GameMgr::m_gameLevel = 1;
    // Proves that the tables were filled; without this, finding them empty later would show
    // nothing.
    ASSERT_NE(GameMgr::getGameLevelItem(), nullptr);
    ASSERT_NE(GameMgr::getEnemyAttrItem(5001), nullptr);

    // Drops the fixture folder and leaves the test's own folder, which holds no scripts, so the
    // second read finds none.
    engine::FileUtils::getInstance()->setSearchPaths({folder()});
    GameMgr::parseLua();
    expectEveryGetterGivesItsDefault();
}

TEST_F(EmptyTables, BrokenOrWrongShapedScriptsReadAsEmpty) {
    const struct {
        const char* script;
        const char* text;
    } cases[] = {
        {"Lua/levelTable.lua", "levelTable = {{id = 1},"},  // does not load
        {"Lua/monsterTable.lua", "monsterTable = 5"},       // not a table
        {"Lua/feverTable.lua", "error('stopped before the table')\nfeverTable = {{boxId = 1}}"},
        {"Lua/PartnerTable.lua", ""},
        {"Lua/experienceTable.lua", "experienceTable = 'rows'"},
    };
    for (const auto& c : cases) writeScript(c.script, c.text);
    GameMgr::parseLua();
    expectEveryGetterGivesItsDefault();
    // The fever script gives boxId 1, and fever boxes become monster rows. Null here shows that
    // nothing after its error() call took effect.
    EXPECT_EQ(GameMgr::getEnemyAttrItem(1), nullptr);
}

TEST_F(EmptyTables, ARowThatIsNotATableIsARowOfDefaults) {
    writeScript("Lua/levelTable.lua", "levelTable = {7, {id = 2, enemyId = {3}, boss = {}, skyboss = {}}}");
    GameMgr::parseGameLevelLua();

    GameMgr::m_gameLevel = 1;
    const GameLevelItem* broken = GameMgr::getGameLevelItem();
    ASSERT_NE(broken, nullptr);
    // The bad row keeps its place. If it were dropped, the row with id 2 would move up to level 1.
    EXPECT_EQ(broken->id, 0);
    EXPECT_TRUE(broken->enemyId.empty());
    GameMgr::m_gameLevel = 2;
    ASSERT_NE(GameMgr::getGameLevelItem(), nullptr);
    EXPECT_EQ(GameMgr::getGameLevelItem()->enemyId, std::vector<int>{3});
}

}  // namespace
