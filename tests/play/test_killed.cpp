// The player's game killed with SIGKILL at random moments and started again, over and over: the
// progress it finds is always that of the last level it completed or of the one it was completing
// (whose win is saved in one transaction before the result shows), never a mix of two levels,
// never less than it had. The experience, saved at the level's end before the result, is never
// less than the levels completed earned.
//
// The game runs in a child process: this test program itself, run with the filter of the child's
// test and the shared folder in PLAY_KILLED_FOLDER. The child plays level after level from the
// title and prints a line as each result shows; the parent kills it, reads the store the child
// left, and starts it again.
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "ChildProcess.h"
#include "PlayTest.h"
#include "core/GameMgr.h"
#include "core/SavedKeys.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "menus/LevelSelect.h"

namespace {

constexpr const char* FOLDER_VARIABLE = "PLAY_KILLED_FOLDER";
constexpr const char* COMPLETED = "completed level ";
constexpr int KILLS = 50;

// The experience of winning levels 1 to `level`, each once.
int experienceUpTo(int level) {
    int experience = 0;
    for (int won = 1; won <= level; ++won) experience += 5 * won + 45;
    return experience;
}

bool isReport(const std::string& line) {
    return line.rfind(COMPLETED, 0) == 0;
}

int levelOf(const std::string& report) {
    return std::stoi(report.substr(std::string(COMPLETED).size()));
}

class Killed : public PlayTest {
protected:
    // Plays from the title until killed: the next level each time, back to the title after its
    // result, and a wait at the title when a loss took the life.
    void playUntilKilled() {
        launchToTitle();
        printf("playing\n");
        fflush(stdout);
        for (;;) {
            const int level = std::max(SavedKeys::gameLevel.get() + 1, 1);
            ASSERT_TRUE(player->playFromTitle(SavedKeys::gameLevel.get() < 0 ? 0 : level));
            const ScriptedPlayer::Outcome outcome = player->playLevel();
            ASSERT_NE(outcome, ScriptedPlayer::Outcome::Stuck) << ScriptedPlayer::describeScreen();
            if (outcome == ScriptedPlayer::Outcome::Won) {
                printf("%s%d\n", COMPLETED, level);
                fflush(stdout);
            }
            ASSERT_TRUE(player->toLevelSelect());
            player->pressBack();
            ASSERT_TRUE(player->stepUntil([] { return ScriptedPlayer::title() != nullptr; }, 3));
            player->stepSeconds(3);
            if (!GameMgr::getPersionLife()) player->stepSeconds(301);
        }
    }

    // What the store holds, read afresh from the file the child left.
    struct Stored {
        int level;
        int experience;
        bool starsUpToLevel;  // every level up to it has its stars, and the next none
    };
    static Stored readStore() {
        engine::UserDefault::destroyInstance();
        Stored stored{SavedKeys::gameLevel.get(), SavedKeys::experience.get(), true};
        for (int level = 1; level <= stored.level; ++level)
            stored.starsUpToLevel &= SavedKeys::levelStar[level].get() >= 1;
        stored.starsUpToLevel &= SavedKeys::levelStar[std::max(stored.level, 0) + 1].get() == 0;
        engine::UserDefault::destroyInstance();
        return stored;
    }
};

TEST_F(Killed, ChildPlays) {
    const char* folder = getenv(FOLDER_VARIABLE);
    if (!folder) GTEST_SKIP() << "the game the kill test runs in a child";
    engine::FileUtils::getInstance()->setWritablePath(folder);
    engine::FileUtils::getInstance()->setSearchPaths(
        {folder, std::string(LANTERN_ASSETS_DIR) + "/", LANTERN_BUILT_ASSETS_DIR});
    engine::UserDefault::destroyInstance();
    playUntilKilled();
}

TEST_F(Killed, TheProgressFoundAfterAKillIsTheLastCompletedLevelsOrTheNext) {
    setenv(FOLDER_VARIABLE, writablePath().c_str(), 1);
    // This test program, started again as the child.
    char self[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    auto startGame = [&self](test_support::ChildProcess& game) {
        return game.start({self, "--gtest_filter=Killed.ChildPlays"}) &&
               game.waitForLine([](const std::string& line) { return line == "playing"; },
                                std::chrono::seconds(60)) == "playing";
    };

    // How long a level takes on this machine and build: the kills fall anywhere in two of them.
    std::chrono::milliseconds levelTime;
    {
        test_support::ChildProcess game;
        ASSERT_TRUE(startGame(game));
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(
            game.waitForLine([](const std::string& line) { return line == std::string(COMPLETED) + "1"; },
                             std::chrono::seconds(60)),
            std::string(COMPLETED) + "1");
        levelTime =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    }
    std::mt19937 chance(static_cast<unsigned>(randomSeed()));
    std::uniform_int_distribution<long> delayMs(0, 2 * levelTime.count());

    int before = readStore().level;  // the level stored at the last check
    ASSERT_GE(before, 1);
    int reported = before;  // the last level the child reported completed
    int experienceBefore = 0;
    for (int round = 1; round <= KILLS; ++round) {
        SCOPED_TRACE(round);
        test_support::ChildProcess game;
        ASSERT_TRUE(startGame(game));
        const auto killAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs(chance));
        for (auto now = std::chrono::steady_clock::now(); now < killAt;
             now = std::chrono::steady_clock::now()) {
            const std::string report = game.waitForLine(
                isReport, std::chrono::duration_cast<std::chrono::milliseconds>(killAt - now));
            if (!report.empty()) reported = levelOf(report);
        }
        ASSERT_EQ(kill(game.pid(), SIGKILL), 0);
        // What the child wrote before it died and was not read yet; its pipe ends there.
        for (std::string report = game.waitForLine(isReport, std::chrono::seconds(1)); !report.empty();
             report = game.waitForLine(isReport, std::chrono::seconds(1)))
            reported = levelOf(report);
        game.stop();

        const Stored stored = readStore();
        const int last = std::max(reported, before);
        EXPECT_GE(stored.level, before) << "never less than before";
        EXPECT_TRUE(stored.level == last || stored.level == last + 1)
            << "stored " << stored.level << ", last completed " << last;
        EXPECT_TRUE(stored.starsUpToLevel) << "the stars and the level are saved together";
        // The experience is saved at the level's end, the level at its result: a kill between
        // them keeps the one without the other, and the level won again earns it again.
        EXPECT_GE(stored.experience, experienceUpTo(stored.level)) << "at level " << stored.level;
        EXPECT_GE(stored.experience, experienceBefore) << "never less than before";
        experienceBefore = stored.experience;
        before = stored.level;
        reported = stored.level;
    }
    EXPECT_GT(before, 3) << "the player got on between the kills";
}

}  // namespace
