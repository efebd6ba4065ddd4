// Rewarded videos: what each kind pays, once, from either network; nothing for a video closed
// early; the gift box; late callbacks for a layer that is gone.
#include <string>
#include <vector>

#include "ServicesTest.h"
#include "battle/hud/GameUI.h"
#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/SavedKeys.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/headless/MessageBoxRecorder.h"
#include "services/AdColony.h"
#include "services/Chartboost.h"

using services_test::ServicesTest;
using services_test::ShopRecorder;

namespace {

// Each test starts with a running battle, a recording shop and both ad layers in the running
// scene. An answer given through the host takes effect in a later frame, so the helpers step once
// after it and a test that answers by itself must do the same.
class VideosTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        battle = startBattle();
        shop.install();
        // A battle screen makes its AdColony layer first, then its Chartboost layer.
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        adColony = AdColony::create();
        scene->addChild(adColony, 100);
        chartboost = Chartboost::create();
        scene->addChild(chartboost, 100);
        // The flag is static, so it is cleared here; a later true can then come from nothing but a
        // video.
        GameMgr::setPersionLife(false);
        step();  // the scene now owns the layers alone
    }

    int gold() const { return PlayerAttr::getInstance()->getGold(); }

    void chartboostReady() {
        host->answerChartboostCached();
        step();
    }
    void adColonyReady() {
        host->answerAdColonyAvailable(true);
        step();
    }
    // A Chartboost video of `kind` watched to its end and closed.
    void watchChartboostVideo(AdType kind) {
        // The reward message goes before the close, because a close without it pays nothing. The 0
        // passed with it does not matter: the layer pays its own getRewardAmount.
        chartboost->onPlayReward(nullptr, kind);
        host->answerChartboostRewarded(0);
        host->answerChartboostClosed();
        step();
    }

    GameMgr* battle = nullptr;
    ShopRecorder shop;
    // Plain pointers, not owners: the scene holds the layers, so neither may be used once its
    // layer has left the scene and a frame has passed.
    AdColony* adColony = nullptr;
    Chartboost* chartboost = nullptr;
};

}  // namespace

// One network with a video is enough. AdColony is switched on and off while Chartboost holds
// nothing, then Chartboost alone makes the layer ready.
TEST_F(VideosTest, ReadinessComesFromEitherNetwork) {
    EXPECT_FALSE(chartboost->getIsHaveLoading());
    adColonyReady();
    EXPECT_TRUE(logContains("__________set_isAdColony_true_______"));
    EXPECT_TRUE(chartboost->getIsHaveLoading());
    host->answerAdColonyAvailable(false);
    step();
    EXPECT_FALSE(chartboost->getIsHaveLoading());

    // A cached message for a location the network does not hold sets nothing.
    host::VideoPlugin::raiseChartboost(
        [](host::ChartboostListener& l) { l.onChartboostCached("Level Complete"); });
    step();
    EXPECT_TRUE(logContains("__________set_isChartboostAd_false_______"));
    EXPECT_FALSE(chartboost->getIsHaveLoading());
    chartboostReady();
    EXPECT_TRUE(logContains("__________set_isChartboostAd_true_______"));
    EXPECT_TRUE(chartboost->getIsHaveLoading());
}

// Each kind pays gold, and the table holds what differs: reborn sets the life flag, the gift box
// resumes the battle, and the shop is told to play its gold effect.
TEST_F(VideosTest, AChartboostVideoPaysItsKindOnce) {
    struct Case {
        AdType kind;
        bool life;
        bool resumes;
        std::vector<std::string> shopCalls;
    };
    const Case cases[] = {
        {AD_TYPE_GIFT_BOX, false, true, {}},
        {AD_TYPE_SHOP, false, false, {"addGoldEffect"}},
        {AD_TYPE_REBORN, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Without the pause isGameIng would be true in each row, and the resumes column would
        // prove nothing.
        battle->pause();  // by the gift box, the shop or the panel over the battle
        // The rows share one fixture, so what the row before left in the recorder and the life
        // flag is cleared, and gold is compared with its value at the start of the row.
        shop.calls.clear();
        GameMgr::setPersionLife(false);
        chartboostReady();
        ASSERT_TRUE(chartboost->getIsHaveLoading());
        const int before = gold();
        chartboost->onPlayReward(nullptr, c.kind);
        EXPECT_EQ(host->callsOf("chartboostShowLocation").back().arguments,
                  std::vector<std::string>{"Level Complete"});
        // Starting the video uses up the readiness, which is why each row calls chartboostReady
        // again.
        EXPECT_FALSE(chartboost->getIsHaveLoading());
        host->answerChartboostRewarded(5);  // the network's own amount is not used
        host->answerChartboostClosed();
        step();
        const int amount = chartboost->getRewardAmount();
        EXPECT_GE(amount, 100);
        EXPECT_LE(amount, 200);
        // With a drawn amount of 130 the balance must rise by exactly 130; paying the network's 5,
        // or paying twice, breaks the equality.
        EXPECT_EQ(gold(), before + amount);
        EXPECT_EQ(GameMgr::getPersionLife(), c.life);
        EXPECT_EQ(battle->isGameIng(), c.resumes);
        EXPECT_EQ(shop.calls, c.shopCalls);
    }
}

// Networks report reward and close in any order, some more than once: a video pays once.
TEST_F(VideosTest, AChartboostVideoPaysOnceWhateverTheOrderOfItsCallbacks) {
    struct Case {
        const char* callbacks;  // r: rewarded, c: closed
        AdType kind;
        std::vector<std::string> shopCalls;
    };
    const Case cases[] = {
        {"rc", AD_TYPE_REBORN, {}},
        {"cr", AD_TYPE_REBORN, {}},
        {"rrc", AD_TYPE_REBORN, {}},
        {"rcr", AD_TYPE_REBORN, {}},
        {"ccr", AD_TYPE_REBORN, {}},
        {"rr", AD_TYPE_SHOP, {}},
        {"rcrc", AD_TYPE_SHOP, {"addGoldEffect"}},
        {"crr", AD_TYPE_SHOP, {"addGoldEffect"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.callbacks) + " of kind " + std::to_string(c.kind));
        shop.calls.clear();
        GameMgr::setPersionLife(false);
        chartboostReady();
        const int before = gold();
        chartboost->onPlayReward(nullptr, c.kind);
        for (const char* callback = c.callbacks; *callback; ++callback) {
            if (*callback == 'r')
                host->answerChartboostRewarded(1);
            else
                host->answerChartboostClosed();
            step();
        }
        EXPECT_EQ(gold(), before + chartboost->getRewardAmount());
        EXPECT_EQ(SavedKeys::gold.get(), gold()) << "stored";
        EXPECT_EQ(GameMgr::getPersionLife(), c.kind == AD_TYPE_REBORN);
        EXPECT_EQ(shop.calls, c.shopCalls);
    }
}

TEST_F(VideosTest, ARewardNoVideoAskedForPaysNothing) {
    chartboostReady();
    watchChartboostVideo(AD_TYPE_SHOP);
    const int before = gold();
    host->answerChartboostRewarded(1);  // long after that video closed
    step();
    host->answerAdColonyReward(50, true);  // no AdColony video was shown
    step();
    EXPECT_EQ(gold(), before);
}

// Two videos on the same layer pay the same amount: if the first pays 137, the second must bring
// the gold from 137 to 274.
TEST_F(VideosTest, TheRewardAmountIsDrawnOnceAndKept) {
    chartboostReady();
    watchChartboostVideo(AD_TYPE_SHOP);
    const int first = chartboost->getRewardAmount();
    chartboostReady();
    const int before = gold();
    watchChartboostVideo(AD_TYPE_SHOP);
    EXPECT_EQ(chartboost->getRewardAmount(), first);
    EXPECT_EQ(gold(), before + first);
}

TEST_F(VideosTest, AChartboostVideoClosedEarlyPaysNothing) {
    // An earlier box drew an amount, so the amount is not 0 when this one closes.
    chartboostReady();
    chartboost->getIsHaveLoading();
    chartboost->isShowBox();
    // With an amount of 0 a wrong payment would leave the gold unchanged and the checks below
    // would pass without proving anything.
    ASSERT_NE(chartboost->getRewardAmount(), 0);
    chartboost->clearBox();
    for (AdType kind : {AD_TYPE_SHOP, AD_TYPE_REBORN}) {
        SCOPED_TRACE(kind);
        chartboostReady();
        const int before = gold();
        chartboost->onPlayReward(nullptr, kind);
        // The close comes with no reward message before it, which is how a video broken off looks
        // to the layer.
        host->answerChartboostClosed();
        step();
        EXPECT_EQ(gold(), before);
        EXPECT_FALSE(GameMgr::getPersionLife());
        EXPECT_TRUE(shop.calls.empty());
    }
}

// Chartboost has no video in this test, so the same onPlayReward call falls through to AdColony
// and its "video" zone.
TEST_F(VideosTest, AnAdColonyVideoPaysItsKindOnce) {
    struct Case {
        AdType kind;
        bool life;
        bool resumes;
        std::vector<std::string> shopCalls;  // after half a second
    };
    const Case cases[] = {
        {AD_TYPE_GIFT_BOX, false, true, {}},
        {AD_TYPE_SHOP, false, false, {"addGoldEffect", "refreshGold"}},
        {AD_TYPE_REBORN, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        battle->pause();  // by the gift box, the shop or the panel over the battle
        shop.calls.clear();
        GameMgr::setPersionLife(false);
        adColonyReady();
        const int before = gold();
        chartboost->onPlayReward(nullptr, c.kind);
        EXPECT_EQ(host->callsOf("adColonyShowZone").back().arguments, std::vector<std::string>{"video"});
        EXPECT_FALSE(chartboost->getIsHaveLoading());
        EXPECT_FALSE(adColony->isVideoAvailable());
        host->answerAdColonyStarted();
        host->answerAdColonyFinished();
        // This second message must add nothing to what the finish paid: payments of 120 and 150,
        // for example, would make 270 and pass the upper bound.
        host->answerAdColonyReward(50, true);  // the network's own report of the same video
        // One frame would be too short, since the shop's refreshGold follows half a second after
        // the payment.
        stepSeconds(0.7);
        const int paid = gold() - before;
        EXPECT_GE(paid, 100);
        EXPECT_LE(paid, 200) << "one video pays once";
        EXPECT_EQ(GameMgr::getPersionLife(), c.life);
        EXPECT_EQ(battle->isGameIng(), c.resumes);
        EXPECT_EQ(shop.calls, c.shopCalls);
    }
}

// The finish message is left out, so the failed report is the only thing that could pay. Gold
// starts at 0 in a new test, hence the plain comparison.
TEST_F(VideosTest, AnAdColonyRewardThatFailedPaysNothing) {
    adColonyReady();
    chartboost->onPlayReward(nullptr, AD_TYPE_REBORN);
    host->answerAdColonyReward(150, false);
    step();
    EXPECT_EQ(gold(), 0);
    EXPECT_FALSE(GameMgr::getPersionLife());
}

// Both networks hold one video and three are asked for: the first comes from Chartboost, the
// second from AdColony, and the third reaches no network and shows no message.
TEST_F(VideosTest, ChartboostIsPreferredAndNothingShowsWithoutAVideo) {
    chartboostReady();
    adColonyReady();
    chartboost->onPlayReward(nullptr, AD_TYPE_SHOP);
    EXPECT_EQ(host->callsOf("chartboostShowLocation").size(), 1u);
    EXPECT_TRUE(host->callsOf("adColonyShowZone").empty());

    // The record is emptied so that the count below covers the next request alone.
    host->clearCalls();
    chartboost->onPlayReward(nullptr, AD_TYPE_SHOP);  // AdColony is still there
    EXPECT_EQ(host->callsOf("adColonyShowZone").size(), 1u);

    host->clearCalls();
    chartboost->onPlayReward(nullptr, AD_TYPE_SHOP);
    EXPECT_TRUE(host->calls().empty());
    EXPECT_TRUE(engine::headless::recordedMessageBoxes().empty());

    // Asked directly, the AdColony layer does tell the player that nothing is available, and it
    // keeps the requested kind even though no video starts.
    adColony->adColonyShow(AD_TYPE_REBORN);
    ASSERT_EQ(engine::headless::recordedMessageBoxes().size(), 1u);
    EXPECT_EQ(engine::headless::recordedMessageBoxes()[0].message,
              "There is no ads available. Try again later");
    EXPECT_EQ(engine::headless::recordedMessageBoxes()[0].caption, "Information");
    EXPECT_EQ(adColony->getRewardKind(), AD_TYPE_REBORN);
}

TEST_F(VideosTest, TheGiftBoxOffersAVideoAndItsCloseButtonResumes) {
    chartboost->isShowBox();
    EXPECT_EQ(chartboost->getGiftBox(), nullptr) << "nothing is offered while no video is ready";

    chartboostReady();
    // Readiness is asked before isShowBox wherever a test opens the box; the returned value is not
    // needed here.
    chartboost->getIsHaveLoading();
    chartboost->isShowBox();
    ASSERT_NE(chartboost->getGiftBox(), nullptr);
    EXPECT_TRUE(battle->isPauseIng());
    ASSERT_NE(chartboost->getWatchButton(), nullptr);
    ASSERT_NE(chartboost->getCloseButton(), nullptr);

    // The point is given in the button's own space and turned into world space, which is what tap
    // takes.
    tap(chartboost->getCloseButton()->convertToWorldSpace(engine::Vec2(75, 30)));
    EXPECT_EQ(chartboost->getGiftBox(), nullptr);
    EXPECT_TRUE(battle->isGameIng());

    // The box again, watched to its end this time.
    chartboostReady();
    chartboost->getIsHaveLoading();
    chartboost->isShowBox();
    tap(chartboost->getWatchButton()->convertToWorldSpace(engine::Vec2(75, 30)));
    // The count covers the whole test, so it also shows that closing the first box started no
    // video.
    EXPECT_EQ(host->callsOf("chartboostShowLocation").size(), 1u);
    host->answerChartboostRewarded(1);
    host->answerChartboostClosed();
    step();
    EXPECT_EQ(chartboost->getGiftBox(), nullptr);
    EXPECT_EQ(gold(), chartboost->getRewardAmount());
    EXPECT_TRUE(battle->isGameIng());
}

TEST_F(VideosTest, TheGiftBoxPassesNoTapToTheBattle) {
    stepSeconds(1.5);  // the pause button answers after the level's first second
    chartboostReady();
    chartboost->getIsHaveLoading();
    chartboost->isShowBox();
    ASSERT_NE(chartboost->getGiftBox(), nullptr);
    GameUI* hud = GameUI::getGameUI();
    ASSERT_NE(hud, nullptr);
    const engine::Node* pauseButton = hud->getPauseMenu()->getChildren().front();
    tap(pauseButton->convertToWorldSpace(
        engine::Vec2(pauseButton->getContentSize().width / 2, pauseButton->getContentSize().height / 2)));
    EXPECT_EQ(GameScene::getGameScene()->getPopDialogNum(), GameScene::PopDialog_None) << "no pause dialog";

    tap(chartboost->getCloseButton()->convertToWorldSpace(engine::Vec2(75, 30)));
    EXPECT_TRUE(battle->isGameIng());
}

// Only AdColony is ready, so the box's video comes from there, and the finish message alone must
// pay and remove the box. The gold is checked by range, not against the Chartboost layer's amount.
TEST_F(VideosTest, AGiftBoxVideoFromAdColonyPaysAFreshAmountAndEndsTheBox) {
    adColonyReady();
    chartboost->getIsHaveLoading();
    chartboost->isShowBox();
    ASSERT_NE(chartboost->getGiftBox(), nullptr);
    chartboost->onPlayReward(nullptr, AD_TYPE_GIFT_BOX);
    host->answerAdColonyFinished();
    step();
    EXPECT_EQ(chartboost->getGiftBox(), nullptr);
    EXPECT_GE(gold(), 100);
    EXPECT_LE(gold(), 200);
    EXPECT_TRUE(battle->isGameIng());
}

// Both answers are given while the layers still exist, with no step before the removal, so their
// callbacks are still waiting when the layers go. A step in between would let them pay.
TEST_F(VideosTest, CallbacksForALayerThatIsGoneAreDropped) {
    chartboostReady();
    chartboost->onPlayReward(nullptr, AD_TYPE_REBORN);
    host->answerChartboostRewarded(10);
    host->answerAdColonyFinished();
    chartboost->removeFromParent();
    adColony->removeFromParent();
    step();  // the layers are freed and their callbacks run after
    // The static accessors must give null once the layers are freed, not a pointer to a dead
    // layer.
    EXPECT_EQ(Chartboost::getchartboost(), nullptr);
    EXPECT_EQ(AdColony::getAdColony(), nullptr);
    EXPECT_EQ(gold(), 0);
    EXPECT_FALSE(GameMgr::getPersionLife());
}

// The fixture's own Chartboost layer stays in the scene, yet the accessor moves to the second one,
// which also sees the AdColony video.
TEST_F(VideosTest, TheLastLayerMadeIsTheCurrentOne) {
    Chartboost* second = Chartboost::create();
    engine::Director::getInstance()->getRunningScene()->addChild(second);
    EXPECT_EQ(Chartboost::getchartboost(), second);
    host->answerAdColonyAvailable(true);
    step();
    EXPECT_TRUE(second->getIsHaveLoading());
}
