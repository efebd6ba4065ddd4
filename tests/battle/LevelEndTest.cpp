// The level's end: level rows and outcomes against win or loss and what is saved, the delays
// and endings after a win, what a loss stores, and progress that survives the process dying
// while the result shows.
#include <csignal>
#include <fstream>

#include "DialogTest.h"
#include "battle/actors/Player.h"
#include "battle/dialogs/ResultDialog.h"
#include "core/PlayerAttr.h"
#include "core/SavedKeys.h"
#include "engine/Data.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/UserDefault.h"
#include "menus/Reborn.h"

namespace {

// Plays levels to their end by feeding the battle manager kills or drops, by emptying the hero's
// hp or by letting the clock run, then compares the scene, the saved keys and the static level
// records with what is expected. A test calls start() first, because the counts and the experience
// belong to the running level. checkGameOver() then settles the outcome, and further steps of the
// clock bring up the tips, the review or the result dialog. Saved data outlives a level, so the
// table of outcomes resets it before each case.
class LevelEnd : public DialogTest {
protected:
    // An experience early in grade 4, so that a win of a level up to 20 raises no grade.
    static constexpr int MID_GRADE_EXPERIENCE = 200;

    // No missions: the review pays nothing, so what is stored is the level's own.
    void SetUp() override {
        DialogTest::SetUp();
        engine::FileUtils::getInstance()->createDirectory(writablePath() + "Lua");
        // An output stream does not create folders, hence the directory first. The temporary
        // stream closes at the end of this statement, so the table is complete on disk before a
        // test body starts a level.
        std::ofstream(writablePath() + "Lua/missionTable.lua") << "missionTable = {}\n";
    }

    // Sets the experience after the level has started and in PlayerAttr, not in the saved key. A
    // test that needs another grade overwrites it after this call.
    GameMgr* start(int level) {
        GameMgr* mgr = startLevel(level);
        makeHeroSturdy();
        PlayerAttr::getInstance()->setExperience(MID_GRADE_EXPERIENCE);
        return mgr;
    }
    // Looks at direct children of the fight layer only. The null checks come before the path is
    // read, and each match adds 1 because the condition converts to 0 or 1.
    int levelUpLights() const {
        int lights = 0;
        for (engine::Node* child : scene()->getFightLayer()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            lights += sprite && sprite->getTexture() &&
                      sprite->getTexture()->getPath().find("LevelUpLight.png") != std::string::npos;
        }
        return lights;
    }
};

// HeroDies and KillTargetAtZeroHp both empty the hp; the second also reaches the target before the
// check, which must then count as a win.
enum class Outcome { KillTarget, DropTarget, TimeRunsOut, HeroDies, KillTargetAtZeroHp };

TEST_F(LevelEnd, RowsAndOutcomesGiveWinOrLossStarsAndSavedProgress) {
    struct Case {
        const char* name;
        int level;
        Outcome outcome;
        bool won;
        // Read only for a win; the branch for a loss compares with 0 directly.
        int stars;
    };
    // Level 3: 30 monsters of any kind; 4: 15 coin drops; 5: survive; 10: the boss.
    const Case cases[] = {
        {"kills reached", 3, Outcome::KillTarget, true, 3},
        {"kills reached at hp 0", 3, Outcome::KillTargetAtZeroHp, true, 2},
        {"time out short of the kills", 3, Outcome::TimeRunsOut, false, 0},
        {"hero died before the kills", 3, Outcome::HeroDies, false, 0},
        {"coins reached", 4, Outcome::DropTarget, true, 2},
        {"timer survived", 5, Outcome::TimeRunsOut, true, 2},
        {"hero died before the time", 5, Outcome::HeroDies, false, 0},
        {"boss killed", 10, Outcome::KillTarget, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMgr::resetGameData();
        // Written after the reset so that the reset cannot undo it. With the level before stored
        // as the last one done, a win must raise the key by one and a loss must leave it alone.
        SavedKeys::gameLevel.set(c.level - 1);
        GameMgr* mgr = start(c.level);
        // The call takes no level and answers for the running one, so it has to follow start().
        const GameLevelItem* row = GameMgr::getGameLevelItem();
        ASSERT_NE(row, nullptr);
        switch (c.outcome) {
            // Falls through to the kill loop without a check in between, so that one
            // checkGameOver() meets an empty hp and a reached target together.
            case Outcome::KillTargetAtZeroHp:
                PlayerAttr::getInstance()->setHp(0);
                [[fallthrough]];
            case Outcome::KillTarget:
                for (int kill = 0; kill < row->winValue; ++kill) mgr->addKillEnemyCount(row->winFactor);
                mgr->checkGameOver();
                break;
            case Outcome::DropTarget:
                for (int drop = 0; drop < row->winValue; ++drop) mgr->addDropOutCount(row->winFactor);
                mgr->checkGameOver();
                break;
            case Outcome::TimeRunsOut:
                // Half-second frames cut the number of steps needed to run out the level's time.
                // The usual 1/30 s comes back afterwards, since the later steps and cases count on
                // it.
                setFrameDt(0.5f);
                ASSERT_TRUE(stepUntil([mgr] { return mgr->isStopIng(); }, row->gameOverTime + 2));
                setFrameDt(1.0f / 30);
                // Shows that the clock ended the level: at 30 kills, level 3 would have been won
                // by its target instead.
                ASSERT_LT(mgr->getKillEnemyCount(4, -1), 30);
                break;
            case Outcome::HeroDies:
                PlayerAttr::getInstance()->setHp(0);
                mgr->checkGameOver();
                break;
        }
        ASSERT_TRUE(mgr->isStopIng());
        // Taken at the moment of the end, as the reference for the number that is stored.
        const int kills = mgr->getKillEnemyCount(4, -1);
        if (c.won) {
            ASSERT_TRUE(continueReview());
            EXPECT_EQ(scene()->getLevelSatr(), c.stars);
            EXPECT_EQ(GameMgr::getLevelStar(c.level), c.stars);
            EXPECT_EQ(GameMgr::getLevelKillNum(c.level), kills);
            EXPECT_EQ(SavedKeys::gameLevel.get(), c.level);
            // Level 3 gives 200 + 15 + 45 = 260, and level 10 gives 200 + 50 + 45 = 295.
            EXPECT_EQ(SavedKeys::experience.get(), MID_GRADE_EXPERIENCE + 5 * c.level + 45);
            EXPECT_TRUE(GameMgr::getPersionLife());
        } else {
            step();
            EXPECT_EQ(scene()->getPopDialogNum(), GameScene::PopDialog_Result);
            EXPECT_EQ(GameMgr::getLevelStar(c.level), 0);
            EXPECT_EQ(GameMgr::getLevelKillNum(c.level), 0);
            EXPECT_EQ(SavedKeys::gameLevel.get(), c.level - 1);
            // The 200 set by start() lives in PlayerAttr; a loss must not carry it into the store,
            // which still holds the 0 left by the reset.
            EXPECT_EQ(SavedKeys::experience.get(), 0);
            EXPECT_FALSE(GameMgr::getPersionLife());
        }
        // A loss leaves this flag false, and it would carry over into the next case.
        GameMgr::setPersionLife(true);
    }
}

// No frame runs between the check and the first expectations, so the life and the time of death
// must be stored within checkGameOver() itself. The dialog follows one step later.
TEST_F(LevelEnd, ALossTakesTheLifeAndStoresTheDeathTimeBeforeTheResultOpens) {
    GameMgr* mgr = start(3);
    PlayerAttr::getInstance()->setHp(0);
    mgr->checkGameOver();
    EXPECT_FALSE(GameMgr::getPersionLife());
    // Eight bytes: the seconds of now, readable on any machine and past 2038.
    const engine::Data stored = engine::UserDefault::getInstance()->getDataForKey("Reborn_LastDeadTime");
    EXPECT_EQ(stored.getSize(), 8u);
    EXPECT_EQ(Reborn::getDeadTime(), Reborn::getSystemTime());
    EXPECT_EQ(scene()->getPopDialogNum(), GameScene::PopDialog_None);
    step();
    EXPECT_EQ(scene()->getPopDialogNum(), GameScene::PopDialog_Result);
    // A second check after the end changes nothing.
    mgr->checkGameOver();
    step();
    // A second result dialog would make this 2.
    EXPECT_EQ(dialogCount(), 1);
}

TEST_F(LevelEnd, TheReviewOpensAfterTheDelayOfTheLevelsKind) {
    struct Case {
        int level;
        double delay;
    };
    // Each delay is bracketed by a tenth of a second: for 1.3 the button must be missing at 1.2 s
    // and present at 1.4 s.
    for (const Case& c : {Case{3, 1.3}, Case{20, 2.4}, Case{10, 4.7}}) {
        GameMgr* mgr = start(c.level);
        const GameLevelItem* row = GameMgr::getGameLevelItem();
        for (int kill = 0; kill < row->winValue; ++kill) mgr->addKillEnemyCount(row->winFactor);
        mgr->checkGameOver();
        stepSeconds(c.delay - 0.1);
        EXPECT_EQ(scene()->getContinueItem(), nullptr) << c.level;
        stepSeconds(0.2);
        EXPECT_NE(scene()->getContinueItem(), nullptr) << c.level;
    }
}

// Level 20 is worth 5 * 20 + 45 = 145, so 51950 would become 52095 and has to be cut to 51975,
// both in the store and in memory.
TEST_F(LevelEnd, ExperienceStopsAtItsCap) {
    GameMgr* mgr = start(20);
    PlayerAttr::getInstance()->setExperience(51950);
    mgr->addKillEnemyCount(GameMgr::getGameLevelItem()->winFactor);
    mgr->checkGameOver();
    EXPECT_EQ(SavedKeys::experience.get(), 51975);
    EXPECT_EQ(PlayerAttr::getInstance()->getExperience(), 51975);
}

TEST_F(LevelEnd, BossWinsCountForTheMissionsUpToLevel80) {
    // One level on each side of the limit. Both are won in the same way, so the different counters
    // at the end come from the level alone.
    for (int level : {40, 90}) {
        GameMgr* mgr = start(level);
        const GameLevelItem* row = GameMgr::getGameLevelItem();
        for (int kill = 0; kill < row->winValue; ++kill) mgr->addKillEnemyCount(row->winFactor);
        mgr->checkGameOver();
        EXPECT_TRUE(mgr->isStopIng()) << level;
    }
    EXPECT_EQ(SavedKeys::missionBossLevel[40].get(), 1);
    EXPECT_EQ(SavedKeys::missionBossLevel[90].get(), 0);
}

TEST_F(LevelEnd, ANewGradeShowsTheLevelUpTipsAndTheLooksGradesALightShowFirst) {
    struct Case {
        int experience;  // level 3 adds 60
        int lights;
        double tipsAfter;
    };
    // 1660 to 1720: grade 9 to 10, which changes the hero's looks. 2090 to 2150: 10 to 11.
    for (const Case& c : {Case{1660, 12, 1.3 + 1.5 + 1.7}, Case{2090, 0, 1.3}}) {
        GameMgr* mgr = start(3);
        PlayerAttr::getInstance()->setExperience(c.experience);
        // The kind -1 serves for level 3, whose target takes monsters of any kind.
        for (int kill = 0; kill < 30; ++kill) mgr->addKillEnemyCount(-1);
        mgr->checkGameOver();
        step(2);
        EXPECT_EQ(levelUpLights(), c.lights) << c.experience;
        // The tips are recognised as one dialog more than before, whatever else is open by then.
        const int before = dialogCount();
        // Two frames, about 0.07 s, have already passed. For the 4.5 s case the looks therefore
        // fall at about 4.47 s and 4.67 s, one on each side of the moment.
        stepSeconds(c.tipsAfter - 0.1);
        EXPECT_EQ(dialogCount(), before) << c.experience;
        stepSeconds(0.2);
        EXPECT_EQ(dialogCount(), before + 1) << c.experience;
        EXPECT_TRUE(showsPicture(topDialog(), "recharge_bg.png")) << c.experience;
        EXPECT_EQ(scene()->getContinueItem(), nullptr) << "the review waits for the tips";
        EXPECT_EQ(levelUpLights(), 0) << "the lights are gone";
    }
}

TEST_F(LevelEnd, TheLightShowEndsOnTheHeroInItsNewLooks) {
    struct Case {
        int experience;  // level 3 adds 60
        size_t wings;
        size_t changeShows;
    };
    // Grade 9 to 10 shows the change of equipment; 19 to 20 redresses without it; 10 to 11 has
    // no light show.
    for (const Case& c : {Case{1660, 2, 1}, Case{8000, 2, 0}, Case{2090, 0, 0}}) {
        GameMgr* mgr = start(3);
        PlayerAttr::getInstance()->setExperience(c.experience);
        for (int kill = 0; kill < 30; ++kill) mgr->addKillEnemyCount(-1);
        mgr->checkGameOver();
        Player* hero = Player::getPlayer();
        // Looks at 2.7 s and again at 2.9 s, so the new looks must arrive around 2.8 s, neither
        // earlier nor much later.
        stepSeconds(1.3 + 1.5 - 0.1);
        EXPECT_TRUE(frameAnimsOf(hero, "zjsjgh").empty()) << c.experience;
        stepSeconds(0.2);
        EXPECT_EQ(frameAnimsOf(hero, "zjsjgh").size(), c.wings) << c.experience;
        EXPECT_EQ(frameAnimsOf(hero, "zjhztx").size(), c.changeShows) << c.experience;
    }
}

TEST_F(LevelEnd, AProcessKilledRightAfterTheResultAppearsKeepsTheLevelsProgress) {
    // The dying process opens its own connection to the store.
    engine::UserDefault::destroyInstance();
    // The block runs in a child process. SIGKILL allows no destructors or exit handlers, so only
    // what was already written survives. If the result dialog is not showing, the child does not
    // raise the signal and the expectation fails.
    EXPECT_EXIT(
        {
            start(3);
            setHpShare(0.9f);
            winToResult();
            if (scene()->getPopDialogNum() == GameScene::PopDialog_Result) std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // Drops this process's instance too, so that the values below are read through a newly opened
    // store.
    engine::UserDefault::destroyInstance();
    EXPECT_EQ(GameMgr::getLevelStar(3), 3);
    EXPECT_EQ(GameMgr::getLevelKillNum(3), 30);
    EXPECT_EQ(SavedKeys::gameLevel.get(), 3);
    EXPECT_EQ(SavedKeys::experience.get(), MID_GRADE_EXPERIENCE + 60);
}

}  // namespace
