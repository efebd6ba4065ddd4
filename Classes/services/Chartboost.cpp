// Rewarded videos of the preferred network and the gift box.
#include "services/Chartboost.h"

#include <cstdlib>

#include "core/GameMgr.h"
#include "core/Language.h"
#include "core/PlayerAttr.h"
#include "core/SoundMgr.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UserDefault.h"
#include "services/AdColony.h"
#include "tools/GameImport.h"
#include "tools/Globals.h"
#include "tools/Tools.h"
#include "tools/TouchCover.h"

using namespace engine;
using host::VideoPlugin;

Chartboost* Chartboost::s_current = nullptr;

namespace {

const Color4B kVeil(0, 0, 0, 155);
const Color3B kTextColor(53, 32, 2);

// Only a battle has a controller to pause; asking for one elsewhere would make one.
void pauseBattle() {
    if (GameMgr::isInstance()) GameMgr::getInstance()->pause();
}

void resumeBattle() {
    if (GameMgr::isInstance()) GameMgr::getInstance()->resume();
}

const char* byLanguage(const char* chinese, const char* english) {
    return Language::getInstance()->isChinese() ? chinese : english;
}

}  // namespace

Chartboost::Chartboost() {
    s_current = this;
}

Chartboost::~Chartboost() {
    VideoPlugin::forgetChartboostListener(this);
    // The next screen's layer may be made before this one goes; the test keeps its pointer from
    // being cleared.
    if (s_current == this) s_current = nullptr;
}

Chartboost* Chartboost::create() {
    auto* layer = new Chartboost();
    if (layer->init()) return static_cast<Chartboost*>(layer->autorelease());
    delete layer;
    return nullptr;
}

Scene* Chartboost::createScene() {
    Scene* scene = Scene::create();
    if (Chartboost* layer = create()) scene->addChild(layer);
    return scene;
}

bool Chartboost::init() {
    if (!Layer::init()) return false;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("image/plist/chartboost.plist");
    // The listener is set before the plug-in calls, so a caching result that comes during them is
    // not missed.
    VideoPlugin::setChartboostListener(this);
    if (VideoPlugin* plugin = VideoPlugin::installed()) {
        plugin->chartboostInit();
        plugin->chartboostCacheLocation(VideoPlugin::kChartboostLocation);
    }
    return true;
}

int Chartboost::drawRewardAmount() {
    // lrand48 gives no negative numbers, so the remainder is 0 to 100. A draw of 250 leaves 250 %
    // 101 = 48 and gives 148 gold.
    return kRewardBase + static_cast<int>(lrand48() % kRewardSpread);
}

bool Chartboost::getIsHaveLoading() {
    m_isReady = m_isChartboostAd || m_isAdColony;
    return m_isReady;
}

void Chartboost::isShowBox() {
    // Works on the stored flag: getIsHaveLoading has to be called first, since news from the
    // networks changes just the two separate flags.
    if (m_isReady) chartboostShow();
}

void Chartboost::onPlayReward(Ref* sender, AdType kind) {
    SoundMgr::getInstance()->pauseBackgroundMusic();
    m_rewardKind = kind;
    m_videoShowing = false;
    m_videoPaid = false;
    m_videoClosed = false;
    VideoPlugin* plugin = VideoPlugin::installed();
    if (m_isChartboostAd && plugin) {
        m_videoShowing = true;
        plugin->chartboostShowLocation(VideoPlugin::kChartboostLocation);
        m_isChartboostAd = false;
        m_isReady = false;
        return;
    }
    if (m_isAdColony) {
        if (AdColony* adColony = AdColony::getAdColony()) adColony->adColonyShow(kind);
        m_isAdColony = false;
        m_isReady = false;
    }
}

void Chartboost::clearBox() {
    SoundMgr::getInstance()->resumeBackgroundMusic();
    if (!m_giftBox) return;
    // The buttons hang in the box's menu and go with it, so their pointers are cleared together
    // with the box's.
    m_giftBox->removeFromParent();
    m_giftBox = nullptr;
    m_watchButton = nullptr;
    m_closeButton = nullptr;
}

void Chartboost::menuCloseCallback(Ref* sender) {
    if (m_giftBox) {
        m_giftBox->removeFromParent();
        m_giftBox = nullptr;
        m_watchButton = nullptr;
        m_closeButton = nullptr;
    }
    resumeBattle();
}

void Chartboost::chartboostShow() {
    pauseBattle();
    if (m_giftBox) m_giftBox->removeFromParent();
    m_giftBox = Layer::create();
    addChild(m_giftBox);
    // The box covers the battle: nothing beneath it answers.
    coverTouches(m_giftBox);

    const float cx = g_winSize.width / 2;
    const float cy = g_winSize.height / 2;
    m_giftBox->addChild(LayerColor::create(kVeil, g_winSize.width, g_winSize.height));
    float backgroundWidth = 0;
    if (Sprite* background = Sprite::createWithSpriteFrameName("chartboost_bg.png")) {
        background->setPosition(cx, cy);
        m_giftBox->addChild(background);
        backgroundWidth = background->getContentSize().width;
    }

    m_rewardAmount = drawRewardAmount();
    Label* amount = Label::createWithBMFont("fonts/YellowFonts.fnt", std::to_string(m_rewardAmount) + "G");
    if (amount) {
        amount->setPosition(cx, cy + 50);
        amount->setScale(0.5f);
        m_giftBox->addChild(amount, 1);
    }

    const char* font = byLanguage("fonts/china.ttf", "fonts/arialbd.ttf");
    Label* text =
        Label::createWithTTF(Language::getInstance()->getLanguageByInfo("ChartBoost"), font, g_fontSizeD * 2,
                             Size(425, 120), TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (text) {
        text->setColor(kTextColor);
        text->setScale(0.5f);
        text->setPosition(cx, cy - 132);
        m_giftBox->addChild(text, 1);
    }

    m_watchButton = Tools::createMenuItemSprite(
        byLanguage("chartboost_look_ch.png", "chartboost_look_en.png"), "", "",
        [this](Ref* sender) { onPlayReward(sender, AD_TYPE_GIFT_BOX); }, true);
    m_closeButton = Tools::createMenuItemSprite(
        byLanguage("chartboost_nolook_ch.png", "chartboost_nolook_en.png"), "", "",
        [this](Ref* sender) { menuCloseCallback(sender); }, true);
    if (!m_watchButton || !m_closeButton) {
        log("Chartboost: the gift box's buttons are missing from \"image/plist/chartboost.plist\"");
        return;
    }
    m_watchButton->setPosition(cx + backgroundWidth / 6 - 2, cy - 190);
    m_closeButton->setPosition(cx - backgroundWidth / 6 + 28, cy - 190);
    Menu* menu = Menu::create(m_watchButton, m_closeButton);
    menu->setPosition(Vec2::ZERO);
    m_giftBox->addChild(menu, 5);
}

void Chartboost::onChartboostCached(const std::string& location) {
    VideoPlugin* plugin = VideoPlugin::installed();
    // The plug-in is asked again, so the event alone does not raise the flag.
    if (plugin && plugin->chartboostHasLocation(VideoPlugin::kChartboostLocation)) {
        m_isChartboostAd = true;
        log("__________set_isChartboostAd_true_______");
    } else {
        log("__________set_isChartboostAd_false_______");
    }
}

// Networks report reward and close in either order, and some report a reward twice: the video
// pays once, on its first reward, and what it gives (gold, and a life for the out-of-lives
// panel) is stored together.
void Chartboost::onChartboostReward(const std::string& location, int amount) {
    if (!m_videoShowing || m_videoPaid) return;
    if (m_rewardAmount == 0) m_rewardAmount = drawRewardAmount();
    m_videoPaid = true;
    {
        UserDefault::Transaction reward;
        PlayerAttr::getInstance()->addGold(m_rewardAmount);
        if (m_rewardKind == AD_TYPE_REBORN) GameMgr::setPersionLife(true);
        reward.commit();
    }
    // A reward after the close still shows its coins in the shop.
    if (m_videoClosed && m_rewardKind == AD_TYPE_SHOP) playShopGoldEffect();
}

void Chartboost::onChartboostClose(const std::string& location) {
    clearBox();
    if (!m_videoShowing || m_videoClosed) return;
    m_videoClosed = true;
    if (m_rewardAmount == 0) return;
    if (m_rewardKind == AD_TYPE_GIFT_BOX) resumeBattle();
    if (m_rewardKind == AD_TYPE_SHOP && m_videoPaid) playShopGoldEffect();
}

void Chartboost::playShopGoldEffect() {
    if (const GameImport& game = gameImport(); game.addShopGoldEffect) game.addShopGoldEffect();
}
