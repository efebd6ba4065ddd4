// Missions: the window of four, finishing and what enters, the progress of each kind, rewards.
#include <climits>

#include "test_progress_fixture.h"

using namespace progress_test;

namespace {

// Six gold missions (ids 101-106, rows 0-5) and one of each other kind.
const char* const MISSION_SCRIPT = R"(
missionTable = {
  { id = 101, missiontype = 0, content = 100, reward = 10, rewardtype = "coin" },
  { id = 102, missiontype = 0, content = 200, reward = 20, rewardtype = "exp" },
  { id = 103, missiontype = 0, content = 300, reward = 3, rewardtype = "chip" },
  { id = 104, missiontype = 0, content = 400 },
  { id = 105, missiontype = 0, content = 500 },
  { id = 106, missiontype = 0, content = 600 },
  { id = 201, missiontype = 438, content = 50, reward = 2, rewardtype = "chip" },
  { id = 202, missiontype = 433, content = 0, reward = 2, rewardtype = "chip" },
  { id = 203, missiontype = 441, content = 0, reward = 2, rewardtype = "chip" },
  { id = 204, missiontype = 800, content = 10 },
  { id = 205, missiontype = 930, content = 1 },
  { id = 206, missiontype = 1000, content = 5 },
  { id = 207, missiontype = 738, content = 3, rewardtype = "foo", reward = 9 },
}
)";

class Missions : public ProgressWorld {
protected:
    // Both scripts must be written before they are parsed, and the base set-up has to prepare the
    // world they are written to.
    void SetUp() override {
        ProgressWorld::SetUp();
        writeScript("missionTable.lua", MISSION_SCRIPT);
        writeScript("buddy.lua", "buddy = { { id = 3800, num = 5 } }");
        BuddyMgr::getInstance()->parseLua();
        MissionMgr::parseMissionTableLua();
    }
    MissionMgr* missions() { return MissionMgr::getInstance(); }
    void finish(int id) { store().setBoolForKey("mission_finished" + std::to_string(id), true); }
    // The default of -1 tells a start that was never stored from a stored start of 0.
    int storedStart() { return store().getIntegerForKey("mission_missionHaveFinished", -1); }
};

using Window = MissionMgr::Window;

}  // namespace

// Rows 0 and 2 are finished, so the window takes rows 1, 3, 4 and 5. The stored start becomes 1,
// the first unfinished row. It cannot pass 102, so the finished row 2 is skipped again each time
// the window is built.
TEST_F(Missions, TheWindowHoldsTheFirstFourUnfinishedAndMovesTheStart) {
    finish(101);
    finish(103);
    EXPECT_EQ(missions()->getCurrentMission(), (Window{102, 104, 105, 106}));
    EXPECT_EQ(storedStart(), 1);
}

TEST_F(Missions, FinishingAWindowMissionBringsInTheNextUnfinishedRow) {
    EXPECT_EQ(missions()->getCurrentMission(), (Window{101, 102, 103, 104}));
    // The first window covers rows 0 to 3, so finishing 101 brings in row 4, mission 105.
    // Finishing 103 then has to count the place already filled and goes on to row 5, not to 105
    // again.
    EXPECT_EQ(missions()->checkCurrentMission(101), 105);
    EXPECT_EQ(storedStart(), 0) << "only the next window moves the start";
    EXPECT_EQ(missions()->checkCurrentMission(103), 106) << "two finishes in one round bring two missions";
    EXPECT_EQ(missions()->getCurrentMission(), (Window{102, 104, 105, 106}));
    EXPECT_EQ(storedStart(), 1);
}

TEST_F(Missions, NearTheEndTheWindowHasEmptyPlaces) {
    // The table has 13 rows, so a start of 11 leaves only rows 11 and 12, and the other places
    // hold -1.
    store().setIntegerForKey("mission_missionHaveFinished", 11);
    EXPECT_EQ(missions()->getCurrentMission(), (Window{206, 207, -1, -1}));
    // Mission 207 was already in the window, so the returned id is not always new to it. Once no
    // unfinished row is left, the answer is -1.
    EXPECT_EQ(missions()->checkCurrentMission(206), 207);
    EXPECT_EQ(missions()->checkCurrentMission(207), -1);
    EXPECT_EQ(missions()->getCurrentMission(), (Window{-1, -1, -1, -1}));
    EXPECT_EQ(storedStart(), 11) << "an empty window stores nothing";
}

// Types 438 and 738 both lead to id 3800 but read different keys: the first its kill counter, the
// second the buddy3800 value. Reaching the content exactly is enough, so 49 of 50 is unfinished
// and 50 is finished.
TEST_F(Missions, EachKindReadsItsOwnCounter) {
    store().setIntegerForKey("mission_enemyKill3800", 49);
    EXPECT_FALSE(missions()->chargeMissionIsFinished(201));
    EXPECT_EQ(missions()->getScheduleByID(201), 49);
    store().setIntegerForKey("mission_enemyKill3800", 50);
    EXPECT_TRUE(missions()->chargeMissionIsFinished(201));

    // Sub-values that name no monster kind or buddy are never finished, even with content 0.
    EXPECT_FALSE(missions()->chargeMissionIsFinished(202));
    EXPECT_EQ(missions()->getScheduleByID(202), 0);

    store().setIntegerForKey("buddy3800", 3);
    EXPECT_TRUE(missions()->chargeMissionIsFinished(207));
    // An id with no row in the table is simply unfinished.
    EXPECT_FALSE(missions()->chargeMissionIsFinished(4242));
    EXPECT_FALSE(missions()->chargeMissionHistory(207)) << "the test alone stores nothing";
}

// The schedule of a level mission is 0 or 1, not the level itself: with content 10, a stored 9
// shows 0 while 10 and 25 both show 1.
TEST_F(Missions, LevelMissionsShowTheStoredLevelButAreJudgedByThePlayedOne) {
    struct Case {
        int storedLevel;
        int shown;
    };
    for (const Case& c : {Case{9, 0}, Case{10, 1}, Case{25, 1}}) {
        store().setIntegerForKey("gameLevel", c.storedLevel);
        EXPECT_EQ(missions()->getScheduleByID(204), c.shown) << c.storedLevel;
    }
    GameMgr::setGameLevel(10);
    EXPECT_TRUE(missions()->chargeMissionIsFinished(204));
    // The test last stored level 25, yet playing level 9 makes the mission unfinished. The shown
    // progress and the verdict can therefore disagree.
    GameMgr::setGameLevel(9);
    EXPECT_FALSE(missions()->chargeMissionIsFinished(204));

    // Level 30 alone shows the boss mission as 1, but the verdict also needs the key stored for
    // that level's boss.
    store().setIntegerForKey("gameLevel", 30);
    EXPECT_EQ(missions()->getScheduleByID(205), 1);
    EXPECT_FALSE(missions()->chargeMissionIsFinished(205)) << "the boss key was never stored";
    store().setIntegerForKey("mission_BossLevel_30", 1);
    EXPECT_TRUE(missions()->chargeMissionIsFinished(205));
}

// Mission 206 asks for 5 stars. Replaying an early level must not hide the later levels' stars,
// and a restored level of two billion is one store read, not one per level.
TEST_F(Missions, StarMissionsCountTheStarsOfEveryStoredLevel) {
    // Starting from zero means the total comes from the four saves below: 3 + 1 + 3 + 1 = 8, which
    // is above the 5 that mission 206 asks for.
    store().setIntegerForKey("mission_collectStars", 0);
    GameMgr::saveLevelStar(1, 3);
    GameMgr::saveLevelStar(2, 1);
    GameMgr::saveLevelStar(5, 3);
    GameMgr::saveLevelStar(250, 1);
    // The played levels lie below, between and far above the starred ones, and the sum must be 8
    // for each. INT_MAX also catches a loop that would count one past the played level.
    for (int playing : {6, 1, 3, 2000000000, INT_MAX}) {
        SCOPED_TRACE(playing);
        GameMgr::setGameLevel(playing);
        EXPECT_EQ(missions()->getScheduleByID(206), 8);
        EXPECT_TRUE(missions()->chargeMissionIsFinished(206));
    }
}

TEST_F(Missions, RewardsPayByTheirType) {
    PlayerAttr* player = PlayerAttr::getInstance();
    // Gold is zeroed so that 10 is the payment alone. Experience is not reset, so the 20 below
    // relies on the world starting without any.
    player->setGold(0);
    missions()->missionReward(101);
    EXPECT_EQ(player->getGold(), 10);
    missions()->missionReward(102);
    EXPECT_EQ(player->getExperience(), 20);

    missions()->missionReward(201);  // type 438: cards of buddy 3800
    // The script row says num = 5, yet the item holds 2 after this payment, so that column is not
    // the starting count.
    EXPECT_EQ(BuddyMgr::getInstance()->getBuddyItem(3800)->num, 2);
    // A reward amount is not enough to be paid: each of these rows either names no buddy or has an
    // unknown reward type, and 4242 has no row at all. The totals below must not move.
    for (int id : {103, 203, 207, 4242}) missions()->missionReward(id);  // sub 0, sub 41, "foo", none
    EXPECT_EQ(BuddyMgr::getInstance()->getBuddyItem(3800)->num, 2);
    EXPECT_EQ(player->getGold(), 10);
    EXPECT_EQ(player->getExperience(), 20);
}

TEST_F(Missions, JudgingTheWindowStoresNothing) {
    // With 250 gold the contents 100 and 200 are reached and 300 is not. The empty place keeps its
    // id of -1 and is never finished.
    store().setIntegerForKey("mission_allGold", 250);
    const auto answers = missions()->judgeMissionIsDown(Window{101, 102, 103, -1});
    EXPECT_TRUE(answers[0].finished);
    EXPECT_TRUE(answers[1].finished);
    EXPECT_FALSE(answers[2].finished);
    EXPECT_EQ(answers[3].id, -1);
    EXPECT_FALSE(answers[3].finished);
    // Judging only answers; a finished mission enters the history through another call, so the
    // window can be judged repeatedly.
    EXPECT_FALSE(missions()->chargeMissionHistory(101));
    EXPECT_EQ(MissionMgr::getMissionDateByID(4242).id, -1);
}
