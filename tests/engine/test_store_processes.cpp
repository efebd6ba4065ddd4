// The key-value store shared between processes and killed mid-transaction: children forked from
// the test open the store themselves (a connection never crosses a fork), the parent checks what
// the file holds after they exited or were killed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

using engine::FileUtils;
using engine::UserDefault;
using test_support::LogCapture;
using test_support::TempFolder;

namespace {

// A child that waits for the byte the parent writes to `start`, then runs `body`; its exit code
// is what `body` returns.
pid_t startChild(int start, const std::function<int()>& body) {
    pid_t child = ::fork();
    if (child != 0) return child;
    char go;
    if (::read(start, &go, 1) != 1) ::_exit(90);
    ::_exit(body());
}

// Starts the children together, so that they race each other, and gives their exit codes.
std::vector<int> raceChildren(const std::vector<std::function<int()>>& bodies) {
    int startFds[2];
    if (::pipe(startFds) != 0) return {};
    std::vector<pid_t> children;
    children.reserve(bodies.size());
    for (const auto& body : bodies) children.push_back(startChild(startFds[0], body));
    const std::string go(bodies.size(), 'g');
    if (::write(startFds[1], go.data(), go.size()) != static_cast<ssize_t>(go.size())) return {};
    ::close(startFds[0]);
    ::close(startFds[1]);
    std::vector<int> codes;
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status));
    }
    return codes;
}

class UserDefaultProcessTest : public ::testing::Test {
protected:
    void SetUp() override { useFolder(folder); }
    void TearDown() override { UserDefault::destroyInstance(); }

    static void useFolder(const TempFolder& where) {
        UserDefault::destroyInstance();
        FileUtils::getInstance()->setWritablePath(where.path());
    }

    TempFolder folder;
};

// Writes `count` values under keys named after `who`; 0 when every setter said it committed.
int writeOwnKeys(const std::string& who, int count) {
    UserDefault* store = UserDefault::getInstance();
    for (int i = 0; i < count; ++i)
        if (!store->setIntegerForKey(who + std::to_string(i), i)) return 1;
    return 0;
}

TEST_F(UserDefaultProcessTest, TwoProcessesOpeningOneFreshStoreBothKeepEveryWrite) {
    constexpr int ROUNDS = 20;
    constexpr int WRITES = 100;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(round);
        TempFolder fresh;
        useFolder(fresh);
        const std::vector<int> codes = raceChildren(
            {[] { return writeOwnKeys("first", WRITES); }, [] { return writeOwnKeys("second", WRITES); }});
        ASSERT_EQ(codes, (std::vector<int>{0, 0}));

        LogCapture log;
        UserDefault* store = UserDefault::getInstance();
        int missing = 0;
        for (const char* who : {"first", "second"})
            for (int i = 0; i < WRITES; ++i)
                if (store->getIntegerForKey(who + std::to_string(i), -1) != i) ++missing;
        ASSERT_EQ(missing, 0) << "of " << 2 * WRITES << " values the children reported committed";
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }
}

// Reads the counter and writes it back one higher, `count` times, each in a transaction.
int incrementInTransactions(int count) {
    UserDefault* store = UserDefault::getInstance();
    for (int i = 0; i < count; ++i) {
        UserDefault::Transaction transaction(store);
        store->setIntegerForKey("counter", store->getIntegerForKey("counter") + 1);
        if (!transaction.commit()) return 1;
    }
    return 0;
}

TEST_F(UserDefaultProcessTest, TwoProcessesCountingInTransactionsLoseNoCounts) {
    constexpr int EACH = 300;
    UserDefault::getInstance()->setIntegerForKey("counter", 0);
    UserDefault::destroyInstance();
    const std::vector<int> codes = raceChildren(
        {[] { return incrementInTransactions(EACH); }, [] { return incrementInTransactions(EACH); }});
    ASSERT_EQ(codes, (std::vector<int>{0, 0}));
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("counter"), 2 * EACH);
}

constexpr int KEYS_PER_ROUND = 600;

// Round r sets every key to r in one transaction and reports r once it is committed.
[[noreturn]] void writeRoundsAndReport(int reportFd) {
    UserDefault* store = UserDefault::getInstance();
    for (int round = 1;; ++round) {
        UserDefault::Transaction transaction(store);
        for (int i = 0; i < KEYS_PER_ROUND; ++i)
            store->setIntegerForKey("levelStar" + std::to_string(i), round);
        if (!transaction.commit() || ::write(reportFd, &round, sizeof round) != sizeof round) ::_exit(2);
    }
}

TEST_F(UserDefaultProcessTest, AKillDuringATransactionLeavesAllOfItOrNone) {
    constexpr int KILLS = 12;
    for (int kill = 0; kill < KILLS; ++kill) {
        SCOPED_TRACE(kill);
        UserDefault::destroyInstance();
        int reportFds[2];
        ASSERT_EQ(::pipe(reportFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(reportFds[0]);
            writeRoundsAndReport(reportFds[1]);
        }
        ::close(reportFds[1]);
        // Wait for a round or two, then kill at a point in the next one that varies per kill.
        int lastReported = 0;
        int report;
        while (lastReported < 1 + kill % 2 && ::read(reportFds[0], &report, sizeof report) == sizeof report)
            lastReported = report;
        ::usleep(static_cast<useconds_t>(300 * kill));
        ::kill(child, SIGKILL);
        while (::read(reportFds[0], &report, sizeof report) == sizeof report) lastReported = report;
        ::close(reportFds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        UserDefault* store = UserDefault::getInstance();
        const int first = store->getIntegerForKey("levelStar0", -1);
        EXPECT_TRUE(first == lastReported || first == lastReported + 1) << first << " after " << lastReported;
        int differing = 0;
        for (int i = 1; i < KEYS_PER_ROUND; ++i)
            if (store->getIntegerForKey("levelStar" + std::to_string(i), -1) != first) ++differing;
        EXPECT_EQ(differing, 0) << "keys not from round " << first;
    }
}

std::string salvageValueFor(int i) {
    return std::string(100, static_cast<char>('a' + i % 26));
}

// A store of 400 values with 3 KB in its middle overwritten, as a bad sector would.
void writeDamagedStore(const std::string& path) {
    UserDefault* store = UserDefault::getInstance();
    for (int i = 0; i < 400; ++i) store->setStringForKey("key" + std::to_string(i), salvageValueFor(i));
    UserDefault::destroyInstance();  // the last close folds the log into the file
    std::string bytes = FileUtils::getInstance()->getStringFromFile(path);
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2),
              bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2 + 3000), '\x5a');
    FileUtils::getInstance()->writeStringToFile(bytes, path);
}

TEST_F(UserDefaultProcessTest, ASalvageKilledPartWayIsFinishedAtTheNextOpen) {
    constexpr int KILLS = 16;
    for (int kill = 0; kill < KILLS; ++kill) {
        SCOPED_TRACE(kill);
        TempFolder fresh;
        useFolder(fresh);
        writeDamagedStore(fresh.path() + UserDefault::FILE_NAME);
        int reportFds[2];
        ASSERT_EQ(::pipe(reportFds), 0);
        const pid_t child = startChild(reportFds[0], [] {
            UserDefault::getInstance();
            return 0;
        });
        ASSERT_EQ(::write(reportFds[1], "g", 1), 1);
        ::usleep(static_cast<useconds_t>(kill * 250));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(reportFds[0]);
        ::close(reportFds[1]);

        UserDefault* store = UserDefault::getInstance();
        int kept = 0, wrong = 0;
        for (int i = 0; i < 400; ++i) {
            const std::string value = store->getStringForKey("key" + std::to_string(i), "<missing>");
            kept += value == salvageValueFor(i);
            wrong += value != salvageValueFor(i) && value != "<missing>";
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_GE(kept, 300);
    }
}

// Someone other than the owner of the store, who may only read it. Root may write anything, so
// a test running as root reads as the unprivileged "nobody".
bool becomeReader() {
    return ::geteuid() != 0 || ::setuid(65534) == 0;
}

TEST_F(UserDefaultProcessTest, AStoreThatCannotBeWrittenIsReadAndRefusesSets) {
    const std::string path = folder.path() + UserDefault::FILE_NAME;
    UserDefault::getInstance()->setIntegerForKey("gold", 99);
    UserDefault::destroyInstance();
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);

    const std::vector<int> codes = raceChildren({[&] {
        if (!becomeReader()) return 10;
        LogCapture log;
        UserDefault* store = UserDefault::getInstance();
        if (store->getFilePath() != path) return 11;
        if (store->getIntegerForKey("gold") != 99) return 12;
        if (store->setIntegerForKey("gold", 5) || !log.contains("cannot save \"gold\"")) return 13;
        UserDefault::Transaction transaction(store);
        store->setIntegerForKey("gold", 6);
        if (transaction.commit()) return 14;
        return store->getIntegerForKey("gold") == 99 ? 0 : 15;
    }});
    ::chmod(folder.path().c_str(), 0755);
    // 11: opened in memory, as if new; 12: the saved value was not read; 13, 14: a set looked saved.
    EXPECT_EQ(codes, (std::vector<int>{0}));
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("gold"), 99);
}

}  // namespace
