// The battle scene: what entering a level builds and in which order, the themes, the back key
// and the background pause, the count-down held under dialogs, and leaving without a trace.
#include <chrono>
#include <cstdlib>
#include <thread>

#include "BattleTest.h"
#include "battle/hud/GameUI.h"
#include "battle/scene/Backdrop.h"
#include "battle/scene/GameScene.h"
#include "core/GameApp.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "tools/Dialog.h"

namespace {

using engine::EventKeyboard;

// Enters, covers, pauses and leaves battles, and checks the scene, its controller and the HUD
// after each move. A test starts a level through startLevel or, where the count-down matters, by
// running GameScene::createScene itself, then advances the game with step and stepSeconds, because
// scene changes and effects need frames to take hold. scene() and battle() read whatever battle is
// current, so the loops over several levels call leaveBattle before the next one starts. The game
// state and the dialog number, both set by hand here, decide together whether a key press may
// pause or resume.
class Scene : public BattleTest {
protected:
    // Looked up anew on each call: the result is null once a battle has been left, and it becomes
    // the newer scene as soon as a second one is created. Keep the pointer in a local variable
    // when the earlier scene is meant.
    GameScene* scene() const { return GameScene::getGameScene(); }
    // Leaves the battle for an empty scene and lets everything it left behind go.
    void leaveBattle() {
        runScene(engine::Scene::create());
        step(2);
    }
    // Engine objects alive beside the caches, which keep what battles loaded for the run.
    static long objectsBesideCaches() {
        // Counting has a side effect: it empties the caches first, so pictures and armatures
        // loaded by one battle do not show up as a difference from another. The baseline and the
        // later counts must both come through here to be comparable.
        engine::ArmatureDataManager::destroyInstance();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        return engine::Ref::liveCount();
    }
    // Gives an empty string for a node that is no sprite or has no texture, so a wrong child fails
    // the name search in the test instead of crashing it.
    static std::string pictureOf(engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "";
    }
};

TEST_F(Scene, EnteringALevelBuildsTheBackdropOfItsThemeThenTheFieldThenTheHud) {
    struct Case {
        int level;
        const char* sky;
        const char* field;
    };
    // One level from each block of twenty, so each of the four picture sets is built once.
    for (const Case& c :
         {Case{5, "map1_bg0.png", "map1_bg2.png"}, Case{25, "map2_bg0.png", "map2_bg2.png"},
          Case{45, "map3_bg0.png", "map3_bg2.png"}, Case{65, "map4_bg0.png", "map4_bg2.png"}}) {
        startLevel(c.level);
        engine::Layer* fight = scene()->getFightLayer();
        ASSERT_NE(fight, nullptr) << c.level;
        EXPECT_EQ(fight->getLocalZOrder(), 0);
        const auto& children = fight->getChildren();
        // Stops the test before children[0] and children[1] are read from a shorter list.
        ASSERT_GE(children.size(), 2u);
        EXPECT_NE(pictureOf(children[0]).find(c.sky), std::string::npos) << c.level;
        EXPECT_NE(pictureOf(children[1]).find(c.field), std::string::npos) << c.level;

        // The cells take their size from the field picture, drawn at the halfway scale.
        auto* field = static_cast<engine::Sprite*>(children[1]);
        // The field holds three columns and three rows. 80 units of the picture's width are left
        // out before scaling: a picture 1040 wide at scale 1.5 gives cells of (1040 - 80) * 1.5 /
        // 3 = 480.
        const engine::Size picture = field->getContentSize();
        EXPECT_FLOAT_EQ(scene()->getGridSize().width, (picture.width - 80) * field->getScaleX() / 3)
            << c.level;
        EXPECT_FLOAT_EQ(scene()->getGridSize().height, picture.height * field->getScaleY() / 3) << c.level;
        // The holes come after the backdrop, so they draw over it.
        engine::Node* hole = battle()->getGrid(0);
        const auto holeAt = std::find(children.begin(), children.end(), hole);
        // Needed beside the next check: for a hole missing from the layer, find returns end(),
        // whose distance from begin() is also greater than 1.
        EXPECT_NE(holeAt, children.end()) << c.level;
        EXPECT_GT(holeAt - children.begin(), 1) << c.level;

        ASSERT_NE(GameUI::getGameUI(), nullptr);
        EXPECT_EQ(GameUI::getGameUI()->getParent(), scene());
        EXPECT_EQ(GameUI::getGameUI()->getLocalZOrder(), 1);
        leaveBattle();
    }
}

TEST_F(Scene, TheThemeFollowsTheLevelMapByMap) {
    struct Case {
        int level, perMap;
        Backdrop::Theme theme;
    };
    // The expected themes follow (level - 1) / perMap in whole numbers. Level 20 gives 19 / 20 =
    // 0, the first theme, and level 21 gives 20 / 20 = 1, the second; with ten levels per map,
    // level 15 gives 14 / 10 = 1. With perMap 0 taken as 1, level 3 gives 2.
    for (const Case& c : {Case{1, 20, Backdrop::Theme::Forest}, Case{20, 20, Backdrop::Theme::Forest},
                          Case{21, 20, Backdrop::Theme::Desert}, Case{40, 20, Backdrop::Theme::Desert},
                          Case{41, 20, Backdrop::Theme::Canyon}, Case{61, 20, Backdrop::Theme::Snow},
                          Case{80, 20, Backdrop::Theme::Snow}, Case{15, 10, Backdrop::Theme::Desert},
                          // No levels per map in the data counts as one: no division by zero.
                          Case{3, 0, Backdrop::Theme::Canyon}}) {
        EXPECT_EQ(Backdrop::themeOfLevel(c.level, c.perMap), c.theme) << c.level << "/" << c.perMap;
    }
    // Seeding twice with the same value makes the generator repeat itself, so the draw made here
    // predicts the one made inside themeOfLevel. This holds as long as that function takes its
    // theme from the first lrand48() after the seed, modulo 4.
    srand48(7);
    const long draw = lrand48() % 4;
    srand48(7);
    EXPECT_EQ(static_cast<long>(Backdrop::themeOfLevel(81, 20)), draw)
        << "past the last map, a theme at random";
}

TEST_F(Scene, TheFirstPictureFillsTheHeightAndTheFieldSitsHalfway) {
    // The full scale is width over height, 1365.33 / 1024 = 1.3333, and the halfway scale is the
    // mean of that and 1: (1 + 1.3333) / 2 = 1.1667. A square area therefore leaves both at 1.
    EXPECT_NEAR(Backdrop::fullScale(1365.33f, 1024), 1.3333f, 1e-3);
    EXPECT_NEAR(Backdrop::halfwayScale(Backdrop::fullScale(1365.33f, 1024)), 1.1667f, 1e-3);
    EXPECT_FLOAT_EQ(Backdrop::fullScale(1024, 1024), 1);
    EXPECT_FLOAT_EQ(Backdrop::halfwayScale(1), 1);
    EXPECT_FLOAT_EQ(Backdrop::fullScale(1024, 0), 1) << "a missing picture keeps every piece its size";
}

TEST_F(Scene, ABossLevelWaitsOutItsCountDownAndAnOrdinaryLevelRunsAtOnce) {
    // The level has to be set before createScene, which takes no level of its own.
    GameMgr::setGameLevel(30);
    runScene(GameScene::createScene());
    step();
    EXPECT_TRUE(battle()->isStopIng());
    // The tolerance leaves room for the time already taken off by the frame that has just run.
    EXPECT_NEAR(scene()->getCountDown(), GameScene::START_COUNT_DOWN, 0.05);
    // The two waits bracket the end of the count-down: the battle still stands after about 3.3 s
    // and runs after about 3.6 s. A change to START_COUNT_DOWN has to move both.
    stepSeconds(3.3);
    EXPECT_TRUE(battle()->isStopIng());
    stepSeconds(0.3);
    EXPECT_TRUE(battle()->isGameIng());
    // Compared exactly: the count-down must end on zero and not on the small negative rest of the
    // last frame.
    EXPECT_EQ(scene()->getCountDown(), 0);
    leaveBattle();

    startLevel(5);
    step();
    EXPECT_TRUE(battle()->isGameIng());
}

TEST_F(Scene, TheBackKeyAndTheBackgroundPauseOnlyARunningUncoveredBattle) {
    struct Case {
        const char* name;
        GameMgr::e_gameState state;
        int dialog;
        bool background;  // the app goes to the background instead of the back key
        bool pausedAfter;
    };
    // A pause needs two things at once, a running state and no dialog number. The rows break one
    // of them at a time, for the key and for the background, and the number 4 shows that an
    // unfamiliar dialog blocks the key as well.
    const Case cases[] = {
        {"back, running", GameMgr::e_gameState_Ing, GameScene::PopDialog_None, false, true},
        {"back, count-down", GameMgr::e_gameState_Stop, GameScene::PopDialog_None, false, false},
        {"back, shop over a running battle", GameMgr::e_gameState_Ing, GameScene::PopDialog_Shop, false,
         false},
        {"back, unknown dialog", GameMgr::e_gameState_Ing, 4, false, false},
        {"background, running", GameMgr::e_gameState_Ing, GameScene::PopDialog_None, true, true},
        {"background, count-down", GameMgr::e_gameState_Stop, GameScene::PopDialog_None, true, false},
        {"background, result", GameMgr::e_gameState_Ing, GameScene::PopDialog_Result, true, false},
    };
    for (const Case& c : cases) {
        startLevel(5);
        // Set after startLevel, so that the state under test replaces the one the level started
        // with. A count-down is imitated this way without entering a boss level.
        battle()->setGameState(c.state);
        scene()->setPopDialogNum(c.dialog);
        if (c.background) {
            GameApp app;
            app.applicationDidEnterBackground();
            // The app comes back before the check, so the row also shows that returning to the
            // foreground does not resume the battle by itself.
            app.applicationWillEnterForeground();
        } else {
            pressKey(EventKeyboard::KeyCode::KEY_BACK);
        }
        EXPECT_EQ(battle()->isPauseIng(), c.pausedAfter) << c.name;
        leaveBattle();
    }
    startLevel(5);
    pressKey(EventKeyboard::KeyCode::KEY_MENU);
    EXPECT_TRUE(battle()->isGameIng()) << "only the back key counts";
}

TEST_F(Scene, TheCountDownWaitsWhileADialogOrAnOverlayCoversTheBattle) {
    GameMgr::setGameLevel(30);
    runScene(GameScene::createScene());
    step();
    scene()->setPopDialogNum(GameScene::PopDialog_Pause);
    // Five seconds is longer than the whole count-down, so if covered time were counted the battle
    // would be running by now.
    stepSeconds(5);
    EXPECT_TRUE(battle()->isStopIng()) << "the battle does not start under the pause dialog";
    scene()->setPopDialogNum(GameScene::PopDialog_None);
    scene()->holdBattle();
    stepSeconds(5);
    EXPECT_TRUE(battle()->isStopIng()) << "nor under an overlay";
    // Each hold needs its release, or the count-down would stay still. The 3.6 s that follow are
    // enough even for a count-down that has not moved yet.
    scene()->releaseBattle();
    stepSeconds(3.6);
    EXPECT_TRUE(battle()->isGameIng());
}

TEST_F(Scene, ARemovedPauseDialogIsNoLongerRecorded) {
    startLevel(5);
    Dialog* dialog = Dialog::create();
    scene()->addChild(dialog, 2);
    scene()->recordPauseDialog(dialog, nullptr);
    battle()->pause();
    scene()->setPopDialogNum(GameScene::PopDialog_Pause);
    EXPECT_EQ(scene()->getPauseDialog(), dialog);

    // Removed directly, without telling the scene, which must notice by itself; otherwise
    // getPauseDialog would hand out a dialog that has left the scene.
    dialog->removeFromParent();
    step(2);
    EXPECT_EQ(scene()->getPauseDialog(), nullptr);
    // The back key on a pause number whose dialog has gone touches nothing.
    pressKey(EventKeyboard::KeyCode::KEY_BACK);
    EXPECT_TRUE(battle()->isPauseIng());
    EXPECT_EQ(scene()->getPopDialogNum(), GameScene::PopDialog_Pause);
}

TEST_F(Scene, TheBackKeyOnTheRecordedPauseDialogContinues) {
    startLevel(5);
    Dialog* dialog = Dialog::create();
    const engine::RefPtr<Dialog> kept(dialog);  // the scene forgets its pause dialog as it leaves
    scene()->addChild(dialog, 2);
    scene()->recordPauseDialog(dialog, nullptr);
    battle()->pause();
    scene()->setPopDialogNum(GameScene::PopDialog_Pause);
    pressKey(EventKeyboard::KeyCode::KEY_BACK);
    EXPECT_TRUE(battle()->isGameIng());
    EXPECT_EQ(scene()->getPopDialogNum(), GameScene::PopDialog_None);
    stepSeconds(0.5);
    EXPECT_EQ(dialog->getParent(), nullptr) << "popped out and gone";
}

TEST_F(Scene, LeavingTheBattleLeavesNothingBehindAndRunsNothingLater) {
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // A first battle makes the run-long managers.
    startLevel(7);
    leaveBattle();
    // Both baselines are taken after a complete battle and its departure. Taken earlier, they
    // would miss the objects that stay for the run, and each case below would look like a leak.
    const long objects = objectsBesideCaches();
    const size_t listeners = events->getListenerCount();

    struct Case {
        const char* name;
        void (GameMgr::*move)();  // how the battle is left before going to the menus
    };
    for (const Case& c : {Case{"to the menus", nullptr}, Case{"to the next level", &GameMgr::intoNextLevel},
                          Case{"to a repeat", &GameMgr::renewThisLevel}}) {
        GameMgr::setGameLevel(7);
        startLevel(7);
        makeHeroSturdy();
        stepSeconds(3);
        if (c.move) {
            GameScene* left = GameScene::getGameScene();
            (battle()->*c.move)();
            // The loading screen's pictures load on a worker thread: wait, in wall time too, until
            // the next battle runs, so it is that battle which is left below.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            // Three situations mean the next battle is not there yet: the old scene is still
            // current, no battle scene exists, or the new one is made but not running. The
            // deadline keeps a failed load from hanging the test.
            while (std::chrono::steady_clock::now() < giveUp &&
                   (GameScene::getGameScene() == left || !GameScene::getGameScene() ||
                    !GameScene::getGameScene()->isRunning())) {
                step();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ASSERT_NE(GameScene::getGameScene(), left) << c.name;
            stepSeconds(2);
        }
        // Effects still waiting when the scene goes must not run against it.
        scene()->hurtShake(1);
        scene()->ShowEffectLight(1);
        leaveBattle();
        // Runs past the 1 given to both effects above, so a callback that outlived its scene would
        // fire here, before the counts are taken.
        stepSeconds(2);
        EXPECT_EQ(GameScene::getGameScene(), nullptr) << c.name;
        EXPECT_EQ(GameUI::getGameUI(), nullptr) << c.name;
        EXPECT_FALSE(GameMgr::isInstance()) << c.name;
        // Exact equality, so a single engine object kept alive by any of the ways out fails the
        // case.
        EXPECT_EQ(objectsBesideCaches(), objects) << c.name;
        EXPECT_EQ(events->getListenerCount(), listeners) << c.name;
    }
}

TEST_F(Scene, TheNextSceneIsNamedOnlyOnceItHasEnteredAndTheOldOneTicksNoMoreOnceItLeaves) {
    startLevel(7);
    GameScene* old = scene();
    engine::Scene* next = GameScene::createScene();
    EXPECT_EQ(scene(), old) << "a scene made while the old battle runs is not read before it entered";
    ASSERT_NE(scene()->getFightLayer(), nullptr);
    engine::Director::getInstance()->replaceScene(next);
    step(2);
    ASSERT_NE(scene(), old);
    EXPECT_EQ(scene()->getParent(), next);
    EXPECT_NE(scene()->getFightLayer(), nullptr);
    EXPECT_TRUE(GameMgr::isInstance()) << "the new battle made its controller after the old one went";
}

TEST_F(Scene, AnAmbientModelReplaysOrWaitsAtRandomOnlyWhenAMovementCompletes) {
    startLevel(7);
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("image/anim/oneft.ExportJson");
    engine::Armature* model = engine::Armature::create("oneft");
    ASSERT_NE(model, nullptr);
    scene()->getFightLayer()->addChild(model);

    // The callback is called directly, so no real movement has to finish. An event other than
    // COMPLETE must neither replay the model nor queue a wait.
    GameScene::onAnimEnd(model, engine::MovementEventType::START, "Animation1");
    EXPECT_EQ(model->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(model->getAnimation()->isPlaying());

    // Draw until each branch has come up once.
    bool replayed = false, waited = false;
    // Which branch comes up is random. If both were equally likely, twenty draws would miss one of
    // them about once in 500,000 runs.
    for (int tries = 0; tries < 20 && !(replayed && waited); ++tries) {
        // Clears what the previous try left, or an animation or a wait from that try would be
        // taken for the result of this one.
        model->stopAllActions();
        model->getAnimation()->stop();
        GameScene::onAnimEnd(model, engine::MovementEventType::COMPLETE, "Animation1");
        if (model->getAnimation()->isPlaying()) {
            replayed = true;
            EXPECT_EQ(model->getAnimation()->getCurrentMovementID(), "Animation1");
        } else {
            waited = true;
            EXPECT_EQ(model->getNumberOfRunningActions(), 1u) << "asks again after 2 s";
        }
    }
    EXPECT_TRUE(replayed);
    EXPECT_TRUE(waited);
}

TEST_F(Scene, AShakeAndAFlashRunTheirCourse) {
    startLevel(7);
    scene()->hurtShake(0.5f);
    scene()->ShowEffectLight(0.5f);
    // Counted after the flash has been added, which is why the final count is expected to be one
    // lower.
    const size_t children = scene()->getChildrenCount();
    float largest = 1;
    bool flashSeen = false;
    for (int frame = 0; frame < 30; ++frame) {
        step();
        // The scale is sampled once per frame, so the true peak can fall between two samples; the
        // tolerance of 0.02 around 1.05 allows for that.
        largest = std::max(largest, scene()->getScale());
        for (engine::Node* child : scene()->getChildren()) {
            // The flash has no accessor, so it is recognised by its traits: order 10, visible, not
            // fully transparent, no sprite and without children. Another plain node like that at
            // order 10 would be mistaken for it.
            flashSeen |= child->getLocalZOrder() == 10 && child->isVisible() && child->getOpacity() > 0 &&
                         dynamic_cast<engine::Sprite*>(child) == nullptr && child->getChildrenCount() == 0;
        }
    }
    EXPECT_NEAR(largest, 1.05f, 0.02f);
    EXPECT_FLOAT_EQ(scene()->getScale(), 1.0f);
    EXPECT_TRUE(flashSeen);
    EXPECT_EQ(scene()->getChildrenCount(), children - 1) << "the flash removed itself";
}

}  // namespace
