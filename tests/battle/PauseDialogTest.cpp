// The pause dialog and the mission review: their buttons by flag, continue, restart, home, the
// back key, and no pause dialog over a level that has ended.
#include "DialogTest.h"
#include "battle/dialogs/PauseDialog.h"
#include "core/PackageMgr.h"
#include "core/PlayerAttr.h"
#include "core/SavedKeys.h"
#include "menus/LevelSelect.h"

namespace {

using engine::EventKeyboard;

class Pause : public DialogTest {
protected:
    // The HUD's pause button: the dialog, then the pause.
    void pressPause() {
        PauseDialog::drawpause(true, false);
        battle()->pause();
        step(12);
    }
    engine::MenuItem* restartItem() const { return buttonWithPicture("pause_jz_en.png"); }
    engine::MenuItem* homeItem() const { return buttonWithPicture("pause_home_en.png"); }
    engine::MenuItem* buttonWithPicture(const std::string& frame) const {
        engine::MenuItem* found = nullptr;
        forEachItem(topDialog(), [&](engine::MenuItem* item) {
            if (countPictures(item, frame) > 0) found = item;
        });
        return found;
    }
    template <typename F>
    static void forEachItem(engine::Node* root, F each) {
        if (!root) return;
        for (engine::Node* child : root->getChildren()) {
            if (auto* item = dynamic_cast<engine::MenuItem*>(child)) each(item);
            forEachItem(child, each);
        }
    }
};

TEST_F(Pause, ThePauseFlagChoosesTheButtonsAndTheDialogNumber) {
    struct Case {
        bool pause;
        int dialogNumber;
        float continueX;  // share of the width
    };
    for (const Case& c :
         {Case{true, GameScene::PopDialog_Pause, 0.2f}, Case{false, GameScene::PopDialog_None, 0.5f}}) {
        startLevel(7);
        PauseDialog::drawpause(c.pause, true);
        step(12);
        EXPECT_EQ(scene()->getPopDialogNum(), c.dialogNumber) << c.pause;
        engine::MenuItem* resume = scene()->getContinueItem();
        ASSERT_NE(resume, nullptr);
        EXPECT_TRUE(resume->isVisible());
        EXPECT_FLOAT_EQ(resume->getPositionX(), scene()->getContentSize().width * c.continueX);
        ASSERT_NE(restartItem(), nullptr);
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

TEST_F(Pause, NoPauseDialogOverALevelThatHasEnded) {
    startLevel(3);
    PlayerAttr::getInstance()->setHp(0);
    battle()->checkGameOver();
    PauseDialog::drawpause(true, false);
    step();
    EXPECT_NE(scene()->getPopDialogNum(), GameScene::PopDialog_Pause);
    EXPECT_EQ(scene()->getContinueItem(), nullptr);
}

TEST_F(Pause, RestartSavesGoldEquipmentAndKeysThenReloadsTheLevel) {
    startLevel(7);
    PlayerAttr::getInstance()->setGold(777);
    PlayerAttr::getInstance()->setKeyNum(3);
    const int weapon = PackageMgr::getInstance()->getPackageThing(PackageType_Weapon).id;
    SavedKeys::useWeapon.set(-1);
    pressPause();
    const GameScene* oldScene = scene();
    tapOn(restartItem());
    EXPECT_EQ(SavedKeys::gold.get(), 777);
    EXPECT_EQ(SavedKeys::keyNum.get(), 3);
    EXPECT_EQ(SavedKeys::useWeapon.get(), weapon);
    EXPECT_TRUE(stepThroughLoading(oldScene));
    EXPECT_EQ(GameMgr::getGameLevelReal(), 7);
}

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
