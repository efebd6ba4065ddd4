// The battle scene and its HUD with the screens and services around them: the HUD's shop and
// what closing it gives back (also over the fever banner), the screens opened over the fever's
// count-down, the back key over the shop and over the result, the pause interstitial, the
// screen view, the closing interstitial and its callback, the rewarded-video layers and the
// out-of-lives panel waiting for a life.
#include <functional>

#include "ShopTest.h"
#include "battle/actors/Player.h"
#include "battle/dialogs/Introduction.h"
#include "battle/hud/GameUI.h"
#include "battle/scene/GameScene.h"
#include "core/SoundMgr.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/RefPtr.h"
#include "engine/headless/RecordingAudioBackend.h"
#include "menus/Buddy.h"
#include "menus/LevelSelect.h"
#include "menus/Loading.h"
#include "menus/Reborn.h"
#include "services/Ad.h"
#include "services/AdColony.h"
#include "services/Chartboost.h"
#include "tools/Dialog.h"

using namespace engine;

namespace {

// Drives a battle scene frame by frame and checks what the screens, ads and services around it do
// to its state. Each test enters a level, acts by a tap, a key press or a direct call, steps time
// forward, then reads the game state, the scene's dialog number or the calls the host recorded.
// GameMgr, Store, Ad and PlayerAttr are reached through static access, so state can carry from one
// step to the next. The tests that loop over cases therefore end each round by replacing the
// battle with an empty scene.
class BattleWiring : public ShopTest {
protected:
    void SetUp() override {
        // The Ad instance is replaced after the base set-up, so init() runs on a new object and
        // each test starts without callbacks registered by an earlier one.
        ShopTest::SetUp();
        Ad::destroyInstance();
        Ad::getInstance()->init();
    }
    void TearDown() override {
        // Ad is destroyed last: a battle scene asks for an interstitial when it is destroyed, so
        // one released during the base tear-down still finds the instance.
        Loading::setBattleScene(nullptr);
        ShopTest::TearDown();
        Ad::destroyInstance();
    }

    // Enters `level` with its lesson seen and steps one frame.
    GameScene* enterLevel(int level) {
        // The order matters: the lesson flag is saved under getGameLevel(), which is read back
        // after the level is set, and both must be in place before the scene is created.
        GameMgr::setGameLevel(level);
        GameMgr::saveNewEnemyIntroduce(GameMgr::getGameLevel(), true);
        runScene(GameScene::createScene());
        step();
        return GameScene::getGameScene();
    }
    static GameMgr* battle() { return GameMgr::getInstance(); }
    static GameUI* hud() { return GameUI::getGameUI(); }
    // Takes the first child of the shop menu as the button, so it needs a living HUD and has to be
    // called again for each new battle.
    static Vec2 shopButton() { return centreOf(hud()->getShopMenu()->getChildren().front()); }
    // Reduces each recorded showAdStatic call to its first argument, the kind as text, in call
    // order. An empty result means that no ad was asked for.
    std::vector<std::string> adsShown() const {
        std::vector<std::string> kinds;
        for (const host::HostCall& call : host->callsOf("showAdStatic"))
            kinds.push_back(call.arguments.at(0));
        return kinds;
    }
};

TEST_F(BattleWiring, TheShopButtonOpensTheShopOverAPausedBattleAndClosingGivesItBack) {
    GameScene* scene = enterLevel(3);
    // Sets the running state by hand instead of waiting for the battle to start, so the pause seen
    // after the tap can only come from opening the shop.
    battle()->setGameState(GameMgr::e_gameState_Ing);
    tap(shopButton());
    Store* store = Store::getstore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getParent(), scene);
    EXPECT_EQ(store->getLocalZOrder(), 2);
    EXPECT_TRUE(battle()->isPauseIng());
    EXPECT_EQ(scene->getPopDialogNum(), GameScene::PopDialog_Shop);
    EXPECT_TRUE(sentEvent("Shop"));

    stepSeconds(0.5);
    tap(centreOf(store->getCloseButton()));
    // Closing is given half a second before the checks, so the shop need not vanish in the very
    // frame of the tap.
    stepSeconds(0.5);
    EXPECT_EQ(Store::getstore(), nullptr);
    EXPECT_EQ(scene->getPopDialogNum(), GameScene::PopDialog_None);
    EXPECT_TRUE(battle()->isGameIng());
}

TEST_F(BattleWiring, APotionBoughtInTheBattleShowsOnTheHudsBottleButton) {
    enterLevel(3);
    battle()->setGameState(GameMgr::e_gameState_Ing);
    // Starting from zero bottles makes the later count of 1 proof that the purchase went through.
    ASSERT_EQ(GameMgr::getBloodBottle(), 0);
    giveGold(1000);
    hud()->intoStore(false);
    stepSeconds(0.5);
    selectItem(1100);
    tapBuy();
    ASSERT_EQ(GameMgr::getBloodBottle(), 1);
    Node* bottleButton = nullptr;
    // The bottle menu is found by elimination: a Menu child of the HUD that is none of the four
    // named ones. The last match wins, so another menu added to the HUD would have to be excluded
    // here too.
    for (Node* child : hud()->getChildren())
        if (auto* menu = dynamic_cast<Menu*>(child);
            menu && menu != hud()->getShopMenu() && menu != hud()->getPauseMenu() &&
            menu != hud()->getBuddyMenu() && menu != hud()->getSkillMenu())
            bottleButton = menu->getChildren().front();
    ASSERT_NE(bottleButton, nullptr);
    EXPECT_TRUE(bottleButton->isVisible()) << "the bottle count is refreshed at the purchase";
}

TEST_F(BattleWiring, TheShopGivesUpARunningStartCountDown) {
    for (int level : {30, 21}) {  // a boss level, and the first of a map after its introduction
        GameScene* scene = enterLevel(level);
        if (level == 21) {
            Dialog* introduction = nullptr;
            for (engine::Node* child : scene->getChildren())
                if (auto* dialog = dynamic_cast<Dialog*>(child)) introduction = dialog;
            ASSERT_NE(introduction, nullptr);
            Introduction::playMenuCallback(nullptr, introduction);
        } else {
            scene->startCountDown();
        }
        step();
        ASSERT_GT(scene->getCountDown(), 0) << level;
        hud()->intoStore(false);
        EXPECT_EQ(scene->getCountDown(), 0) << level;
        EXPECT_TRUE(battle()->isPauseIng()) << level;

        Store::getstore()->closeMenuCallback(nullptr);
        stepSeconds(5);
        EXPECT_TRUE(battle()->isGameIng()) << level << ": the battle runs without a count-down";
        runScene(engine::Scene::create());
        step(2);
    }
}

TEST_F(BattleWiring, TheShopOpenedOverTheFeverBannerGivesTheBattleBackToTheBattleMusic) {
    // The resolver returns names unchanged, so the music the backend records can be compared with
    // the name in the game configuration.
    AudioEngine::getInstance()->setPathResolver([](const std::string& name) { return name; });
    SoundMgr::getInstance()->setBgIsOpenSound(true);
    // Marks the fever's introduction as already seen, so filling the key set leads to the banner
    // rather than to a first-time lesson.
    GameMgr::saveFevereTimeIntroduce(true);
    GameScene* scene = enterLevel(3);
    stepSeconds(1.1);
    ASSERT_TRUE(battle()->isGameIng());
    PlayerAttr* hero = PlayerAttr::getInstance();
    // Leaves the set one key short: with max - 1 keys held, the single key added next reaches max
    // and starts the fever.
    hero->setKeyNum(hero->getCamboMax() - 1);
    Player::getPlayer()->addKeyNum(1);  // the last key of the set, as its pickup adds it
    ASSERT_TRUE(battle()->isPauseIng()) << "the fever banner";
    tap(shopButton());
    ASSERT_NE(Store::getstore(), nullptr);
    stepSeconds(2.5);  // the banner ends and arms its count-down under the shop
    EXPECT_GT(scene->getCountDown(), 0);

    Store::getstore()->closeMenuCallback(nullptr);
    stepSeconds(4);
    ASSERT_TRUE(battle()->isGameIng());
    // The cast is unchecked and relies on the tests running with the recording backend. The name
    // is searched for inside the recorded string, so a path around it does not matter.
    const std::string& music =
        static_cast<headless::RecordingAudioBackend*>(AudioEngine::getInstance()->getBackend())
            ->currentMusic();
    EXPECT_NE(music.find(GameMgr::getGameConfig().bgSound_gaming), std::string::npos) << music;
}

TEST_F(BattleWiring, AScreenOpenedDuringTheFeversCountDownKeepsTheBattlePausedUntilItCloses) {
    struct Cover {
        const char* name;
        // Gives null when the shop or the buddy screen did not open, which the assertion after the
        // call turns into a readable failure.
        std::function<Node*()> open;  // taps the HUD and gives the button that closes the screen
    };
    const Cover covers[] = {
        {"shop",
         [this] {
             tap(shopButton());
             return Store::getstore() ? Store::getstore()->getCloseButton() : nullptr;
         }},
        {"pause dialog",
         [this] {
             tap(centreOf(hud()->getPauseMenu()->getChildren().front()));
             GameScene* scene = GameScene::getGameScene();
             return static_cast<Node*>(scene->getContinueItem());
         }},
        {"buddy screen",
         [this] {
             tap(centreOf(hud()->getBuddyMenu()->getChildren().front()));
             Buddy* screen = childOf<Buddy>(Director::getInstance()->getRunningScene());
             return screen ? static_cast<Node*>(screen->getCloseButton()) : nullptr;
         }},
    };
    GameMgr::saveFevereTimeIntroduce(true);
    for (const Cover& cover : covers) {
        SCOPED_TRACE(cover.name);
        GameScene* scene = enterLevel(3);
        stepSeconds(1.1);
        ASSERT_TRUE(battle()->isGameIng());
        PlayerAttr* hero = PlayerAttr::getInstance();
        hero->setKeyNum(hero->getCamboMax() - 1);
        Player::getPlayer()->addKeyNum(1);
        ASSERT_TRUE(battle()->isPauseIng()) << "the fever banner";
        // Opening the screen now, with the count-down above zero, is the point of the test: a
        // timer that will resume the battle is already running.
        stepSeconds(2.2);  // the banner has ended: 3-2-1 is showing
        ASSERT_GT(scene->getCountDown(), 0);

        Node* close = cover.open();
        ASSERT_NE(close, nullptr) << "the screen opened";
        // A check right after opening would pass even if the count-down still ran underneath.
        // Waiting four seconds lets any leftover timer fire and show itself.
        stepSeconds(4);  // past the banner's own resume and the whole count-down
        EXPECT_FALSE(battle()->isGameIng()) << "the battle runs under the open screen";

        tap(centreOf(close));
        stepSeconds(4);
        EXPECT_TRUE(battle()->isGameIng()) << "the battle runs again once the screen closed";
        // Replaces the battle and steps two frames so that the old scene can go before the next
        // round enters the level again.
        runScene(engine::Scene::create());
        step(2);
    }
}

TEST_F(BattleWiring, TheBackKeyClosesTheShopOverAPausedBattle) {
    GameScene* scene = enterLevel(3);
    battle()->setGameState(GameMgr::e_gameState_Ing);
    hud()->intoStore(false);
    stepSeconds(0.5);
    pressKey(EventKeyboard::KeyCode::KEY_BACK);
    stepSeconds(0.5);
    EXPECT_EQ(Store::getstore(), nullptr);
    EXPECT_EQ(scene->getPopDialogNum(), GameScene::PopDialog_None);
    EXPECT_TRUE(battle()->isGameIng());
    // The log text is part of the expectation, so changing that message in the key handling breaks
    // this test.
    EXPECT_TRUE(logContains("_____2______"));
}

TEST_F(BattleWiring, TheBackKeyOverTheResultGoesToLevelSelectWithTheSavedProgress) {
    // Held: the key's frame replaces the scene, and its dialog number is still read.
    const RefPtr<GameScene> scene(enterLevel(3));
    // Two different amounts tell the sources apart: 321 is saved, 1000 exists only in the hero's
    // attributes. Reading 321 at the end shows that the save replaced the value in memory.
    GameMgr::saveGold(321);
    PlayerAttr::getInstance()->setGold(1000);  // gold of the battle, not saved
    scene->setPopDialogNum(GameScene::PopDialog_Result);
    pressKey(EventKeyboard::KeyCode::KEY_BACK);
    EXPECT_EQ(scene->getPopDialogNum(), GameScene::PopDialog_None);
    step(2);
    EXPECT_FALSE(scene->isRunning()) << "the battle has left the screen";
    EXPECT_NE(LevelSelect::getLevelSelect(), nullptr);
    EXPECT_EQ(PlayerAttr::getInstance()->getGold(), 321) << "the saved progress is read again";
}

TEST_F(BattleWiring, TheScreenViewTheRewardedVideoLayersAndTheClosingInterstitial) {
    GameScene* scene = enterLevel(7);
    const std::vector<host::HostCall> screens = host->callsOf("sendAnalyticsScreen");
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens.back().arguments, std::vector<std::string>{"Level 7"});
    ASSERT_NE(AdColony::getAdColony(), nullptr);
    ASSERT_NE(Chartboost::getchartboost(), nullptr);
    EXPECT_EQ(AdColony::getAdColony()->getParent(), scene);
    EXPECT_EQ(Chartboost::getchartboost()->getParent(), scene);
    EXPECT_EQ(AdColony::getAdColony()->getLocalZOrder(), 100);
    // No ad may be recorded on entry; otherwise the single "3" expected below could not be
    // credited to the scene's destruction.
    EXPECT_TRUE(adsShown().empty());

    runScene(engine::Scene::create());
    step(2);
    EXPECT_EQ(adsShown(), std::vector<std::string>{"3"}) << "every battle scene destroyed asks for one";
}

TEST_F(BattleWiring, TheHudsPauseAsksForThePauseInterstitialASecondLater) {
    enterLevel(3);
    battle()->setGameState(GameMgr::e_gameState_Ing);
    hud()->pauseMenuCallback(nullptr);
    EXPECT_TRUE(battle()->isPauseIng());
    // The two waits bracket the delay: nothing has been asked for after 0.9 s, and exactly one
    // request is there by 1.1 s.
    stepSeconds(0.9);
    EXPECT_TRUE(adsShown().empty());
    stepSeconds(0.2);
    EXPECT_EQ(adsShown(), std::vector<std::string>{"0"});
}

TEST_F(BattleWiring, AnInterstitialEndingAfterTheSceneWentReachesNothing) {
    GameScene* scene = enterLevel(3);
    int runs = 0;
    // The callback is registered with the scene as its owner. Once that scene is gone the ad's end
    // must not call it, so the counter stays at 0. The pointer is not to be used after the scene
    // is replaced.
    Ad::getInstance()->setInterstitialEndFunc([&runs] { ++runs; }, scene);
    runScene(engine::Scene::create());
    step(2);
    Ad::getInstance()->onAdEnd(AD_SHOW_PAUSE_OR_STAGE);
    EXPECT_EQ(runs, 0);
}

TEST_F(BattleWiring, AWaitingOutOfLivesPanelRepeatsTheLevelOnTheFirstFrameWithALife) {
    struct Case {
        const char* name;
        bool life;
        bool forever;
        bool panelClosed;
        bool loads;
    };
    const Case cases[] = {
        {"no life", false, false, false, false},
        {"a life came back", true, false, false, true},
        {"unlimited lives", false, true, false, true},
        {"panel closed first", true, false, true, false},
    };
    for (const Case& c : cases) {
        // Both flags are reset because the rounds before leave them set: the second case leaves a
        // life behind, which would make the third load even without unlimited lives.
        GameMgr::setPersionLife(false);
        GameMgr::setForeverLife(false);
        GameScene* scene = enterLevel(3);
        Reborn* panel = Reborn::create();
        ASSERT_NE(panel, nullptr) << c.name;
        scene->addChild(panel, 5);
        scene->setRebornPanel(panel);
        if (c.panelClosed) panel->removeFromParent();
        // One frame passes before the flags change, so the panel is first seen waiting and the
        // loading can be tied to the life that arrives.
        step();
        GameMgr::setPersionLife(c.life);
        GameMgr::setForeverLife(c.forever);
        step();
        EXPECT_EQ(childOf<Loading>(scene) != nullptr, c.loads) << c.name;
        // The scene still holds a panel only in the first case, where nothing loads and nobody
        // closed it. Loading clears it, and so does removing the panel beforehand.
        EXPECT_EQ(scene->getRebornPanel() != nullptr, !c.loads && !c.panelClosed) << c.name;
        if (c.loads) {
            EXPECT_EQ(Reborn::getInstance(), nullptr) << c.name << ": the panel is gone";
            EXPECT_EQ(childOf<Loading>(scene)->getLocalZOrder(), 10) << c.name;
        }
        runScene(engine::Scene::create());
        step(2);
    }
}

}  // namespace
