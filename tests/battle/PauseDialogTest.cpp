// The pause dialog and the mission review: every way to open the pause dialog, their buttons by
// flag, the mission panel each carries, continue, restart, home, the back key, and no pause
// dialog over a level that has ended.
#include "DialogTest.h"
#include "battle/dialogs/PauseDialog.h"
#include "battle/hud/GameUI.h"
#include "core/GameApp.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"
#include "core/SavedKeys.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "menus/LevelSelect.h"
#include "menus/Mission.h"

namespace {

using engine::EventKeyboard;

// Opens the pause dialog and the review through real taps, keys and app events in a stepped
// battle, then reads the scene's dialog number, its continue item and the battle's state. The
// popup number tells the two forms apart: PopDialog_Pause for a pause, PopDialog_None for the
// review that follows a win. The helpers search the top dialog's node tree for a button or the
// mission panel, so they work only while a dialog is up. Frames must be stepped after a tap, key
// or call before its outcome is checked.
class Pause : public DialogTest {
protected:
    // The HUD's pause button, once the level's first second has enabled it.
    void pressPause() {
        stepSeconds(1.1);
        // The pause menu's first child has to be the button itself; another item put before it
        // would get the tap.
        tapOn(GameUI::getGameUI()->getPauseMenu()->getChildren().front());
        step(12);
    }
    engine::MenuItem* restartItem() const { return buttonWithPicture("pause_jz_en.png"); }
    engine::MenuItem* homeItem() const { return buttonWithPicture("pause_home_en.png"); }
    // Finds a button by the picture it carries. If several match, the last one in tree order wins;
    // with no match the result is null.
    engine::MenuItem* buttonWithPicture(const std::string& frame) const {
        engine::MenuItem* found = nullptr;
        forEachItem(topDialog(), [&](engine::MenuItem* item) {
            if (countPictures(item, frame) > 0) found = item;
        });
        return found;
    }
    // Walks depth first, a parent before its children, and goes into the items too. A null root
    // visits nothing, so a search with no dialog open ends in null rather than a crash.
    template <typename F>
    static void forEachItem(engine::Node* root, F each) {
        if (!root) return;
        for (engine::Node* child : root->getChildren()) {
            if (auto* item = dynamic_cast<engine::MenuItem*>(child)) each(item);
            forEachItem(child, each);
        }
    }
    // Looks at the dialog's direct children only, so the panel must be added straight to the
    // dialog to be found.
    static Mission* panelOf(engine::Node* dialog) {
        if (!dialog) return nullptr;
        for (engine::Node* child : dialog->getChildren())
            if (auto* panel = dynamic_cast<Mission*>(child)) return panel;
        return nullptr;
    }
    // Level 3 won by its thirty kills, with mission 1001 (ten kills in all, 150 coins) finished.
    void winLevel3WithAFinishedMission() {
        // Written before the level starts, with gold at 0 so that coins seen later can be told
        // from coins held before.
        SavedKeys::missionAllEnemyKillNum.set(10);
        SavedKeys::gold.set(0);
        startLevel(3);
        PlayerAttr::getInstance()->setExperience(200);
        for (int kill = 0; kill < 30; ++kill) battle()->addKillEnemyCount(-1);
        // Judges the level on the kills just added, with no frame in between.
        battle()->checkGameOver();
    }
};

// Each way runs on a freshly started level, and the way's number in the messages (0 button, 1 back
// key, 2 background) names the pass that failed.
TEST_F(Pause, EachWayToPauseOpensThePauseDialogOverThePausedBattle) {
    enum class Way { HudButton, BackKey, Background };
    for (Way way : {Way::HudButton, Way::BackKey, Way::Background}) {
        const int name = static_cast<int>(way);
        startLevel(7);
        switch (way) {
            case Way::HudButton:
                pressPause();
                break;
            case Way::BackKey:
                step(2);
                pressKey(EventKeyboard::KeyCode::KEY_BACK);
                step(12);
                break;
            case Way::Background: {
                step(2);
                GameApp app;
                app.applicationDidEnterBackground();
                // Both app events come without a frame between them, so the dialog has to survive
                // the return to the foreground.
                app.applicationWillEnterForeground();
                step(12);
                break;
            }
        }
        EXPECT_TRUE(battle()->isPauseIng()) << name;
        EXPECT_EQ(scene()->getPopDialogNum(), GameScene::PopDialog_Pause) << name;
        // Exactly one, so a way that stacked a second dialog over the first would fail here.
        EXPECT_EQ(dialogCount(), 1) << name;
        // The back key logs the number it found, the background the number it recorded.
        if (way == Way::BackKey) EXPECT_TRUE(logContains("_____0______"));
        if (way == Way::Background) EXPECT_TRUE(logContains("_____1______"));
        ASSERT_NE(scene()->getPauseDialog(), nullptr) << name;
        EXPECT_EQ(scene()->getPauseDialog(), topDialog()) << name;
        ASSERT_NE(scene()->getContinueItem(), nullptr) << name;
        EXPECT_TRUE(scene()->getContinueItem()->isVisible()) << name;

        // Continue must undo all three ways alike: battle running, number cleared, no dialog left.
        tapOn(scene()->getContinueItem());
        step(12);
        EXPECT_TRUE(battle()->isGameIng()) << name;
        EXPECT_EQ(scene()->getPopDialogNum(), GameScene::PopDialog_None) << name;
        EXPECT_EQ(dialogCount(), 0) << name;
    }
}

// The counterpart of the review: the same finished mission is shown as finished but keeps its
// reward for later.
TEST_F(Pause, ThePauseDialogsMissionPanelOnlyListsTheMissions) {
    SavedKeys::missionAllEnemyKillNum.set(10);
    SavedKeys::gold.set(0);
    startLevel(7);
    pressPause();
    Mission* panel = panelOf(topDialog());
    ASSERT_NE(panel, nullptr);
    const engine::Size size = topDialog()->getContentSize();
    EXPECT_EQ(panel->getPosition(), engine::Vec2(size.width / 2, size.height / 2));
    // The middle position set above applies to the panel's anchor point only while this is false.
    EXPECT_FALSE(panel->isIgnoreAnchorPointForPosition());
    // Waits two rounds past the first, long enough for a panel that pays to have done so.
    stepSeconds(Mission::kFirstRoundDelay + 2 * Mission::kRoundInterval);
    EXPECT_TRUE(panel->getStamp(0)->isVisible()) << "the finished mission is stamped";
    EXPECT_EQ(SavedKeys::gold.get(), 0) << "and not paid";
    EXPECT_FALSE(SavedKeys::missionFinished[1001].get());
}

// The continue item exists as soon as the review opens but stays hidden while rewards are being
// paid, so the player cannot leave halfway.
TEST_F(Pause, TheReviewsContinueWaitsUntilTheMissionPanelHasPaid) {
    winLevel3WithAFinishedMission();
    // The review does not open in the same call that ends the level, so the item's appearance is
    // awaited.
    ASSERT_TRUE(stepUntil([this] { return scene()->getContinueItem() != nullptr; }));
    engine::MenuItem* resume = scene()->getContinueItem();
    Mission* panel = panelOf(scene()->getPauseDialog());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(scene()->getPopDialogNum(), GameScene::PopDialog_None);
    EXPECT_FLOAT_EQ(resume->getPositionX(), scene()->getContentSize().width / 2);

    // Looks 0.1 s before the first round and, after the next 0.2 s, 0.1 s behind it, which pins
    // the payment to that round.
    stepSeconds(Mission::kFirstRoundDelay - 0.1);
    EXPECT_FALSE(resume->isVisible());
    EXPECT_EQ(SavedKeys::gold.get(), 0);
    stepSeconds(0.2);
    // At least 150, the mission's own coins, which leaves room for other gold.
    EXPECT_GE(SavedKeys::gold.get(), 150) << "the first round pays";
    EXPECT_FALSE(resume->isVisible()) << "the next round may pay again";
    // Rounds 1.5 s apart until one finds nothing more to pay.
    EXPECT_TRUE(stepUntil([resume] { return resume->isVisible(); }, 6 * Mission::kRoundInterval));
    EXPECT_TRUE(panel->isDone());
}

TEST_F(Pause, ThePauseFlagChoosesTheButtonsAndTheDialogNumber) {
    struct Case {
        bool pause;
        int dialogNumber;
        float continueX;  // share of the width
    };
    // With the flag on, continue stands at a fifth of the width beside restart and home; with it
    // off it is the only visible button and stands in the middle.
    for (const Case& c :
         {Case{true, GameScene::PopDialog_Pause, 0.2f}, Case{false, GameScene::PopDialog_None, 0.5f}}) {
        startLevel(7);
        PauseDialog::drawpause(c.pause, true);
        step(12);
        EXPECT_EQ(scene()->getPopDialogNum(), c.dialogNumber) << c.pause;
        engine::MenuItem* resume = scene()->getContinueItem();
        ASSERT_NE(resume, nullptr);
        // The review's shows once its mission panel has paid what there was.
        EXPECT_TRUE(stepUntil([resume] { return resume->isVisible(); }, 6 * Mission::kRoundInterval));
        EXPECT_FLOAT_EQ(resume->getPositionX(), scene()->getContentSize().width * c.continueX);
        ASSERT_NE(restartItem(), nullptr);
        // Without the flag both buttons are still built and merely hidden, which is why the search
        // by picture finds them in either case.
        EXPECT_EQ(restartItem()->isVisible(), c.pause);
        EXPECT_EQ(homeItem()->isVisible(), c.pause);
    }
}

TEST_F(Pause, ContinueResumesThePausedBattle) {
    startLevel(7);
    pressPause();
    ASSERT_TRUE(battle()->isPauseIng());
    tapOn(scene()->getContinueItem());
    step(12);
    EXPECT_TRUE(battle()->isGameIng());
    EXPECT_EQ(scene()->getPopDialogNum(), GameScene::PopDialog_None);
    EXPECT_EQ(dialogCount(), 0);
}

// On a pause the key acts as continue. On the review it must do nothing, since the review has
// rewards to pay first.
TEST_F(Pause, TheBackKeyContinuesThePauseDialogButNotTheReview) {
    startLevel(7);
    pressPause();
    pressKey(EventKeyboard::KeyCode::KEY_BACK);
    step(12);
    EXPECT_TRUE(battle()->isGameIng());
    EXPECT_EQ(dialogCount(), 0);

    startLevel(3);
    for (int kill = 0; kill < 30; ++kill) battle()->addKillEnemyCount(-1);
    PlayerAttr::getInstance()->setExperience(200);
    battle()->checkGameOver();
    ASSERT_TRUE(stepUntil([this] { return scene()->getContinueItem() != nullptr; }));
    pressKey(EventKeyboard::KeyCode::KEY_BACK);
    step(12);
    EXPECT_NE(scene()->getContinueItem(), nullptr) << "the review stays";
    // A key taken as continue would have led on to the result.
    EXPECT_NE(scene()->getPopDialogNum(), GameScene::PopDialog_Result);
}

TEST_F(Pause, TheReviewsContinueOpensTheResult) {
    startLevel(3);
    PlayerAttr::getInstance()->setExperience(200);
    for (int kill = 0; kill < 30; ++kill) battle()->addKillEnemyCount(-1);
    battle()->checkGameOver();
    ASSERT_TRUE(continueReview());
    step(12);
    EXPECT_EQ(dialogCount(), 1) << "the review has gone";
    EXPECT_TRUE(showsPicture(topDialog(), "accountDialog_victory.png"));
}

// The level has to be lost before drawpause is called, because the refusal depends on the battle
// having ended.
TEST_F(Pause, NoPauseDialogOverALevelThatHasEnded) {
    startLevel(3);
    PlayerAttr::getInstance()->setHp(0);
    battle()->checkGameOver();
    PauseDialog::drawpause(true, false);
    step();
    // Compared with the pause number rather than with none, as a lost level may bring up a dialog
    // of its own.
    EXPECT_NE(scene()->getPopDialogNum(), GameScene::PopDialog_Pause);
    EXPECT_EQ(scene()->getContinueItem(), nullptr);
}

TEST_F(Pause, RestartSavesGoldEquipmentAndKeysThenReloadsTheLevel) {
    startLevel(7);
    PlayerAttr::getInstance()->setGold(777);
    PlayerAttr::getInstance()->setKeyNum(3);
    const int weapon = PackageMgr::getInstance()->getPackageThing(PackageType_Weapon).id;
    // A value no weapon has, so a match after the tap proves that restart wrote it.
    SavedKeys::useWeapon.set(-1);
    pressPause();
    const GameScene* oldScene = scene();
    tapOn(restartItem());
    // Checked with no extra frame: the saving must be complete before the reload begins.
    EXPECT_EQ(SavedKeys::gold.get(), 777);
    EXPECT_EQ(SavedKeys::keyNum.get(), 3);
    EXPECT_EQ(SavedKeys::useWeapon.get(), weapon);
    EXPECT_TRUE(stepThroughLoading(oldScene));
    EXPECT_EQ(GameMgr::getGameLevelReal(), 7);
}

// Home, unlike restart, drops what the battle earned: 999 held, 50 saved, and 50 is what remains.
TEST_F(Pause, HomeGoesToLevelSelectWithTheSavedProgress) {
    SavedKeys::gameLevel.set(6);  // a saved game, which a load keeps
    SavedKeys::gold.set(50);
    startLevel(7);
    PlayerAttr::getInstance()->setGold(999);
    pressPause();
    tapOn(homeItem());
    EXPECT_TRUE(stepUntil([] { return LevelSelect::getLevelSelect() != nullptr; }, 2));
    EXPECT_EQ(PlayerAttr::getInstance()->getGold(), 50);
}

}  // namespace
