// Calls into the installed host, each looked up at the moment of the call.
#include "host/HostBridge.h"

#include "engine/Log.h"

namespace host {
namespace {

// Forwards the game's calls to one installed host object, held in a single pointer that the
// functions here share. A call first goes through a lookup that asks the host whether it provides
// the method; if not, the call does nothing or returns a neutral value. The lookup is repeated for
// each call, so installing another host, or null, takes effect on the next one. The pointer owns
// nothing, so the installed object has to stay alive until it is replaced.
HostActivity* s_activity = nullptr;

// The host when it has the method, else null (and the log line, for the methods that have one).
HostActivity* lookUp(HostMethod method, const char* missingLine = nullptr) {
    // The pointer is returned only after hasMethod has found it non-null, so callers need just one
    // null check on the result.
    if (HostBridge::hasMethod(method)) return s_activity;
    if (missingLine) engine::log("%s", missingLine);
    return nullptr;
}

}  // namespace

void HostBridge::install(HostActivity* activity) {
    s_activity = activity;
}

HostActivity* HostBridge::installed() {
    return s_activity;
}

bool HostBridge::hasMethod(HostMethod method) {
    // The null test comes first, so asking with no host installed answers false instead of calling
    // through a null pointer.
    return s_activity && s_activity->provides(method);
}

void HostBridge::showAdStatic(int kind) {
    if (HostActivity* host = lookUp(HostMethod::showAdStatic, "jni:showAdStatic is null")) {
        // Logged before the host is called, so the line says that the method was found, not that
        // an ad was shown.
        engine::log("jni:showAdStatic is success");
        host->showAdStatic(kind);
    }
}

void HostBridge::sendAnalyticsScreen(const std::string& screen) {
    if (HostActivity* host = lookUp(HostMethod::sendAnalyticsScreen, "jni:sendAnalyticsScreen is null"))
        host->sendAnalyticsScreen(screen);
}

void HostBridge::sendAnalyticsEvent(const std::string& category, const std::string& action,
                                    const std::string& label, int value) {
    if (HostActivity* host = lookUp(HostMethod::sendAnalyticsEvent, "jni:sendAnalyticsEvent is null"))
        host->sendAnalyticsEvent(category, action, label, value);
}

std::string HostBridge::getVersionName() {
    HostActivity* host = lookUp(HostMethod::getVersionName);
    // An empty string covers both no host and a host without the method, and a host may return one
    // too.
    return host ? host->getVersionName() : std::string();
}

void HostBridge::requestProduct() {
    if (HostActivity* host = lookUp(HostMethod::requestProduct)) host->requestProduct();
}

void HostBridge::paymentProduct(const std::string& productId) {
    if (HostActivity* host = lookUp(HostMethod::paymentProduct)) host->paymentProduct(productId);
}

void HostBridge::finishPurchase(const std::string& orderId) {
    if (HostActivity* host = lookUp(HostMethod::finishPurchase)) host->finishPurchase(orderId);
}

void HostBridge::handOverPurchases() {
    if (HostActivity* host = lookUp(HostMethod::handOverPurchases)) host->handOverPurchases();
}

bool HostBridge::isGPGSupported() {
    HostActivity* host = lookUp(HostMethod::isGPGSupported);
    return host && host->isGPGSupported();
}

void HostBridge::openLeaderboard(int leaderboardId) {
    if (HostActivity* host = lookUp(HostMethod::openLeaderboard)) host->openLeaderboard(leaderboardId);
}

void HostBridge::submitScoreToLeaderboard(int score) {
    if (HostActivity* host = lookUp(HostMethod::submitScoreToLeaderboard))
        host->submitScoreToLeaderboard(score);
}

void HostBridge::openLeaderboardUI() {
    if (HostActivity* host = lookUp(HostMethod::openLeaderboardUI)) host->openLeaderboardUI();
}

void HostBridge::openAchievement(int achievementId) {
    if (HostActivity* host = lookUp(HostMethod::openAchievement)) host->openAchievement(achievementId);
}

void HostBridge::updateAchievement(int percent) {
    if (HostActivity* host = lookUp(HostMethod::updateAchievement)) host->updateAchievement(percent);
}

void HostBridge::showAchievements() {
    if (HostActivity* host = lookUp(HostMethod::showAchievements)) host->showAchievements();
}

void HostBridge::requestScoreFromLeaderboard() {
    if (HostActivity* host = lookUp(HostMethod::requestScoreFromLeaderboard))
        host->requestScoreFromLeaderboard();
}

int HostBridge::collectScore() {
    HostActivity* host = lookUp(HostMethod::collectScore);
    // A result of 0 can also be a real score; a caller that must tell the two apart has to ask
    // hasMethod.
    return host ? host->collectScore() : 0;
}

void HostBridge::exitGame() {
    if (HostActivity* host = lookUp(HostMethod::exitGame)) host->exitGame();
}

}  // namespace host
