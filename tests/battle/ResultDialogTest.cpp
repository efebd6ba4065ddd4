// The result dialog: stars and the record mark by their rules, what a win saves and keeps, a
// loss that saves nothing, and its buttons (next level and its interstitial, level select,
// repeat with and without a life, the shop over it).
#include "DialogTest.h"
#include "battle/dialogs/ResultDialog.h"
#include "core/PlayerAttr.h"
#include "core/SavedKeys.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "host/HostBridge.h"
#include "host/RecordingHost.h"
#include "host/VideoPlugin.h"
#include "menus/LevelSelect.h"
#include "menus/Loading.h"
#include "menus/Reborn.h"
#include "menus/Store.h"
#include "services/Ad.h"

namespace {

// Plays a level to a win or a loss, then reads the result dialog and presses its buttons. Kills,
// drops and health go into the battle, checkGameOver judges them, and the outcome is read from the
// dialog's pictures and labels and from the saved keys. A win passes through the review first,
// which has to be continued, while a loss comes straight to the dialog. A recording host takes the
// ad and analytics calls, and an ad ends only when a test calls answerAdEnd.
class Result : public DialogTest {
protected:
    // Installed by address, so it is a member and lives as long as the test does.
    host::RecordingHost host;

    // How many interstitials of `kind` were asked for (a battle scene that goes asks for its
    // own closing one, kind 3).
    int adsOfKind(const char* kind) const {
        int count = 0;
        for (const host::HostCall& call : host.callsOf("showAdStatic")) count += call.arguments.at(0) == kind;
        return count;
    }

    // The fresh world of the set-up uninstalls every host; this one is installed after it.
    void SetUp() override {
        DialogTest::SetUp();
        host::HostBridge::install(&host);
        // The same recorder serves both entry points, so their calls can be checked in one place.
        host::VideoPlugin::install(&host);
    }

    // Level 4 is won by 15 coin drops, so any kill count can come with a win.
    void winLevel4(float hpShare, int kills) {
        startLevel(4);
        setHpShare(hpShare);
        PlayerAttr::getInstance()->setExperience(200);
        // These kills only feed the stars and the record. With 0 the loop adds none and the level
        // is still won by its drops.
        for (int kill = 0; kill < kills; ++kill) battle()->addKillEnemyCount(3800);
        for (int drop = 0; drop < 15; ++drop) battle()->addDropOutCount(1104);
        battle()->checkGameOver();
        ASSERT_TRUE(continueReview());
        step(12);
    }
    // Counts rather than finds, so that a repeat started twice would show as 2.
    int loadingScreens() const {
        int count = 0;
        for (engine::Node* child : scene()->getChildren()) count += dynamic_cast<Loading*>(child) != nullptr;
        return count;
    }
    // Searches the whole tree and compares whole texts, so a "2" is not found inside "29".
    static bool labelShows(engine::Node* root, const std::string& text) {
        for (engine::Node* child : root->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if ((label && label->getString() == text) || labelShows(child, text)) return true;
        }
        return false;
    }
    void loseLevel3() {
        startLevel(3);
        PlayerAttr::getInstance()->setHp(0);
        battle()->checkGameOver();
        step(12);
    }
    bool onLevelSelect() const { return LevelSelect::getLevelSelect() != nullptr; }
};

// The win itself gives one star, health strictly above 0.70 another and 30 kills or more the
// third. So 0.70 with 29 gives 1, and 0.71 with 30 gives 3.
TEST_F(Result, StarsForHpAboveSeventyPercentAndThirtyKills) {
    struct Case {
        float hpShare;
        int kills;
        int stars;
    };
    for (const Case& c : {Case{0.70f, 29, 1}, Case{0.71f, 29, 2}, Case{0.70f, 30, 2}, Case{0.71f, 30, 3}}) {
        // Clears the stored best, so the stars read below come from this case alone.
        GameMgr::resetGameData();
        winLevel4(c.hpShare, c.kills);
        EXPECT_EQ(scene()->getLevelSatr(), c.stars) << c.hpShare << " " << c.kills;
        EXPECT_EQ(GameMgr::getLevelStar(4), c.stars) << c.hpShare << " " << c.kills;
        EXPECT_TRUE(labelShows(topDialog(), std::to_string(c.kills)));
        EXPECT_EQ(countPictures(topDialog(), "star3.png"), c.stars);
        // Lit and empty stars together make three: one star won leaves two empty.
        EXPECT_EQ(countPictures(topDialog(), "star4.png"), 3 - c.stars);
    }
}

// Ten stored kills without a star mean the level was never won, so even 50 bring no mark. With
// stars stored, 11 beats 10, while an equal 10 does not.
TEST_F(Result, TheNewRecordMarkNeedsMoreKillsThanTheBestOfALevelWonBefore) {
    struct Case {
        int storedKills;
        int storedStars;
        int kills;
        bool mark;
    };
    for (const Case& c : {Case{10, 0, 50, false}, Case{10, 2, 11, true}, Case{10, 2, 10, false}}) {
        GameMgr::resetGameData();
        // Written after the reset, so that it cannot wipe them.
        SavedKeys::killNum[4].set(c.storedKills);
        SavedKeys::levelStar[4].set(c.storedStars);
        winLevel4(0.5f, c.kills);
        EXPECT_EQ(showsPicture(topDialog(), "newRecord.png"), c.mark) << c.storedStars << " " << c.kills;
    }
}

// Health of 0.9 with 20 or 0 kills earns two stars. The dialog must show that result, while the
// stored 3 stars and 40 kills stay, since each is replaced only by something better.
TEST_F(Result, AWinKeepsTheBetterStoredStarsAndKillsAndShowsItsOwn) {
    struct Case {
        const char* name;
        int kills;
    };
    // A win with no kills must not wipe the stored best either.
    for (const Case& c : {Case{"fewer kills", 20}, Case{"no kills", 0}}) {
        GameMgr::resetGameData();
        SavedKeys::levelStar[4].set(3);
        SavedKeys::killNum[4].set(40);
        winLevel4(0.9f, c.kills);
        EXPECT_EQ(scene()->getLevelSatr(), 2) << c.name;
        EXPECT_TRUE(labelShows(topDialog(), std::to_string(c.kills))) << c.name;
        EXPECT_EQ(GameMgr::getLevelStar(4), 3) << c.name;
        EXPECT_EQ(GameMgr::getLevelKillNum(4), 40) << c.name;
    }
}

TEST_F(Result, LevelsPastAHundredKeepTheirStars) {
    GameMgr::setGameLevel(101);
    startLevel(101);
    const GameLevelItem* row = GameMgr::getGameLevelItem();
    ASSERT_NE(row, nullptr);
    // A precondition on the level table: if this row changes its way of winning, the test stops
    // here instead of failing further on.
    ASSERT_EQ(row->winType, 1);
    winToResult();
    EXPECT_GE(GameMgr::getLevelStar(101), 1);
    // The neighbour must stay empty, which rules out level 101 being stored in the place of level
    // 100.
    EXPECT_EQ(GameMgr::getLevelStar(100), 0);
    EXPECT_EQ(SavedKeys::gameLevel.get(), 101);
}

// Stars, kills and progress get values beforehand, so a loss that wrote any of them would show.
TEST_F(Result, ALossSavesNothingAndShowsNoStarsOrKills) {
    SavedKeys::levelStar[3].set(2);
    SavedKeys::killNum[3].set(12);
    SavedKeys::gameLevel.set(2);
    loseLevel3();
    EXPECT_EQ(scene()->getPopDialogNum(), GameScene::PopDialog_Result);
    Dialog* dialog = topDialog();
    EXPECT_TRUE(showsPicture(dialog, "fail_dialog_bg.png"));
    EXPECT_FALSE(showsPicture(dialog, "star3.png"));
    EXPECT_FALSE(showsPicture(dialog, "newRecord.png"));
    EXPECT_EQ(GameMgr::getLevelStar(3), 2);
    EXPECT_EQ(GameMgr::getLevelKillNum(3), 12);
    EXPECT_EQ(SavedKeys::gameLevel.get(), 2);
    for (int tag : {ResultDialog::Tag_Select, ResultDialog::Tag_Repeat, ResultDialog::Tag_Shop}) {
        EXPECT_NE(buttonTagged(dialog, tag), nullptr) << tag;
    }
    // A lost level does not open the next one, so that button is missing altogether and not just
    // hidden.
    EXPECT_EQ(buttonTagged(dialog, ResultDialog::Tag_Next), nullptr);
}

TEST_F(Result, TheDialogAsksForTheLevelEndInterstitial) {
    loseLevel3();
    EXPECT_EQ(host.callsOf("showAdStatic"), (std::vector<host::HostCall>{}))
        << "the level-end point shows no ad at interval 0";
    // An interval of 1 makes this point show its ad every time, where 0 kept it silent above.
    Ad::getInstance()->setAdPointShowTimes(AD_POINT_TOPBANNER, 1);
    startLevel(3);
    PlayerAttr::getInstance()->setHp(0);
    battle()->checkGameOver();
    step(2);
    // Counted by kind, because the scene replaced by startLevel may ask for its own closing ad.
    EXPECT_EQ(adsOfKind("2"), 1);
}

TEST_F(Result, NextWaitsForTheStageInterstitialThenStartsTheNextLevel) {
    Ad::getInstance()->setAdPointShowTimes(AD_POINT_STAGE, 1);
    startLevel(3);
    winToResult();
    const GameScene* oldScene = scene();
    tapOn(buttonTagged(topDialog(), ResultDialog::Tag_Next));
    // The event goes out on the tap, before the ad ends, and carries the number of the level to
    // come: 4 after level 3.
    EXPECT_EQ(host.callsOf("sendAnalyticsEvent"),
              (std::vector<host::HostCall>{{"sendAnalyticsEvent", {"Game", "Click", "Next Stage", "4"}}}));
    stepSeconds(1);
    EXPECT_EQ(GameMgr::getGameLevelReal(), 3) << "nothing moves before the ad has ended";
    EXPECT_NE(ResultDialog::getWaitingForAd(), nullptr);
    // The end of the ad is what starts the load, so without this answer the dialog would wait on.
    host.answerAdEnd(0);
    EXPECT_TRUE(stepThroughLoading(oldScene));
    EXPECT_EQ(GameMgr::getGameLevelReal(), 4);
}

TEST_F(Result, NextOnTheLastLevelGoesToLevelSelectWithoutAnAd) {
    // The stage ad is switched on, so its absence below is due to the last level and not to the
    // interval.
    Ad::getInstance()->setAdPointShowTimes(AD_POINT_STAGE, 1);
    startLevel(80);
    winToResult();
    // Drops the calls made while winning, leaving only what the tap causes.
    host.clearCalls();
    tapOn(buttonTagged(topDialog(), ResultDialog::Tag_Next));
    EXPECT_TRUE(stepUntil([this] { return onLevelSelect(); }, 2));
    EXPECT_EQ(adsOfKind("0"), 0) << "no stage interstitial after the last level";
    EXPECT_TRUE(host.callsOf("sendAnalyticsEvent").empty());
}

TEST_F(Result, TheBattleLeavingForgetsTheStageInterstitialsEnd) {
    Ad::getInstance()->setAdPointShowTimes(AD_POINT_STAGE, 1);
    startLevel(3);
    winToResult();
    tapOn(buttonTagged(topDialog(), ResultDialog::Tag_Next));
    ASSERT_TRUE(Ad::getInstance()->hasInterstitialEndFunc());
    tapOn(buttonTagged(topDialog(), ResultDialog::Tag_Select));
    ASSERT_TRUE(stepUntil([this] { return onLevelSelect(); }, 2));
    step(2);
    EXPECT_FALSE(Ad::getInstance()->hasInterstitialEndFunc()) << "the scene that owned it has gone";
}

// Next leaves the dialog waiting for the ad, then Select leaves the scene. The late answer must
// find no one waiting, or it would pull the player out of level select into a battle.
TEST_F(Result, AnInterstitialEndAfterThePlayerLeftOpensNothing) {
    Ad::getInstance()->setAdPointShowTimes(AD_POINT_STAGE, 1);
    startLevel(3);
    winToResult();
    tapOn(buttonTagged(topDialog(), ResultDialog::Tag_Next));
    tapOn(buttonTagged(topDialog(), ResultDialog::Tag_Select));
    ASSERT_TRUE(stepUntil([this] { return onLevelSelect(); }, 2));
    host.answerAdEnd(0);
    // A full second of frames, so that a load wrongly started would have time to show.
    step(30);
    EXPECT_TRUE(onLevelSelect());
    EXPECT_EQ(GameScene::getGameScene(), nullptr);
}

TEST_F(Result, RepeatWithALifeReloadsTheLevel) {
    startLevel(3);
    winToResult();
    const GameScene* oldScene = scene();
    host.clearCalls();
    tapOn(buttonTagged(topDialog(), ResultDialog::Tag_Repeat));
    // The whole list is compared: the only ad is the closing one of the scene that goes.
    EXPECT_EQ(host.callsOf("showAdStatic"), (std::vector<host::HostCall>{{"showAdStatic", {"3"}}}));
    EXPECT_TRUE(stepThroughLoading(oldScene));
    EXPECT_EQ(GameMgr::getGameLevelReal(), 3);
}

TEST_F(Result, RepeatWithoutALifeWaitsUnderTheLivesPanelAndReloadsOnceALifeComesBack) {
    loseLevel3();
    Dialog* result = topDialog();
    tapOn(buttonTagged(result, ResultDialog::Tag_Repeat));
    ASSERT_NE(Reborn::getInstance(), nullptr);
    step(10);
    const engine::Size size = scene()->getContentSize();
    EXPECT_EQ(Reborn::getInstance()->getPosition(), engine::Vec2(size.width / 2, size.height / 2));
    // The lives panel does not count as a dialog, so the result is still the top one.
    EXPECT_EQ(topDialog(), result) << "the result stays below the panel";

    // Half-second frames pass the long wait for a life in few steps. The usual frame time must be
    // put back before anything counted in frames.
    setFrameDt(0.5f);
    ASSERT_TRUE(stepUntil([] { return Reborn::getInstance() == nullptr; }, Reborn::kLifeSeconds + 2));
    setFrameDt(1.0f / 30);
    step(3);
    // No second tap was made: the repeat asked for earlier goes ahead by itself, and once only.
    EXPECT_EQ(loadingScreens(), 1);
    EXPECT_EQ(GameMgr::getGameLevelReal(), 3);
}

// Closing the panel withdraws the repeat. The life still comes back with time, but it must not
// start a level the player no longer asked for.
TEST_F(Result, ALivesPanelClosedByThePlayerLeavesNoWaitBehind) {
    loseLevel3();
    tapOn(buttonTagged(topDialog(), ResultDialog::Tag_Repeat));
    ASSERT_NE(Reborn::getInstance(), nullptr);
    step(10);
    // A touch that ends off the panel's buttons closes it.
    tap(engine::Vec2(5, 5));
    step(10);
    ASSERT_EQ(Reborn::getInstance(), nullptr);
    setFrameDt(0.5f);
    // One second longer than a life takes, so the timer has surely given it back when the check is
    // made.
    stepSeconds(Reborn::kLifeSeconds + 1);
    setFrameDt(1.0f / 30);
    EXPECT_EQ(loadingScreens(), 0) << "no repeat without the button";
    // The button then repeats once, through the life the timer gives back.
    tapOn(buttonTagged(topDialog(), ResultDialog::Tag_Repeat));
    step(3);
    EXPECT_EQ(loadingScreens(), 1);
    EXPECT_EQ(Reborn::getInstance(), nullptr);
}

TEST_F(Result, TheShopOpensOverTheResultAndClosingItReturnsThere) {
    enum class Close { ShopButton, BackKey };
    for (Close close : {Close::ShopButton, Close::BackKey}) {
        const int name = static_cast<int>(close);
        loseLevel3();
        Dialog* result = topDialog();
        tapOn(buttonTagged(result, ResultDialog::Tag_Shop));
        Store* store = Store::getstore();
        ASSERT_NE(store, nullptr) << name;
        // The shop hangs on the scene and not on the dialog, so closing it leaves the result
        // untouched.
        EXPECT_EQ(store->getParent(), scene()) << name;
        EXPECT_EQ(scene()->getPopDialogNum(), GameScene::PopDialog_Shop) << name;
        // Gives the shop time to finish opening before the button or key is tried.
        stepSeconds(0.5);
        if (close == Close::ShopButton) {
            tapOn(store->getCloseButton());
        } else {
            pressKey(engine::EventKeyboard::KeyCode::KEY_BACK);
        }
        stepSeconds(0.5);
        EXPECT_EQ(Store::getstore(), nullptr) << name;
        EXPECT_EQ(topDialog(), result) << name;
        // The number must go back from the shop to the result, not to none, since a dialog is
        // still open.
        EXPECT_EQ(scene()->getPopDialogNum(), GameScene::PopDialog_Result) << name;
        EXPECT_TRUE(battle()->isStopIng()) << name << ": the ended level stays ended";

        // Shows that the back key belongs to the result again: the same key that closed the shop
        // now leaves for level select.
        pressKey(engine::EventKeyboard::KeyCode::KEY_BACK);
        EXPECT_TRUE(stepUntil([this] { return onLevelSelect(); }, 2)) << name;
    }
}

}  // namespace
