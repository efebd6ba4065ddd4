// Rewarded videos of the second network: an engine layer that listens to the video plug-in's
// AdColony interface. The last one made is the current one; a destroyed layer stops listening.
//
// A finished video pays 100 to 200 gold (and, by kind, a life, the gift box's end with the
// battle resumed, or the shop's coin effect). One video pays once: when the network also
// reports a reward of its own for the same video, only the first of the two pays.
#pragma once

#include <string>

#include "engine/Layer.h"
#include "host/VideoPlugin.h"
#include "services/AdType.h"

namespace engine {
class Scene;
}

class AdColony : public engine::Layer, public host::AdColonyListener {
public:
    static AdColony* create();
    static engine::Scene* createScene();
    static AdColony* getAdColony() { return s_current; }

    AdColony();
    ~AdColony() override;

    // The plug-in's AdColony interface, listening.
    bool init() override;

    // Stores the kind; shows the zone "video" when one is available (and clears the flag), else
    // the message box "There is no ads available. Try again later" titled "Information".
    void adColonyShow(AdType kind);

    bool isVideoAvailable() const { return m_isVideoAvailable; }
    AdType getRewardKind() const { return m_rewardKind; }

    // --- host::AdColonyListener ---
    void onAdColonyChange(const std::string& info, bool available) override;
    void onAdColonyReward(const std::string& info, const std::string& currencyName, int amount,
                          bool success) override;
    void onAdColonyStarted(const std::string& info) override {}
    void onAdColonyFinished(const std::string& info) override;

private:
    static AdColony* s_current;

    bool m_isVideoAvailable = false;
    AdType m_rewardKind = AD_TYPE_GIFT_BOX;
    // A video was shown and has not paid yet: its first reward pays, any later one (or one that
    // no video asked for) does nothing.
    bool m_rewardOwed = false;
};
