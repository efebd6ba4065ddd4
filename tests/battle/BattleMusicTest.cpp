// The music under the battle: whichever way the player comes into a running battle (a level's
// opening, a boss level's count-down, the fever's banner and count-down, a guide or the pause
// dialog over them), the battle music plays while it runs.
#include <functional>
#include <string>

#include "DialogTest.h"
#include "battle/drops/DropOutMgr.h"
#include "battle/hud/GameUI.h"
#include "core/PlayerAttr.h"
#include "core/SoundMgr.h"
#include "engine/AudioEngine.h"
#include "engine/Menu.h"
#include "engine/headless/RecordingAudioBackend.h"

namespace {

constexpr int KEY = 1800;  // picks itself up after 0.8 s

class BattleMusic : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Music on, played as named whether or not its file is there.
        engine::AudioEngine::getInstance()->setPathResolver([](const std::string& name) { return name; });
        SoundMgr::getInstance()->setBgIsOpenSound(true);
    }

    static const engine::headless::RecordingAudioBackend& audio() {
        return *static_cast<engine::headless::RecordingAudioBackend*>(
            engine::AudioEngine::getInstance()->getBackend());
    }
    static bool hears(const std::string& music) {
        const std::string& playing = audio().currentMusic();
        return !audio().isMusicPaused() && playing.size() >= music.size() &&
               playing.compare(playing.size() - music.size(), music.size(), music) == 0;
    }
    static bool hearsBattleMusic() { return hears(GameMgr::getGameConfig().bgSound_gaming); }
    static bool hearsPauseMusic() { return hears(GameMgr::getGameConfig().bgSound_pause); }

    // The key that completes the player's set, dropped on a free hole and left to pick itself
    // up.
    void pickUpLastKey() {
        PlayerAttr* hero = PlayerAttr::getInstance();
        hero->setKeyNum(hero->getCamboMax() - 1);
        DropOutMgr::getInstance()->addDropOut(freeHole(), KEY);
        ASSERT_TRUE(stepUntil([this] { return !battle()->isGameIng(); }, 2)) << "the key was picked up";
    }
    int freeHole() const {
        int hole = 0;
        while (battle()->getGrid(hole)->getPersion() || battle()->getGrid(hole)->getAttachBoss()) ++hole;
        return hole;
    }
    void quietField() {
        makeHeroSturdy();
        battle()->setIsHaveEnemy(false);
        battle()->setIsHaveSkyEnemy(false);
    }
    void tapPauseButton() { tapOn(GameUI::getGameUI()->getPauseMenu()->getChildren().front()); }
};

TEST_F(BattleMusic, TheBattleRunsToTheBattleMusicWhicheverWayItStarted) {
    struct Case {
        const char* path;
        std::function<void()> play;  // from the level's entry to the battle about to run
        bool fever;
    };
    const Case cases[] = {
        {"a normal level entered", [this] { enterLevel(5); }, false},
        {"a map's first level started from its introduction", [this] { startLevel(21); }, false},
        {"a boss level's count-down", [this] { enterLevel(20); }, false},
        {"a boss level's count-down under the boss banner", [this] { enterLevel(30); }, false},
        {"a fever reached by picking up keys",
         [this] {
             startLevel(5);
             quietField();
             pickUpLastKey();
         },
         true},
        {"the keys guide dismissed",
         [this] {
             startLevel(5);
             quietField();
             GameMgr::saveFevereTimeIntroduce(false);
             DropOutMgr::getInstance()->addDropOut(freeHole(), KEY);
             ASSERT_TRUE(stepUntil([this] { return GameUI::getGameUI()->getGuideLayer() != nullptr; }, 2));
             EXPECT_TRUE(hearsPauseMusic()) << "the guide pauses";
             stepSeconds(2.1);
             tap(engine::Vec2(384, 512));
         },
         false},
        {"the pause dialog continued over the fever's count-down",
         [this] {
             startLevel(5);
             quietField();
             stepSeconds(1.1);  // the pause button works from the level's second second
             pickUpLastKey();
             stepSeconds(2.5);
             ASSERT_TRUE(battle()->isStopIng()) << "the fever's count-down";
             tapPauseButton();
             step(12);
             ASSERT_NE(scene()->getContinueItem(), nullptr);
             stepSeconds(4);
             EXPECT_TRUE(battle()->isStopIng()) << "the dialog holds the count-down";
             tapOn(scene()->getContinueItem());
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        c.play();
        ASSERT_TRUE(stepUntil([this] { return battle()->isGameIng(); }, 8));
        EXPECT_TRUE(hearsBattleMusic()) << audio().currentMusic();
        EXPECT_EQ(battle()->getFightState() == GameMgr::e_fightState_Super, c.fever);
        stepSeconds(1);
        EXPECT_TRUE(battle()->isGameIng());
        EXPECT_TRUE(hearsBattleMusic()) << audio().currentMusic();
    }
}

TEST_F(BattleMusic, ACountDownUnderTheBattleMusicLeavesTheTrackPlaying) {
    enterLevel(20);
    ASSERT_TRUE(hearsBattleMusic());
    auto plays = [] {
        int count = 0;
        for (const engine::headless::AudioCall& call : audio().calls())
            count += call.kind == engine::headless::AudioCall::Kind::PlayMusic;
        return count;
    };
    const int before = plays();
    ASSERT_TRUE(stepUntil([this] { return battle()->isGameIng(); }, 5));
    EXPECT_EQ(plays(), before) << "not started again from its beginning";
}

}  // namespace
