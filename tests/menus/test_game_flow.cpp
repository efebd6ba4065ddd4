// From the launch of the application to the battle, as a player goes: the title, play, the
// level select for a saved game, a level, the loading screen and the battle scene, with the
// progress the screens store on the way.
#include <stdlib.h>

#include <filesystem>

#include "MenusTest.h"
#include "core/GameApp.h"
#include "core/GameMgr.h"
#include "core/SavedKeys.h"
#include "engine/MenuItemSprite.h"
#include "engine/UserDefault.h"
#include "menus/LevelSelect.h"
#include "tools/GameImport.h"

using namespace engine;

namespace {

class GameFlow : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        // The launch searches the writable folder, then its "assets" folder: the shipped data.
        std::filesystem::create_directory_symlink(LANTERN_ASSETS_DIR, writablePath() + "assets");
        gameImport().createFirstScene = &HomeScene::createScene;
    }

    void launchToTitle() {
        ASSERT_TRUE(headless::launch(m_app));
        srand48(randomSeed());
        stepSeconds(3);
        ASSERT_NE(title(), nullptr);
    }

    Loading* waitForBattle(Node* parent) {
        Loading* loading = childOf<Loading>(parent);
        if (!loading || !stepUntilLoaded(loading)) return nullptr;
        stepSeconds(1.6);
        return loading;
    }

    GameApp m_app;
};

TEST_F(GameFlow, AFirstGameGoesFromTheTitleStraightThroughLoadingIntoLevelOne) {
    launchToTitle();
    EXPECT_FALSE(SavedKeys::isGameScene.getOr(true));
    EXPECT_EQ(SavedKeys::gameLevel.get(), -1);

    tap(centreOf(title()->getPlayButton()));
    EXPECT_EQ(SavedKeys::gameLevel.get(), 0);
    EXPECT_EQ(SavedKeys::gold.getOr(-1), 0);
    EXPECT_EQ(SavedKeys::useWeapon.getOr(-1), GameMgr::getGameConfig().weapon);
    ASSERT_NE(waitForBattle(title()), nullptr);

    EXPECT_EQ(runningScene(), battleScene);
    EXPECT_EQ(GameMgr::getGameLevelReal(), 1);
}

TEST_F(GameFlow, ASavedGameContinuesOnItsMapPageAndStartsTheLevelTapped) {
    SavedKeys::gameLevel.set(24);
    SavedKeys::gold.set(750);
    launchToTitle();

    tap(centreOf(title()->getPlayButton()));
    LevelSelect* select = LevelSelect::getLevelSelect();
    ASSERT_NE(select, nullptr);
    step();
    EXPECT_EQ(select->getCurrentPage(), 2);
    EXPECT_TRUE(shows("gs_introductBg_DCOL.png"));

    // Level 25: the first cell of the second row of page 2.
    const Size win = Director::getInstance()->getWinSize();
    tap(Vec2(win.width * 0.238f, win.height * (0.75f - 0.135f)));
    EXPECT_EQ(GameMgr::getGameLevelReal(), 25);
    ASSERT_NE(waitForBattle(select), nullptr);

    EXPECT_EQ(runningScene(), battleScene);
    EXPECT_EQ(SavedKeys::gameLevel.get(), 24);
    EXPECT_EQ(SavedKeys::gold.getOr(-1), 750);
}

}  // namespace
