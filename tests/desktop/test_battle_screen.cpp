// A running battle in a real window, shot for people and checked for placeholders and flat
// colour: the forest backdrop, monsters in the holes and the sky, the hero, and the HUD.
#include <gtest/gtest.h>

#include "FilePathsGuard.h"
#include "battle/actors/Enemy.h"
#include "battle/field/Grid.h"
#include "battle/field/Grude.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/PackageMgr.h"
#include "core/SkillMgr.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "screen_check.h"
#include "tools/Globals.h"

namespace {

class BattleScreen : public desktop_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(dir + "/");
        files->setSearchPaths({dir + "/", LANTERN_ASSETS_DIR "/", LANTERN_BUILT_ASSETS_DIR});
        open(384, 512, 768, 1024);
        g_fontSizeD = 768 * 20 / 640;
    }

    // Frames of the game's own pace.
    static void play(int frames) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(1.0f / 30);
    }

    test_support::FilePathsGuard guard;
};

TEST_F(BattleScreen, ARunningBattleWithItsHudIsReadable) {
    SKIP_WITHOUT_DISPLAY();
    GameMgr::parseLua();
    SkillMgr::getInstance()->parseLua();
    PackageMgr::getInstance()->parseLua();
    GameMgr::setGameLevel(7);
    GameMgr::saveNewEnemyIntroduce(GameMgr::getGameLevel(), true);
    GameMgr::saveBuyThingIntroduce(true);
    GameMgr::saveNewSkillIntroduce(true);
    engine::Director::getInstance()->replaceScene(GameScene::createScene());
    play(3);
    ASSERT_NE(GameScene::getGameScene(), nullptr);
    GameMgr* battle = GameMgr::getInstance();
    battle->setIsHaveEnemy(false);
    battle->setIsHaveSkyEnemy(false);
    for (int hole : {0, 4, 8}) {
        Enemy* monster = Enemy::create(3100);
        battle->getGrid(hole)->setPersion(monster);
        monster->chuxian();
    }
    Enemy* flyer = Enemy::create(4500);
    battle->getGrude(7)->setPersion(flyer);
    flyer->chuxianSky();
    play(150);  // the cloud has gone and the monsters stand
    desktop_test::expectReadable(desktop_test::shootScreen(view, "battle_running_with_hud"));
    engine::Director::getInstance()->reset();
    GameMgr::destroyInstance();
}

}  // namespace
