// Names of the host's methods.
#include "host/HostActivity.h"

namespace host {

const char* hostMethodName(HostMethod method) {
    switch (method) {
        case HostMethod::showAdStatic:
            return "showAdStatic";
        case HostMethod::sendAnalyticsScreen:
            return "sendAnalyticsScreen";
        case HostMethod::sendAnalyticsEvent:
            return "sendAnalyticsEvent";
        case HostMethod::getVersionName:
            return "getVersionName";
        case HostMethod::requestProduct:
            return "requestProduct";
        case HostMethod::paymentProduct:
            return "paymentProduct";
        case HostMethod::finishPurchase:
            return "finishPurchase";
        case HostMethod::handOverPurchases:
            return "handOverPurchases";
        case HostMethod::isGPGSupported:
            return "isGPGSupported";
        case HostMethod::openLeaderboard:
            return "openLeaderboard";
        case HostMethod::submitScoreToLeaderboard:
            return "submitScoreToLeaderboard";
        case HostMethod::openLeaderboardUI:
            return "openLeaderboardUI";
        case HostMethod::openAchievement:
            return "openAchievement";
        case HostMethod::updateAchievement:
            return "updateAchievement";
        case HostMethod::showAchievements:
            return "showAchievements";
        case HostMethod::requestScoreFromLeaderboard:
            return "requestScoreFromLeaderboard";
        case HostMethod::collectScore:
            return "collectScore";
        case HostMethod::exitGame:
            return "exitGame";
    }
    return "?";
}

}  // namespace host
