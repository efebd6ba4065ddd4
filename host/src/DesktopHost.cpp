// The desktop host.
#include "host/DesktopHost.h"

#include <cstdio>
#include <fstream>
#include <utility>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "host/AdOverlay.h"
#include "host/DesktopDialogs.h"
#include "host/HostBridge.h"
#include "host/HostNatives.h"

#ifndef LANTERN_VERSION
#error "the build names the project's version"
#endif

namespace host {
namespace {

// Stands in for the phone platform on a desktop: ads become overlays, the store a text catalogue
// with a purchase dialog, analytics a local file of JSON lines, and the games service a local
// score file. Calls arrive through HostBridge and VideoPlugin; answers go back as natives or
// raised video events, which run later from the main-thread queue. Callbacks that need the host's
// members hold a weak pointer to m_lifetime and check it first, since they can run after the host
// is gone.
constexpr int kPaymentSucceeded = -1;
constexpr int kPaymentFailed = 0;
// Any code but 0 is a failure for a product request, whereas for a payment 0 is itself a failure
// and -1 the success.
constexpr int kRequestFailed = 1;

std::string writableFile(const char* name) {
    return engine::FileUtils::getInstance()->getWritablePath() + name;
}

}  // namespace

DesktopHost::DesktopHost(std::string cataloguePath, DesktopDialogs* dialogs, float videoSeconds)
    : m_cataloguePath(std::move(cataloguePath)), m_dialogs(dialogs), m_videoSeconds(videoSeconds) {
    HostBridge::install(this);
    VideoPlugin::install(this);
}

DesktopHost::~DesktopHost() {
    // Uninstalls only itself, so a host installed in the meantime stays in place.
    if (HostBridge::installed() == this) HostBridge::install(nullptr);
    if (VideoPlugin::installed() == this) VideoPlugin::install(nullptr);
}

void DesktopHost::inform(const std::string& title, const std::string& message) {
    engine::log("desktop: %s: %s", title.c_str(), message.c_str());
    // The dialogs may be null; the log line is then the only output.
    if (m_dialogs) m_dialogs->inform(title, message);
}

// --- ads -----------------------------------------------------------------------------------------

void DesktopHost::showAdStatic(int kind) {
    // The watched flag is ignored: the ad end is reported however the overlay goes, and also when
    // there was no scene to show it on.
    AdOverlay::show("Advertisement", 0, [kind](bool) { HostNatives::nativeOnAdEnd(kind); });
}

void DesktopHost::chartboostCacheLocation(const std::string& location) {
    m_chartboostCached = true;
    raiseChartboost([location](ChartboostListener& listener) { listener.onChartboostCached(location); });
}

bool DesktopHost::chartboostHasLocation(const std::string& location) {
    return m_chartboostCached && location == kChartboostLocation;
}

void DesktopHost::chartboostShowLocation(const std::string& location) {
    // Cleared before the overlay opens, so the location counts as not cached until the callback
    // below caches it again.
    m_chartboostCached = false;
    raiseChartboost([location](ChartboostListener& listener) { listener.onChartboostDisplay(location); });
    std::weak_ptr<int> alive = m_lifetime;
    AdOverlay::show("Rewarded video", m_videoSeconds, [this, alive, location](bool watched) {
        if (watched) {
            // Raised before the close event, so a listener learns of the reward while it still
            // considers the video open.
            raiseChartboost(
                [location](ChartboostListener& listener) { listener.onChartboostReward(location, 100); });
        }
        raiseChartboost([location](ChartboostListener& listener) { listener.onChartboostClose(location); });
        // Caching writes a member, so it needs a living host; the raises above are static calls
        // and use only the captured location.
        if (!alive.expired()) chartboostCacheLocation(location);
    });
}

void DesktopHost::adColonyInit() {
    raiseAdColony([](AdColonyListener& listener) { listener.onAdColonyChange(kAdColonyZone, true); });
}

void DesktopHost::adColonyShowZone(const std::string& zone) {
    raiseAdColony([zone](AdColonyListener& listener) { listener.onAdColonyStarted(zone); });
    // The callback captures the zone alone and makes static calls, so unlike the Chartboost one it
    // needs no lifetime check.
    AdOverlay::show("Rewarded video", m_videoSeconds, [zone](bool watched) {
        if (watched) raiseAdColony([zone](AdColonyListener& listener) { listener.onAdColonyFinished(zone); });
        raiseAdColony([zone](AdColonyListener& listener) { listener.onAdColonyChange(zone, true); });
    });
}

void DesktopHost::initReviewPrompt() {
    engine::log("desktop: the review prompt is ready");
}

// --- analytics -----------------------------------------------------------------------------------

std::string DesktopHost::jsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a
                // control character; the cast lets it through unchanged.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

void DesktopHost::appendAnalytics(const std::string& line) {
    engine::log("analytics: %s", line.c_str());
    // Opened for appending and closed again on each call, so earlier lines are kept and each new
    // one is handed to the system at once.
    std::ofstream file(writableFile(kAnalyticsFile), std::ios::app);
    if (!file) {
        engine::log("desktop analytics: cannot write \"%s\"", writableFile(kAnalyticsFile).c_str());
        return;
    }
    file << line << '\n';
}

void DesktopHost::sendAnalyticsScreen(const std::string& screen) {
    appendAnalytics("{\"screen\":" + jsonString(screen) + "}");
}

void DesktopHost::sendAnalyticsEvent(const std::string& category, const std::string& action,
                                     const std::string& label, int value) {
    appendAnalytics("{\"category\":" + jsonString(category) + ",\"action\":" + jsonString(action) +
                    ",\"label\":" + jsonString(label) + ",\"value\":" + std::to_string(value) + "}");
}

std::string DesktopHost::getVersionName() {
    return LANTERN_VERSION;
}

// --- store ---------------------------------------------------------------------------------------

void DesktopHost::requestProduct() {
    ProductCatalogue catalogue;
    // The file is read afresh for each request, so edits to it show without a restart. If it can't
    // be read, the game gets only the failure result and no products.
    if (!catalogue.load(m_cataloguePath)) {
        HostNatives::nativeOnRequestResult(kRequestFailed);
        return;
    }
    for (const CatalogueProduct& product : catalogue.products())
        HostNatives::nativeOnRequestProduct(product.productId, product.title, product.description,
                                            product.price);
    HostNatives::nativeOnRequestResult(0);
}

void DesktopHost::paymentProduct(const std::string& productId) {
    ProductCatalogue catalogue;
    catalogue.load(m_cataloguePath);
    const CatalogueProduct* product = catalogue.find(productId);
    if (!product) {
        engine::log("desktop store: no product \"%s\" to sell", productId.c_str());
        HostNatives::nativeOnPaymentResult(kPaymentFailed, productId);
        return;
    }
    const std::string question = "Buy " + (product->title.empty() ? product->productId : product->title) +
                                 " for " + product->price + "?";
    std::weak_ptr<int> alive = m_lifetime;
    engine::MainThreadQueue::getInstance()->post([this, alive, question, productId] {
        const bool bought = !alive.expired() && m_dialogs && m_dialogs->confirmPurchase("Store", question);
        engine::log("desktop store: %s %s", question.c_str(), bought ? "bought" : "cancelled");
        if (!bought) {
            HostNatives::nativeOnPaymentResult(kPaymentFailed, productId);
            return;
        }
        HostNatives::nativeOnPaymentResult(kPaymentSucceeded, productId, purchases().add(productId));
    });
}

void DesktopHost::finishPurchase(const std::string& orderId) {
    purchases().finish(orderId);
}

void DesktopHost::handOverPurchases() {
    for (const UnfinishedPurchase& purchase : purchases().all())
        HostNatives::nativeOnPaymentResult(kPaymentSucceeded, purchase.productId, purchase.orderId);
}

UnfinishedPurchases& DesktopHost::purchases() {
    if (!m_purchases) m_purchases = std::make_unique<UnfinishedPurchases>(writableFile(kPurchasesFile));
    return *m_purchases;
}

// --- games service -------------------------------------------------------------------------------

LocalLeaderboard& DesktopHost::leaderboard() {
    // Created on first use, so the score file isn't read until a board or achievement is needed.
    if (!m_leaderboard) m_leaderboard = std::make_unique<LocalLeaderboard>(writableFile(kLeaderboardFile));
    return *m_leaderboard;
}

void DesktopHost::submitScoreToLeaderboard(int score) {
    leaderboard().submit(m_board, score);
}

void DesktopHost::openLeaderboardUI() {
    inform("Leaderboard", leaderboard().describe(m_board));
}

void DesktopHost::updateAchievement(int percent) {
    leaderboard().setAchievement(m_achievement, percent);
}

void DesktopHost::showAchievements() {
    inform("Achievements", leaderboard().describeAchievements());
}

void DesktopHost::requestScoreFromLeaderboard() {
    // The score is at hand locally, so the ready signal is raised at once; the game's handler
    // still runs later from the queue and can then call collectScore.
    HostNatives::callCppCallback();
}

int DesktopHost::collectScore() {
    // Read at the time of the call, so a score submitted after the request counts too; an empty
    // board gives 0.
    return leaderboard().best(m_board);
}

void DesktopHost::exitGame() {
    engine::Director::getInstance()->end();
}

}  // namespace host
