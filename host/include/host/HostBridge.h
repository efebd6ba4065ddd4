// The game's side of the native interface to the host activity: every call looks the method up
// on the installed host at that moment and skips it when the host lacks it (or no host is
// installed), giving the defaults "" (version), false (games service) and 0 (score).
//
// Three calls report the lookup in the log, as the platform layer always has:
// "jni:showAdStatic is success" (before the call) or "jni:showAdStatic is null",
// "jni:sendAnalyticsScreen is null" and "jni:sendAnalyticsEvent is null". The others are
// skipped silently. Main thread only.
#pragma once

#include <string>

#include "host/HostActivity.h"

namespace host {

class HostBridge {
public:
    // The host the calls go to; null: none (every method missing). The caller keeps ownership.
    static void install(HostActivity* activity);
    static HostActivity* installed();

    // True when a host is installed and provides the method.
    static bool hasMethod(HostMethod method);

    static void showAdStatic(int kind);
    static void sendAnalyticsScreen(const std::string& screen);
    static void sendAnalyticsEvent(const std::string& category, const std::string& action,
                                   const std::string& label, int value);
    static std::string getVersionName();
    static void requestProduct();
    static void paymentProduct(const std::string& productId);
    static void finishPurchase(const std::string& orderId);
    static void handOverPurchases();
    static bool isGPGSupported();
    static void openLeaderboard(int leaderboardId);
    static void submitScoreToLeaderboard(int score);
    static void openLeaderboardUI();
    static void openAchievement(int achievementId);
    static void updateAchievement(int percent);
    static void showAchievements();
    static void requestScoreFromLeaderboard();
    static int collectScore();
    static void exitGame();
};

}  // namespace host
