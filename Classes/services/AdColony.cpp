// Rewarded videos of the second network.
#include "services/AdColony.h"

#include <cstdlib>

#include "core/GameMgr.h"
#include "core/PlayerAttr.h"
#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "services/Chartboost.h"
#include "tools/GameImport.h"

using namespace engine;
using host::VideoPlugin;

AdColony* AdColony::s_current = nullptr;

AdColony::AdColony() {
    s_current = this;
}

AdColony::~AdColony() {
    VideoPlugin::forgetAdColonyListener(this);
    // A newer layer may already have taken the pointer when an older one dies, so it is cleared
    // just when it still names this layer.
    if (s_current == this) s_current = nullptr;
}

AdColony* AdColony::create() {
    auto* layer = new AdColony();
    if (layer->init()) return static_cast<AdColony*>(layer->autorelease());
    delete layer;
    return nullptr;
}

Scene* AdColony::createScene() {
    Scene* scene = Scene::create();
    if (AdColony* layer = create()) scene->addChild(layer);
    return scene;
}

bool AdColony::init() {
    if (!Layer::init()) return false;
    // Listening starts before the network is initialised, so a change reported during adColonyInit
    // already reaches this layer.
    VideoPlugin::setAdColonyListener(this);
    if (VideoPlugin* plugin = VideoPlugin::installed()) plugin->adColonyInit();
    return true;
}

void AdColony::adColonyShow(AdType kind) {
    m_rewardKind = kind;
    VideoPlugin* plugin = VideoPlugin::installed();
    if (!m_isVideoAvailable || !plugin) {
        MessageBox(Chartboost::kNoVideoMessage, Chartboost::kNoVideoTitle);
        return;
    }
    m_rewardOwed = true;
    m_isVideoAvailable = false;
    plugin->adColonyShowZone(VideoPlugin::kAdColonyZone);
}

void AdColony::onAdColonyChange(const std::string& info, bool available) {
    m_isVideoAvailable = available;
    if (Chartboost* chartboost = Chartboost::getchartboost()) chartboost->setIsAdColony(available);
    log(available ? "__________set_isAdColony_true_______" : "__________set_isAdColony_false_______");
}

void AdColony::onAdColonyReward(const std::string& info, const std::string& currencyName, int amount,
                                bool success) {
    if (!success || !m_rewardOwed) return;
    m_rewardOwed = false;
    UserDefault::Transaction reward;
    if (m_rewardKind == AD_TYPE_REBORN) GameMgr::setPersionLife(true);
    PlayerAttr::getInstance()->addGold(amount);
    reward.commit();
    if (m_rewardKind == AD_TYPE_SHOP) {
        runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([] {
                                       const GameImport& game = gameImport();
                                       if (game.refreshShopGold) game.refreshShopGold();
                                   })));
    }
}

void AdColony::onAdColonyFinished(const std::string& info) {
    // The kind's effects below run even when this payment is turned away, because a reward
    // reported earlier has then already paid for the video.
    onAdColonyReward(info, "coin", Chartboost::drawRewardAmount(), true);
    if (m_rewardKind == AD_TYPE_GIFT_BOX) {
        if (Chartboost* chartboost = Chartboost::getchartboost()) chartboost->clearBox();
        if (GameMgr::isInstance()) GameMgr::getInstance()->resume();
    } else if (m_rewardKind == AD_TYPE_SHOP) {
        if (const GameImport& game = gameImport(); game.addShopGoldEffect) game.addShopGoldEffect();
    }
}
