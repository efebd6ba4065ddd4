// The desktop host as a person uses it, with its dialogs answered by the test: the store's
// catalogue and purchases, the ad overlays, the analytics file and the local leaderboard.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ServicesTest.h"
#include "core/GameMgr.h"
#include "core/PlayerAttr.h"
#include "core/SavedKeys.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "host/AdOverlay.h"
#include "host/DesktopDialogs.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"
#include "host/UnfinishedPurchases.h"
#include "services/Ad.h"
#include "services/AdColony.h"
#include "services/Chartboost.h"
#include "services/GameSharing.h"

using services_test::ServicesTest;

namespace {

// Stands in for the person at the desktop. Purchase questions and plain notices go into the same
// list as "title: message", so an empty list proves that neither kind of dialog appeared. The
// answer to a question is whatever buy holds at that moment.
class ScriptedDialogs : public host::DesktopDialogs {
public:
    bool buy = true;
    std::vector<std::string> asked;

    bool confirmPurchase(const std::string& title, const std::string& message) override {
        asked.push_back(title + ": " + message);
        return buy;
    }
    void inform(const std::string& title, const std::string& message) override {
        asked.push_back(title + ": " + message);
    }
};

class DesktopHostTest : public ServicesTest {
protected:
    void SetUp() override {
        // The order counts: the base fixture is set up first, then its recording host is dropped,
        // and only then is the desktop host built. The scene comes last, and overlay() depends on
        // it, since it uses the running scene without a null check.
        ServicesTest::SetUp();
        host.reset();  // the desktop host takes its place
        desktop = std::make_unique<host::DesktopHost>(std::string(LANTERN_SOURCE_DIR) + "/host/products.txt",
                                                      &dialogs, 2.0f);
        runScene();
    }
    void TearDown() override {
        // The desktop host goes before the base fixture takes down what was there when the host
        // was built.
        desktop.reset();
        ServicesTest::TearDown();
    }

    // Returns the lines without their newlines. A file that can't be opened gives an empty list,
    // so a missing file shows up as a failed comparison in the caller.
    std::vector<std::string> fileLines(const char* name) const {
        std::ifstream file(writablePath() + name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    // Searches only the direct children of the running scene and returns the first overlay, or
    // null when there is none. The scene keeps ownership, so callers look it up afresh after a
    // step and don't hold on to the pointer.
    host::AdOverlay* overlay() const {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (auto* found = dynamic_cast<host::AdOverlay*>(child)) return found;
        }
        return nullptr;
    }

    // Taps the middle of the close button, worked out in the button's own coordinates and then
    // converted to world space for tap(). The assertion leaves only this helper when no overlay is
    // up; the calling test carries on, which is why some tests assert the overlay themselves
    // first.
    void pressClose() {
        ASSERT_NE(overlay(), nullptr);
        engine::MenuItem* close = overlay()->getCloseButton();
        const engine::Size size = close->getContentSize();
        tap(close->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }

    // Declared before desktop because the host is given its address: members are destroyed in
    // reverse order, so the dialogs outlast the host.
    ScriptedDialogs dialogs;
    std::unique_ptr<host::DesktopHost> desktop;
};

}  // namespace

TEST_F(DesktopHostTest, TheCatalogueGivesTheStoresFiveProductsInOrder) {
    Recharge::getInstance()->requestRechargeProduct();
    step();
    ASSERT_EQ(Recharge::getInstance()->getRequestResult(), Recharge::STATE_SUCCEEDED);
    std::vector<std::string> ids;
    for (const RechargeProduct& product : Recharge::getInstance()->getRechargeProduct())
        ids.push_back(product.productId);
    EXPECT_EQ(ids, (std::vector<std::string>{"pinDora200", "pinDora201", "pinDora202", "pinDora203",
                                             "pinDora210"}));
    EXPECT_EQ(Recharge::getInstance()->getRechargeProduct()[3].price, "$9.99");
}

TEST_F(DesktopHostTest, AMissingCatalogueFailsTheRequest) {
    // The new host is fully built before the assignment destroys the old one, so for a moment both
    // exist. The request below has to reach the new one, which means the old host's destructor
    // must not unseat its successor.
    desktop = std::make_unique<host::DesktopHost>(writablePath() + "none.txt", &dialogs);
    Recharge::getInstance()->requestRechargeProduct();
    step();
    EXPECT_EQ(Recharge::getInstance()->getRequestResult(), Recharge::STATE_FAILED);
}

TEST_F(DesktopHostTest, APurchaseAsksThePersonAndAnswersTheirChoice) {
    for (bool buy : {true, false}) {
        SCOPED_TRACE(buy ? "buy" : "cancel");
        dialogs.buy = buy;
        // Cleared each round, so the comparison below sees only this round's question.
        dialogs.asked.clear();
        Recharge::getInstance()->paymentWithProductId("pinDora201");
        EXPECT_TRUE(dialogs.asked.empty()) << "the screen shows its overlay before the question";
        // The payment call itself only starts things. The question, the answer and the resulting
        // state all come about within these two steps.
        step(2);
        EXPECT_EQ(dialogs.asked, std::vector<std::string>{"Store: Buy 2,000 coins for $2.99?"});
        EXPECT_EQ(Recharge::getInstance()->getPaymentResult(),
                  buy ? Recharge::STATE_SUCCEEDED : Recharge::STATE_FAILED);
    }
}

// The desktop store keeps a bought purchase in its file until the game has granted it; one the
// game never finished (killed in between) is handed over to the next host, and granted once.
TEST_F(DesktopHostTest, APurchaseIsKeptUntilTheGameFinishesItAndHandedOverAgain) {
    host::UnfinishedPurchases(writablePath() + host::DesktopHost::kPurchasesFile).add("pinDora202");
    SavedKeys::gold.set(0);
    PlayerAttr::getInstance()->setGold(0);
    Recharge::getInstance()->paymentWithProductId("pinDora201");
    step(2);
    EXPECT_EQ(SavedKeys::gold.get(), 2000) << "the held purchase waits for the next launch's request";
    EXPECT_EQ(fileLines(host::DesktopHost::kPurchasesFile),
              (std::vector<std::string>{"3", "order-1 pinDora202"}));

    desktop = std::make_unique<host::DesktopHost>(std::string(LANTERN_SOURCE_DIR) + "/host/products.txt",
                                                  &dialogs, 2.0f);
    Recharge::destroyInstance();
    Recharge::getInstance()->requestRechargeProduct();
    step(2);
    EXPECT_EQ(SavedKeys::gold.get(), 7000);
    EXPECT_EQ(fileLines(host::DesktopHost::kPurchasesFile), std::vector<std::string>{"3"});
}

// The failure arrives the same way as a declined purchase, after the steps, but the person is
// never asked about a product that has no entry.
TEST_F(DesktopHostTest, AnUnknownProductFailsWithoutAQuestion) {
    Recharge::getInstance()->paymentWithProductId("pinDora999");
    step(2);
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(Recharge::getInstance()->getPaymentResult(), Recharge::STATE_FAILED);
}

TEST_F(DesktopHostTest, AnalyticsAreJsonLinesInTheWritableFolder) {
    host::HostBridge::sendAnalyticsScreen("Level 3");
    // The label ends in a quote, a backslash and a real line break. In the file the break must be
    // written as the two characters \n: a raw one would split the record, and fileLines() would
    // return three lines, not two. The value -1 is written as a number, without quotes.
    host::HostBridge::sendAnalyticsEvent("Store", "Buy", "Item success, name \"Axe\"\\\n", -1);
    EXPECT_EQ(
        fileLines(host::DesktopHost::kAnalyticsFile),
        (std::vector<std::string>{
            R"({"screen":"Level 3"})",
            R"({"category":"Store","action":"Buy","label":"Item success, name \"Axe\"\\\n","value":-1})"}));
    EXPECT_TRUE(logContains(R"(analytics: {"screen":"Level 3"})"));
}

TEST_F(DesktopHostTest, TheLeaderboardKeepsTheBestScoresAcrossRuns) {
    GameSharing::initGameSharing();
    // Board 0 gets its scores out of order and must list them from highest to lowest: 900, 450,
    // 300. The 50 goes to board 1 and must not appear in that list.
    for (int score : {300, 900, 450}) GameSharing::SubmitScore(score, 0);
    GameSharing::SubmitScore(50, 1);
    GameSharing::ShowLeaderboards(0);
    EXPECT_EQ(dialogs.asked, std::vector<std::string>{"Leaderboard: Board 0:\n  1. 900\n  2. 450\n  3. 300"});

    // Plays the part of a second run. No score is submitted to this host, so the 50 and the 900
    // read below can only come from what the first one stored.
    desktop = std::make_unique<host::DesktopHost>("", &dialogs);
    GameSharing::RequestCurrentScoreFromLeaderboard(0, nullptr);
    // Board 1 is opened after the score of board 0 was requested but before the step that delivers
    // it. The score is read at delivery, from the board open by then, so the result is 50 and not
    // 900.
    host::HostBridge::openLeaderboard(1);
    step();
    EXPECT_EQ(GameSharing::localPlayerScore, 50) << "the board open when the score is collected";
    host::HostBridge::openLeaderboard(0);
    EXPECT_EQ(host::HostBridge::collectScore(), 900);
}

TEST_F(DesktopHostTest, AnInterstitialEndsWhenThePersonClosesIt) {
    Ad::getInstance()->init();
    int nextStage = 0;
    // Counts calls instead of setting a flag, so the check for 1 at the end also rules out a
    // second call.
    Ad::getInstance()->setInterstitialEndFunc([&] { ++nextStage; });
    Ad::getInstance()->show(AD_SHOW_PAUSE_OR_STAGE, AD_POINT_STAGE);
    ASSERT_NE(overlay(), nullptr);
    // Time alone must neither close the interstitial nor move the game on.
    stepSeconds(3);
    EXPECT_EQ(nextStage, 0) << "it stays until closed";
    pressClose();
    // The overlay's removal and the end callback are both checked only after this step, since the
    // tap alone isn't expected to have completed them.
    step();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(nextStage, 1);
}

TEST_F(DesktopHostTest, AVideoPaysOnlyWhenWatchedToItsEnd) {
    struct Case {
        bool adColony;
        bool watch;
        bool life;
    };
    // Covers both video networks, each watched through and then closed early. The life expected in
    // each row equals the watch flag, whichever network shows the video.
    const Case cases[] = {
        {false, true, true}, {false, false, false}, {true, true, true}, {true, false, false}};
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    AdColony* adColony = AdColony::create();
    scene->addChild(adColony, 100);
    Chartboost* chartboost = Chartboost::create();
    scene->addChild(chartboost, 100);
    step();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.adColony ? "AdColony" : "Chartboost") +
                     (c.watch ? " watched" : " closed early"));
        // The life flag outlasts a round: the first case leaves it true, and without this reset
        // the second, which expects false, would read that old value. Gold adds up in the same
        // way, so it is compared with the amount sampled here and not with a fixed number.
        GameMgr::setPersionLife(false);
        const int before = PlayerAttr::getInstance()->getGold();
        if (c.adColony) {
            ASSERT_TRUE(adColony->isVideoAvailable());
            adColony->adColonyShow(AD_TYPE_REBORN);
        } else {
            ASSERT_TRUE(chartboost->getIsHaveLoading());
            chartboost->onPlayReward(nullptr, AD_TYPE_REBORN);
        }
        ASSERT_NE(overlay(), nullptr);
        // Just past the 2.0f that SetUp hands to the host. Without this wait the video is closed
        // straight away, which is the case that must not pay.
        if (c.watch) stepSeconds(2.1);
        pressClose();
        step(2);
        EXPECT_EQ(GameMgr::getPersionLife(), c.life);
        // Works in both directions: gold must rise when the video was watched and must not rise
        // when it was closed early.
        EXPECT_EQ(PlayerAttr::getInstance()->getGold() > before, c.life);
        // Another video must be ready after either ending. The loop depends on this too, because
        // the next round for the same network asserts availability before it shows anything.
        EXPECT_TRUE(c.adColony ? adColony->isVideoAvailable() : chartboost->getIsHaveLoading())
            << "the next video is ready";
    }
}

TEST_F(DesktopHostTest, WhatOutlivesTheHostFinishesWithoutIt) {
    // Leaves two things unfinished, a payment whose question hasn't been asked and an overlay on
    // screen, and then destroys the host. The overlay belongs to the scene, so it stays and can
    // still be closed. The payment has to end as failed, since a state left pending would have
    // nothing to finish it.
    Recharge::getInstance()->paymentWithProductId("pinDora200");
    desktop->chartboostShowLocation(host::VideoPlugin::kChartboostLocation);
    ASSERT_NE(overlay(), nullptr);
    desktop.reset();
    step();
    EXPECT_TRUE(dialogs.asked.empty()) << "no question for a store that has gone";
    pressClose();
    step();
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(Recharge::getInstance()->getPaymentResult(), Recharge::STATE_FAILED);
}
