// Interstitial ads: decides whether a request for an ad reaches the host, counts requests per
// ad point against show intervals that a remote text file can change, and runs a one-shot
// callback when an interstitial has ended (or at once when the request was not passed on).
//
// Request rule of show(kind, point): point 3 or kinds 1 and 3 always go to the host. Otherwise,
// with n the point's interval: n = 0 ends at once (no ad); else the point's counter goes up by
// one, and while it is below n (signed) the request ends at once; when it reaches n it goes
// back to 0 and the ad is shown. So 1 shows every request, 3 every third, 0 none, and a
// negative interval every request. The counters run across battles.
//
// The after-interstitial callback runs once, on the end of a kind 0 or 1. A callback set with
// an owner is dropped by forgetInterstitialEndFunc(owner): a screen that set one clears it when
// it goes, so an end that comes later never reaches a screen that no longer exists.
//
// The remote configuration is a plain text file "/pin-dora/ads.txt" on the content server named
// by the setting settings::kAdConfigServer (none: no request). The reply is untrusted: at most
// its first 1999 bytes are read, and a number past an int's range reads as the nearest int.
#pragma once

#include <functional>
#include <string>

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

// Where an ad is asked for; the first three are capped by the configuration.
enum AdPoint { AD_POINT_PAUSE = 0, AD_POINT_STAGE = 1, AD_POINT_TOPBANNER = 2, AD_POINT_NEVER_CAPPED = 3 };
// The ad kind, passed unchanged to the host. Kinds 1 and 3 are never capped; only 0 and 1 run
// the after-interstitial callback.
enum AdShowParam {
    AD_SHOW_PAUSE_OR_STAGE = 0,
    AD_SHOW_UNCAPPED_WITH_CALLBACK = 1,
    AD_SHOW_LEVEL_END = 2,
    AD_SHOW_SCENE_CLOSING = 3,
};

class Ad {
public:
    static constexpr int kCappedPoints = 3;
    static constexpr size_t kConfigBytesRead = 1999;
    static constexpr const char* kConfigPath = "/pin-dora/ads.txt";

    static Ad* getInstance();
    static void destroyInstance();

    // Every interval 1, every counter 0, no callback; then the network back end's load.
    void init();

    void setAdPointShowTimes(AdPoint point, int count);
    int getAdPointShowTimes(AdPoint point) const;
    int getAdPointCounter(AdPoint point) const;

    // Asks the content server for the configuration (nothing without a server setting).
    void adConfigHttpRequest();
    void onAdConfigHttpRequest(engine::HttpClient* client, engine::HttpResponse* response);
    // Reads the intervals the text sets: "Pause = n", "Stage = n", "Topbanner = n" (the spaces
    // are part of each key; leading blanks and a sign are allowed before the digits, no digits
    // read as 0). A key that is absent leaves its point alone.
    void parseAdConfig(const char* body, size_t length);

    void show(AdShowParam kind, AdPoint point);

    using Callback = std::function<void()>;
    void setInterstitialEndFunc(const Callback& callback, const void* owner = nullptr);
    // Drops the callback when `owner` set it.
    void forgetInterstitialEndFunc(const void* owner);
    bool hasInterstitialEndFunc() const { return static_cast<bool>(m_interstitialEnd); }
    void onAdEnd(AdShowParam kind);

private:
    Ad() = default;

    int m_showTimes[kCappedPoints] = {};
    int m_counters[kCappedPoints] = {};
    Callback m_interstitialEnd;
    const void* m_interstitialEndOwner = nullptr;
};
