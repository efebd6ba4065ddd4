// The player's numbers at the ends of int: design data, rewards and counters that would overflow
// stop at INT_MAX instead.
#include <climits>

#include "test_progress_fixture.h"

using namespace progress_test;

namespace {

class Extremes : public ProgressWorld {};

}  // namespace

TEST_F(Extremes, AttributesBuiltFromHugeDesignValuesStopAtTheEndOfInt) {
    struct Case {
        const char* what;
        const char* configHp;  // replaces "hp = 100"
        const char* buddy;     // the buddy row, called up
    };
    // 2147483648 is one more than INT_MAX, so the first case overflows when the value is read. The
    // second has an ordinary hp and overflows when the rate is applied, and the third does both.
    const Case cases[] = {
        {"hp past int in the configuration", "hp = 2147483648", "{ id = 3000, num = 1 }"},
        {"a buddy's hp rate of 1e12", "hp = 100", "{ id = 3000, num = 1, hpRate = 1e12 }"},
        {"both", "hp = 2147483648", "{ id = 3000, num = 1, hp = 2147483647, hpRate = 1e12 }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string config = CONFIG_SCRIPT;
        // The 8 is the length of "hp = 100". The text must be present in CONFIG_SCRIPT, because
        // replace() throws when find() returns npos.
        config.replace(config.find("hp = 100"), 8, c.configHp);
        writeScript("config.lua", config);
        GameMgr::parseGameConfigLua();
        writeScript("buddy.lua", std::string("buddy = { ") + c.buddy + " }");
        // The buddy is marked as called up so that its values count in the player's attributes
        // when refresh() rebuilds them.
        GameMgr::saveBuddyIsCallUp(3000, true);
        BuddyMgr::getInstance()->parseLua();

        PlayerAttr* player = PlayerAttr::getInstance();
        player->refresh(false);
        EXPECT_EQ(player->getHpMax(), INT_MAX);
        player->setHp(INT_MAX);
        // Hp is already at the maximum, so a plain int addition would overflow here, which is
        // undefined in C++.
        player->addHp(INT_MAX);
        EXPECT_EQ(player->getHp(), INT_MAX);
    }
}

TEST_F(Extremes, GoldAndExperiencePaidPastTheEndOfIntStopThere) {
    writeScript(
        "missionTable.lua",
        "missionTable = { { id = 1, missiontype = 0, content = 1, reward = 2147483648, rewardtype = 'coin' },"
        "                 { id = 2, missiontype = 0, content = 1, reward = 2147483648, rewardtype = 'exp' } "
        "}");
    MissionMgr::parseMissionTableLua();
    PlayerAttr* player = PlayerAttr::getInstance();
    // One payment alone can reach the limit, so the second is the one that adds to a full total.
    // The gold in memory, the stored gold and the running total under mission_allGold must each
    // stop on their own.
    for (int paid = 0; paid < 2; ++paid) {
        MissionMgr::getInstance()->missionReward(1);
        MissionMgr::getInstance()->missionReward(2);
    }
    EXPECT_EQ(player->getGold(), INT_MAX);
    EXPECT_EQ(store().getIntegerForKey("gold"), INT_MAX);
    EXPECT_EQ(store().getIntegerForKey("mission_allGold"), INT_MAX);
    EXPECT_EQ(player->getExperience(), INT_MAX);

    // INT_MIN + 5 - 10 would fall five below the smallest int. The result stops at INT_MIN, so
    // gold can be negative and is not held at zero.
    player->setGold(INT_MIN + 5);
    player->subGold(10);
    EXPECT_EQ(player->getGold(), INT_MIN);
}

// Each key is paired with the call that raises it. One more step from INT_MAX would overflow, so
// the stored value must not change. The blood bottles add 3 at once, so a check for the exact
// maximum before adding 1 would not cover them.
TEST_F(Extremes, CountersAtTheEndOfIntStayThere) {
    const struct {
        const char* key;
        void (*count)();
    } counters[] = {
        {"mission_useSkillNum", [] { GameMgr::saveUseSkillNum(); }},
        {"mission_allEnemyKillNum", [] { GameMgr::saveAllEnemyKillNum(); }},
        {"mission_feverTimeNum", [] { GameMgr::saveFevereTimeNum(); }},
        {"mission_buyEquipmentNum", [] { GameMgr::saveBuyEquipmentNum(1); }},
        {"BloodBottleNum", [] { GameMgr::addBloodBottle(3); }},
    };
    for (const auto& c : counters) {
        SCOPED_TRACE(c.key);
        store().setIntegerForKey(c.key, INT_MAX);
        c.count();
        EXPECT_EQ(store().getIntegerForKey(c.key), INT_MAX);
    }
}
