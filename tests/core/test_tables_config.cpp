// The configuration and experience tables, and the menu items' click sound made from the
// configuration.
#include "engine/AutoreleasePool.h"
#include "engine/MenuItem.h"
#include "engine/headless/RecordingAudioBackend.h"
#include "test_tables_fixture.h"

namespace {

// Writes or selects a Lua script, has GameMgr parse it and compares what the getters then return.
// The click test carries the parsed button name on through MenuItem and SoundMgr to the recording
// backend, where the played path can be read. Parsing must come before the getters are asked, and
// before an item is created, because the item keeps the sound name it finds at that moment.
class ConfigTables : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        engine::AudioEngine::getInstance()->setPathResolver([](const std::string& name) { return name; });
    }

    // Lists the paths of all effects played since the recorder was last cleared, oldest first. The
    // cast relies on the recording backend being installed.
    std::vector<std::string> playedEffects() const {
        auto* recorder = static_cast<engine::headless::RecordingAudioBackend*>(
            engine::AudioEngine::getInstance()->getBackend());
        std::vector<std::string> paths;
        for (const engine::headless::AudioCall& call : recorder->calls())
            if (call.kind == engine::headless::AudioCall::Kind::PlayEffect) paths.push_back(call.path);
        return paths;
    }
};

TEST_F(ConfigTables, ConfigurationReadsItsThreeGlobalsAsWholeNumbersAndNames) {
    useFixtureSet("basic");
    GameMgr::parseGameConfigLua();

    const GameConfig& config = GameMgr::getGameConfig();
    EXPECT_EQ(config.attack, 30);
    EXPECT_EQ(config.hp, 500);
    EXPECT_EQ(config.defense, 8) << "8.9 read as an int";
    EXPECT_EQ(config.weapon, 1200);
    EXPECT_EQ(config.clothes, 1300);
    EXPECT_EQ(config.hat, 1400);
    EXPECT_EQ(config.jewel, 1500);
    EXPECT_EQ(config.wing, 1600);
    EXPECT_EQ(config.energyMax, 100);
    EXPECT_EQ(config.camboMax, 10);
    EXPECT_EQ(config.gameLevelMax, 80);
    EXPECT_EQ(config.bgSound_gaming, "battle.mp3");
    EXPECT_EQ(config.bgSound_pause, "menu.mp3");
    EXPECT_EQ(config.commonButton, "click.mp3");
    EXPECT_EQ(config.closeButton, "close.mp3");
    EXPECT_EQ(config.skillButton, "skill.mp3");

    // These three values come from the same script as the structure above, but are reached through
    // getters of their own.
    EXPECT_FLOAT_EQ(GameMgr::getCamboTimeMax(), 3.0f);
    EXPECT_FLOAT_EQ(GameMgr::getSuperTimeMax(), 10.0f);
    EXPECT_EQ(GameMgr::getGameLevelUpLimit(), 20);
}

TEST_F(ConfigTables, AMissingGlobalLeavesOnlyItsFieldsEmpty) {
    // gameBase is left out on purpose, while the other two globals are present with a single field
    // each.
    writeScript("Lua/config.lua", R"(
playerBase = {attack = 5}
sound = {commonButton = "c.mp3"})");
    GameMgr::parseGameConfigLua();

    EXPECT_EQ(GameMgr::getGameConfig().attack, 5);
    EXPECT_EQ(GameMgr::getGameConfig().commonButton, "c.mp3");
    EXPECT_EQ(GameMgr::getGameConfig().energyMax, 0);
    EXPECT_FLOAT_EQ(GameMgr::getCamboTimeMax(), 0.0f);
    // Exactly one box is expected: a missing global is reported, but fields missing from a table
    // that exists are not.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"gameBase is not a lua table!\n"});
}

TEST_F(ConfigTables, GradeRowsAreReadByPositionAndAMissingGradeIsAZeroRow) {
    useFixtureSet("basic");
    GameMgr::parseGamePlayerGrowUpLua();

    const std::vector<GamePlayerGrowUp> grades = GameMgr::getGamePlayerGrowUp();
    ASSERT_EQ(grades.size(), 3u);
    // Grades count from 1 and the list from 0, so grade 2 sits at index 1.
    EXPECT_EQ(grades[1].Grade, 2);
    EXPECT_EQ(grades[1].experience, 104);
    EXPECT_EQ(grades[1].hp, 20);
    EXPECT_EQ(grades[1].attack, 3);
    EXPECT_EQ(grades[1].defence, 1);

    EXPECT_EQ(GameMgr::getGamePlayerGrowUpOfGrade(3).hp, 45);
    // With three rows, 0 and -1 lie below the table and 4 and 40 past its end. The getter returns
    // a reference, so it answers with a row of zeros where others give null.
    for (int grade : {0, -1, 4, 40}) {
        const GamePlayerGrowUp& none = GameMgr::getGamePlayerGrowUpOfGrade(grade);
        EXPECT_EQ(none.Grade, 0) << grade;
        EXPECT_EQ(none.hp, 0) << grade;
        EXPECT_EQ(none.attack, 0) << grade;
        EXPECT_EQ(none.defence, 0) << grade;
    }
}

TEST_F(ConfigTables, MenuItemsClickWithTheCommonButtonReadWhenTheyWereMade) {
    writeScript("Lua/config.lua", R"(sound = {commonButton = "a.mp3"})");
    GameMgr::parseGameConfigLua();
    engine::MenuItem* before = engine::MenuItem::create([](engine::Ref*) {});

    // Overwrites the same script. Only the item made after the second parse may pick up b.mp3; the
    // first has to keep a.mp3.
    writeScript("Lua/config.lua", R"(sound = {commonButton = "b.mp3"})");
    GameMgr::parseGameConfigLua();
    engine::MenuItem* after = engine::MenuItem::create([](engine::Ref*) {});

    before->activate();
    after->activate();
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"sound/a.mp3", "sound/b.mp3"}));

    SoundMgr::getInstance()->setEfIsOpenSound(false);
    after->activate();
    // The recorder was not cleared, so the two clicks from before are still counted and a third
    // would make the size 3.
    EXPECT_EQ(playedEffects().size(), 2u) << "no click sound while effects are off";

    engine::AutoreleasePool::getInstance()->drain();  // no frame runs here to free the items
}

}  // namespace
