// Interstitial requests: which reach the host by point, kind, interval and counter, and when
// the after-interstitial callback runs.
#include <string>
#include <vector>

#include "ServicesTest.h"
#include "host/HostBridge.h"
#include "services/Ad.h"
#include "services/Admob.h"

using services_test::ServicesTest;

namespace {

// Checks which interstitial requests get through to the host and when the stored callback runs,
// using the recording host's call list as evidence. A request goes through Ad::show, which weighs
// the point's counter against its interval; one that is shown ends later, when the host answers,
// while one that is held back ends inside show itself. The end runs the callback for kinds 0 and 1
// but not for 2 and 3. Ad is a singleton, so intervals and counters outlive a request, and the
// fixture's init puts them back before each test.
class AdsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Ad::getInstance()->init();
    }

    // Which of `requests` requests (1-based) reached the host.
    std::vector<int> shownOf(AdShowParam kind, AdPoint point, int requests) {
        std::vector<int> shown;
        for (int request = 1; request <= requests; ++request) {
            // The record is emptied before each request, so a non-empty list afterwards belongs to
            // this request and not to an earlier one.
            host->clearCalls();
            Ad::getInstance()->show(kind, point);
            if (!host->callsOf("showAdStatic").empty()) shown.push_back(request);
        }
        return shown;
    }
};

}  // namespace

TEST_F(AdsTest, TheShowRuleByPointKindAndInterval) {
    struct Case {
        AdPoint point;
        AdShowParam kind;
        int interval;
        std::vector<int> shown;  // of nine requests
    };
    const std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // A positive interval of n shows every nth request: 3 gives 3, 6 and 9, and 4 gives 4 and 8.
    // Below 1 the kind and point matter: -1 shows all pause requests, 0 shuts the stage point for
    // the pause-or-stage kind, yet the scene-closing and uncapped kinds pass at 0. The largest int
    // is not reached in nine requests.
    const Case cases[] = {
        {AD_POINT_PAUSE, AD_SHOW_PAUSE_OR_STAGE, 1, all},
        {AD_POINT_PAUSE, AD_SHOW_PAUSE_OR_STAGE, 3, {3, 6, 9}},
        {AD_POINT_STAGE, AD_SHOW_PAUSE_OR_STAGE, 0, {}},
        {AD_POINT_PAUSE, AD_SHOW_PAUSE_OR_STAGE, -1, all},
        {AD_POINT_TOPBANNER, AD_SHOW_LEVEL_END, 4, {4, 8}},
        {AD_POINT_TOPBANNER, AD_SHOW_SCENE_CLOSING, 0, all},
        {AD_POINT_STAGE, AD_SHOW_UNCAPPED_WITH_CALLBACK, 0, all},
        {AD_POINT_NEVER_CAPPED, AD_SHOW_PAUSE_OR_STAGE, 0, all},
        {AD_POINT_PAUSE, AD_SHOW_PAUSE_OR_STAGE, 2147483647, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("point " + std::to_string(c.point) + " kind " + std::to_string(c.kind) + " interval " +
                     std::to_string(c.interval));
        Ad::getInstance()->init();
        if (c.point != AD_POINT_NEVER_CAPPED) Ad::getInstance()->setAdPointShowTimes(c.point, c.interval);
        EXPECT_EQ(shownOf(c.kind, c.point, 9), c.shown);
    }
}

TEST_F(AdsTest, TheHostGetsTheKindUnchanged) {
    Ad::getInstance()->show(AD_SHOW_LEVEL_END, AD_POINT_TOPBANNER);
    Ad::getInstance()->show(AD_SHOW_SCENE_CLOSING, AD_POINT_NEVER_CAPPED);
    const std::vector<host::HostCall> shown = host->callsOf("showAdStatic");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].arguments, std::vector<std::string>{"2"});
    EXPECT_EQ(shown[1].arguments, std::vector<std::string>{"3"});
}

TEST_F(AdsTest, CountersRunOnUntilTheIntervalIsSetAgain) {
    Ad* ad = Ad::getInstance();
    ad->setAdPointShowTimes(AD_POINT_PAUSE, 3);
    ad->show(AD_SHOW_PAUSE_OR_STAGE, AD_POINT_PAUSE);
    ad->show(AD_SHOW_PAUSE_OR_STAGE, AD_POINT_PAUSE);
    EXPECT_EQ(ad->getAdPointCounter(AD_POINT_PAUSE), 2);
    EXPECT_EQ(ad->getAdPointCounter(AD_POINT_STAGE), 0) << "each point counts for itself";
    // Setting the same value again still clears the count; init, by contrast, also takes the
    // interval from 3 back to 1.
    ad->setAdPointShowTimes(AD_POINT_PAUSE, 3);
    EXPECT_EQ(ad->getAdPointCounter(AD_POINT_PAUSE), 0);
    ad->init();
    EXPECT_EQ(ad->getAdPointShowTimes(AD_POINT_PAUSE), 1);
}

TEST_F(AdsTest, TheCallbackRunsOnceOnTheEndOfKindZeroOrOne) {
    struct Case {
        AdShowParam endedKind;
        int runs;
    };
    const Case cases[] = {{AD_SHOW_PAUSE_OR_STAGE, 1},
                          {AD_SHOW_UNCAPPED_WITH_CALLBACK, 1},
                          {AD_SHOW_LEVEL_END, 0},
                          {AD_SHOW_SCENE_CLOSING, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endedKind);
        int runs = 0;
        Ad::getInstance()->setInterstitialEndFunc([&] { ++runs; });
        host->answerAdEnd(c.endedKind);
        host->answerAdEnd(c.endedKind);
        // Ends reach the facade through the hook the network back end registers.
        Ad::getInstance()->show(AD_SHOW_SCENE_CLOSING, AD_POINT_NEVER_CAPPED);
        host->answerAdEnd(c.endedKind);
        // A second end after the show must find the callback already spent, which is why kinds 0
        // and 1 expect 1 and not 2.
        host->answerAdEnd(c.endedKind);
        step();
        EXPECT_EQ(runs, c.runs);
        Ad::getInstance()->init();
    }
}

TEST_F(AdsTest, AnIntervalOfZeroEndsTheNextStageRequestAtOnce) {
    Ad* ad = Ad::getInstance();
    ad->setAdPointShowTimes(AD_POINT_STAGE, 0);
    int nextStage = 0;
    ad->setInterstitialEndFunc([&] { ++nextStage; });
    ad->show(AD_SHOW_PAUSE_OR_STAGE, AD_POINT_STAGE);
    EXPECT_EQ(nextStage, 1) << "synchronously, without an ad";
    EXPECT_TRUE(host->callsOf("showAdStatic").empty());
}

TEST_F(AdsTest, TheLevelEndKindNeverRunsTheCallbackShownOrNot) {
    Ad* ad = Ad::getInstance();
    int runs = 0;
    ad->setInterstitialEndFunc([&] { ++runs; });
    ad->setAdPointShowTimes(AD_POINT_TOPBANNER, 2);
    ad->show(AD_SHOW_LEVEL_END, AD_POINT_TOPBANNER);  // held back: ends at once
    ad->show(AD_SHOW_LEVEL_END, AD_POINT_TOPBANNER);  // shown
    host->answerAdEnd(AD_SHOW_LEVEL_END);
    step();
    EXPECT_EQ(runs, 0);
    // The callback is still stored after both ends, so this kind neither runs it nor uses it up.
    EXPECT_TRUE(ad->hasInterstitialEndFunc());
}

TEST_F(AdsTest, AHostWithoutTheAdMethodEndsTheRequestAtOnce) {
    host->removeMethod(host::HostMethod::showAdStatic);
    int nextStage = 0;
    Ad::getInstance()->setInterstitialEndFunc([&] { ++nextStage; });
    Ad::getInstance()->show(AD_SHOW_PAUSE_OR_STAGE, AD_POINT_STAGE);
    EXPECT_EQ(nextStage, 1) << "the next stage must not wait for an end that never comes";
    EXPECT_TRUE(logContains("jni:showAdStatic is null"));
}

TEST_F(AdsTest, AScreenThatLeavesTakesItsCallbackWithIt) {
    // A screen that asked for the next-stage ad, then went away (the back key) before it ended.
    struct Screen {
        bool* alive;
        explicit Screen(bool* flag) : alive(flag) {
            *alive = true;
            // The second argument names the owner. The destructor passes the same pointer to
            // forget the callback, since the lambda holds this and would read a dead screen if the
            // ad ended later.
            Ad::getInstance()->setInterstitialEndFunc([this] { EXPECT_TRUE(*this->alive); }, this);
            Ad::getInstance()->show(AD_SHOW_PAUSE_OR_STAGE, AD_POINT_STAGE);
        }
        ~Screen() {
            *alive = false;
            Ad::getInstance()->forgetInterstitialEndFunc(this);
        }
    };
    bool alive = false;
    { Screen screen(&alive); }
    EXPECT_FALSE(Ad::getInstance()->hasInterstitialEndFunc());

    // Another owner's callback stays when a different screen leaves.
    int runs = 0;
    int other = 0;
    // The addresses of two locals serve as owners here; forgetting with the address of other must
    // leave the callback owned by the address of runs.
    Ad::getInstance()->setInterstitialEndFunc([&] { ++runs; }, &runs);
    Ad::getInstance()->forgetInterstitialEndFunc(&other);
    host->answerAdEnd(AD_SHOW_PAUSE_OR_STAGE);
    step();
    EXPECT_EQ(runs, 1);
}

TEST_F(AdsTest, TheCallbackMayAskForTheNextAd) {
    Ad* ad = Ad::getInstance();
    int runs = 0;
    ad->setInterstitialEndFunc([&] {
        ++runs;
        // Replaces the callback while it is running. The facade has to empty its slot before the
        // call: clearing it afterwards would throw away this new one, and the second end would
        // leave runs at 1 instead of 1 + 10 = 11.
        ad->setInterstitialEndFunc([&] { runs += 10; });
    });
    ad->onAdEnd(AD_SHOW_PAUSE_OR_STAGE);
    EXPECT_EQ(runs, 1);
    ad->onAdEnd(AD_SHOW_PAUSE_OR_STAGE);
    EXPECT_EQ(runs, 11);
}
