// The controller's tick, clocks, fever, combo, statistics, pause and resume.
#include "BattleTest.h"
#include "battle/actors/Box.h"
#include "battle/actors/Player.h"
#include "battle/dialogs/NewEnemyIntroduce.h"
#include "core/PlayerAttr.h"
#include "engine/AudioEngine.h"
#include "engine/headless/RecordingAudioBackend.h"

namespace {

constexpr int ORDINARY_LEVEL = 7;  // ground monsters and flyers, no lesson, no boss
constexpr int LESSON_LEVEL = 6;

// One row holds the state to set up and the parts of the tick expected to have run 0.6 s later.
struct TickCase {
    const char* name;
    int level;
    bool withLesson;
    GameMgr::e_gameState state;
    bool bossShowing;
    bool started;      // startGame has run after the tick
    bool timePasses;   // the level clock moved
    bool heroTicked;   // the hero's statuses counted down
    bool holesTicked;  // actors on the holes counted down
};

class TickOrder : public BattleTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TickOrder, RunsTheStepsOfItsState) {
    const TickCase& c = GetParam();
    GameMgr* mgr = startLevel(c.level, c.withLesson);
    mgr->setGameState(c.state);
    mgr->setBossShowing(c.bossShowing);
    Enemy* mole = putEnemy(0, 3100);
    // The two 0.5 s statuses serve as probes: after 0.6 s a status has ended only if its owner was
    // ticked, which shows separately whether the hero and the holes were reached.
    mole->startWudi(0.5f);
    Player::getPlayer()->startWudi(0.5f);
    const float timeBefore = mgr->getGameOverTime();

    stepSeconds(0.6);

    EXPECT_EQ(mgr->getIsStartGame(), c.started);
    EXPECT_EQ(mgr->getGameOverTime() < timeBefore, c.timePasses);
    EXPECT_EQ(!Player::getPlayer()->isWudiing(), c.heroTicked);
    EXPECT_EQ(!mole->isWudiing(), c.holesTicked);
}

// In the boss's entrance the game has started but the clock and both probes stand still; in the
// lesson it has not started, yet the holes are ticked. The last argument names the runs after
// their rows, so row names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    States, TickOrder,
    ::testing::Values(
        TickCase{"running", ORDINARY_LEVEL, false, GameMgr::e_gameState_Ing, false, true, true, true, true},
        TickCase{"paused", ORDINARY_LEVEL, false, GameMgr::e_gameState_Pause, false, false, false, false,
                 false},
        TickCase{"stopped", ORDINARY_LEVEL, false, GameMgr::e_gameState_Stop, false, false, false, false,
                 false},
        TickCase{"bossEntrance", ORDINARY_LEVEL, false, GameMgr::e_gameState_Ing, true, true, false, false,
                 false},
        TickCase{"lesson", LESSON_LEVEL, true, GameMgr::e_gameState_Ing, false, false, false, false, true}),
    [](const ::testing::TestParamInfo<TickCase>& info) { return std::string(info.param.name); });

class Controller : public BattleTest {};

TEST_F(Controller, InitPlaysTheChosenLevelOrTheOneAsked) {
    GameMgr* mgr = startLevel(ORDINARY_LEVEL);
    EXPECT_EQ(GameMgr::getGameLevelReal(), ORDINARY_LEVEL);
    EXPECT_FLOAT_EQ(mgr->getGameOverTime(), GameMgr::getGameLevelItem()->gameOverTime);
    // An explicit level wins over the chosen one, which is still 7 at this point.
    mgr->init(3);
    EXPECT_EQ(GameMgr::getGameLevelReal(), 3);
}

TEST_F(Controller, SpawningWindowsFollowTheWholeSecondsLeft) {
    GameMgr* mgr = startLevel(ORDINARY_LEVEL);
    const GameLevelItem* row = GameMgr::getGameLevelItem();
    // The sky window must open later than the level starts, or the first check below could not
    // hold.
    ASSERT_LT(row->skyEnemyAriseTime, row->gameOverTime);
    EXPECT_FALSE(mgr->getIsHaveSkyEnemy());
    makeHeroSturdy();
    while (mgr->getGameOverTime() >= row->skyEnemyAriseTime + 1) step();
    // With an arise time of 40 the loop stops at the first clock value below 41, where the window
    // is still shut. A second later the clock is just below 40 and the window is open.
    EXPECT_FALSE(mgr->getIsHaveSkyEnemy());
    stepSeconds(1.0);
    EXPECT_TRUE(mgr->getIsHaveSkyEnemy());
}

TEST_F(Controller, FeverFillsTheHolesWithBoxesAndEndsWhenItsTimeLandsOnZero) {
    // A quarter-second clock lands the fever's countdown exactly on 0.
    setFrameDt(0.25f);
    // The frame time is set first, so the level runs on it from the start. 0.25 has an exact
    // binary form, so repeated subtraction gathers no rounding error.
    GameMgr* mgr = startLevel(ORDINARY_LEVEL);
    makeHeroSturdy();
    mgr->switchFightState(GameMgr::e_fightState_Super);
    EXPECT_EQ(mgr->getEnemyNum(), 9);
    const float levelTime = mgr->getGameOverTime();

    // Stops one second short of the end. The 1.25 s that follow go one quarter-second frame past
    // it.
    stepSeconds(GameMgr::getSuperTimeMax() - 1);
    EXPECT_EQ(mgr->getFightState(), GameMgr::e_fightState_Super);
    // The level clock stands still during the fever, so the fever costs no level time.
    EXPECT_FLOAT_EQ(mgr->getGameOverTime(), levelTime);
    stepSeconds(1.25);
    EXPECT_EQ(mgr->getFightState(), GameMgr::e_fightState_Normal);
    EXPECT_GE(mgr->getEnemyNum(), 1);
}

TEST_F(Controller, OpeningTheLastBoxEndsTheFever) {
    GameMgr* mgr = startLevel(ORDINARY_LEVEL);
    mgr->switchFightState(GameMgr::e_fightState_Super);
    step(40);
    for (int hole = 0; hole < 9; ++hole) {
        // Checked before each box is opened, so the fever has to survive the first eight and end
        // with the ninth.
        ASSERT_EQ(mgr->getFightState(), GameMgr::e_fightState_Super) << hole;
        auto* box = static_cast<Enemy*>(mgr->getGrid(hole)->getPersion());
        ASSERT_NE(dynamic_cast<Box*>(box), nullptr);
        box->switchState(PersionState_Dead);
    }
    EXPECT_EQ(mgr->getFightState(), GameMgr::e_fightState_Normal);
    // Opened boxes are not counted as kills of the fever stage; -1 asks for any id.
    EXPECT_EQ(mgr->getKillEnemyCount(GameMgr::e_fightState_Super, -1), 0);
}

TEST_F(Controller, KillsCountPerStageAndId) {
    GameMgr* mgr = startLevel(ORDINARY_LEVEL);
    mgr->addKillEnemyCount(3201);
    mgr->addKillEnemyCount(3201);
    mgr->addKillEnemyCount(3100);
    // Counts go to the stage that is current when they are added, so the calls after this switch
    // belong to stage 1.
    mgr->switchFightState(GameMgr::e_fightState_Super);
    mgr->addKillEnemyCount(3201);
    mgr->addDropOutCount(1104);

    struct Query {
        int stage, id, kills;
    };
    // Stage 4 sums the stages and id -1 sums the ids. Stage 0 got 3201 twice and 3100 once, stage
    // 1 got 3201 once: 3 + 1 = 4 in total, and 2 for 3201 in stage 0.
    for (const Query& q :
         {Query{4, -1, 4}, Query{0, 3201, 2}, Query{1, -1, 1}, Query{0, -1, 3}, Query{2, -1, 0}}) {
        EXPECT_EQ(mgr->getKillEnemyCount(q.stage, q.id), q.kills) << q.stage << " " << q.id;
    }
    EXPECT_EQ(mgr->getDropOutCount(4, 1104), 1);
    // The one drop fell in the fever, so the normal stage has none.
    EXPECT_EQ(mgr->getDropOutCount(0, -1), 0);
}

TEST_F(Controller, ComboGrowsWithinItsWindowAndEndsAfterIt) {
    GameMgr* mgr = startLevel(ORDINARY_LEVEL);
    makeHeroSturdy();
    Enemy* first = putEnemy(0, 3100);
    first->switchState(PersionState_Dead);
    stepSeconds(1.0);
    Enemy* second = putEnemy(1, 3100);
    second->switchState(PersionState_Dead);
    // Two kills make a combo of 1: the first opens the window and the second, a second later, is
    // the first to count.
    EXPECT_EQ(PlayerAttr::getInstance()->getCamboNum(), 1);
    // The window runs from the latest kill, so a wait slightly longer than its length clears the
    // combo.
    stepSeconds(GameMgr::getCamboTimeMax() + 0.1);
    EXPECT_EQ(PlayerAttr::getInstance()->getCamboNum(), 0);
    (void)mgr;
}

TEST_F(Controller, PauseAndResumeActOnlyFromTheirState) {
    GameMgr* mgr = startLevel(ORDINARY_LEVEL);
    mgr->resume();
    EXPECT_TRUE(mgr->isGameIng());
    // A resume while running must return before it reports a state. This check has to come before
    // the first pause, which writes such a line.
    EXPECT_FALSE(logContains("_______GameState"));

    mgr->pause();
    EXPECT_TRUE(mgr->isPauseIng());
    EXPECT_EQ(mgr->getPauseCountNum(), 1);
    EXPECT_TRUE(logContains("_______GameState = 1, PauseCountNum = 1_______"));
    const float time = mgr->getGameOverTime();
    stepSeconds(1.0);
    EXPECT_FLOAT_EQ(mgr->getGameOverTime(), time);

    mgr->resume();
    EXPECT_TRUE(mgr->isGameIng());
    EXPECT_TRUE(logContains("_______GameState = 0, PauseCountNum = 0_______"));

    // From the stopped state a pause must change nothing; otherwise a later resume could set a
    // finished level running again.
    mgr->setGameState(GameMgr::e_gameState_Stop);
    mgr->pause();
    EXPECT_TRUE(mgr->isStopIng());
}

}  // namespace
