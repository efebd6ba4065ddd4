// The host a person uses on the desktop, installed as the host activity and the video plug-in.
//
// - Store: the products of a catalogue file (see ProductCatalogue); a purchase asks the person
//   to buy or cancel and answers success (-1) or failure (0). The question is asked from the
//   main-thread queue, so the screen that started the purchase has shown its waiting overlay
//   first. An id the catalogue lacks fails without a question; a catalogue that cannot be read
//   fails the product request (code 1). A bought purchase is kept in "purchases.txt" in the
//   writable folder until the game finishes it, and handed over again when the game asks.
// - Ads: an interstitial is a full-window overlay the person closes; its end is reported then.
//   Both video networks always have a video ready; a video is an overlay of `videoSeconds` that
//   pays only when watched to its end, and the next one is ready when it closes.
// - Analytics: every screen and event is a JSON line appended to "analytics.jsonl" in the
//   writable folder, and a line of the log.
// - Games service: always there; best scores and achievements are kept in "leaderboard.txt" in
//   the writable folder and shown in a message.
// - Version: the project's version from the build. Exit ends the director.
#pragma once

#include <memory>
#include <string>

#include "host/HostActivity.h"
#include "host/LocalLeaderboard.h"
#include "host/ProductCatalogue.h"
#include "host/UnfinishedPurchases.h"
#include "host/VideoPlugin.h"

namespace host {

class DesktopDialogs;

class DesktopHost : public HostActivity, public VideoPlugin {
public:
    static constexpr const char* kAnalyticsFile = "analytics.jsonl";
    static constexpr const char* kLeaderboardFile = "leaderboard.txt";
    static constexpr const char* kPurchasesFile = "purchases.txt";
    static constexpr float kDefaultVideoSeconds = 5;

    // `dialogs` may be null; the caller keeps it alive as long as the host. Installs itself;
    // uninstalls itself when destroyed.
    DesktopHost(std::string cataloguePath, DesktopDialogs* dialogs,
                float videoSeconds = kDefaultVideoSeconds);
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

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
    bool isGPGSupported() override { return true; }
    void openLeaderboard(int leaderboardId) override { m_board = leaderboardId; }
    void submitScoreToLeaderboard(int score) override;
    void openLeaderboardUI() override;
    void openAchievement(int achievementId) override { m_achievement = achievementId; }
    void updateAchievement(int percent) override;
    void showAchievements() override;
    void requestScoreFromLeaderboard() override;
    int collectScore() override;
    void exitGame() override;

    // --- VideoPlugin ---
    void chartboostInit() override {}
    void chartboostCacheLocation(const std::string& location) override;
    bool chartboostHasLocation(const std::string& location) override;
    void chartboostShowLocation(const std::string& location) override;
    void adColonyInit() override;
    void adColonyShowZone(const std::string& zone) override;
    void initReviewPrompt() override;

    // JSON text of a string: quotes, backslashes and control characters escaped.
    static std::string jsonString(const std::string& text);

private:
    void appendAnalytics(const std::string& line);
    LocalLeaderboard& leaderboard();
    UnfinishedPurchases& purchases();
    void inform(const std::string& title, const std::string& message);

    std::string m_cataloguePath;
    DesktopDialogs* m_dialogs;
    float m_videoSeconds;
    std::unique_ptr<LocalLeaderboard> m_leaderboard;   // read on first use, from the writable folder
    std::unique_ptr<UnfinishedPurchases> m_purchases;  // the same
    int m_board = 0;
    int m_achievement = 0;
    bool m_chartboostCached = false;
    // Watched by what outlives a call (a queued question, an overlay on screen): when the host
    // is gone first, they skip the part that needs it.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

}  // namespace host
