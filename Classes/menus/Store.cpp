// The shop's screen: building it, its touches, the gold label and coin effect, the result tips,
// following a language switch, and closing.
#include "menus/Store.h"

#include "battle/scene/GameScene.h"
#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/PlayerAttr.h"
#include "core/SoundMgr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "services/AdColony.h"
#include "services/Chartboost.h"
#include "services/Recharge.h"
#include "tools/Check.h"
#include "tools/Globals.h"
#include "tools/Loadin.h"
#include "tools/Tools.h"

using namespace engine;

// Runs the shop screen from its pop-in to its pop-out. openOver creates the layer, init builds the
// fixed parts and a table view that uses the shop as its data source and delegate, and the
// purchase code calls back here for the gold label and the result tip. The open shop is reachable
// through one static pointer, kept by the constructor and destructor. The tip is shared by three
// paths, a new tip, a touch and a timer, and each of them clears the pointer to it. Closing is
// refused while a payment is pending.
Store* Store::m_store = nullptr;

namespace {

constexpr int kDecorationZ = 4;
constexpr int kCloseZ = 5;

}  // namespace

Store* Store::create() {
    return engine::createAutoreleased<Store>();
}

Store* Store::openOver(Node* parent, int zOrder) {
    ERR_FAIL_NULL_V(parent, nullptr);
    Store* store = create();
    ERR_FAIL_NULL_V(store, nullptr);
    // The listener makes the shop modal: touches that its own children do not take stop here
    // instead of reaching the screen below.
    store->setTouch(store);
    // With the anchor point respected, the position below is the shop's centre and not its lower
    // left corner.
    store->setIgnoreAnchorPointForPosition(false);
    store->setPosition(g_winSize.width / 2, g_winSize.height / 2);
    parent->addChild(store, zOrder);
    Tools::dialogIn(store, nullptr, 0.5f, 0, 0.3f);
    return store;
}

Store::Store() {
    // Set in the constructor, so getstore already answers while init is still running.
    m_store = this;
}

Store::~Store() {
    // The test matters when a second shop was made before the first is destroyed: the older one
    // must not clear the newer one's pointer.
    if (m_store == this) m_store = nullptr;
}

bool Store::init() {
    if (!Layer::init()) return false;
    // The count starts from 0 with each shop opened; buySuccess saves 1 when a piece of equipment
    // is newly bought.
    GameMgr::saveBuyEquipmentNum(0);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/shop1.plist");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/recharge.plist");

    m_visibleSize = Director::getInstance()->getVisibleSize();
    const float width = m_visibleSize.width;
    const float height = m_visibleSize.height;
    setContentSize(m_visibleSize);
    // The catalogue is read before the table view is created, since the table gets its rows from
    // this object. A catalogue already filled is not parsed again.
    if (m_shopItemTable.empty()) parseThingsItemLua();

    Vec2 scale(1, 1);
    if (Sprite* background = Sprite::create("image/png/package_bg.png")) {
        const Size size = background->getContentSize();
        // The background is stretched to fill the screen, each axis by its own factor, and the
        // decorations and table use the same factors. A picture 1920 wide on a screen 960 wide
        // gives 0.5, so the table becomes 384 wide. Missing or empty pictures leave the factors at
        // 1.
        if (size.width > 0 && size.height > 0) scale = Vec2(width / size.width, height / size.height);
        background->setScale(scale.x, scale.y);
        background->setPosition(width / 2, height / 2);
        addChild(background);
    }
    drawTitle();
    if (Sprite* leaf = Sprite::createWithSpriteFrameName("leaf.png")) {
        leaf->setAnchorPoint(Vec2(1, 1));
        leaf->setPosition(width, height);
        leaf->setScale(scale.x, scale.y);
        addChild(leaf, kDecorationZ);
    }
    const Vec2 goldIconPosition(width - 50, height - 35);
    if (Sprite* goldIcon = Sprite::createWithSpriteFrameName("goldMoney.png")) {
        goldIcon->setPosition(goldIconPosition);
        goldIcon->setScale(scale.x, scale.y);
        addChild(goldIcon, kDecorationZ);
    }
    m_goldLabel = Label::createWithTTF("", "fonts/avengeance.ttf", g_fontSizeD, Size(100, 60),
                                       TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (m_goldLabel) {
        m_goldLabel->setAnchorPoint(Vec2(1, 0.5f));
        m_goldLabel->setScale(1.2f);
        m_goldLabel->enableOutline(Color4B(0, 0, 0, 255), 2);
        // The anchor is the right edge, so the label ends 80 from the screen's right side and its
        // box extends leftwards, clear of the icon's centre.
        m_goldLabel->setPosition(goldIconPosition.x - 30, goldIconPosition.y - 10);
        addChild(m_goldLabel, kDecorationZ);
    }
    refreshGold();

    m_selectIndex = -1;
    m_tableView = TableView::create(this, Size(768 * scale.x, 960 * scale.y));
    // Unlike the pictures, which may be missing, the table is required: without it init fails.
    ERR_FAIL_NULL_V(m_tableView, false);
    m_tableView->setDirection(ScrollView::Direction::VERTICAL);
    m_tableView->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_tableView->setPosition(Vec2::ZERO);
    m_tableView->setDelegate(this);
    addChild(m_tableView);

    drawCloseButton();

    // The free-gold row needs listeners of the two networks. Those of the screen below (the
    // battle's gift box) are kept when there are some: a second pair would become the current one
    // and leave that screen with none once the shop closes.
    if (!Chartboost::getchartboost()) {
        if (Chartboost* videos = Chartboost::create()) addChild(videos);
    }
    if (!AdColony::getAdColony()) {
        if (AdColony* videos = AdColony::create()) addChild(videos);
    }
    return true;
}

void Store::onEnter() {
    Layer::onEnter();
    // The callback captures this shop, so it may only be registered while the shop is on screen.
    // onExit removes it under the same key; a language switch after that would otherwise call into
    // a shop that may be gone.
    Language::getInstance()->addChangeListener(this, [this] { refreshLanguage(); });
}

void Store::onExit() {
    Language::getInstance()->removeChangeListener(this);
    Layer::onExit();
}

void Store::drawTitle() {
    // Called from init and again on a language switch, so the earlier picture has to go first or
    // they would pile up.
    if (m_titlePicture) m_titlePicture->removeFromParent();
    // The shop's heading is a picture without words: one picture reads in both languages.
    m_titlePicture = Sprite::createWithSpriteFrameName("shop_chinese.png");
    if (!m_titlePicture) return;
    m_titlePicture->setAnchorPoint(Vec2(0, 1));
    m_titlePicture->setPosition(0, m_visibleSize.height);
    addChild(m_titlePicture, kDecorationZ);
}

void Store::drawCloseButton() {
    m_closeButton = Tools::createMenuItemSprite(
        "shopbackButton.png", "", "", [this](Ref* sender) { closeMenuCallback(sender); }, true);
    ERR_FAIL_NULL(m_closeButton);
    const std::string closeSound = GameMgr::getGameConfig().closeButton;
    // The sound's name is captured by value, because the click comes long after this method has
    // returned.
    m_closeButton->setClickSound([closeSound] { SoundMgr::getInstance()->playEffect(closeSound, false); });
    m_closeButton->setAnchorPoint(Vec2(1, 0.5f));
    m_closeButton->setScale(1.2f);
    m_closeButton->setPosition(90, m_visibleSize.height - 40);
    Menu* menu = Menu::create(m_closeButton);
    // With the menu at the origin, the button's position is in the shop's own coordinates.
    menu->setPosition(Vec2::ZERO);
    addChild(menu, kCloseZ);
}

void Store::refreshLanguage() {
    drawTitle();
    if (m_tableView) m_tableView->reloadData();
}

void Store::setTouch(Node* node) {
    ERR_FAIL_NULL(node);
    auto* listener = EventListenerTouchOneByOne::create();
    // Also used for the shop's warning. Claiming each touch in onTouchBegan, wherever it lands,
    // together with swallowing is what blocks everything underneath.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

bool Store::onTouchBegan(Touch*, Event*) {
    return true;
}

void Store::onTouchEnded(Touch* touch, Event*) {
    // A touch released outside the tip dismisses it early; one on the tip leaves it. The point is
    // converted to the parent's space to compare with the tip's rectangle there. Its timer is
    // cancelled along with it.
    if (!m_resultTip || !m_resultTip->getParent()) return;
    const Vec2 point = m_resultTip->getParent()->convertToNodeSpace(touch->getLocation());
    if (Tools::getRect(m_resultTip).containsPoint(point)) return;
    unschedule(&Store::scheCallBack);
    m_resultTip->removeFromParent();
    m_resultTip = nullptr;
}

void Store::refreshGold() {
    if (!m_goldLabel) return;
    m_goldLabel->setString(" " + std::to_string(PlayerAttr::getInstance()->getGold()));
}

void Store::addGoldEffect() {
    ParticleSystemQuad* effect = ParticleSystemQuad::create("image/particle/xptx.plist");
    ERR_FAIL_NULL(effect);
    effect->setTexture(TextureCache::getInstance()->addImage("image/particle/particle-stars.png"));
    effect->setPosition(m_visibleSize.width - 85, 55);
    effect->setScale(0.5f);
    addChild(effect);
    // The label changes only when the stars reach the gold icon after half a second. This method
    // adds no gold itself; it shows whatever PlayerAttr holds at that moment.
    effect->runAction(
        Sequence::create(MoveTo::create(0.5f, Vec2(m_visibleSize.width - 50, m_visibleSize.height - 35)),
                         CallFunc::create([this] { refreshGold(); })));
}

void Store::showBuyResultTip(BuyResult result) {
    // Old tip and timer are both dropped before the new picture is looked up, so a missing frame
    // leaves no tip and no stale pointer.
    if (m_resultTip) m_resultTip->removeFromParent();
    m_resultTip = nullptr;
    unschedule(&Store::scheCallBack);
    Sprite* picture = Sprite::createWithSpriteFrameName(buyResultTipFrame(result));
    ERR_FAIL_NULL(picture);
    const Size size = picture->getContentSize();
    Node* tip = Node::create();
    tip->setContentSize(size);
    tip->setIgnoreAnchorPointForPosition(false);
    tip->setAnchorPoint(Vec2(0.5f, 0.5f));
    tip->setPosition(m_visibleSize.width / 2, m_visibleSize.height / 2);
    picture->setPosition(size.width / 2, size.height / 2);
    tip->addChild(picture);
    addChild(tip, kCloseZ);
    m_resultTip = tip;
    // A tip shown while another was fading starts its own full second.
    scheduleOnce(&Store::scheCallBack, 1.0f);
}

void Store::scheCallBack(float) {
    if (!m_resultTip) return;
    Node* tip = m_resultTip;
    // Cleared before the fade starts, so a touch or a new tip during the fade leaves this node
    // alone and the callback is the only one to remove it.
    m_resultTip = nullptr;
    Tools::fadeTo(
        tip, 0, [tip] { tip->removeFromParent(); }, 0.1f);
}

bool Store::paymentPending() const {
    // The overlay counts as well as the store's state: after the answer has come, it stays until
    // rechargePaymentTimer has shown the result. The state alone covers a payment begun from a
    // shop since closed.
    return m_loadin != nullptr || Recharge::getInstance()->getPaymentResult() == Recharge::STATE_PENDING;
}

void Store::rechargeingTouchTip() {
    Tools::showLightweightNotification(this, Language::getInstance()->getLanguageByInfo("Store010"), 1000, 0,
                                       3);
}

void Store::closeMenuCallback(Ref*) {
    if (paymentPending()) {
        rechargeingTouchTip();
        return;
    }
    Tools::dialogOut(
        this, [this] { removeFromParent(); }, 0.5f, 0, 0.3f);
    // The shop's dialog number goes first, so the resume finds only what else covers the battle.
    if (GameScene* battleScene = GameScene::getGameScene()) battleScene->closeShopDialog();
    if (GameMgr::isInstance()) GameMgr::getInstance()->resume();
}
