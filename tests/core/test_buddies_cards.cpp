// Buddies: cards capped at 20, the newly callable buddy, calling up one at a time, and the
// bonuses a called-up buddy gives.
#include "test_progress_fixture.h"

using namespace progress_test;

namespace {

class Buddies : public ProgressWorld {
protected:
    // The script has to exist before parseLua() reads it. Its num is the number of cards needed,
    // which BuddyItem keeps as needNum, while BuddyItem's own num counts the cards owned.
    void SetUp() override {
        ProgressWorld::SetUp();
        writeScript("buddy.lua", R"(
buddy = {
  { id = 3000, num = 10, chinesename = "a", english = "A", hp = 50, hpRate = 10.7 },
  { id = 3100, num = 5, attack = 10, attackRate = 50, defense = 5, defenseRate = 20, param1 = 1.5 },
  { id = 3200, num = 30 },
}
)");
        BuddyMgr::getInstance()->parseLua();
    }
    BuddyMgr* buddies() { return BuddyMgr::getInstance(); }
    int cards(int id) { return buddies()->getBuddyItem(id)->num; }
};

}  // namespace

TEST_F(Buddies, CardsNeverPassTwenty) {
    struct Case {
        int stored;
        int added;
        int expected;
    };
    // The cases pass the cap (18 + 5 = 23, kept at 20), start on it, stay below it, land on it
    // exactly (17 + 3) and exceed it in a single step from nothing.
    const Case cases[] = {{18, 5, 20}, {20, 1, 20}, {0, 3, 3}, {17, 3, 20}, {0, 25, 20}};
    for (const Case& c : cases) {
        store().setIntegerForKey("buddy3200", c.stored);
        // The count was written straight to the store, so the manager must reload it before
        // adding.
        buddies()->refreshData();
        buddies()->addBuddy(3200, c.added);
        EXPECT_EQ(cards(3200), c.expected) << c.stored << "+" << c.added;
        EXPECT_EQ(GameMgr::getBuddyNum(3200), c.expected);
    }
}

TEST_F(Buddies, ReachingTheNeededCardsMakesTheBuddyNewlyCallableEveryTime) {
    store().setIntegerForKey("buddy3000", 9);
    buddies()->refreshData();
    buddies()->addBuddy(3100, 1);  // 1 of 5: not yet
    EXPECT_EQ(buddies()->getNewCanCallUpBuddy(), -1);
    buddies()->addBuddy(3000, 1);
    EXPECT_EQ(buddies()->getNewCanCallUpBuddy(), 3000);
    EXPECT_EQ(store().getIntegerForKey("newBuddy", 0), 3000);

    buddies()->cancelNewCanCallUpBuddy();
    // The fallback is 0, so reading -1 proves that cancelling wrote a value rather than just
    // removing the key.
    EXPECT_EQ(store().getIntegerForKey("newBuddy", 0), -1);
    buddies()->addBuddy(3000, 1);  // already callable: marked again
    EXPECT_EQ(buddies()->getNewCanCallUpBuddy(), 3000);
}

TEST_F(Buddies, TheHudButtonIsRefreshedOnlyWhenABattleRuns) {
    // No battle runs yet, so these five cards, enough to make the buddy callable, refresh nothing.
    // The next card and the cancelling account for one refresh each.
    buddies()->addBuddy(3100, 5);
    gameImport().runningBattle = [this] { return &m_battle; };
    buddies()->addBuddy(3100, 1);
    buddies()->cancelNewCanCallUpBuddy();
    EXPECT_EQ(m_battle.count("refreshBuddyMenu"), 2);
}

TEST_F(Buddies, AnUnknownBuddyIsIgnoredAndNeverAnswersForAnother) {
    buddies()->addBuddy(4242, 5);
    EXPECT_EQ(buddies()->getNewCanCallUpBuddy(), -1);
    buddies()->callUpBuddy(3000);
    // The first buddy is called up; asking for a buddy the data lacks must not say "called up".
    EXPECT_EQ(buddies()->getBuddyItem(3900), nullptr);
    buddies()->cancelBuddy(4242);
    EXPECT_TRUE(buddies()->getBuddyItem(3000)->isCallUp);
}

TEST_F(Buddies, CallingUpASecondBuddyReleasesTheFirstInMemoryAndInTheStore) {
    buddies()->callUpBuddy(3000);
    buddies()->callUpBuddy(3100);
    EXPECT_FALSE(buddies()->getBuddyItem(3000)->isCallUp);
    EXPECT_TRUE(buddies()->getBuddyItem(3100)->isCallUp);
    // Reopening the store makes the next answers come from what was saved, not from the manager's
    // memory.
    restartStore();
    EXPECT_FALSE(GameMgr::getBuddyIsCallUp(3000));
    EXPECT_TRUE(GameMgr::getBuddyIsCallUp(3100));

    buddies()->callUpBuddy(4242);  // an unknown id rests them all
    for (const BuddyItem& buddy : buddies()->getBuddyDatas()) EXPECT_FALSE(buddy.isCallUp) << buddy.id;
    EXPECT_FALSE(GameMgr::getBuddyIsCallUp(3100));
}

TEST_F(Buddies, ThePartnerIsRedrawnOnlyWhileTheBattleSceneIsUp) {
    gameImport().runningBattle = [this] { return &m_battle; };
    buddies()->callUpBuddy(3000);
    EXPECT_EQ(m_battle.count("drawPartnerMode"), 0);
    // A running battle alone wasn't enough above; this flag is needed too. Of the two redraws, one
    // belongs to the call and one to the cancelling, so releasing buddy 3000 on the way adds none.
    store().setBoolForKey("isGameScene", true);
    buddies()->callUpBuddy(3100);
    buddies()->cancelBuddy(3100);
    EXPECT_EQ(m_battle.count("drawPartnerMode"), 2);
}

TEST_F(Buddies, ABuddysRatesMultiplyTheRunningValue) {
    PlayerAttr* player = PlayerAttr::getInstance();
    buddies()->callUpBuddy(3000);        // hp 50, hpRate cut to 10 percent
    // The fraction of the rate matters here: an uncut 10.7 percent of 150 would add 16.05 and give
    // 166.
    EXPECT_EQ(player->getHpMax(), 165);  // 100 + 50, then + 0.10 × 150
    buddies()->callUpBuddy(3100);
    // The first buddy's bonus goes when the second takes over, and the second has no hp of its
    // own, so the base of 100 is back.
    EXPECT_EQ(player->getHpMax(), 100);
    EXPECT_EQ(player->getAttackValue(), 30);  // 10 + 10, then + 0.5 × 20
    EXPECT_EQ(player->getDefense(), 12);      // 5 + 5, then + 0.2 × 10
    buddies()->cancelBuddy(3100);
    EXPECT_EQ(player->getAttackValue(), 10);
}

TEST_F(Buddies, ProgressComesBackFromTheStore) {
    buddies()->addBuddy(3100, 4);
    buddies()->callUpBuddy(3100);
    restartStore();
    // Drops the manager as well, so cards and call-up state must come from the store. The needed
    // cards and param1 are script data, and the test expects them back without calling parseLua()
    // itself.
    BuddyMgr::destroyInstance();
    buddies()->refreshData();
    EXPECT_EQ(cards(3100), 4);
    EXPECT_TRUE(buddies()->getBuddyItem(3100)->isCallUp);
    EXPECT_EQ(buddies()->getBuddyItem(3000)->needNum, 10);
    EXPECT_FLOAT_EQ(buddies()->getBuddyItem(3100)->param1, 1.5f);
}
