// The game's calls into the host activity: each reaches the host with its arguments, a method
// the host lacks is skipped with its log line and default, and the natives reach the game on
// the main thread as well-formed UTF-8.
#include <functional>
#include <string>
#include <vector>

#include "ServicesTest.h"
#include "engine/MainThreadQueue.h"
#include "host/HostBridge.h"
#include "host/HostNatives.h"

using host::HostBridge;
using host::HostCall;
using host::HostMethod;
using services_test::ServicesTest;

namespace {

// One row for each host method, used by two tests: one expects recorded and answeredByHost from a
// complete host, the other answeredWhenMissing and missingLogLine from a host that lacks the
// method. Answers are compared as text, so a method that returns nothing has "" for both.
struct MethodCase {
    HostMethod method;
    std::function<std::string()> call;  // makes the call; returns what it answered as text
    HostCall recorded;
    std::string answeredByHost;
    std::string answeredWhenMissing;
    std::string missingLogLine;  // "" when skipped silently
};

std::vector<MethodCase> methodCases() {
    auto none = [](const std::function<void()>& call) {
        return [call] {
            call();
            return std::string();
        };
    };
    return {
        {HostMethod::showAdStatic,
         none([] { HostBridge::showAdStatic(2); }),
         {"showAdStatic", {"2"}},
         "",
         "",
         "jni:showAdStatic is null"},
        {HostMethod::sendAnalyticsScreen,
         none([] { HostBridge::sendAnalyticsScreen("Home"); }),
         {"sendAnalyticsScreen", {"Home"}},
         "",
         "",
         "jni:sendAnalyticsScreen is null"},
        {HostMethod::sendAnalyticsEvent,
         none([] { HostBridge::sendAnalyticsEvent("Game", "Click", "Skill", -1); }),
         {"sendAnalyticsEvent", {"Game", "Click", "Skill", "-1"}},
         "",
         "",
         "jni:sendAnalyticsEvent is null"},
        {HostMethod::getVersionName,
         [] { return HostBridge::getVersionName(); },
         {"getVersionName", {}},
         "1.2.3",
         "",
         ""},
        {HostMethod::requestProduct,
         none([] { HostBridge::requestProduct(); }),
         {"requestProduct", {}},
         "",
         "",
         ""},
        {HostMethod::paymentProduct,
         none([] { HostBridge::paymentProduct("pinDora201"); }),
         {"paymentProduct", {"pinDora201"}},
         "",
         "",
         ""},
        {HostMethod::finishPurchase,
         none([] { HostBridge::finishPurchase("order-7"); }),
         {"finishPurchase", {"order-7"}},
         "",
         "",
         ""},
        {HostMethod::handOverPurchases,
         none([] { HostBridge::handOverPurchases(); }),
         {"handOverPurchases", {}},
         "",
         "",
         ""},
        {HostMethod::isGPGSupported,
         [] { return std::string(HostBridge::isGPGSupported() ? "true" : "false"); },
         {"isGPGSupported", {}},
         "true",
         "false",
         ""},
        {HostMethod::openLeaderboard,
         none([] { HostBridge::openLeaderboard(7); }),
         {"openLeaderboard", {"7"}},
         "",
         "",
         ""},
        {HostMethod::submitScoreToLeaderboard,
         none([] { HostBridge::submitScoreToLeaderboard(900); }),
         {"submitScoreToLeaderboard", {"900"}},
         "",
         "",
         ""},
        {HostMethod::openLeaderboardUI,
         none([] { HostBridge::openLeaderboardUI(); }),
         {"openLeaderboardUI", {}},
         "",
         "",
         ""},
        {HostMethod::openAchievement,
         none([] { HostBridge::openAchievement(3); }),
         {"openAchievement", {"3"}},
         "",
         "",
         ""},
        {HostMethod::updateAchievement,
         none([] { HostBridge::updateAchievement(100); }),
         {"updateAchievement", {"100"}},
         "",
         "",
         ""},
        {HostMethod::showAchievements,
         none([] { HostBridge::showAchievements(); }),
         {"showAchievements", {}},
         "",
         "",
         ""},
        {HostMethod::requestScoreFromLeaderboard,
         none([] { HostBridge::requestScoreFromLeaderboard(); }),
         {"requestScoreFromLeaderboard", {}},
         "",
         "",
         ""},
        {HostMethod::collectScore,
         [] { return std::to_string(HostBridge::collectScore()); },
         {"collectScore", {}},
         "42",
         "0",
         ""},
        {HostMethod::exitGame, none([] { HostBridge::exitGame(); }), {"exitGame", {}}, "", "", ""},
    };
}

}  // namespace

TEST_F(ServicesTest, EveryMethodReachesTheHostWithItsArguments) {
    // Must match the 42 in the collectScore row. It also differs from the 0 given when the method
    // is missing, so the two outcomes can't be confused.
    host->setCollectedScore(42);
    const std::vector<MethodCase> cases = methodCases();
    // A method added to the host without a row here changes the count and fails at this point.
    // Only the number is compared, so a row entered twice in place of another would not be noticed
    // here.
    ASSERT_EQ(cases.size(), static_cast<size_t>(host::kHostMethodCount));
    for (const MethodCase& c : cases) {
        SCOPED_TRACE(host::hostMethodName(c.method));
        // Empties the record before each call, so the size of 1 below means that this call reached
        // the host exactly once.
        host->clearCalls();
        EXPECT_EQ(c.call(), c.answeredByHost);
        ASSERT_EQ(host->calls().size(), 1u);
        EXPECT_EQ(host->calls()[0], c.recorded);
    }
}

TEST_F(ServicesTest, AMissingMethodIsSkippedWithItsDefaultAndLogLine) {
    for (const MethodCase& c : methodCases()) {
        SCOPED_TRACE(host::hostMethodName(c.method));
        // Building a RecordingHost is enough to make the bridge use it; no install call follows.
        // Each row gets a fresh one, so exactly one method is missing at a time.
        host::RecordingHost lacking;
        lacking.removeMethod(c.method);
        const size_t linesBefore = loggedLines().size();
        EXPECT_EQ(c.call(), c.answeredWhenMissing);
        EXPECT_TRUE(lacking.calls().empty());
        // Takes just the lines logged since linesBefore, so output from earlier rows doesn't
        // count. begin() and end() come from two separate calls, which form a valid range only if
        // loggedLines() returns a reference to the same vector both times.
        const std::vector<std::string> lines(loggedLines().begin() + linesBefore, loggedLines().end());
        if (c.missingLogLine.empty()) {
            // A silent method must add no line at all, so an extra log message in the bridge would
            // fail here.
            EXPECT_TRUE(lines.empty());
        } else {
            EXPECT_EQ(lines, std::vector<std::string>{c.missingLogLine});
        }
    }
}

TEST_F(ServicesTest, NoHostInstalledGivesEveryDefault) {
    // Installing null is allowed and leaves the bridge without a host. Each call then gives the
    // same default as if its method were missing, and the ad call still writes its log line.
    HostBridge::install(nullptr);
    EXPECT_EQ(HostBridge::getVersionName(), "");
    EXPECT_FALSE(HostBridge::isGPGSupported());
    EXPECT_EQ(HostBridge::collectScore(), 0);
    HostBridge::showAdStatic(0);
    EXPECT_TRUE(logContains("jni:showAdStatic is null"));
}

TEST_F(ServicesTest, TheAdLookupIsLoggedBeforeTheHostSeesTheKind) {
    // Writes into the same list as the log sink below, so the order of the two events can be read
    // from one sequence. The order pointer starts as null and has to be set before the first
    // showAdStatic call, which uses it unchecked.
    struct LoggingHost : host::RecordingHost {
        std::vector<std::string>* order = nullptr;
        void showAdStatic(int kind) override { order->push_back("host saw " + std::to_string(kind)); }
    };
    std::vector<std::string> order;
    engine::LogSink previous = engine::setLogSink([&](const std::string& line) { order.push_back(line); });
    LoggingHost logging;
    logging.order = &order;
    HostBridge::showAdStatic(0);
    // The sink refers to the local list, so the previous one has to be back before this function
    // ends; otherwise the next logged line would write to a list that no longer exists.
    engine::setLogSink(previous);
    EXPECT_EQ(order, (std::vector<std::string>{"jni:showAdStatic is success", "host saw 0"}));
}

TEST_F(ServicesTest, NativesWaitForTheMainThreadAndNeedAHandler) {
    std::vector<int> ends;
    host::PurchaseBridge::setAdEndFunc([&](int kind) { ends.push_back(kind); });
    // Raised from another thread to show that the handler doesn't run there: the event waits in
    // the queue until step() runs it on the main thread.
    host->answerAdEnd(0, /*fromOtherThread=*/true);
    EXPECT_TRUE(ends.empty()) << "a native runs game code only from the main-thread queue";
    step();
    EXPECT_EQ(ends, std::vector<int>{0});

    // Raised, then the handler goes before the queue runs: nothing is called.
    host->answerAdEnd(2);
    // The handler is looked up when the queue runs, not when the event is raised, so the 2 is
    // dropped and the list stays at {0}. Clearing it also removes a lambda that refers to the
    // local list.
    host::PurchaseBridge::setAdEndFunc(nullptr);
    step();
    EXPECT_EQ(ends, std::vector<int>{0});

    // No handler ever stored for these.
    host->answerRequestResult(0);
    host->answerPaymentResult(-1);
    host->answerScoreReady();
    step();
    // The three events were taken off the queue and discarded. None is held back for a handler
    // that might be stored later.
    EXPECT_EQ(engine::MainThreadQueue::getInstance()->pendingCount(), 0u);
}

TEST_F(ServicesTest, HostTextsBecomeWellFormedUtf8) {
    struct Case {
        const char* what;
        std::string host;
        std::string game;
    };
    // The replacement character U+FFFD as its three UTF-8 bytes.
    const std::string replacement = "\xEF\xBF\xBD";
    // A surrogate pair, six bytes from the host, becomes one four-byte character, while a
    // surrogate on its own gives one replacement for its three bytes. A cut-off character gives
    // one for each byte left, so two bytes give two. A zero byte is replaced in both its forms, so
    // no game text contains one. The literal with the two-byte zero is split because the b after
    // \x80 would otherwise be read as another hex digit.
    const Case cases[] = {
        {"ASCII", "500 coins", "500 coins"},
        {"Chinese", "\xE9\x87\x91\xE5\xB8\x81", "\xE9\x87\x91\xE5\xB8\x81"},
        {"emoji as a surrogate pair", "\xED\xA0\xBD\xED\xB8\x80", "\xF0\x9F\x98\x80"},
        {"emoji already in four bytes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"the two-byte zero",
         std::string("a\xC0\x80"
                     "b"),
         "a" + replacement + "b"},
        {"a raw zero byte", std::string("a\0b", 3), "a" + replacement + "b"},
        {"a lone high surrogate", "\xED\xA0\xBDx", replacement + "x"},
        {"a lone low surrogate", "\xED\xB8\x80", replacement},
        {"a cut-off character", "ab\xE9\x87", "ab" + replacement + replacement},
        {"a stray continuation byte", "\x80z", replacement + "z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(host::toUtf8(c.host), c.game);
    }
}
