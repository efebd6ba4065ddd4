#include "KillLoop.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "engine/UserDefault.h"

namespace test_support {
namespace {

using Clock = std::chrono::steady_clock;

// Starts the operation in a child that reports on a pipe just before it begins; the parent
// returns once the report came, with the child's pid (or -1).
pid_t startOperation(const std::function<void()>& operation) {
    int report[2];
    if (::pipe(report) != 0) return -1;
    engine::UserDefault::destroyInstance();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        const char started = 's';
        if (::write(report[1], &started, 1) != 1) ::_exit(2);
        operation();
        ::_exit(0);
    }
    ::close(report[1]);
    char started = 0;
    const bool reported = child > 0 && ::read(report[0], &started, 1) == 1;
    ::close(report[0]);
    return reported ? child : -1;
}

}  // namespace

KillLoop::Outcome KillLoop::run() const {
    Outcome outcome;
    // One run to its end: how long the operation takes here, and that it ends in "after".
    prepare();
    const pid_t timed = startOperation(operation);
    const auto start = Clock::now();  // from the child's report that it begins
    if (timed < 0) {
        outcome.mixed = "the operation could not be started";
        return outcome;
    }
    int status = 0;
    ::waitpid(timed, &status, 0);
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
    engine::UserDefault::destroyInstance();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || classify() != "after") {
        outcome.mixed = "a run left to its end does not end in the state after: " + classify();
        return outcome;
    }

    std::mt19937 chance(seed);
    std::uniform_int_distribution<long> delayUs(0, took + took / 4);
    for (int round = 1; round <= kills; ++round) {
        prepare();
        const pid_t child = startOperation(operation);
        if (child < 0) {
            outcome.mixed = "round " + std::to_string(round) + ": the operation could not be started";
            return outcome;
        }
        ::usleep(static_cast<useconds_t>(delayUs(chance)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        engine::UserDefault::destroyInstance();
        const std::string state = classify();
        if (state == "before")
            ++outcome.before;
        else if (state == "after")
            ++outcome.after;
        else if (outcome.mixed.empty())
            outcome.mixed = "round " + std::to_string(round) + ": " + state;
    }
    return outcome;
}

}  // namespace test_support
