// The host activity as the game sees it: the static methods the platform side offers (ads,
// store, analytics, games service, version, exit). On the phone they are Java statics looked up
// by name at every call; here an implementation of this interface stands in for them
// (RecordingHost in tests, DesktopHost on the desktop), installed with HostBridge::install.
//
// A host may lack a method (`provides` answers false); the game never calls a method the host
// does not provide. Texts cross as UTF-8. Results the host owes the game (products, payment
// results, ad ends, a fetched score) come back later through HostNatives, from any thread.
#pragma once

#include <string>

namespace host {

enum class HostMethod {
    showAdStatic,
    sendAnalyticsScreen,
    sendAnalyticsEvent,
    getVersionName,
    requestProduct,
    paymentProduct,
    finishPurchase,
    handOverPurchases,
    isGPGSupported,
    openLeaderboard,
    submitScoreToLeaderboard,
    openLeaderboardUI,
    openAchievement,
    updateAchievement,
    showAchievements,
    requestScoreFromLeaderboard,
    collectScore,
    exitGame,
};
constexpr int kHostMethodCount = static_cast<int>(HostMethod::exitGame) + 1;

// The method's name on the host ("showAdStatic", ...).
const char* hostMethodName(HostMethod method);

class HostActivity {
public:
    virtual ~HostActivity() = default;

    // Whether the host has the method (looked up at the moment of each call).
    virtual bool provides(HostMethod method) const { return true; }

    // Shows an ad of the kind; its end is reported with HostNatives::nativeOnAdEnd.
    virtual void showAdStatic(int kind) = 0;
    virtual void sendAnalyticsScreen(const std::string& screen) = 0;
    virtual void sendAnalyticsEvent(const std::string& category, const std::string& action,
                                    const std::string& label, int value) = 0;
    virtual std::string getVersionName() = 0;
    // Answers with one nativeOnRequestProduct per product (the four coin packs "pinDora200" to
    // "pinDora203" first, in that order, then the unlimited-lives product), then one
    // nativeOnRequestResult.
    virtual void requestProduct() = 0;
    // Answers with one nativeOnPaymentResult naming the product. A paid purchase stays the
    // host's, under an order id of its own, until finishPurchase with that id; the game calls
    // it once the purchase is granted and stored.
    virtual void paymentProduct(const std::string& productId) = 0;
    virtual void finishPurchase(const std::string& orderId) = 0;
    // Answers with one successful nativeOnPaymentResult for every purchase not yet finished (a
    // game killed before it granted one finds it here at its next launch).
    virtual void handOverPurchases() = 0;

    virtual bool isGPGSupported() = 0;
    virtual void openLeaderboard(int leaderboardId) = 0;
    virtual void submitScoreToLeaderboard(int score) = 0;
    virtual void openLeaderboardUI() = 0;
    virtual void openAchievement(int achievementId) = 0;
    virtual void updateAchievement(int percent) = 0;
    virtual void showAchievements() = 0;
    // Answers later with callCppCallback; collectScore then gives the score.
    virtual void requestScoreFromLeaderboard() = 0;
    virtual int collectScore() = 0;
    virtual void exitGame() = 0;
};

}  // namespace host
