// Lives and the out-of-lives panel.
//
// The player holds at most one life for starting a level. A lost level takes it and stores the
// time of death; the life comes back by itself 300 s later, at once after a rewarded video, and
// never runs out once unlimited lives were bought. The class-level operations below keep that
// timer and need no panel; the panel slides in when a level is started without a life, counts
// down to the next one, offers a video and the unlimited-lives purchase, and closes itself as
// soon as a life is there.
//
// The death time ("Reborn_LastDeadTime") is stored as 8 bytes: whole seconds since 1970-01-01
// UTC, a signed 64-bit integer in little-endian byte order, so any machine reads back what any
// other wrote. The older 4-byte form (a signed 32-bit little-endian integer) is still read;
// a value of any other length counts as missing.
//
// A clock set back: a death time later than now cannot be trusted, so it is moved to now and
// the full 300 s run from there. The player never gets a life early by turning the clock back,
// and is never locked out for longer than one wait (setting it back a day would otherwise mean
// a day). Time comes from the engine's clock.
//
// A purchase of unlimited lives is applied when the store answers, whether or not the panel
// that asked is still open: the panel may close itself (a life came back) or be removed by its
// screen while the store is still asking the player.
#pragma once

#include <cstdint>

#include "engine/Layer.h"
#include "services/RechargeProduct.h"

namespace engine {
class Event;
class Label;
class Touch;
}  // namespace engine
class Loadin;

class Reborn : public engine::Layer {
public:
    static constexpr int kLifeSeconds = 300;

    // --- the life timer (class-level) ---
    // The stored death time in seconds, the current time when none is stored (nothing written).
    static int64_t getDeadTime();
    // Stores the current time as the death time.
    static void saveNewDeathTime();
    // Gives the life back and stores now as the new death time when 300 s have passed since the
    // stored death (now - death > 299); otherwise nothing.
    static void refreshLifeByTime();
    // Seconds until the life comes back by itself, 0 to 300 (a death time in the future is first
    // moved to now).
    static int secondsToNextLife();
    // The current time in whole seconds.
    static int64_t getSystemTime();

    // --- the panel ---
    static Reborn* create();
    // The panel that exists now, or null.
    static Reborn* getInstance() { return m_reborn; }

    Reborn();
    ~Reborn() override;

    void onEnter() override;
    bool init() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event) { return true; }
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event) {}
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event) {}

    void setTouch();
    // Every frame: the count-down, and closing once a life is there.
    void timer(float dt);
    void lookAdMenuCallback(engine::Ref* sender);
    void payMenuCallback(engine::Ref* sender);
    void breakMenuCallback(engine::Ref* sender);
    // Every frame while a payment runs.
    void rechargePaymentTimer(float dt);
    void rechargeSuccess();
    void rechargeFail();
    // The purchase result picture by BuyResult (0 and 3 bought, 1 not enough gold, 2 buff still
    // running, anything else failed), for a second.
    void showBuyResultTip(int buyResult);
    void scheCallBack(float dt);

    // What the panel shows, for screens and tests.
    engine::Node* getContentLayer() const { return m_contentLayer; }
    engine::Label* getCountDownLabel() const { return m_countDownLabel; }
    engine::Node* getResultTip() const { return m_resultTip; }
    engine::Node* getBuyButton() const { return m_buyButton; }

    // The store's answer to a purchase of unlimited lives: on success the lives are granted and
    // the purchase reported; otherwise the failure is reported.
    static void reportForeverLifePayment(bool succeeded);

private:
    void draw();
    void slideOut();

    static Reborn* m_reborn;

    engine::Node* m_contentLayer = nullptr;
    engine::Label* m_countDownLabel = nullptr;
    engine::Node* m_resultTip = nullptr;
    Loadin* m_loadin = nullptr;
    engine::Node* m_buyButton = nullptr;
    RechargeProduct m_foreverLifeProduct;
    bool m_closing = false;
};
