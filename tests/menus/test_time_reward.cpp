// The treasure chest on the level select: when a tap opens it, what the reward dialog pays and
// stores, when the dialog closes, and how a clock set back or a long absence is read.
#include <cstdlib>
#include <set>

#include "MenusTest.h"
#include "core/BuddyMgr.h"
#include "core/GameMgr.h"
#include "core/PlayerAttr.h"
#include "core/SavedKeys.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Clock.h"
#include "engine/Data.h"
#include "engine/Label.h"
#include "engine/UserDefault.h"
#include "menus/LevelSelect.h"
#include "menus/TimeReward.h"

using namespace engine;

namespace {

class TreasureChest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        GameMgr::parseLua();
        BuddyMgr::getInstance()->parseLua();
    }

    LevelSelect* open() {
        runScene(LevelSelect::createScene());
        step();
        return LevelSelect::getLevelSelect();
    }

    static int64_t now() { return LevelSelect::getSystemTime(); }
    // Openings are stored relative to the game's own clock, and before open(), so that the level
    // select finds them when it is built.
    static void storeOpenedSecondsAgo(int64_t seconds) { SavedKeys::lastOpenBoxTime.set(now() - seconds); }
    // Moves the clock without running a frame, so the step() after it meets the whole gap at once.
    static void passSeconds(double seconds) { Clock::getInstance()->advance(seconds); }

    TimeReward* rewardDialog() const { return childOf<TimeReward>(LevelSelect::getLevelSelect()); }
    std::string chestMovement() const {
        return LevelSelect::getLevelSelect()->getChestAnimation()->getAnimation()->getCurrentMovementID();
    }
    Vec2 chest() const { return centreOf(LevelSelect::getLevelSelect()->getChestAnimation()); }
    static std::string label() { return LevelSelect::getLevelSelect()->getChestTimerLabel()->getString(); }

    // The cards of every buddy the chest can give, summed.
    static int cardsOwned() {
        // The sum runs over the whole buddy table, so cards given to a buddy outside the chest's
        // list are counted too.
        int cards = 0;
        for (const BuddyItem& buddy : BuddyMgr::getInstance()->getBuddyDatas()) cards += buddy.num;
        return cards;
    }
};

TEST_F(TreasureChest, ATapOpensItFromFourHoursOnAndNotBefore) {
    struct Case {
        int64_t openedSecondsAgo;
        bool opens;
    };
    // Four hours are 14400 s, so the first case is one second short. 90000 s is 25 hours: a
    // reading that dropped whole days would see one hour and keep the chest shut.
    for (const Case& c : {Case{14399, false}, Case{14400, true}, Case{90000, true}}) {
        // Each pass starts from an empty store, or the opening saved by the case before would
        // decide this one.
        eraseStore();
        storeOpenedSecondsAgo(c.openedSecondsAgo);
        open();
        tap(chest());
        EXPECT_EQ(rewardDialog() != nullptr, c.opens) << c.openedSecondsAgo;
        EXPECT_EQ(chestMovement(), c.opens ? "open" : "") << c.openedSecondsAgo;
        if (!c.opens) continue;
        EXPECT_EQ(SavedKeys::lastOpenBoxTime.get(), now()) << "closed again at once";
        // The time is written as eight bytes; the four-byte form is only read, as a later test
        // checks.
        EXPECT_EQ(UserDefault::getInstance()->getDataForKey(SavedKeys::lastOpenBoxTime.name()).getSize(), 8u);
        step();
        EXPECT_EQ(label(), "04:00:00");
    }
}

TEST_F(TreasureChest, ATapBesideTheChestDoesNothing) {
    storeOpenedSecondsAgo(20000);
    LevelSelect* select = open();
    const Rect box = select->getChestAnimation()->getBoundingBox();
    // The bounding box is in the parent's coordinates, so the point is converted to world space
    // before the tap. It lies 20 units right of the chest at mid height.
    tap(select->convertToWorldSpace(Vec2(box.getMaxX() + 20, box.getMidY())));
    EXPECT_EQ(rewardDialog(), nullptr);
    EXPECT_EQ(chestMovement(), "stand");
}

TEST_F(TreasureChest, TheCountDownRunsOutIntoAChestReadyToOpen) {
    // 14400 - 14398 leaves two seconds, and the 2.1 s below run just past the end.
    storeOpenedSecondsAgo(14398);
    open();
    EXPECT_EQ(label(), "00:00:02");
    EXPECT_EQ(chestMovement(), "");
    stepSeconds(2.1);
    EXPECT_EQ(label(), "");
    EXPECT_EQ(chestMovement(), "stand");
}

TEST_F(TreasureChest, AFrameThatJumpsPastTheLastSecondStillReadiesTheChest) {
    storeOpenedSecondsAgo(14000);
    open();
    // Only 400 s are left when the clock jumps by 3600, so no frame ever sees exactly zero
    // remaining. Readiness has to follow from zero or less.
    passSeconds(3600);
    step();
    EXPECT_EQ(label(), "");
    EXPECT_EQ(chestMovement(), "stand");
}

// A clock turned back makes the stored opening lie in the future.
TEST_F(TreasureChest, AClockSetBackNeitherOpensItEarlyNorLocksItForLongerThanOneWait) {
    // A minute, a day and 400 days ahead must all read alike. The stored time is replaced by the
    // present one, so the wait is a full four hours however far ahead the record was.
    for (int64_t ahead : {int64_t(60), int64_t(86400), int64_t(400) * 86400}) {
        eraseStore();
        SavedKeys::lastOpenBoxTime.set(now() + ahead);
        open();
        EXPECT_EQ(label(), "04:00:00") << ahead;
        EXPECT_EQ(SavedKeys::lastOpenBoxTime.get(), now()) << ahead;
        tap(chest());
        EXPECT_EQ(rewardDialog(), nullptr) << ahead;

        // Exactly one wait after the correction the chest opens, even for the record that lay 400
        // days ahead.
        passSeconds(14400);
        step();
        tap(chest());
        EXPECT_NE(rewardDialog(), nullptr) << ahead;
    }
}

TEST_F(TreasureChest, TheOlderFourByteRecordStillReads) {
    const int32_t opened = static_cast<int32_t>(now() - 3600);
    // The lowest byte comes first, the layout of the older record. An opening 3600 s ago leaves
    // 10800 s, hence the label of three hours.
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(opened), static_cast<unsigned char>(opened >> 8),
        static_cast<unsigned char>(opened >> 16), static_cast<unsigned char>(opened >> 24)};
    UserDefault::getInstance()->setDataForKey(SavedKeys::lastOpenBoxTime.name(), Data(bytes, sizeof bytes));
    open();
    EXPECT_EQ(label(), "03:00:00");
}

// Each seed gives one roll; over these seeds both kinds of reward come up.
TEST_F(TreasureChest, TheRewardIsGoldOrThreeCardsOfAChestBuddyAndIsStoredAtOnce) {
    // The ids are not an unbroken run: 4500 and 4900 are absent, so a roll that gave either would
    // fail the count below.
    const std::set<int> chestBuddies = {3000, 3100, 3200, 3300, 3400, 3500, 3600, 3700, 3800, 3900,
                                        4000, 4100, 4200, 4300, 4400, 4600, 4700, 4800, 5000};
    std::set<int> goldSeen, buddiesSeen;
    for (long seed = 1; seed <= 40; ++seed) {
        eraseStore();
        // The buddy data and the player's attributes live in memory and could outlast the erased
        // store, so they are refreshed or dropped before each roll.
        BuddyMgr::getInstance()->refreshData();
        PlayerAttr::destroyInstance();
        // The seed has to be set before the dialog is created, because the reward is rolled and
        // stored during create(); nothing is stepped before the gold is read.
        srand48(seed);
        runScene();
        TimeReward* dialog = TimeReward::create();
        ASSERT_NE(dialog, nullptr);
        const int gold = SavedKeys::gold.get();
        // Refreshing again makes the cards counted below the stored ones, not just what the dialog
        // left in memory.
        BuddyMgr::getInstance()->refreshData();
        // The store started empty, so gold above zero means that this roll paid gold; otherwise it
        // must have paid cards, all of them to the same buddy.
        if (gold > 0) {
            EXPECT_GE(gold, TimeReward::kMinGold) << seed;
            EXPECT_LE(gold, TimeReward::kMaxGold) << seed;
            EXPECT_EQ(cardsOwned(), 0) << seed;
            goldSeen.insert(gold);
        } else {
            EXPECT_EQ(cardsOwned(), TimeReward::kCards) << seed;
            for (const BuddyItem& buddy : BuddyMgr::getInstance()->getBuddyDatas()) {
                if (buddy.num == 0) continue;
                EXPECT_EQ(buddy.num, TimeReward::kCards) << seed;
                EXPECT_EQ(chestBuddies.count(buddy.id), 1u) << seed << " " << buddy.id;
                buddiesSeen.insert(buddy.id);
            }
        }
        EXPECT_TRUE(SavedKeys::lastOpenBoxTime.get().has_value()) << seed;
    }
    // A roll stuck on one value would pass the range checks above, so more than five different
    // amounts and buddies must turn up in the 40 seeds.
    EXPECT_GT(goldSeen.size(), 5u);
    EXPECT_GT(buddiesSeen.size(), 5u);
}

TEST_F(TreasureChest, TheDialogClosesOnTheFirstTouchAfterTheRewardHasArrived) {
    storeOpenedSecondsAgo(20000);
    open();
    tap(chest());
    ASSERT_NE(rewardDialog(), nullptr);

    const Size win = Director::getInstance()->getWinSize();
    const Vec2 anywhere(win.width / 2, win.height / 4);
    stepSeconds(2.0);
    tap(anywhere);
    ASSERT_NE(rewardDialog(), nullptr) << "touches in the first 2.3 s close nothing";

    // 2.0 + 0.4 s brings the dialog to 2.4 s, just past the 2.3 s in which touches are ignored. By
    // then the chest has gone from "open" to "jingzhi".
    stepSeconds(0.4);
    EXPECT_EQ(chestMovement(), "jingzhi");
    tap(anywhere);
    // The dialog is given time to go after the touch, so its absence is checked 0.4 s later.
    stepSeconds(0.4);
    EXPECT_EQ(rewardDialog(), nullptr);

    // The chest no longer keeps touches from the map: the first level's button starts it.
    tap(Vec2(win.width * 0.238f, win.height * 0.75f));
    EXPECT_NE(childOf<Loading>(LevelSelect::getLevelSelect()), nullptr);
}

}  // namespace
