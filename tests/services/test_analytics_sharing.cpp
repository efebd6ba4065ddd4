// Analytics reports, the games service and the version, through the recording host.
#include <string>
#include <vector>

#include "ServicesTest.h"
#include "services/Analytics.h"
#include "services/GameSharing.h"
#include "services/Platform.h"

using host::HostCall;
using services_test::ServicesTest;

// Checks what the service classes pass on to the host: analytics reports, the version request and
// the games service calls. Outgoing calls are compared as an ordered list of names and string
// arguments, so numbers appear as text. Scores come back the other way: the host announces that
// one is ready, and it is taken over when the next frame runs. GameSharing keeps its pending flag
// and the last score in static members, which outlive a single test.
TEST_F(ServicesTest, TheGamesReportsReachTheHostAsGiven) {
    Analytics* analytics = Analytics::getInstance();
    analytics->sendScreen("Home");
    analytics->sendScreen(Analytics::formatLabel("Level %d", 81).c_str());
    // The -1 is passed through as it stands and arrives as text; it is not dropped as a missing
    // value.
    analytics->sendEvent("Store", "Purchase", Analytics::formatLabel("Buy Gold, %d coins", 5000).c_str(), -1);
    analytics->sendEvent("Store", "Buy",
                         Analytics::formatLabel("Item success, name %s", "Magic Wand").c_str(), -1);
    analytics->sendEvent("Game", "Click", "Next Stage", 13);
    EXPECT_EQ(host->calls(),
              (std::vector<HostCall>{
                  {"sendAnalyticsScreen", {"Home"}},
                  {"sendAnalyticsScreen", {"Level 81"}},
                  {"sendAnalyticsEvent", {"Store", "Purchase", "Buy Gold, 5000 coins", "-1"}},
                  {"sendAnalyticsEvent", {"Store", "Buy", "Item success, name Magic Wand", "-1"}},
                  {"sendAnalyticsEvent", {"Game", "Click", "Next Stage", "13"}},
              }));
}

TEST_F(ServicesTest, ALongLabelIsCutWithoutSplittingACharacter) {
    // "Item success, name " is 19 bytes; each of these characters is 3.
    std::string name;
    for (int i = 0; i < 40; ++i) name += "\xE9\x87\x91";
    // The full text would be 19 + 40 * 3 = 139 bytes. Of the 99 allowed, 80 are left after the
    // prefix; 26 characters take 78 and a 27th would need 81, so the label ends at 97 bytes.
    const std::string label = Analytics::formatLabel("Item success, name %s", name.c_str());
    EXPECT_LE(label.size(), 99u);
    EXPECT_EQ(label.size(), 19u + 3 * 26) << "26 whole characters fit in 99 bytes after the prefix";
    EXPECT_EQ(label.substr(label.size() - 3), "\xE9\x87\x91");
    EXPECT_EQ(Analytics::formatLabel("%s", std::string(150, 'a').c_str()), std::string(99, 'a'));
}

TEST_F(ServicesTest, TheVersionComesFromTheHost) {
    host->setVersionName("2.0.1");
    EXPECT_EQ(Platform::getGameVersion(), "2.0.1");
    host->removeMethod(host::HostMethod::getVersionName);
    EXPECT_EQ(Platform::getGameVersion(), "");
}

TEST_F(ServicesTest, GamesServiceCallsWithAndWithoutTheService) {
    struct Case {
        const char* what;
        std::function<void()> call;
        std::vector<HostCall> whenAvailable;
        bool errorWhenMissing;
    };
    // Order counts in these lists: a leaderboard or achievement is opened by its number first, and
    // the call that follows does not repeat that number. Submitting a score is the one case that
    // stays quiet without the service.
    const std::vector<Case> cases = {
        {"leaderboards",
         [] { GameSharing::ShowLeaderboards(0); },
         {{"openLeaderboard", {"0"}}, {"openLeaderboardUI", {}}},
         true},
        {"submit",
         [] { GameSharing::SubmitScore(1200, 4); },
         {{"openLeaderboard", {"4"}}, {"submitScoreToLeaderboard", {"1200"}}},
         false},
        {"achievement",
         [] { GameSharing::UnlockAchivement(9); },
         {{"openAchievement", {"9"}}, {"updateAchievement", {"100"}}},
         true},
        {"achievements", [] { GameSharing::ShowAchievementsUI(); }, {{"showAchievements", {}}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int errors = 0;
        // The handler refers to this pass's local count, so it must be replaced before the pass
        // ends; the null handler set below does that.
        GameSharing::SetErrorHandler([&] { ++errors; });

        host->setGPGSupported(true);
        host->clearCalls();
        c.call();
        std::vector<HostCall> expected{{"isGPGSupported", {}}};
        expected.insert(expected.end(), c.whenAvailable.begin(), c.whenAvailable.end());
        EXPECT_EQ(host->calls(), expected);
        EXPECT_EQ(errors, 0);

        host->setGPGSupported(false);
        host->clearCalls();
        c.call();
        EXPECT_EQ(host->calls(), (std::vector<HostCall>{{"isGPGSupported", {}}}));
        EXPECT_EQ(errors, c.errorWhenMissing ? 1 : 0);

        // Without an error handler nothing at all happens.
        GameSharing::SetErrorHandler(nullptr);
        c.call();
    }
}

TEST_F(ServicesTest, TheStandardErrorHandlerShowsItsMessage) {
    host->setGPGSupported(false);
    GameSharing::ActivateStdErrorHandler();
    GameSharing::ShowLeaderboards(0);
    ASSERT_EQ(engine::headless::recordedMessageBoxes().size(), 1u);
    EXPECT_EQ(engine::headless::recordedMessageBoxes()[0].message,
              "A problem with Google Play Games was encountered.");
    EXPECT_EQ(engine::headless::recordedMessageBoxes()[0].caption, "Error");
}

TEST_F(ServicesTest, ARequestedScoreArrivesOnTheMainThread) {
    GameSharing::initGameSharing();
    host->setCollectedScore(3400);
    int called = 0;
    GameSharing::RequestCurrentScoreFromLeaderboard(0, [&] { ++called; });
    EXPECT_TRUE(GameSharing::requestIsBeingProcessed);
    EXPECT_EQ(host->callsOf("requestScoreFromLeaderboard").size(), 1u);
    host->answerScoreReady(/*fromOtherThread=*/true);
    // The answer was given from another thread, so the callback has to wait for the frame that
    // step runs.
    EXPECT_EQ(called, 0);
    step();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(GameSharing::localPlayerScore, 3400);
    EXPECT_FALSE(GameSharing::requestIsBeingProcessed);
}

TEST_F(ServicesTest, AScoreWithoutAPendingCallbackIsStillKept) {
    GameSharing::initGameSharing();
    host->setCollectedScore(77);
    // Raised by hand to stand for a request that has no callback; the answer must clear it all the
    // same.
    GameSharing::requestIsBeingProcessed = true;
    host->answerScoreReady();
    step();
    EXPECT_EQ(GameSharing::localPlayerScore, 77);
    EXPECT_FALSE(GameSharing::requestIsBeingProcessed);

    // With no way to collect a score, the answer stores 0 over the earlier 77.
    host->removeMethod(host::HostMethod::collectScore);
    host->answerScoreReady();
    step();
    EXPECT_EQ(GameSharing::localPlayerScore, 0);
}
