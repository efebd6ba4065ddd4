// The rewarded-video layer of the ad network: whether a video is loaded and ready to show.
// The current layer is reachable through `getchartboost()` while it exists.
//
// Built here: readiness, which spawning asks (a goblin comes only while a video is ready). The
// showing, the gift box and the payouts are the rewarded-video work still to come.
#pragma once

#include "engine/Layer.h"

class Chartboost : public engine::Layer {
public:
    static Chartboost* create();
    static Chartboost* getchartboost() { return s_chartboost; }
    Chartboost();
    ~Chartboost() override;

    bool getIsHaveLoading() const { return m_isHaveLoading; }
    // The ad plug-in reports that a video finished or lost loading.
    void setIsHaveLoading(bool loaded) { m_isHaveLoading = loaded; }

private:
    static Chartboost* s_chartboost;
    bool m_isHaveLoading = false;
};
