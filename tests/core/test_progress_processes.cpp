// Saved progress under kills and a second process: children forked from the test play the part
// of the game (a connection to the store never crosses a fork); the parent checks what the store
// holds after they were killed or exited.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "test_progress_fixture.h"

using namespace progress_test;

namespace {

class ProgressProcesses : public ProgressWorld {
protected:
    // The old game a new game replaces: level 50 cleared, 999 gold, three stars everywhere.
    void storeOldGame() {
        store().setIntegerForKey("gameLevel", 50);
        store().setIntegerForKey("gold", 999);
        store().setIntegerForKey("experience", 777);
        for (int level = 1; level <= 100; ++level)
            store().setIntegerForKey("levelStar" + std::to_string(level), 3);
        engine::UserDefault::destroyInstance();
    }

    // "old", "new", or what is mixed.
    std::string whichGame() {
        const int level = store().getIntegerForKey("gameLevel", -1);
        const int gold = store().getIntegerForKey("gold", -1);
        const int experience = store().getIntegerForKey("experience", -1);
        int oldStars = 0, newStars = 0;
        for (int level = 1; level <= 100; ++level) {
            const int stars = store().getIntegerForKey("levelStar" + std::to_string(level), -1);
            oldStars += stars == 3;
            newStars += stars == 0;
        }
        if (level == 50 && gold == 999 && experience == 777 && oldStars == 100) return "old";
        if (level == 0 && gold == 0 && experience == 0 && newStars == 100) return "new";
        return "mixed: level " + std::to_string(level) + ", gold " + std::to_string(gold) + ", " +
               std::to_string(oldStars) + " levels of old stars";
    }
};

// Runs `body` in a child that reports on `reportFd` just before it starts; the child's pid.
pid_t startChild(int reportFd, const std::function<void()>& body) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    const char started = 's';
    if (::write(reportFd, &started, 1) != 1) ::_exit(2);
    body();
    ::_exit(0);
}

TEST_F(ProgressProcesses, ANewGameKilledPartWayLeavesTheOldGameWhole) {
    constexpr int KILLS = 24;
    int seenOld = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        SCOPED_TRACE(kill);
        storeOldGame();
        int reportFds[2];
        ASSERT_EQ(::pipe(reportFds), 0);
        const pid_t child = startChild(reportFds[1], [] { GameMgr::resetGameData(); });
        ASSERT_GT(child, 0);
        char started;
        ASSERT_EQ(::read(reportFds[0], &started, 1), 1);
        // Spread over the reset and a little past it.
        ::usleep(static_cast<useconds_t>(kill * 500));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(reportFds[0]);
        ::close(reportFds[1]);

        const std::string game = whichGame();
        EXPECT_TRUE(game == "old" || game == "new") << game;
        seenOld += game == "old";
    }
    EXPECT_GT(seenOld, 0) << "no kill landed before the reset ended";
}

TEST_F(ProgressProcesses, TwoProcessesCountingKillsLoseNoCounts) {
    constexpr int EACH = 300;
    engine::UserDefault::destroyInstance();
    int reportFds[2];
    ASSERT_EQ(::pipe(reportFds), 0);
    auto count = [] {
        for (int i = 0; i < EACH; ++i) GameMgr::saveAllEnemyKillNum();
    };
    const pid_t first = startChild(reportFds[1], count);
    const pid_t second = startChild(reportFds[1], count);
    int status = 0;
    for (pid_t child : {first, second}) {
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ::close(reportFds[0]);
    ::close(reportFds[1]);
    EXPECT_EQ(GameMgr::getAllEnemyKillNum(), 2 * EACH);
}

}  // namespace
