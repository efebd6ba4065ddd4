// Moving on from a level: a repeat or the next level leaves nothing of the old one behind; the
// lesson is keyed by one number and needs its text.
#include <chrono>
#include <fstream>
#include <thread>

#include "BattleTest.h"
#include "battle/actors/Persion.h"
#include "battle/dialogs/NewEnemyIntroduce.h"
#include "battle/field/AttackData.h"
#include "battle/scene/GameScene.h"
#include "engine/FileUtils.h"

namespace {

class LevelFlow : public BattleTest {
protected:
    // Steps through the loading screen that comes between: its pictures load in the
    // background, then the new battle replaces the scene. False when no new battle came.
    bool stepThroughLoading(const GameScene* oldScene) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (GameScene::getGameScene() == oldScene || !GameScene::getGameScene()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

TEST_F(LevelFlow, ARepeatOrTheNextLevelStartsFromAnEmptyField) {
    struct Case {
        const char* name;
        bool next;
        int level;
    };
    for (const Case& c : {Case{"repeat", false, 7}, Case{"next", true, 8}}) {
        GameMgr* mgr = startLevel(7);
        makeHeroSturdy();
        stepSeconds(8);
        ASSERT_GT(Persion::liveCount(), 2) << c.name;
        GameScene* oldScene = GameScene::getGameScene();
        c.next ? mgr->intoNextLevel() : mgr->renewThisLevel();
        ASSERT_TRUE(stepThroughLoading(oldScene)) << c.name;
        step(10);  // the old level's vanishing monsters have gone with its scene
        EXPECT_EQ(GameMgr::getGameLevelReal(), c.level) << c.name;
        EXPECT_EQ(Grid::liveCount(), 11) << c.name;
        EXPECT_EQ(Grude::liveCount(), 25) << c.name;
        GameMgr* fresh = GameMgr::getInstance();
        EXPECT_EQ(fresh->getKillEnemyCount(4, -1), 0) << c.name;
        // Only this level's actors: the hero, the partner and what it spawned itself.
        int onField = 2;
        for (int i = 0; i < 9; ++i) onField += fresh->getGrid(i)->getPersion() != nullptr;
        for (int i = 0; i < 25; ++i) onField += fresh->getGrude(i)->getPersion() != nullptr;
        EXPECT_LE(Persion::liveCount(), onField + 9) << c.name;
    }
}

TEST_F(LevelFlow, ASeenLessonIsNotShownAgain) {
    startLevel(6, true);
    ASSERT_TRUE(NewEnemyIntroduce::isInstance());
    GameMgr::saveNewEnemyIntroduce(GameMgr::getGameLevel(), true);
    const GameScene* oldScene = GameScene::getGameScene();
    battle()->renewThisLevel();
    ASSERT_TRUE(stepThroughLoading(oldScene));
    step(2);
    EXPECT_FALSE(NewEnemyIntroduce::isInstance());
}

TEST_F(LevelFlow, ALessonWithoutItsTextIsSkipped) {
    engine::FileUtils::getInstance()->createDirectory(writablePath() + "Lua");
    std::ofstream(writablePath() + "Lua/tipsTable.lua") << "tipsTable = {}\n";
    GameMgr::parseLua();
    GameMgr* mgr = startLevel(6, true);
    EXPECT_FALSE(NewEnemyIntroduce::isInstance());
    step(2);
    EXPECT_TRUE(mgr->getIsStartGame());
}

}  // namespace
