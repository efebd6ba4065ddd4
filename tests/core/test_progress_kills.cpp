// Saves of several values killed part way, a hundred times each: the store afterwards holds the
// whole state before or the whole state after, never some of each.
#include <string>

#include "KillLoop.h"
#include "core/SavedKeys.h"
#include "test_progress_fixture.h"

using namespace progress_test;
using test_support::KillLoop;

namespace {

constexpr int KILLS = 100;
// Enough buddies and items that the saves take many writes, so kills land between them.
constexpr int BUDDIES = 60;
constexpr int ITEMS = 80;

class ProgressKills : public ProgressWorld {
protected:
    void SetUp() override {
        ProgressWorld::SetUp();
        std::string table = "buddy = {\n";
        for (int i = 0; i < BUDDIES; ++i)
            table += "  { id = " + std::to_string(buddyId(i)) + ", num = 5 },\n";
        writeScript("buddy.lua", table + "}\n");
        BuddyMgr::getInstance()->parseLua();
    }

    static int buddyId(int index) { return 3000 + 100 * index; }

    static void expectWholeStates(const KillLoop::Outcome& outcome) {
        EXPECT_EQ(outcome.mixed, "");
        EXPECT_GT(outcome.before, 0) << "no kill landed before the save";
        EXPECT_GT(outcome.after, 0) << "no kill landed after the save";
    }
};

TEST_F(ProgressKills, ACloudRestoreKeepsTheDevicesProgressOrTheWholeRecord) {
    std::string items;
    for (int i = 0; i < ITEMS; ++i) items += (i ? "," : "") + std::to_string(2000 + i);
    KillLoop loop;
    loop.kills = KILLS;
    loop.prepare = [] {
        GameMgr::resetGameData();
        for (int i = 0; i < ITEMS; ++i) PackageMgr::resetIsBuy(2000 + i);
        SavedKeys::gold.set(10);
        SavedKeys::gameLevel.set(3);
        SavedKeys::experience.set(20);
        SavedKeys::missionAllGold.set(10);
        GameMgr::setForeverLife(false);
    };
    loop.operation = [items] { ShopCatalog::saveIsBuy(items, "300", "33", "500", "1"); };
    loop.classify = [] {
        int bought = 0;
        for (int i = 0; i < ITEMS; ++i) bought += PackageMgr::checkIsBuy(2000 + i);
        const int gold = SavedKeys::gold.get(), level = SavedKeys::gameLevel.get();
        const int experience = SavedKeys::experience.get(), earned = SavedKeys::missionAllGold.get();
        const bool forever = GameMgr::getForeverLife();
        if (bought == 0 && gold == 10 && level == 3 && experience == 20 && earned == 10 && !forever)
            return std::string("before");
        if (bought == ITEMS && gold == 300 && level == 33 && experience == 500 && earned == 310 && forever)
            return std::string("after");
        return std::to_string(bought) + " items, gold " + std::to_string(gold) + ", level " +
               std::to_string(level) + ", experience " + std::to_string(experience);
    };
    expectWholeStates(loop.run());
}

TEST_F(ProgressKills, CallingUpABuddySendsTheOtherToRestInTheSameSave) {
    const int resting = buddyId(BUDDIES - 1), called = buddyId(0);
    KillLoop loop;
    loop.kills = KILLS;
    loop.seed = 2;
    loop.prepare = [resting] {
        for (int i = 0; i < BUDDIES; ++i) GameMgr::saveBuddyIsCallUp(buddyId(i), false);
        GameMgr::saveBuddyIsCallUp(resting, true);
        BuddyMgr::getInstance()->refreshData();
    };
    loop.operation = [called] { BuddyMgr::getInstance()->callUpBuddy(called); };
    loop.classify = [resting, called] {
        int up = 0;
        for (int i = 0; i < BUDDIES; ++i) up += GameMgr::getBuddyIsCallUp(buddyId(i));
        if (up == 1 && GameMgr::getBuddyIsCallUp(resting)) return std::string("before");
        if (up == 1 && GameMgr::getBuddyIsCallUp(called)) return std::string("after");
        return std::to_string(up) + " buddies called up";
    };
    expectWholeStates(loop.run());
}

// The cards that make a buddy callable and the word that it newly is: a kill between them would
// leave a callable buddy nobody is told about, or news of one without its cards.
TEST_F(ProgressKills, ABuddysCardsAndItsNewsOfBeingCallableLandTogether) {
    const int buddy = buddyId(7);
    KillLoop loop;
    loop.kills = KILLS;
    loop.seed = 3;
    loop.prepare = [buddy] {
        GameMgr::saveBuddyNum(buddy, 0);
        GameMgr::saveBuddyNum(buddy, 4);
        GameMgr::setNewBuddy(-1);
        BuddyMgr::getInstance()->refreshData();
    };
    loop.operation = [buddy] { BuddyMgr::getInstance()->addBuddy(buddy, 3); };
    loop.classify = [buddy] {
        const int cards = GameMgr::getBuddyNum(buddy), news = GameMgr::getNewBuddy();
        if (cards == 4 && news == -1) return std::string("before");
        if (cards == 7 && news == buddy) return std::string("after");
        return std::to_string(cards) + " cards, new buddy " + std::to_string(news);
    };
    expectWholeStates(loop.run());
}

// Coin packs, video rewards and mission coins all pay through the earned-gold path.
TEST_F(ProgressKills, GoldEarnedAndTheEarnedTotalLandTogether) {
    KillLoop loop;
    loop.kills = KILLS;
    loop.seed = 4;
    loop.prepare = [] {
        SavedKeys::gold.set(100);
        SavedKeys::missionAllGold.set(1000);
        PlayerAttr::getInstance()->setGold(100);
    };
    loop.operation = [] { PlayerAttr::getInstance()->addGold(2000); };
    loop.classify = [] {
        const int gold = SavedKeys::gold.get(), earned = SavedKeys::missionAllGold.get();
        if (gold == 100 && earned == 1000) return std::string("before");
        if (gold == 2100 && earned == 3000) return std::string("after");
        return "gold " + std::to_string(gold) + ", earned " + std::to_string(earned);
    };
    expectWholeStates(loop.run());
}

}  // namespace
