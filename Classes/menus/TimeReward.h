// The treasure chest's reward dialog, opened by a tap on the level select's chest once four
// hours have passed. Drawing it stores the opening time and pays at once, in one store
// transaction, before any animation: either 100 to 200 gold or three cards of one of 19
// buddies, at even odds (the process-wide random generator). Closing early, leaving the screen
// or the app dying mid-show cannot lose the reward, nor pay it without closing the chest.
//
// The show: a flash, the backdrop fading in after 1 s, the title, the chest opening after
// 1.5 s, and the amount with its icon rising into place after 2 s. Once the amount has arrived
// (about 2.3 s) the dialog takes touches: it swallows every one, and the first that ends closes
// it. Until then the level select's chest listener keeps taps from the screen below.
#pragma once

#include "engine/Layer.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class TimeReward : public engine::Layer {
public:
    static constexpr int kMinGold = 100;
    static constexpr int kMaxGold = 200;
    static constexpr int kCards = 3;

    static TimeReward* create();
    ~TimeReward() override;
    bool init() override;

    // The whole show, paying the reward first.
    void drawReward();
    // One of the 19 buddies the chest gives cards of, equally likely.
    static int getRandmChipId();
    // From now on the dialog swallows touches and closes on the first that ends.
    void setTouch();

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch*, engine::Event*) {}

    engine::Layer* getRewardLayer() const { return m_rewardLayer; }

private:
    engine::Layer* m_rewardLayer = nullptr;
};
