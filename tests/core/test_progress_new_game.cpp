// A new game and loading a saved one: the starting value of every key, what a new game keeps,
// the first run of a fresh install, and progress that survives the process dying mid-way.
#include <csignal>
#include <filesystem>

#include "services/SessionToken.h"
#include "test_progress_fixture.h"

using namespace progress_test;

namespace {

// Adds two buddies, two missions and one shop row to the base world, whose own buddy and mission
// tables are empty. playForAWhile() dirties the store, so that a test can tell what
// GameMgr::resetGameData() puts back from what was never touched.
class NewGame : public ProgressWorld {
protected:
    // Runs after the base set-up, which has already parsed the empty tables. Only the buddy table
    // is parsed again here. The mission table is written but not parsed, so the missions in memory
    // stay empty until a test calls parseMissionTableLua().
    void SetUp() override {
        ProgressWorld::SetUp();
        writeScript("buddy.lua", "buddy = { { id = 3000, num = 1 }, { id = 3800, num = 1 } }");
        writeScript("missionTable.lua", "missionTable = { { id = 7 }, { id = 8 } }");
        writeScript("shopTable.lua", "shopTable = { { id = 1205, name = {}, Description = {} } }");
        BuddyMgr::getInstance()->parseLua();
    }

    // Every key a new game sets, away from its starting value.
    void playForAWhile() {
        // The first level, a middle one and level 100 stand for the whole range, so a reset loop
        // that starts late or stops early shows up.
        for (int level : {1, 50, 100}) {
            store().setIntegerForKey("levelStar" + std::to_string(level), 3);
            store().setIntegerForKey("killNum" + std::to_string(level), 40);
            store().setBoolForKey("newEnemyIntroduce" + std::to_string(level), true);
        }
        store().setIntegerForKey("mission_BossLevel_30", 2);
        for (const char* key : {"buddy3000", "buddy3800", "mission_enemyKill3000", "mission_enemyKill3800",
                                "mission_missionHaveFinished", "mission_allGold", "mission_buyEquipmentNum",
                                "mission_buyBloodNum", "mission_feverTimeNum", "mission_collectStars",
                                "mission_allEnemyKillNum", "mission_useSkillNum", "newBuddy", "gameLevel",
                                "gold", "experience", "KeyNum", "useWeapon", "useWing"}) {
            // 9 is no key's starting value: it differs from the 0 of the counters, the -1 of
            // newBuddy and the item ids 1200 and 1600 of the two equipment keys.
            store().setIntegerForKey(key, 9);
        }
        for (const char* key :
             {"buddy3000_isCallUp", "mission_finished7", "mission_finished8", "newSkillIntroduce",
              "newFevereTimeIntroduce", "newBuyThingIntroduce", "newBuddyIntroduce", "buyThingId_1205"}) {
            store().setBoolForKey(key, true);
        }
        // This flag runs the other way from those above: a new game sets it to true, so false is
        // its changed value.
        store().setBoolForKey("pictureStory", false);
        GameMgr::setUserName("player");
        SessionToken::save("token");
    }
};

}  // namespace

TEST_F(NewGame, ThenALoadGivesTheStartingValueOfEveryKey) {
    // Puts missions 7 and 8 in memory before the reset. The case where memory holds none has a
    // test of its own below.
    MissionMgr::parseMissionTableLua();
    playForAWhile();
    GameMgr::resetGameData();

    for (int level : {1, 50, 100}) {
        EXPECT_EQ(GameMgr::getLevelStar(level), 0) << level;
        EXPECT_EQ(GameMgr::getLevelKillNum(level), 0) << level;
        EXPECT_FALSE(GameMgr::getNewEnemyIntroduce(level)) << level;
    }
    for (const char* key :
         {"mission_BossLevel_30", "buddy3000", "buddy3800", "mission_enemyKill3000", "mission_enemyKill3800",
          "mission_missionHaveFinished", "mission_allGold", "mission_buyEquipmentNum", "mission_buyBloodNum",
          "mission_feverTimeNum", "mission_collectStars", "mission_allEnemyKillNum", "mission_useSkillNum",
          "gameLevel", "gold", "experience", "KeyNum"}) {
        // The read default -1 tells a stored 0 from a missing key: a reset that merely deleted the
        // key would fail here.
        EXPECT_EQ(store().getIntegerForKey(key, -1), 0) << key;
    }
    for (const char* key :
         {"buddy3000_isCallUp", "mission_finished7", "mission_finished8", "newSkillIntroduce",
          "newFevereTimeIntroduce", "newBuyThingIntroduce", "newBuddyIntroduce", "buyThingId_1205"}) {
        // Reading with default true works the same way for flags, as only a false that was really
        // written passes.
        EXPECT_FALSE(store().getBoolForKey(key, true)) << key;
    }
    // -1 is also what a missing key reads as, so this holds whether the reset stores -1 or removes
    // the key.
    EXPECT_EQ(GameMgr::getNewBuddy(), -1);
    EXPECT_TRUE(store().getBoolForKey("pictureStory", false));
    EXPECT_EQ(GameMgr::getUserName(), "");
    EXPECT_EQ(SessionToken::load(), "");

    const char* const equipmentKeys[] = {"useWeapon", "useClothes", "useHat", "useJewel", "useWing"};
    const int startingItems[] = {1200, 1300, 1400, 1500, 1600};
    // The slot number indexes both arrays and is cast to PackageType, so the arrays must keep the
    // order of that enum. Each slot is checked twice: the id in the store and the item that
    // PackageMgr holds in memory after the load.
    for (int slot = 0; slot < PACKAGE_SLOT_COUNT; ++slot) {
        EXPECT_EQ(store().getIntegerForKey(equipmentKeys[slot], 0), startingItems[slot]);
        EXPECT_EQ(PackageMgr::getInstance()->getPackageThing(static_cast<PackageType>(slot)).id,
                  startingItems[slot]);
    }

    // The load that ends the new game: level 1, nothing earned, no keys (the stored 0, not the
    // read default 1), no buddy called up.
    EXPECT_EQ(GameMgr::getGameLevelReal(), 1);
    PlayerAttr* player = PlayerAttr::getInstance();
    EXPECT_EQ(player->getGold(), 0);
    EXPECT_EQ(player->getExperience(), 0);
    EXPECT_EQ(player->getKeyNum(), 0);
    // The table rows say num = 1, so the 0 expected here cannot have come from them.
    for (const BuddyItem& buddy : BuddyMgr::getInstance()->getBuddyDatas()) {
        EXPECT_EQ(buddy.num, 0);
        EXPECT_FALSE(buddy.isCallUp);
    }
    EXPECT_EQ(BuddyMgr::getInstance()->getNewCanCallUpBuddy(), -1);
}

// Each value is set away from what a missing key would give. For example getPersionLife() reads
// true without a key, so the false that comes back shows that the reset neither removed nor
// rewrote it.
TEST_F(NewGame, KeepsPurchasesLivesBottlesAndSettings) {
    GameMgr::addBloodBottle(3);
    GameMgr::savenewPatternIntroduce(true);
    GameMgr::setPersionLife(false);
    GameMgr::setForeverLife(true);
    store().setStringForKey("language", "en");
    store().setBoolForKey("isBgOpenSound", false);
    store().setIntegerForKey("LastOpenBoxTime", 1234);
    GameMgr::resetGameData();
    EXPECT_EQ(GameMgr::getBloodBottle(), 3);
    EXPECT_TRUE(GameMgr::getnewPatternIntroduce());
    EXPECT_FALSE(GameMgr::getPersionLife());
    EXPECT_TRUE(GameMgr::getForeverLife());
    EXPECT_EQ(store().getStringForKey("language", ""), "en");
    EXPECT_FALSE(store().getBoolForKey("isBgOpenSound", true));
    EXPECT_EQ(store().getIntegerForKey("LastOpenBoxTime", 0), 1234);
}

TEST_F(NewGame, ClearsFinishedMissionsEvenBeforeTheMissionPanelWasOpened) {
    // An empty table in memory, as in a process where the panel never opened.
    writeScript("missionTable.lua", "missionTable = {}");
    // Parsing the empty table clears whatever missions were in memory.
    MissionMgr::parseMissionTableLua();
    ASSERT_TRUE(MissionMgr::getMissionDate().empty());
    // Written but not parsed: memory is still empty when the reset starts, so the reset cannot
    // learn of missions 7 and 8 from there.
    writeScript("missionTable.lua", "missionTable = { { id = 7 }, { id = 8 } }");
    store().setBoolForKey("mission_finished7", true);
    store().setBoolForKey("mission_finished8", true);
    GameMgr::resetGameData();
    EXPECT_FALSE(MissionMgr::getInstance()->chargeMissionHistory(7));
    EXPECT_FALSE(MissionMgr::getInstance()->chargeMissionHistory(8));
}

TEST_F(NewGame, ALoadTakesTheSavedGame) {
    // The stored number is one below the level played: 4 here gives level 5, as the 0 of a new
    // game gives level 1.
    store().setIntegerForKey("gameLevel", 4);
    store().setIntegerForKey("gold", 77);
    store().setIntegerForKey("experience", 60);  // grade 2
    store().setIntegerForKey("useWeapon", 1205);
    store().setIntegerForKey("useClothes", 1300);
    store().setIntegerForKey("buddy3000", 1);
    store().setBoolForKey("buddy3000_isCallUp", true);
    GameMgr::readGameData();
    EXPECT_EQ(GameMgr::getGameLevelReal(), 5);
    PlayerAttr* player = PlayerAttr::getInstance();
    EXPECT_EQ(player->getGold(), 77);
    EXPECT_EQ(player->getExperience(), 60);
    EXPECT_EQ(player->getKeyNum(), 1) << "the read default when no key was stored";
    PackageMgr* package = PackageMgr::getInstance();
    EXPECT_EQ(package->getPackageThing(PackageType_Weapon).id, 1205);
    EXPECT_EQ(package->getPackageThing(PackageType_Clothes).id, 1300);
    EXPECT_EQ(package->getPackageThing(PackageType_Hat).id, -1) << "id 1 is in no catalogue";
    // Base 100 plus 50 from coat 1300. The gold sword has no hp, the growth rows add 0, and the
    // wing with its hpRate is not worn because useWing was never stored.
    EXPECT_EQ(player->getHpMax(), 150);
    EXPECT_TRUE(BuddyMgr::getInstance()->getBuddyItem(3000)->isCallUp);
    // Nothing writes -5, so reading it back means the key is still missing and the load did not
    // save the hat it fell back to.
    EXPECT_EQ(store().getIntegerForKey("useHat", -5), -5) << "loading saves nothing";
}

TEST_F(NewGame, AFreshInstallStartsANewGameOnceAtTheFirstLoad) {
    // A process of its own, so that the once-per-process first run has not happened yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A failed EXPECT in the child would not count in the parent, so the child gathers its checks
    // into the exit code: 0 only if the first load started a new game and the second left the 5
    // gold alone.
    EXPECT_EXIT(
        {
            GameMgr::readGameData();
            const bool started = GameMgr::getGameLevelReal() == 1 &&
                                 store().getIntegerForKey("gameLevel", -1) == 0 &&
                                 PlayerAttr::getInstance()->getKeyNum() == 0 &&
                                 PackageMgr::getInstance()->getPackageThing(PackageType_Wing).id == 1600;
            // A store that lost the reset's 0 must not start another new game in this process.
            store().setIntegerForKey("gameLevel", -1);
            store().setIntegerForKey("gold", 5);
            GameMgr::readGameData();
            const bool once = store().getIntegerForKey("gold", 0) == 5;
            // This process ran its own set-up and ends before its tear-down: its folder goes here.
            engine::UserDefault::destroyInstance();
            std::filesystem::remove_all(m_folder.path());
            std::exit(started && once ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(NewGame, ProgressSurvivesTheProcessDyingBetweenTwoWrites) {
    restartStore();  // the dying process opens its own connection
    // SIGKILL cannot be caught, so no destructor or exit handler gets to flush anything: what
    // survives is what each save had already written. The child has to share this test's folder,
    // as a forked one does, for the parent to find its store.
    EXPECT_EXIT(
        {
            GameMgr::saveGold(120);
            GameMgr::saveLevelStar(5, 2);
            GameMgr::saveBuddyIsCallUp(3000, true);
            std::raise(SIGKILL);
            GameMgr::saveExperience(99);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // Drops any connection the parent holds, so the checks below read what the child left behind.
    restartStore();
    EXPECT_EQ(store().getIntegerForKey("gold", 0), 120);
    EXPECT_EQ(GameMgr::getLevelStar(5), 2);
    EXPECT_TRUE(GameMgr::getBuddyIsCallUp(3000));
    // The save of experience comes after the kill and never runs, which proves that the child died
    // between the two writes.
    EXPECT_FALSE(hasKey("experience"));
}
