// A host for tests: records every call the game makes, lets a test remove methods to play a
// host that lacks them, and lets it answer as the real host would: products, request and
// payment results, ad ends and a fetched score, each raised as a native (so it reaches the
// game on the main thread in the next frame). `fromOtherThread` raises it from a thread of its
// own, joined before the call returns.
//
// It is also a video plug-in: the test answers what the networks would report (loaded, shown,
// rewarded, finished, closed, failed).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "host/HostActivity.h"
#include "host/UnfinishedPurchases.h"
#include "host/VideoPlugin.h"

namespace host {

struct HostCall {
    std::string method;
    // The arguments as text, in order.
    std::vector<std::string> arguments;

    bool operator==(const HostCall& other) const {
        return method == other.method && arguments == other.arguments;
    }
};

class RecordingHost : public HostActivity, public VideoPlugin {
public:
    // Installs itself as the host and the video plug-in; uninstalls itself when destroyed.
    RecordingHost();
    ~RecordingHost() override;
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    const std::vector<HostCall>& calls() const { return m_calls; }
    // The calls of one method, oldest first.
    std::vector<HostCall> callsOf(const std::string& method) const;
    void clearCalls() { m_calls.clear(); }

    void removeMethod(HostMethod method) { m_missing.insert(method); }
    bool provides(HostMethod method) const override { return m_missing.count(method) == 0; }

    void setVersionName(const std::string& version) { m_version = version; }
    void setGPGSupported(bool supported) { m_gpgSupported = supported; }
    void setCollectedScore(int score) { m_score = score; }
    void setChartboostCached(bool cached) { m_chartboostCached = cached; }

    // --- answers ---
    void answerProduct(const std::string& productId, const std::string& title, const std::string& description,
                       const std::string& price, bool fromOtherThread = false);
    // The five products of the store, in the order the screens take them.
    void answerStoreProducts();
    void answerRequestResult(int code, bool fromOtherThread = false);
    // Answers the last purchase asked for, naming its product: a success (-1) keeps it as an
    // unfinished purchase under a new order id, as a store does.
    void answerPaymentResult(int code, bool fromOtherThread = false);
    // A result as the host raises it, whatever was asked (a stray or repeated confirmation).
    void answerPaymentResultFor(int code, const std::string& productId, const std::string& orderId);
    // Where the unfinished purchases are kept, so that they outlive this process ("" memory).
    void keepPurchasesIn(const std::string& file) { m_purchases = UnfinishedPurchases(file); }
    std::vector<UnfinishedPurchase> unfinishedPurchases() const { return m_purchases.all(); }
    void answerAdEnd(int kind, bool fromOtherThread = false);
    void answerScoreReady(bool fromOtherThread = false);
    // What the video networks report. A cached location also makes chartboostHasLocation true;
    // showing it makes it false again.
    void answerChartboostCached(bool fromOtherThread = false);
    void answerChartboostRewarded(int amount);
    void answerChartboostClosed();
    void answerChartboostFailedToLoad();
    void answerAdColonyAvailable(bool available, bool fromOtherThread = false);
    void answerAdColonyStarted();
    void answerAdColonyFinished();
    void answerAdColonyReward(int amount, bool success);

    // --- HostActivity ---
    void showAdStatic(int kind) override;
    void sendAnalyticsScreen(const std::string& screen) override;
    void sendAnalyticsEvent(const std::string& category, const std::string& action, const std::string& label,
                            int value) override;
    std::string getVersionName() override;
    void requestProduct() override;
    void paymentProduct(const std::string& productId) override;
    void finishPurchase(const std::string& orderId) override;
    void handOverPurchases() override;
    bool isGPGSupported() override;
    void openLeaderboard(int leaderboardId) override;
    void submitScoreToLeaderboard(int score) override;
    void openLeaderboardUI() override;
    void openAchievement(int achievementId) override;
    void updateAchievement(int percent) override;
    void showAchievements() override;
    void requestScoreFromLeaderboard() override;
    int collectScore() override;
    void exitGame() override;

    // --- VideoPlugin ---
    void chartboostInit() override;
    void chartboostCacheLocation(const std::string& location) override;
    bool chartboostHasLocation(const std::string& location) override;
    void chartboostShowLocation(const std::string& location) override;
    void adColonyInit() override;
    void adColonyShowZone(const std::string& zone) override;
    void initReviewPrompt() override;

private:
    void record(const char* method, std::vector<std::string> arguments = {});

    std::vector<HostCall> m_calls;
    std::set<HostMethod> m_missing;
    std::string m_version = "1.2.3";
    bool m_gpgSupported = true;
    int m_score = 0;
    bool m_chartboostCached = false;
    std::string m_askedProduct;
    UnfinishedPurchases m_purchases;
};

}  // namespace host
