// The out-of-lives panel as the player meets it: the count-down, closing once a life is there,
// a video for a life, and the purchase of unlimited lives.
#include <string>
#include <vector>

#include "RebornTest.h"
#include "core/Language.h"
#include "core/PlayerAttr.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MessageBox.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/headless/Headless.h"
#include "engine/headless/MessageBoxRecorder.h"
#include "services/Chartboost.h"
#include "tools/Globals.h"

using reborn_test::RebornTest;

namespace {

class RebornPanelTest : public RebornTest {
protected:
    void SetUp() override {
        // The base set-up goes first, and the scene must be running before a test calls
        // openPanel(), which adds the panel to it.
        RebornTest::SetUp();
        initGlobalVariable();
        runScene();
    }

    // Level select's way: the panel below the screen, sliding up in 0.3 s.
    Reborn* openPanel() {
        Reborn* panel = Reborn::create();
        // With the anchor point respected, setPosition() places the anchor instead of the
        // lower-left corner, which is what brings the panel to the middle of the screen.
        panel->ignoreAnchorPointForPosition(false);
        panel->setPosition(g_winSize.width / 2, -g_winSize.height / 2);
        engine::Director::getInstance()->getRunningScene()->addChild(panel, 5);
        panel->runAction(
            engine::MoveTo::create(0.3f, engine::Vec2(g_winSize.width / 2, g_winSize.height / 2)));
        // 0.4 s outlasts the 0.3 s slide, so button centres taken afterwards are those of a panel
        // at rest.
        stepSeconds(0.4);
        return panel;
    }

    std::string countDown() const {
        Reborn* panel = Reborn::getInstance();
        // A missing panel or label becomes a text of its own, so a comparison fails with a
        // readable message instead of following a null pointer.
        return panel && panel->getCountDownLabel() ? panel->getCountDownLabel()->getString() : "(no panel)";
    }

    void receiveStoreProducts() {
        // The order is that of a real exchange: the request, the products, then the result that
        // ends the request. The final step lets a frame run before a panel is opened on the new
        // list.
        Recharge::getInstance()->requestRechargeProduct();
        host->answerStoreProducts();
        host->answerRequestResult(0);
        step();
    }

    // The centre of a button of the panel, in world points.
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }

    // Where in the last frame's drawing order the frame `name` was drawn; -1 when it was not.
    static int drawnAt(const std::string& name) {
        const engine::SpriteFrame* frame =
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        const std::vector<engine::RenderCommand>& commands = engine::headless::drawnCommands();
        for (size_t i = 0; frame && i < commands.size(); ++i)
            if (commands[i].type == engine::RenderCommand::Type::SpriteQuad &&
                commands[i].textureRect.origin == frame->getRect().origin &&
                commands[i].texture == frame->getTexture()->getPath())
                return static_cast<int>(i);
        return -1;
    }
    // A node's rectangle in world points.
    static engine::Rect worldRect(const engine::Node* node) {
        const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2::ZERO);
        const engine::Size size = node->getContentSize();
        return {low, engine::Size(size.width * node->getScaleX(), size.height * node->getScaleY())};
    }

    std::vector<host::HostCall> purchaseEvents() const {
        std::vector<host::HostCall> events;
        for (const host::HostCall& call : host->callsOf("sendAnalyticsEvent")) {
            // The size is tested before index 1 is read, so shorter events are passed over. A
            // match looks like {"Store", "Purchase", "Buy Life", "-1"}.
            if (call.arguments.size() == 4 && call.arguments[1] == "Purchase") events.push_back(call);
        }
        return events;
    }
};

}  // namespace

TEST_F(RebornPanelTest, WithNoDeathStoredThePanelCountsDownFromFiveMinutes) {
    // Clearing the flag alone leaves no death time behind, so the count of 300 s, shown as 05:00,
    // has to start from the opening of the panel.
    GameMgr::setPersionLife(false);
    openPanel();
    EXPECT_EQ(countDown(), "05:00");
    // Reading a missing death time writes nothing, so these eight bytes show that opening the
    // panel saves a start; otherwise the count would stay at five minutes.
    EXPECT_EQ(rawDeathTime().size(), 8u) << "the panel stores the time it started counting from";
}

TEST_F(RebornPanelTest, ThePanelClosesItselfWhenTheLifeComesBack) {
    loseALife();
    engine::Clock::getInstance()->advance(1);
    Reborn* panel = openPanel();
    EXPECT_EQ(countDown(), "04:59");
    // Together with the second before the opening this makes 299 s, so one second is left and the
    // life is still withheld.
    engine::Clock::getInstance()->advance(298);
    step();
    EXPECT_EQ(countDown(), "00:01");
    EXPECT_FALSE(GameMgr::getPersionLife());

    engine::Clock::getInstance()->advance(1);
    step();
    EXPECT_EQ(countDown(), "00:00");
    EXPECT_TRUE(GameMgr::getPersionLife());
    // The life is given at once, but the instance stays until the slide-out ends, so callers can
    // still meet a panel whose work is done.
    EXPECT_NE(Reborn::getInstance(), nullptr) << "still sliding out";
    stepSeconds(0.3);
    EXPECT_EQ(Reborn::getInstance(), nullptr);
    (void)panel;
}

TEST_F(RebornPanelTest, TheCloseButtonAndATouchOutsideTheButtonsClose) {
    struct Case {
        const char* what;
        bool onCloseButton;
    };
    for (const Case& c : {Case{"close button", true}, Case{"a touch elsewhere", false}}) {
        SCOPED_TRACE(c.what);
        loseALife();
        Reborn* panel = openPanel();
        ASSERT_NE(panel->getContentLayer(), nullptr);
        engine::Node* close = nullptr;
        // The loop leaves the last child of the buy button's parent in close, so this test relies
        // on the close button being added last there. A child added after it would be tapped
        // instead.
        for (engine::Node* item : panel->getBuyButton()->getParent()->getChildren()) close = item;
        // The point (30, 900) lies clear of the buttons, so the second case tries the panel's own
        // reaction to a touch.
        tap(c.onCloseButton ? centreOf(close) : engine::Vec2(30, 900));
        stepSeconds(0.3);
        EXPECT_EQ(Reborn::getInstance(), nullptr);
        EXPECT_FALSE(GameMgr::getPersionLife()) << "closing gives no life";
    }
}

TEST_F(RebornPanelTest, WithoutAVideoTheMessageShowsAndTheLifeIsGiven) {
    loseALife();
    openPanel();
    // No video has been announced as cached, so the callback takes the message path. The life is
    // read a frame later, and the panel then needs its 0.3 s to slide out.
    Reborn::getInstance()->lookAdMenuCallback(nullptr);
    ASSERT_EQ(engine::headless::recordedMessageBoxes().size(), 1u);
    EXPECT_EQ(engine::headless::recordedMessageBoxes()[0].message,
              "There is no ads available. Try again later");
    EXPECT_EQ(engine::headless::recordedMessageBoxes()[0].caption, "Information");
    step();
    EXPECT_TRUE(GameMgr::getPersionLife());
    stepSeconds(0.3);
    EXPECT_EQ(Reborn::getInstance(), nullptr);
}

TEST_F(RebornPanelTest, AWatchedVideoGivesTheLifeAndClosesThePanel) {
    Chartboost* chartboost = Chartboost::create();
    engine::Director::getInstance()->getRunningScene()->addChild(chartboost, 100);
    // The cached answer has to come before the button's callback, because without a video at hand
    // the callback shows the message and gives the life at once.
    host->answerChartboostCached();
    loseALife();
    openPanel();
    Reborn::getInstance()->lookAdMenuCallback(nullptr);
    EXPECT_EQ(host->callsOf("chartboostShowLocation").size(), 1u);
    EXPECT_FALSE(GameMgr::getPersionLife()) << "nothing before the video pays";
    // The reward and the closing of the video are two separate answers, and the life is checked
    // after both.
    host->answerChartboostRewarded(0);
    host->answerChartboostClosed();
    stepSeconds(0.3);
    EXPECT_TRUE(GameMgr::getPersionLife());
    EXPECT_EQ(Reborn::getInstance(), nullptr);
    // The video pays gold as well as the life; a lower bound is used, so the gold held beforehand
    // does not matter.
    EXPECT_GE(PlayerAttr::getInstance()->getGold(), 100);
}

TEST_F(RebornPanelTest, TheBuyButtonShowsTheUnlimitedLivesPriceOrHides) {
    loseALife();
    Reborn* panel = openPanel();
    EXPECT_FALSE(panel->getBuyButton()->isVisible()) << "no products from the store";
    // The old panel is taken out and a frame run before the next one opens, because the product
    // list is looked at anew by each opened panel.
    panel->removeFromParent();
    step();

    // Only three coin packs came: still no unlimited-lives product to sell.
    Recharge::getInstance()->requestRechargeProduct();
    // These products fill the list without pinDora210, so a button that merely checked for a
    // non-empty list would wrongly appear.
    host->answerProduct("pinDora200", "500 coins", "", "$0.99");
    host->answerProduct("pinDora201", "2,000 coins", "", "$2.99");
    host->answerProduct("pinDora202", "5,000 coins", "", "$5.99");
    host->answerRequestResult(0);
    step();
    panel = openPanel();
    EXPECT_FALSE(panel->getBuyButton()->isVisible());
    panel->removeFromParent();
    step();

    // This product comes without a new request or a closing result, and the panel opened next must
    // still pick it up.
    host->answerProduct("pinDora210", "Unlimited lives", "", "US$ 1.49");
    step();
    panel = openPanel();
    ASSERT_TRUE(panel->getBuyButton()->isVisible());
    std::vector<std::string> texts;
    for (engine::Node* child : panel->getBuyButton()->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) texts.push_back(label->getString());
    }
    // Comparing the whole list demands exactly one label on the button, with the store's price
    // text unchanged, currency included.
    EXPECT_EQ(texts, std::vector<std::string>{"US$ 1.49"});
}

TEST_F(RebornPanelTest, BuyingUnlimitedLivesClosesThePanelAndNoLossBlocksAgain) {
    receiveStoreProducts();
    loseALife();
    Reborn* panel = openPanel();
    tap(centreOf(panel->getBuyButton()));
    EXPECT_EQ(host->callsOf("paymentProduct").back().arguments, std::vector<std::string>{"pinDora210"});

    // While the store asks the player, the panel waits under its overlay and a touch closes nothing.
    stepSeconds(1.5);
    // The same point closes an idle panel in the close test, so a panel that survives here shows
    // that the pending payment blocks the touch.
    tap(engine::Vec2(30, 900));
    stepSeconds(0.3);
    EXPECT_EQ(Reborn::getInstance(), panel);

    // In this test -1 is the answer that grants the purchase. The \"-1\" at the end of the event
    // is not that answer: a failed purchase answered with 1 sends it too.
    host->answerPaymentResult(-1);
    step(2);
    EXPECT_TRUE(GameMgr::getForeverLife());
    EXPECT_NE(panel->getResultTip(), nullptr);
    EXPECT_EQ(purchaseEvents(),
              (std::vector<host::HostCall>{{"sendAnalyticsEvent", {"Store", "Purchase", "Buy Life", "-1"}}}));
    stepSeconds(0.3);
    EXPECT_EQ(Reborn::getInstance(), nullptr);

    // A loss after the purchase must not take the unlimited flag away, not even after a refresh;
    // callers rely on that flag to let the player in.
    loseALife();
    Reborn::refreshLifeByTime();
    EXPECT_TRUE(GameMgr::getForeverLife()) << "the caller lets the level start";
}

TEST_F(RebornPanelTest, AFailedPurchaseShowsItsTipAndThePanelStays) {
    receiveStoreProducts();
    loseALife();
    Reborn* panel = openPanel();
    tap(centreOf(panel->getBuyButton()));
    host->answerPaymentResult(1);
    step(2);
    EXPECT_FALSE(GameMgr::getForeverLife());
    ASSERT_NE(panel->getResultTip(), nullptr);
    EXPECT_EQ(purchaseEvents(), (std::vector<host::HostCall>{
                                    {"sendAnalyticsEvent", {"Store", "Purchase", "Purchase failed", "-1"}}}));
    // The tip is gone after 1.3 s while the panel remains, so a failed purchase can be tried again
    // from the same panel.
    stepSeconds(1.3);
    EXPECT_EQ(panel->getResultTip(), nullptr) << "the tip fades after a second";
    EXPECT_EQ(Reborn::getInstance(), panel);
}

TEST_F(RebornPanelTest, APurchaseAnsweredAfterThePanelClosedStillGrantsTheLives) {
    receiveStoreProducts();
    loseALife();
    Reborn* panel = openPanel();
    tap(centreOf(panel->getBuyButton()));
    // The life comes back by itself while the store sheet is still open, and the screen goes.
    engine::Clock::getInstance()->advance(300);
    step();
    // Removing the panel directly skips the slide-out, so the payment answer arrives when
    // getInstance() is null. The grant and its event therefore cannot depend on the panel still
    // being there.
    panel->removeFromParent();
    step();
    ASSERT_EQ(Reborn::getInstance(), nullptr);

    host->answerPaymentResult(-1);
    step();
    EXPECT_TRUE(GameMgr::getForeverLife());
    EXPECT_EQ(purchaseEvents().size(), 1u);
}

TEST_F(RebornPanelTest, ResultTipsByBuyResultAndLanguage) {
    struct Case {
        int result;
        bool chinese;
        const char* frame;
    };
    // Results 0 and 3 both count as bought, 1 means too little gold and 2 a repeated purchase; 4
    // and 9 stand for the remaining values, which show the failure picture.
    const Case cases[] = {
        {0, false, "buySucceed_bg_en.png"},    {3, true, "buySucceed_bg_ch.png"},
        {1, false, "noEnoughMoney_bg_en.png"}, {2, true, "repeBuyWarn_ch.png"},
        {4, false, "buyFail_en.png"},          {9, true, "buyFail_ch.png"},
    };
    loseALife();
    Reborn* panel = openPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        Language::getInstance()->setLanguageIndex(c.chinese ? LANGUAGE_CHINESE : LANGUAGE_ENGLISH);
        // One panel serves all the cases and no time passes between them, so each call must
        // replace the tip still showing. The language is set first because it decides the picture.
        panel->showBuyResultTip(c.result);
        ASSERT_NE(panel->getResultTip(), nullptr);
        ASSERT_EQ(panel->getResultTip()->getChildren().size(), 1u);
        auto* picture = dynamic_cast<engine::Sprite*>(panel->getResultTip()->getChildren()[0]);
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->isFrameDisplayed(
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(c.frame)));
    }
}

// With the made art: the title, the hourglass and the count-down stand on the panel's picture,
// the price leaves the buy button's symbol (its left part) free, and a purchase's tip is drawn
// over the panel rather than hidden under it.
TEST_F(RebornPanelTest, ThePanelsPartsStandOnItsPictureAndTheTipOverIt) {
    receiveStoreProducts();
    loseALife();
    Reborn* panel = openPanel();
    engine::Node* content = panel->getContentLayer();
    engine::Sprite* background = nullptr;
    std::vector<engine::Sprite*> parts;
    for (engine::Node* child : content->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (!sprite) continue;
        if (sprite->isFrameDisplayed(
                engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("reborn_bg.png")))
            background = sprite;
        else
            parts.push_back(sprite);
    }
    ASSERT_NE(background, nullptr);
    ASSERT_EQ(parts.size(), 2u) << "the title and the hourglass";
    const engine::Rect panelRect = worldRect(background);
    for (const engine::Node* part :
         {static_cast<const engine::Node*>(parts[0]), static_cast<const engine::Node*>(parts[1]),
          static_cast<const engine::Node*>(panel->getCountDownLabel())}) {
        const engine::Rect rect = worldRect(part);
        EXPECT_TRUE(panelRect.containsPoint(rect.origin) &&
                    panelRect.containsPoint({rect.getMaxX(), rect.getMaxY()}))
            << "a part at (" << rect.origin.x << ", " << rect.origin.y << ") stands off the panel";
    }

    engine::Node* buy = panel->getBuyButton();
    const engine::Rect buyRect = worldRect(buy);
    const engine::Label* price = nullptr;
    for (const engine::Node* child : buy->getChildren())
        if (const auto* label = dynamic_cast<const engine::Label*>(child)) price = label;
    ASSERT_NE(price, nullptr);
    int priceRuns = 0;
    for (const engine::RenderCommand& command : engine::headless::drawnCommands()) {
        if (command.type != engine::RenderCommand::Type::Text || command.node != price) continue;
        ++priceRuns;
        EXPECT_GT(command.worldBounds().getMinX(), buyRect.getMinX() + buyRect.size.width * 0.4f)
            << "the price runs into the button's symbol";
    }
    EXPECT_GT(priceRuns, 0);

    tap(centreOf(buy));
    host->answerPaymentResult(1);
    step(2);
    ASSERT_NE(panel->getResultTip(), nullptr);
    EXPECT_GT(drawnAt("buyFail_en.png"), drawnAt("reborn_bg.png")) << "the tip is drawn under the panel";
}
