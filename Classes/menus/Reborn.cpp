// The out-of-lives panel.
#include "menus/Reborn.h"

#include "core/GameMgr.h"
#include "core/Language.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MessageBox.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "services/AdType.h"
#include "services/Analytics.h"
#include "services/Chartboost.h"
#include "services/Recharge.h"
#include "tools/Check.h"
#include "tools/Globals.h"
#include "tools/Loadin.h"
#include "tools/SwallowingTouches.h"
#include "tools/Tools.h"

using namespace engine;

// Builds the out-of-lives panel and runs it from a per-frame timer. onEnter loads the sheets,
// draws the content and starts that timer, which notices a life however it came (wait over, no
// video to show, purchase) and starts slideOut. A purchase takes two paths: the static
// applyForeverLifePayment grants the lives, while rechargePaymentTimer polls the payment state and
// changes only what the panel shows. m_closing keeps the slide from starting twice.
Reborn* Reborn::m_reborn = nullptr;

namespace {

const Color4B kVeil(0, 0, 0, 155);
const Color4B kPriceColor(58, 36, 3, 255);
const Color4B kPriceOutline(255, 255, 255, 255);
constexpr float kSlideOutSeconds = 0.2f;

bool isChinese() {
    return Language::getInstance()->isChinese();
}

// Adds the picture of a sprite frame, or logs that the sheet lacks it.
Sprite* addFrame(Node* parent, const char* frame, const Vec2& anchor, const Vec2& position) {
    // A missing frame is not fatal: null goes back to the caller, and draw carries on with the
    // pictures it has.
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    if (!sprite) {
        log("Reborn: no sprite frame \"%s\"", frame);
        return nullptr;
    }
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    parent->addChild(sprite);
    return sprite;
}

// rechargeSuccess passes 3 and shares the picture of 0; the 4 from rechargeFail has no case of its
// own and falls to the default.
const char* resultTipFrame(int buyResult) {
    const bool chinese = isChinese();
    switch (buyResult) {
        case 0:
        case 3:
            return chinese ? "buySucceed_bg_ch.png" : "buySucceed_bg_en.png";
        case 1:
            return chinese ? "noEnoughMoney_bg_ch.png" : "noEnoughMoney_bg_en.png";
        case 2:
            return chinese ? "repeBuyWarn_ch.png" : "repeBuyWarn_en.png";
        default:
            return chinese ? "buyFail_ch.png" : "buyFail_en.png";
    }
}

}  // namespace

Reborn::Reborn() {
    m_reborn = this;
}

Reborn::~Reborn() {
    // A newer panel may have registered itself before this one is destroyed; clearing the pointer
    // unconditionally would then lose the newer one.
    if (m_reborn == this) m_reborn = nullptr;
}

Reborn* Reborn::create() {
    auto* panel = new Reborn();
    if (panel->init()) return static_cast<Reborn*>(panel->autorelease());
    // The constructor has already registered the panel, so the delete also runs the destructor
    // that clears m_reborn again.
    delete panel;
    return nullptr;
}

bool Reborn::init() {
    return Layer::init();
}

// The sheets must be loaded before draw, which looks its pictures up by frame name.
void Reborn::onEnter() {
    Layer::onEnter();
    setTouch();
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/reborn.plist");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/shop1.plist");
    draw();
    schedule(&Reborn::timer);
    // A missing death time reads as the current second, so equality here covers the case where
    // none is stored. Storing it starts the wait; otherwise each frame would read "now" again and
    // the count would stand at 300.
    if (getDeadTime() == getSystemTime()) saveNewDeathTime();
}

void Reborn::setTouch() {
    listenSwallowingTouches(this);
}

void Reborn::draw() {
    if (m_contentLayer) m_contentLayer->removeFromParent();
    m_contentLayer = Layer::create();
    addChild(m_contentLayer, 1);
    addChild(LayerColor::create(kVeil, g_winSize.width, g_winSize.height), 0);

    const float w = g_winSize.width;
    addFrame(m_contentLayer, "reborn_bg.png", Vec2(0.5f, 0), Vec2(w / 2, 0));
    addFrame(m_contentLayer, isChinese() ? "reborn_title_ch.png" : "reborn_title_en.png", Vec2(0, 0.5f),
             Vec2(180, 730));
    Sprite* hourglass = addFrame(m_contentLayer, "reborn_hourglass.png", Vec2(0, 0.5f), Vec2(210, 550));
    m_countDownLabel = Label::createWithBMFont("fonts/YellowFonts.fnt", "");
    // The label's centre moves right by half the hourglass's width, or stays in the middle of the
    // screen when that picture is missing.
    const float hourglassWidth = hourglass ? hourglass->getContentSize().width : 0;
    m_countDownLabel->setPosition(w / 2 + hourglassWidth / 2, 550);
    m_contentLayer->addChild(m_countDownLabel);

    MenuItemSprite* watch = Tools::createMenuItemSprite(
        "reborn_but_1.png", "", "", [this](Ref* sender) { lookAdMenuCallback(sender); }, true);
    MenuItemSprite* buy = Tools::createMenuItemSprite(
        "reborn_but_2.png", "", "", [this](Ref* sender) { payMenuCallback(sender); }, true);
    MenuItemSprite* close = Tools::createMenuItemSprite(
        "reborn_close.png", "", "", [this](Ref* sender) { breakMenuCallback(sender); }, true);
    // One missing button drops the whole menu, but the count-down is already in place, and the
    // timer still closes the panel when a life comes.
    if (!watch || !buy || !close) {
        log("Reborn: the panel's buttons are missing from \"image/plist/reborn.plist\"");
        return;
    }
    watch->setPosition(w / 2, 330);
    buy->setPosition(w / 2, 170);
    close->setPosition(w - 50, 50);
    Menu* menu = Menu::create(watch, buy, close);
    menu->setPosition(Vec2::ZERO);
    m_contentLayer->addChild(menu, 1);
    m_buyButton = buy;

    // The unlimited-lives product is found by its id, so a list in another order or of another
    // length never puts a coin pack's price on this button.
    const RechargeProduct* product =
        Recharge::getInstance()->findRechargeProduct(Recharge::kForeverLifeProductId);
    // Without the product there is no price and no id to pay for, so the button is hidden and
    // m_foreverLifeProduct keeps its default value.
    if (!product) {
        buy->setVisible(false);
        return;
    }
    // A copy is kept because payMenuCallback needs the product id later, outside this method.
    m_foreverLifeProduct = *product;
    const Size size = buy->getContentSize();
    Label* price = Label::createWithTTF(product->price, "fonts/avengeance.ttf", g_fontSizeD, Size(200, 110),
                                        TextHAlignment::CENTER, TextVAlignment::CENTER);
    price->setTextColor(kPriceColor);
    price->enableOutline(kPriceOutline, 2);
    price->setPosition(size.width * 0.75f - 15, size.height / 2 - 3);
    buy->addChild(price);
}

void Reborn::timer(float dt) {
    int remaining = secondsToNextLife();
    // A free or bought life ends the wait early. The life flag is set in each of these cases, so
    // it also holds when the wait simply ran out.
    if (remaining <= 0 || GameMgr::getPersionLife() || GameMgr::getForeverLife()) {
        GameMgr::setPersionLife(true);
        // The timer keeps running during the slide, so this branch is reached again on later
        // frames; m_closing stops a second slide.
        if (m_contentLayer && !m_closing) slideOut();
        remaining = 0;
    }
    char text[16];
    // With 0 to 300 seconds left the text runs from "05:00" down to "00:00"; 125 gives 125 / 60 =
    // 2 and 125 % 60 = 5, shown as "02:05".
    std::snprintf(text, sizeof text, "%02d:%02d", (remaining % 3600) / 60, remaining % 60);
    if (m_countDownLabel) m_countDownLabel->setString(text);
}

void Reborn::slideOut() {
    if (!m_contentLayer || m_closing) return;
    m_closing = true;
    // The layer itself moves, taking veil, content and tip along, and is removed from its parent
    // only once the move has ended.
    runAction(
        Sequence::create(MoveTo::create(kSlideOutSeconds, Vec2(g_winSize.width / 2, -g_winSize.height / 2)),
                         RemoveSelf::create()));
}

// With a video ready, this method only starts it and grants nothing itself. With none ready, the
// player gets a message and the life anyway, and the timer closes the panel on its next run.
void Reborn::lookAdMenuCallback(Ref* sender) {
    Chartboost* chartboost = Chartboost::getchartboost();
    if (chartboost && chartboost->getIsHaveLoading()) {
        chartboost->onPlayReward(sender, AD_TYPE_REBORN);
        return;
    }
    MessageBox(Chartboost::kNoVideoMessage, Chartboost::kNoVideoTitle);
    GameMgr::setPersionLife(true);
}

void Reborn::payMenuCallback(Ref* sender) {
    if (m_loadin) return;
    m_loadin = Loadin::create(Language::getInstance()->getLanguageByInfo("Store010").c_str());
    m_loadin->ignoreAnchorPointForPosition(false);
    m_loadin->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(m_loadin, 100);
    schedule(&Reborn::rechargePaymentTimer);
    Recharge::getInstance()->paymentWithProductId(m_foreverLifeProduct.productId.c_str(),
                                                  &Reborn::reportForeverLifePayment);
}

// The purchase client has stored the unlimited lives.
void Reborn::reportForeverLifePayment(bool succeeded) {
    if (succeeded) {
        Analytics::getInstance()->sendEvent("Store", "Purchase", "Buy Life", -1);
    } else {
        Analytics::getInstance()->sendEvent("Store", "Purchase", "Purchase failed", -1);
    }
}

// Any state other than pending ends the polling, and any end other than success counts as a
// failure. Removing the loading layer makes the buy button work again.
void Reborn::rechargePaymentTimer(float dt) {
    const int state = Recharge::getInstance()->getPaymentResult();
    if (state == Recharge::STATE_PENDING) return;
    if (state == Recharge::STATE_SUCCEEDED) {
        rechargeSuccess();
    } else {
        rechargeFail();
    }
    unschedule(&Reborn::rechargePaymentTimer);
    if (m_loadin) {
        m_loadin->removeFromParent();
        m_loadin = nullptr;
    }
}

// The lives and the report were already applied with the store's answer.
void Reborn::rechargeSuccess() {
    showBuyResultTip(3);
}

void Reborn::rechargeFail() {
    showBuyResultTip(4);
}

void Reborn::showBuyResultTip(int buyResult) {
    if (m_resultTip) m_resultTip->removeFromParent();
    m_resultTip = nullptr;
    Sprite* picture = Sprite::createWithSpriteFrameName(resultTipFrame(buyResult));
    ERR_FAIL_NULL(picture);
    const Size size = picture->getContentSize();
    Layer* container = Layer::create();
    container->setContentSize(size);
    container->ignoreAnchorPointForPosition(false);
    container->setPosition(g_winSize.width / 2, g_winSize.height / 2);
    picture->setPosition(size.width / 2, size.height / 2);
    container->addChild(picture);
    // Over the content layer: under it the panel's own picture would hide the tip.
    addChild(container, 2);
    m_resultTip = container;
    scheduleOnce(&Reborn::scheCallBack, 1.0f);
}

void Reborn::scheCallBack(float dt) {
    if (!m_resultTip) return;
    Node* tip = m_resultTip;
    // The member is cleared before the fade, so a touch during it no longer finds the tip and
    // cannot remove it a second time; the fade's callback works on its own copy of the pointer.
    m_resultTip = nullptr;
    Tools::fadeTo(
        tip, 0, [tip] { tip->removeFromParent(); }, 0.1f);
}

void Reborn::breakMenuCallback(Ref* sender) {
    slideOut();
}

// The touch is converted to the panel's own space because the tip is the panel's child. A touch
// outside the tip removes it at once; wherever the touch ended, the panel then slides out.
void Reborn::onTouchEnded(Touch* touch, Event* event) {
    if (m_resultTip) {
        const Rect tipRect = Tools::getRect(m_resultTip);
        if (!tipRect.containsPoint(convertToNodeSpace(touch->getLocation()))) {
            m_resultTip->removeFromParent();
            m_resultTip = nullptr;
        }
    }
    slideOut();
}
