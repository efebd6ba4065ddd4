// The save rules of the progress keys: higher only, zero clears, true always, counters.
#include <filesystem>
#include <functional>

#include "LogCapture.h"
#include "test_progress_fixture.h"

using namespace progress_test;

namespace {

// Checks each save method against the store itself: a value is put there first, the method is
// called, and the key is read back raw.
class SaveRules : public ProgressWorld {
protected:
    // Deletes the store file and the journal files beside it, so the store opens empty.
    void deleteStoreFiles() const {
        const std::string storeName = engine::UserDefault::FILE_NAME;
        // With an error code the directory calls do not throw. A missing folder or a file that
        // cannot be removed is passed over.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.path(), ignored)) {
            // Compares only the start of the file name, so files whose names add a suffix to the
            // store's name are removed too.
            if (entry.path().filename().string().compare(0, storeName.size(), storeName) == 0)
                std::filesystem::remove(entry.path(), ignored);
        }
    }
};

// One row of the table below: with `stored` under `key`, calling `write` must leave `expected`
// there.
struct IntRule {
    const char* name;
    const char* key;
    int stored;  // kStoreNothing: the key was never written
    std::function<void()> write;
    int expected;
};

// Also the read default in the check, so a rule that wrote nothing to a missing key would show up
// as -777. No row may use it as a real value.
constexpr int kStoreNothing = -777;

}  // namespace

TEST_F(SaveRules, IntegerKeys) {
    // Most rows pair a stored value with a lower, higher or zero one. Kills by kind drop the last
    // two digits of the id: 3817 counts under 3800, taking 4 to 5.
    const IntRule rules[] = {
        {"more stars", "levelStar5", 1, [] { GameMgr::saveLevelStar(5, 2); }, 2},
        {"fewer stars", "levelStar5", 3, [] { GameMgr::saveLevelStar(5, 2); }, 3},
        {"stars past level 100", "levelStar101", kStoreNothing, [] { GameMgr::saveLevelStar(101, 2); }, 2},
        {"kills cleared", "killNum4", 12, [] { GameMgr::saveLevelKillNum(4, 0); }, 0},
        {"fewer kills", "killNum4", 12, [] { GameMgr::saveLevelKillNum(4, 9); }, 12},
        {"more kills", "killNum4", 12, [] { GameMgr::saveLevelKillNum(4, 13); }, 13},
        {"cards cleared", "buddy3000", 5, [] { GameMgr::saveBuddyNum(3000, 0); }, 0},
        {"fewer cards", "buddy3000", 5, [] { GameMgr::saveBuddyNum(3000, 4); }, 5},
        {"lower level won", "gameLevel", 7,
         [] {
             // saveGameLevel() takes the level from setGameLevel(), not from an argument. 3 is
             // below the stored 7, so 7 stays.
             GameMgr::setGameLevel(3);
             GameMgr::saveGameLevel();
         },
         7},
        {"higher level won", "gameLevel", 7,
         [] {
             // 8 is above the stored 7 and replaces it.
             GameMgr::setGameLevel(8);
             GameMgr::saveGameLevel();
         },
         8},
        {"bottles", "BloodBottleNum", 2, [] { GameMgr::addBloodBottle(-1); }, 1},
        {"kills by kind", "mission_enemyKill3800", 4, [] { GameMgr::saveEnemyKillNum(3817); }, 5},
        {"all kills", "mission_allEnemyKillNum", kStoreNothing, [] { GameMgr::saveAllEnemyKillNum(); }, 1},
        {"skill uses", "mission_useSkillNum", 9, [] { GameMgr::saveUseSkillNum(); }, 10},
        {"fevers", "mission_feverTimeNum", kStoreNothing, [] { GameMgr::saveFevereTimeNum(); }, 1},
        {"all gold without key", "mission_allGold", kStoreNothing,
         [] {
             // Without a key the total starts from the gold the player holds: 200 + 50 = 250. With
             // a key, as in the next row, that gold does not matter: 10 + 50 = 60.
             PlayerAttr::getInstance()->setGold(200);
             GameMgr::saveAllGold(50);
         },
         250},
        {"all gold", "mission_allGold", 10, [] { GameMgr::saveAllGold(50); }, 60},
        {"equipment without key", "mission_buyEquipmentNum", kStoreNothing,
         [] {
             // Without a key the count starts from the shop rows marked as bought. Rows 12 and 14
             // are, 13 is not, so 2 + 1 = 3; counting every row would give 4.
             ShopCatalog::m_shopItemTable.resize(3);
             ShopCatalog::m_shopItemTable[0].id = 12;
             ShopCatalog::m_shopItemTable[1].id = 13;
             ShopCatalog::m_shopItemTable[2].id = 14;
             PackageMgr::saveIsBuy(12);
             PackageMgr::saveIsBuy(14);
             GameMgr::saveBuyEquipmentNum(1);
         },
         3},
    };
    for (const IntRule& rule : rules) {
        // The connection must be closed before the files are deleted, or the open store could go
        // on using them. The next call to store() opens an empty one, so no row sees what an
        // earlier row wrote.
        restartStore();
        deleteStoreFiles();
        if (rule.stored != kStoreNothing) store().setIntegerForKey(rule.key, rule.stored);
        rule.write();
        EXPECT_EQ(store().getIntegerForKey(rule.key, kStoreNothing), rule.expected) << rule.name;
    }
}

TEST_F(SaveRules, FlagsThatOnlyClearOverTrue) {
    struct Case {
        const char* key;
        std::function<void(bool)> save;
    };
    const Case cases[] = {
        {"buddy3000_isCallUp", [](bool v) { GameMgr::saveBuddyIsCallUp(3000, v); }},
        {"newEnemyIntroduce7", [](bool v) { GameMgr::saveNewEnemyIntroduce(7, v); }},
    };
    // The order matters: false is tried on a missing key first, then on a stored true.
    for (const Case& c : cases) {
        c.save(false);
        EXPECT_FALSE(hasKey(c.key)) << c.key << ": false over nothing writes nothing";
        c.save(true);
        EXPECT_TRUE(store().getBoolForKey(c.key, false)) << c.key;
        c.save(false);
        EXPECT_TRUE(hasKey(c.key));
        // Default true, so only a stored false passes; together with the check above it shows that
        // the key was overwritten and not removed.
        EXPECT_FALSE(store().getBoolForKey(c.key, true)) << c.key;
    }
}

// The base set-up saves none of these, so every answer is the getter's own default.
TEST_F(SaveRules, ReadDefaultsOfKeysNeverWritten) {
    EXPECT_EQ(GameMgr::getNewBuddy(), -1);
    EXPECT_TRUE(GameMgr::getPersionLife());
    EXPECT_FALSE(GameMgr::getForeverLife());
    EXPECT_EQ(GameMgr::getUserName(), "");
    EXPECT_EQ(GameMgr::getLevelStar(3), 0);
}

TEST_F(SaveRules, TheAchievementCountersAreLoggedAgainstTheirTargets) {
    std::vector<std::string> lines;
    {
        // The capture lives only in this block; the lines are copied out before it ends.
        test_support::LogCapture log;
        store().setIntegerForKey("mission_allEnemyKillNum", 12);
        store().setIntegerForKey("gameLevel", 4);
        store().setIntegerForKey("mission_allGold", 300);
        store().setIntegerForKey("mission_buyEquipmentNum", 2);
        store().setIntegerForKey("mission_useSkillNum", 5);
        store().setIntegerForKey("mission_feverTimeNum", 6);
        GameMgr::clearingGameCenter();
        lines = log.lines();
    }
    // Each line holds the stored value and then its target. The game level appears as stored, 4,
    // and not as the level 5 that would be played.
    const std::vector<std::string> expected = {
        "allKillEnemy:  12  500", "gamelevel  :   4  80",  "allGold    :   300  50000",
        "EquipmentNum:  2  20",   "useSkillNum:   5  100", "feveretime :   6  50",
    };
    // Must stop the test: with fewer lines than expected the unsigned subtraction below would wrap
    // round.
    ASSERT_GE(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // Compares the last six lines in order, so anything logged earlier is ignored: with 8
        // lines, indices 2 to 7 are read.
        EXPECT_NE(lines[lines.size() - expected.size() + i].find(expected[i]), std::string::npos)
            << expected[i];
    }
}
