// What stops the battle holds it, on the scene it stopped, and lets go of that scene only.
#include <fstream>
#include <sstream>
#include <string>

#include "BattleTest.h"
#include "battle/scene/BattleHold.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "menus/Buddy.h"

namespace {

class Holds : public BattleTest {
protected:
    static GameScene* scene() { return GameScene::getGameScene(); }

    // The shipped configuration with `levels` levels a map, in front of the shipped one.
    void levelsPerMap(int levels) {
        std::ifstream shipped(std::string(LANTERN_ASSETS_DIR) + "/Lua/config.lua");
        std::stringstream text;
        text << shipped.rdbuf();
        std::string config = text.str();
        const std::string key = "gameLevelUpLimit = 20";
        const size_t at = config.find(key);
        ASSERT_NE(at, std::string::npos);
        config.replace(at, key.size(), "gameLevelUpLimit = " + std::to_string(levels));
        engine::FileUtils::getInstance()->createDirectory(writablePath() + "Lua");
        std::ofstream(writablePath() + "Lua/config.lua") << config;
        GameMgr::parseLua();
        ASSERT_EQ(GameMgr::getGameLevelUpLimit(), levels);
    }
};

TEST_F(Holds, AHoldTakenOnALeavingSceneNeverReachesTheNextOne) {
    startLevel(5);
    GameScene* old = scene();
    BattleHold hold(old);
    ASSERT_TRUE(old->isBattleHeld());
    engine::Director::getInstance()->replaceScene(GameScene::createScene());
    step(2);
    ASSERT_NE(scene(), old);
    EXPECT_FALSE(hold.isHeld()) << "the scene it held has gone";
    hold.release();
    EXPECT_FALSE(scene()->isBattleHeld());
}

TEST_F(Holds, TheBuddyScreenLetsGoOfItsOwnSceneWhenTheNextLevelReplacesIt) {
    startLevel(5);
    ASSERT_NE(Buddy::openOverBattle(), nullptr);
    step(12);
    ASSERT_TRUE(scene()->isBattleHeld());
    GameScene* old = scene();
    engine::Director::getInstance()->replaceScene(GameScene::createScene());
    step(2);
    ASSERT_NE(scene(), old);
    // The next battle's own hold (a dialog of its own) stays whole.
    BattleHold next(scene());
    step(2);
    EXPECT_TRUE(scene()->isBattleHeld());
    next.release();
    EXPECT_FALSE(scene()->isBattleHeld());
}

TEST_F(Holds, ABossLevelThatOpensItsMapRunsAfterItsStart) {
    levelsPerMap(3);
    startLevel(10);  // 10 opens the fourth map of three levels; its start is tapped
    ASSERT_EQ(GameMgr::getGameLevelReal() % GameMgr::getGameLevelUpLimit(), 1);
    stepSeconds(5);
    EXPECT_TRUE(battle()->isGameIng()) << "the count-down after the start hands the battle over";
    EXPECT_TRUE(battle()->getIsStartGame());
}

}  // namespace
