// Rewarded videos of the preferred network, and the in-battle gift box that offers one.
//
// An engine layer that listens to the video plug-in's Chartboost interface and holds what both
// networks said about readiness (AdColony passes its availability in). Every screen that offers
// videos makes one; the last one made is the current one, and a destroyed layer stops
// listening, so a late callback for it is dropped.
//
// Playing a video (onPlayReward): the music pauses; a cached Chartboost video is shown, else an
// AdColony video, else nothing. The reward amount is drawn once (100 to 200) by the gift box or
// by the first reward and never reset. What a video pays:
//   - gold, when the network reports the reward;
//   - at close, by kind: the gift box resumes the battle (the box is gone either way); the shop
//     plays its coin effect and the out-of-lives panel gives the life back, but only when this
//     video paid: a video closed early gives neither.
#pragma once

#include <string>

#include "engine/Layer.h"
#include "host/VideoPlugin.h"
#include "services/AdType.h"

namespace engine {
class MenuItemSprite;
class Scene;
}  // namespace engine

class Chartboost : public engine::Layer, public host::ChartboostListener {
public:
    static constexpr int kRewardBase = 100;
    static constexpr int kRewardSpread = 101;  // 100 + 0..100
    // The message box of a video asked for when none is ready.
    static constexpr const char* kNoVideoMessage = "There is no ads available. Try again later";
    static constexpr const char* kNoVideoTitle = "Information";

    static Chartboost* create();
    static engine::Scene* createScene();
    static Chartboost* getchartboost() { return s_current; }

    Chartboost();
    ~Chartboost() override;

    // Sprite frames, the plug-in's Chartboost interface, caching, listening.
    bool init() override;

    // Ready = Chartboost cached or AdColony available; stored and returned.
    bool getIsHaveLoading();
    // Opens the gift box when the stored ready flag is set.
    void isShowBox();
    void setIsAdColony(bool available) { m_isAdColony = available; }
    void onPlayReward(engine::Ref* sender, AdType kind);
    // Resumes the music, then removes the gift box when one is shown.
    void clearBox();
    // The gift box's close button: removes the box, resumes the battle.
    void menuCloseCallback(engine::Ref* sender);
    // Builds the gift box (pauses the battle; draws the reward amount).
    void chartboostShow();

    int getRewardAmount() const { return m_rewardAmount; }
    AdType getRewardKind() const { return m_rewardKind; }
    engine::Node* getGiftBox() const { return m_giftBox; }
    engine::MenuItemSprite* getWatchButton() const { return m_watchButton; }
    engine::MenuItemSprite* getCloseButton() const { return m_closeButton; }

    // --- host::ChartboostListener ---
    void onChartboostCached(const std::string& location) override;
    bool onChartboostShouldDisplay(const std::string& location) override { return true; }
    void onChartboostDisplay(const std::string& location) override {}
    void onChartboostDismiss(const std::string& location) override {}
    void onChartboostClose(const std::string& location) override;
    void onChartboostClick(const std::string& location) override {}
    void onChartboostReward(const std::string& location, int amount) override;
    void onChartboostFailedToLoad(const std::string& location) override {}
    void onChartboostFailToRecordClick(const std::string& location) override {}
    void onChartboostConfirmation() override {}
    void onChartboostCompleteStore() override {}

    // A fresh amount of 100 to 200 gold.
    static int drawRewardAmount();

private:
    static Chartboost* s_current;

    void playShopGoldEffect();

    engine::Node* m_giftBox = nullptr;
    engine::MenuItemSprite* m_watchButton = nullptr;
    engine::MenuItemSprite* m_closeButton = nullptr;
    int m_rewardAmount = 0;
    AdType m_rewardKind = AD_TYPE_GIFT_BOX;
    bool m_isReady = false;
    bool m_isChartboostAd = false;
    bool m_isAdColony = false;
    // The last Chartboost video asked for: shown, paid its reward, reported closed. A reward
    // or a close for a video that was never asked for does nothing.
    bool m_videoShowing = false;
    bool m_videoPaid = false;
    bool m_videoClosed = false;
};
