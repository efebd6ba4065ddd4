// The key-value store survives the game being killed mid-write: a child process writes
// thousands of values and reports each one after its setter returned; the parent kills it
// at an arbitrary point and checks that every reported value is intact and none is torn.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

using engine::Data;
using engine::FileUtils;
using engine::UserDefault;
using test_support::LogCapture;
using test_support::TempFolder;

namespace {

constexpr int VALUE_COUNT = 20000;
constexpr int KILL_AFTER = 2000;  // far from the end, so the kill lands mid-way even on a busy machine

std::string keyFor(int i) {
    return "key" + std::to_string(i);
}

// Long enough to span several database pages, so a torn write would show as a wrong tail.
std::string textFor(int i) {
    return std::string(static_cast<size_t>(500 + i % 3000), static_cast<char>('a' + i % 26)) +
           std::to_string(i);
}

Data dataFor(int i) {
    std::string bytes = textFor(i);
    bytes[0] = '\0';
    return Data(bytes.data(), bytes.size());
}

// Value i goes in with the type i % 3; "progress" is overwritten with i each time, so it
// also shows that an overwritten value is never left between two writes.
[[noreturn]] void writeValuesAndReport(int reportFd) {
    UserDefault* store = UserDefault::getInstance();
    for (int i = 0; i < VALUE_COUNT; ++i) {
        bool committed = false;
        switch (i % 3) {
            case 0:
                committed = store->setIntegerForKey(keyFor(i), i * 7);
                break;
            case 1:
                committed = store->setStringForKey(keyFor(i), textFor(i));
                break;
            default:
                committed = store->setDataForKey(keyFor(i), dataFor(i));
                break;
        }
        committed = committed && store->setIntegerForKey("progress", i);
        if (!committed || ::write(reportFd, &i, sizeof i) != sizeof i) ::_exit(2);
    }
    ::_exit(0);
}

bool valueIsIntact(UserDefault* store, int i) {
    switch (i % 3) {
        case 0:
            return store->getIntegerForKey(keyFor(i), -1) == i * 7;
        case 1:
            return store->getStringForKey(keyFor(i)) == textFor(i);
        default:
            return store->getDataForKey(keyFor(i)) == dataFor(i);
    }
}

bool valueIsMissing(UserDefault* store, int i) {
    return store->getStringForKey(keyFor(i), "<missing>") == "<missing>";
}

TEST(UserDefaultCrash, EveryValueReportedCommittedSurvivesAKill) {
    TempFolder folder;
    UserDefault::destroyInstance();
    FileUtils::getInstance()->setWritablePath(folder.path());

    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        writeValuesAndReport(pipeFds[1]);
    }
    ::close(pipeFds[1]);

    // Kill the writer part-way, at a point that depends on how fast it runs.
    int lastReported = -1;
    int report;
    while (lastReported < KILL_AFTER && ::read(pipeFds[0], &report, sizeof report) == sizeof report)
        lastReported = report;
    ::kill(child, SIGKILL);
    while (::read(pipeFds[0], &report, sizeof report) == sizeof report) lastReported = report;
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own before it was killed";
    ASSERT_GE(lastReported, KILL_AFTER);

    LogCapture log;
    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(store->getFilePath(), folder.path() + UserDefault::FILE_NAME);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();

    int brokenValues = 0;
    for (int i = 0; i <= lastReported; ++i)
        if (!valueIsIntact(store, i)) ++brokenValues;
    EXPECT_EQ(brokenValues, 0) << "of " << lastReported + 1 << " committed values";

    // The value being written when the kill came is either whole or absent; nothing after it exists.
    int next = lastReported + 1;
    EXPECT_TRUE(valueIsIntact(store, next) || valueIsMissing(store, next));
    EXPECT_TRUE(valueIsMissing(store, next + 1));
    int progress = store->getIntegerForKey("progress", -1);
    EXPECT_TRUE(progress == lastReported || progress == next) << progress;

    UserDefault::destroyInstance();
}

}  // namespace
