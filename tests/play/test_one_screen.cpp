// One screen answers at a time, and the battle runs only while nothing covers it: the faults a
// new player and a storm of touches found, each played through injected touches on the launched
// game with the shipped data.
#include <functional>

#include "PlayTest.h"
#include "battle/dialogs/PauseDialog.h"
#include "battle/dialogs/ResultDialog.h"
#include "battle/hud/GameUI.h"
#include "battle/scene/GameScene.h"
#include "core/BuddyMgr.h"
#include "core/GameMgr.h"
#include "core/SavedKeys.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/headless/Headless.h"
#include "menus/Buddy.h"
#include "menus/HomeScene.h"
#include "menus/LevelSelect.h"
#include "menus/Loading.h"
#include "menus/Login.h"
#include "menus/Store.h"
#include "tools/Dialog.h"
#include "tools/GameImport.h"

using engine::Node;
using engine::Vec2;

namespace {

// Every node of `T` in the running scene's graph.
template <class T>
int countOf(const Node* root) {
    int count = dynamic_cast<const T*>(root) ? 1 : 0;
    for (const Node* child : root->getChildren()) count += countOf<T>(child);
    return count;
}

template <class T>
int onScreen() {
    return countOf<T>(ScriptedPlayer::runningScene());
}

// Where the level select places the cell of `level` on its first page.
Vec2 cellOf(int level) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const int inPage = (level - 1) % LevelSelect::kLevelsPerPage;
    const int column = inPage % 4, row = inPage / 4;
    return {win.width * (0.238f + 0.18f * static_cast<float>(column)),
            win.height * (0.75f - 0.135f * static_cast<float>(row))};
}

bool inside(const Node* node, const Vec2& world) {
    const engine::Rect box(Vec2::ZERO, node->getContentSize());
    return box.containsPoint(node->convertToNodeSpace(world));
}

class OneScreen : public PlayTest {
protected:
    // A saved game that has cleared `cleared` levels, with `gold`, on the title.
    void savedGameOnTitle(int cleared, int gold = 100) {
        launchToTitle();
        GameMgr::resetGameData();
        SavedKeys::gameLevel.set(cleared);
        SavedKeys::gold.set(gold);
        GameMgr::readGameData();
    }
    void openLevelSelect() {
        player->tapOn(ScriptedPlayer::title()->getPlayButton());
        player->step(2);
        ASSERT_NE(LevelSelect::getLevelSelect(), nullptr);
    }
    // Into the battle of `level` from a saved game that cleared the one before, running.
    void runningBattleOf(int level) {
        savedGameOnTitle(level - 1);
        ASSERT_TRUE(player->playFromTitle(level)) << ScriptedPlayer::describeScreen();
        ASSERT_TRUE(player->playUntilStarted()) << ScriptedPlayer::describeScreen();
        player->stepSeconds(1.5);  // the pause and buddy buttons answer after the first second
    }
    static GameUI* hud() { return GameUI::getGameUI(); }
    static Node* firstButtonOf(engine::Menu* menu) {
        return menu && !menu->getChildren().empty() ? menu->getChildren().front() : nullptr;
    }
    void tapPause() { player->tapOn(firstButtonOf(hud()->getPauseMenu())); }
    static engine::MenuItem* restartButton() {
        return ScriptedPlayer::buttonShowing(ScriptedPlayer::topDialog(), "pause_jz_en.png");
    }
    static float levelClock() { return GameMgr::getInstance()->getGameOverTime(); }
    // The close button leads from a buddy's detail to the cards, and from the cards away.
    void closeBuddyScreen() {
        for (int tries = 0; tries < 3; ++tries) {
            Buddy* buddies = ScriptedPlayer::buddyScreen();
            if (!buddies) return;
            player->tapOn(buddies->getCloseButton());
            player->stepSeconds(0.5);
        }
    }
};

TEST_F(OneScreen, TheLevelSelectOverTheTitleLetsNoTapReachTheTitle) {
    savedGameOnTitle(30, 5000);
    openLevelSelect();
    HomeScene* home = ScriptedPlayer::title();
    // Where the title's restore and play buttons lie beneath the map.
    for (const Node* button :
         std::initializer_list<const Node*>{home->getRecoveryButton(), home->getPlayButton()}) {
        ASSERT_NE(button, nullptr);
        player->tapOn(button);
        player->stepSeconds(0.5);
    }
    EXPECT_EQ(home->getPopUpState(), HomeScene::POPUP_LEVEL_SELECT);
    EXPECT_EQ(Login::m_login, nullptr) << "no restore was started beneath the map";
    EXPECT_EQ(onScreen<LevelSelect>(), 1);
    EXPECT_EQ(onScreen<Loading>(), 0);
    EXPECT_EQ(SavedKeys::gold.get(), 5000);
    EXPECT_EQ(SavedKeys::gameLevel.get(), 30);
}

TEST_F(OneScreen, OnTheSkyPageNoTapReachesTheTitleNorStacksASecondLevelSelect) {
    savedGameOnTitle(80);
    openLevelSelect();
    LevelSelect* select = LevelSelect::getLevelSelect();
    const engine::MenuItem* back = ScriptedPlayer::buttonShowing(select, "back.png");
    ASSERT_NE(back, nullptr);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    for (int row = 0; row < 10 && onScreen<Loading>() == 0; ++row) {
        for (int column = 0; column < 8 && onScreen<Loading>() == 0; ++column) {
            const Vec2 at(win.width * (column + 0.5f) / 8, win.height * (row + 0.5f) / 10);
            if (inside(back, at)) continue;
            player->tap(at);
            player->step(3);
            ASSERT_EQ(onScreen<LevelSelect>(), 1) << "a tap at " << at.x << "," << at.y;
            ASSERT_EQ(ScriptedPlayer::title()->getPopUpState(), HomeScene::POPUP_LEVEL_SELECT);
            ASSERT_EQ(Login::m_login, nullptr);
        }
    }
}

TEST_F(OneScreen, PlayTappedTwiceInANewGameStartsOneLoadingScreenOnly) {
    launchToTitle();
    const Node* play = ScriptedPlayer::title()->getPlayButton();
    player->tapOn(play);
    player->tapOn(play);
    player->step(2);
    EXPECT_EQ(onScreen<Loading>(), 1);
    EXPECT_EQ(LevelSelect::getLevelSelect(), nullptr);
}

TEST_F(OneScreen, ALevelCellTappedTwiceStartsOneLoadingScreenOnly) {
    savedGameOnTitle(5);
    openLevelSelect();
    player->tap(cellOf(6));
    player->tap(cellOf(6));
    player->step(2);
    EXPECT_EQ(onScreen<Loading>(), 1);
}

TEST_F(OneScreen, TheBestScorePanelsBodyPassesNoTapToTheCellsBeneath) {
    savedGameOnTitle(12);
    GameMgr::saveLevelStar(6, 2);
    openLevelSelect();
    LevelSelect* select = LevelSelect::getLevelSelect();
    player->tap(cellOf(6));
    player->stepSeconds(0.4);
    ASSERT_NE(select->getBastScorePanel(), nullptr);
    const engine::Sprite* panel = select->getBastScorePanel();
    const engine::MenuItem* start = ScriptedPlayer::buttonTagged(panel, LevelSelect::kStartButtonTag);
    ASSERT_NE(start, nullptr);
    // A cell that lies under the panel's body, away from its start button.
    int under = 0;
    for (int level = 1; level <= 12 && !under; ++level)
        if (level != 6 && inside(panel, cellOf(level)) && !inside(start, cellOf(level))) under = level;
    ASSERT_NE(under, 0) << "the panel covers no cell";
    player->tap(cellOf(under));
    player->stepSeconds(0.5);
    EXPECT_EQ(onScreen<Loading>(), 0) << "level " << under << " started under the panel";
    EXPECT_NE(select->getBastScoreDialog(), nullptr);

    player->tap(Vec2(5, 5));  // outside the panel: closes it, and starts nothing
    player->stepSeconds(0.5);
    EXPECT_EQ(select->getBastScoreDialog(), nullptr);
    EXPECT_EQ(onScreen<Loading>(), 0);
}

TEST_F(OneScreen, AfterRestartTheHudAndTheBackKeyAnswerNothingUntilTheNextBattle) {
    runningBattleOf(2);
    const GameScene* old = ScriptedPlayer::battleScene();
    tapPause();
    player->stepSeconds(0.5);
    ASSERT_NE(restartButton(), nullptr) << ScriptedPlayer::describeScreen();
    player->tapOn(restartButton());
    // The back key while the pause dialog pops out does not hand the battle back.
    player->pressBack();
    EXPECT_FALSE(GameMgr::getInstance()->isGameIng());
    player->stepSeconds(0.5);
    ASSERT_EQ(onScreen<Loading>(), 1) << ScriptedPlayer::describeScreen();
    for (engine::Menu* menu : {hud()->getBuddyMenu(), hud()->getShopMenu(), hud()->getPauseMenu()}) {
        player->tapOn(firstButtonOf(menu));
        player->step(2);
    }
    EXPECT_EQ(onScreen<Buddy>(), 0);
    EXPECT_EQ(Store::getstore(), nullptr);
    EXPECT_FALSE(GameMgr::getInstance()->isGameIng());
    ASSERT_TRUE(player->waitForBattle(old));
    EXPECT_EQ(ScriptedPlayer::battleScene()->getPopDialogNum(), GameScene::PopDialog_None);
}

TEST_F(OneScreen, AFingerOnAHudButtonWhenThePauseDialogComesOpensNothingWhenItLifts) {
    runningBattleOf(2);
    // The first-time guides would hold the battle at the first coin or charge.
    GameMgr::saveBuyThingIntroduce(true);
    GameMgr::saveNewSkillIntroduce(true);
    GameMgr::saveFevereTimeIntroduce(true);
    for (engine::Menu* menu : {hud()->getShopMenu(), hud()->getBuddyMenu()}) {
        const Node* button = firstButtonOf(menu);
        const engine::Size size = button->getContentSize();
        const Vec2 at = button->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        engine::headless::touchBegin(3, at);
        player->step();
        player->pressBack();  // the pause dialog comes over the finger
        engine::headless::touchEnd(3, at);
        player->stepSeconds(0.5);
        EXPECT_EQ(Store::getstore(), nullptr);
        EXPECT_EQ(onScreen<Buddy>(), 0);
        EXPECT_EQ(ScriptedPlayer::battleScene()->getPopDialogNum(), GameScene::PopDialog_Pause);
        player->pressBack();  // the pause dialog's continue
        player->stepSeconds(0.5);
        ASSERT_TRUE(GameMgr::getInstance()->isGameIng()) << ScriptedPlayer::describeScreen();
    }
}

TEST_F(OneScreen, TheHudAnswersNothingWhileTheResultPopsOutForTheNextLevel) {
    runningBattleOf(2);
    ASSERT_EQ(player->playLevel(), ScriptedPlayer::Outcome::Won) << ScriptedPlayer::describeScreen();
    const GameScene* old = ScriptedPlayer::battleScene();
    player->tapOn(ScriptedPlayer::buttonTagged(ScriptedPlayer::topDialog(), ResultDialog::Tag_Next));
    for (engine::Menu* menu : {hud()->getShopMenu(), hud()->getBuddyMenu()})
        player->tapOn(firstButtonOf(menu));
    EXPECT_EQ(Store::getstore(), nullptr);
    EXPECT_EQ(onScreen<Buddy>(), 0);
    ASSERT_TRUE(player->waitForBattle(old)) << ScriptedPlayer::describeScreen();
    EXPECT_EQ(GameMgr::getGameLevelReal(), 3);
}

// The storm's crash: the boss's drawing challenge, back, Restart, the HUD's buddy button under
// the loading screen, the buddy screen closed; the old battle must not run into the new scene.
TEST_F(OneScreen, RestartingFromTheBossChallengeWithTheBuddyButtonUnderTheLoadingScreenRunsOn) {
    runningBattleOf(10);
    ASSERT_TRUE(player->playUntil([] { return GameMgr::getInstance()->getGestureRecognize(); }, 120))
        << ScriptedPlayer::describeScreen();
    const GameScene* old = ScriptedPlayer::battleScene();
    player->pressBack();
    player->stepSeconds(0.5);
    ASSERT_NE(restartButton(), nullptr) << ScriptedPlayer::describeScreen();
    player->tapOn(restartButton());
    player->stepSeconds(0.5);
    player->tapOn(firstButtonOf(hud()->getBuddyMenu()));
    player->stepSeconds(0.5);
    closeBuddyScreen();
    ASSERT_TRUE(player->waitForBattle(old));
    GameScene* fresh = ScriptedPlayer::battleScene();
    ASSERT_NE(fresh->getFightLayer(), nullptr);
    EXPECT_TRUE(player->playUntilStarted()) << ScriptedPlayer::describeScreen();
    player->stepSeconds(5);
    EXPECT_EQ(ScriptedPlayer::battleScene(), fresh);
}

TEST_F(OneScreen, ClosingTheBuddyScreenOverThePauseDialogLeavesTheBattlePaused) {
    runningBattleOf(2);
    tapPause();
    player->stepSeconds(0.5);
    const float clock = levelClock();
    // What a buddy's show opens once its light has run.
    gameImport().openBuddyPanel(0);
    player->stepSeconds(0.5);
    ASSERT_NE(ScriptedPlayer::buddyScreen(), nullptr);
    closeBuddyScreen();
    player->stepSeconds(2);
    EXPECT_EQ(onScreen<Buddy>(), 0);
    EXPECT_TRUE(GameMgr::getInstance()->isPauseIng());
    EXPECT_EQ(levelClock(), clock);
    EXPECT_EQ(ScriptedPlayer::battleScene()->getPopDialogNum(), GameScene::PopDialog_Pause);
}

TEST_F(OneScreen, ClosingTheBuddyScreenOverTheIntroductionLeavesTheBattleWaitingForStart) {
    savedGameOnTitle(20);
    ASSERT_TRUE(player->playFromTitle(21));
    player->stepSeconds(1);
    ASSERT_NE(ScriptedPlayer::topDialog(), nullptr) << "the introduction of the second map";
    gameImport().openBuddyPanel(0);
    player->stepSeconds(0.5);
    ASSERT_NE(ScriptedPlayer::buddyScreen(), nullptr);
    closeBuddyScreen();
    player->stepSeconds(2);
    EXPECT_FALSE(GameMgr::getInstance()->isGameIng());
    EXPECT_FALSE(GameMgr::getInstance()->getIsStartGame());
    EXPECT_TRUE(player->playUntilStarted()) << "its start still starts it";
}

TEST_F(OneScreen, ABuddysShowOpensNoPanelOverThePauseDialog) {
    runningBattleOf(2);
    // Enough cards of the first buddy make it callable, which starts its show.
    BuddyMgr* buddies = BuddyMgr::getInstance();
    buddies->addBuddy(buddies->getBuddyDatas().front().id, 20);
    ASSERT_NE(buddies->getNewCanCallUpBuddy(), -1);
    tapPause();
    player->stepSeconds(5);
    EXPECT_EQ(onScreen<Buddy>(), 0);
    EXPECT_EQ(ScriptedPlayer::battleScene()->getPopDialogNum(), GameScene::PopDialog_Pause);
}

}  // namespace
