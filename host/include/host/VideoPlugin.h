// The ad-network plug-in package: rewarded videos from two networks, its Chartboost
// interface (initialise, cache a location, ask whether a location is cached, show it) and its
// AdColony interface (initialise, show a zone), each reporting to one listener; and the
// review prompt.
//
// Implementations report events with raiseChartboost / raiseAdColony from any thread. An event
// is posted to the main-thread queue and handed to the listener registered when it runs, so a
// listener that has been unregistered (its layer destroyed) never hears of it. With no plug-in
// installed the game's calls do nothing and no video is ever cached.
#pragma once

#include <functional>
#include <string>

namespace host {

class ChartboostListener {
public:
    virtual ~ChartboostListener() = default;
    virtual void onChartboostCached(const std::string& location) = 0;
    virtual bool onChartboostShouldDisplay(const std::string& location) = 0;
    virtual void onChartboostDisplay(const std::string& location) = 0;
    virtual void onChartboostDismiss(const std::string& location) = 0;
    virtual void onChartboostClose(const std::string& location) = 0;
    virtual void onChartboostClick(const std::string& location) = 0;
    // The video was watched to its end; `amount` is the network's reward.
    virtual void onChartboostReward(const std::string& location, int amount) = 0;
    virtual void onChartboostFailedToLoad(const std::string& location) = 0;
    virtual void onChartboostFailToRecordClick(const std::string& location) = 0;
    virtual void onChartboostConfirmation() = 0;
    virtual void onChartboostCompleteStore() = 0;
};

class AdColonyListener {
public:
    virtual ~AdColonyListener() = default;
    virtual void onAdColonyChange(const std::string& info, bool available) = 0;
    virtual void onAdColonyReward(const std::string& info, const std::string& currencyName, int amount,
                                  bool success) = 0;
    virtual void onAdColonyStarted(const std::string& info) = 0;
    // The video was watched to its end.
    virtual void onAdColonyFinished(const std::string& info) = 0;
};

class VideoPlugin {
public:
    static constexpr const char* kChartboostLocation = "Level Complete";
    static constexpr const char* kAdColonyZone = "video";

    virtual ~VideoPlugin() = default;

    virtual void chartboostInit() = 0;
    virtual void chartboostCacheLocation(const std::string& location) = 0;
    virtual bool chartboostHasLocation(const std::string& location) = 0;
    virtual void chartboostShowLocation(const std::string& location) = 0;
    virtual void adColonyInit() = 0;
    virtual void adColonyShowZone(const std::string& zone) = 0;
    // The package's review prompt (asking the player to rate the app), set up once at launch.
    virtual void initReviewPrompt() = 0;

    // The plug-in the game uses; null: none. The caller keeps ownership.
    static void install(VideoPlugin* plugin);
    static VideoPlugin* installed();

    // Registers the interface's one listener (main thread). `forget...` unregisters it only when
    // it is still the one registered.
    static void setChartboostListener(ChartboostListener* listener);
    static void forgetChartboostListener(ChartboostListener* listener);
    static ChartboostListener* chartboostListener();
    static void setAdColonyListener(AdColonyListener* listener);
    static void forgetAdColonyListener(AdColonyListener* listener);
    static AdColonyListener* adColonyListener();

    // Thread-safe; see above.
    static void raiseChartboost(std::function<void(ChartboostListener&)> event);
    static void raiseAdColony(std::function<void(AdColonyListener&)> event);
};

}  // namespace host
