// The recording host of the tests.
#include "host/RecordingHost.h"

#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "host/HostBridge.h"
#include "host/HostNatives.h"

namespace host {
namespace {

// Stands in for both the host activity and the video plug-in in tests. Apart from one query, calls
// from the game are recorded as a method name with its arguments as text, and the getters return
// the object's fields. The answer functions go the other way and raise natives or plug-in events,
// some of them optionally from a second thread. In both cases the event is only posted, so its
// effect shows once the main thread queue has run. The object installs itself on construction and
// removes itself on destruction.
void raise(bool fromOtherThread, const std::function<void()>& native) {
    if (!fromOtherThread) {
        native();
        return;
    }
    std::thread raiser(native);
    // Joining is required before the thread object is destroyed, and it means the event is already
    // in the queue when the answer function returns.
    raiser.join();
}

// The same string goes into the raised events and the cache query, so a listener can ask about the
// very location it was told of.
const std::string kLocation = VideoPlugin::kChartboostLocation;
const std::string kZone = VideoPlugin::kAdColonyZone;

}  // namespace

RecordingHost::RecordingHost() {
    // Both registries keep a plain pointer to this object, so it has to stay at this address while
    // installed. Creating a second recorder takes the first one's place.
    HostBridge::install(this);
    VideoPlugin::install(this);
}

RecordingHost::~RecordingHost() {
    // Each registry is cleared only if this object is still the one installed, so a host that took
    // over in the meantime stays.
    if (HostBridge::installed() == this) HostBridge::install(nullptr);
    if (VideoPlugin::installed() == this) VideoPlugin::install(nullptr);
}

std::vector<HostCall> RecordingHost::callsOf(const std::string& method) const {
    std::vector<HostCall> found;
    for (const HostCall& call : m_calls) {
        // The matches are copied in call order, so calls recorded later do not appear in a result
        // already taken.
        if (call.method == method) found.push_back(call);
    }
    return found;
}

void RecordingHost::record(const char* method, std::vector<std::string> arguments) {
    // Keeping the arguments as text lets calls with different parameter types share one list and
    // be compared as strings.
    m_calls.push_back({method, std::move(arguments)});
}

// --- answers -----------------------------------------------------------------------------------

void RecordingHost::answerProduct(const std::string& productId, const std::string& title,
                                  const std::string& description, const std::string& price,
                                  bool fromOtherThread) {
    raise(fromOtherThread,
          [=] { HostNatives::nativeOnRequestProduct(productId, title, description, price); });
}

// Raises one product native for each of five products but no request result; a test that needs the
// closing code raises it with answerRequestResult.
void RecordingHost::answerStoreProducts() {
    answerProduct("pinDora200", "500 coins", "Buy 500 coins.", "$0.99");
    answerProduct("pinDora201", "2,000 coins", "Buy 2,000 coins.", "$2.99");
    answerProduct("pinDora202", "5,000 coins", "Buy 5,000 coins.", "$5.99");
    answerProduct("pinDora203", "20,000 coins", "Buy 20,000 coins.", "$9.99");
    answerProduct("pinDora210", "Unlimited lives", "Never run out of lives.", "$0.99");
}

void RecordingHost::answerRequestResult(int code, bool fromOtherThread) {
    raise(fromOtherThread, [code] { HostNatives::nativeOnRequestResult(code); });
}

void RecordingHost::answerPaymentResult(int code, bool fromOtherThread) {
    const std::string product = m_askedProduct;
    const std::string order = code == -1 ? m_purchases.add(product) : "";
    raise(fromOtherThread, [=] { HostNatives::nativeOnPaymentResult(code, product, order); });
}

void RecordingHost::answerPaymentResultFor(int code, const std::string& productId,
                                           const std::string& orderId) {
    HostNatives::nativeOnPaymentResult(code, productId, orderId);
}

void RecordingHost::answerAdEnd(int kind, bool fromOtherThread) {
    raise(fromOtherThread, [kind] { HostNatives::nativeOnAdEnd(kind); });
}

void RecordingHost::answerScoreReady(bool fromOtherThread) {
    raise(fromOtherThread, [] { HostNatives::callCppCallback(); });
}

void RecordingHost::answerChartboostCached(bool fromOtherThread) {
    // Set before the event is raised, so a listener that asks chartboostHasLocation from its
    // callback gets true.
    m_chartboostCached = true;
    raise(fromOtherThread, [] {
        VideoPlugin::raiseChartboost(
            [](ChartboostListener& listener) { listener.onChartboostCached(kLocation); });
    });
}

void RecordingHost::answerChartboostRewarded(int amount) {
    // The amount is captured by value because the event runs later, when this call has returned.
    VideoPlugin::raiseChartboost(
        [amount](ChartboostListener& listener) { listener.onChartboostReward(kLocation, amount); });
}

void RecordingHost::answerChartboostClosed() {
    // The cached flag is left alone here, since showing the location has already cleared it.
    VideoPlugin::raiseChartboost([](ChartboostListener& listener) { listener.onChartboostClose(kLocation); });
}

void RecordingHost::answerChartboostFailedToLoad() {
    // Cleared at once, so the query answers false even before the listener hears of the failure.
    m_chartboostCached = false;
    VideoPlugin::raiseChartboost(
        [](ChartboostListener& listener) { listener.onChartboostFailedToLoad(kLocation); });
}

void RecordingHost::answerAdColonyAvailable(bool available, bool fromOtherThread) {
    // Only the listener learns of the availability; unlike for Chartboost, no flag is kept in this
    // object.
    raise(fromOtherThread, [available] {
        VideoPlugin::raiseAdColony(
            [available](AdColonyListener& listener) { listener.onAdColonyChange(kZone, available); });
    });
}

void RecordingHost::answerAdColonyStarted() {
    VideoPlugin::raiseAdColony([](AdColonyListener& listener) { listener.onAdColonyStarted(kZone); });
}

void RecordingHost::answerAdColonyFinished() {
    VideoPlugin::raiseAdColony([](AdColonyListener& listener) { listener.onAdColonyFinished(kZone); });
}

void RecordingHost::answerAdColonyReward(int amount, bool success) {
    VideoPlugin::raiseAdColony([amount, success](AdColonyListener& listener) {
        listener.onAdColonyReward(kZone, "coin", amount, success);
    });
}

// --- HostActivity ------------------------------------------------------------------------------

void RecordingHost::showAdStatic(int kind) {
    // Numbers are stored in decimal, so a kind of 2 is found in the record as "2".
    record("showAdStatic", {std::to_string(kind)});
}

void RecordingHost::sendAnalyticsScreen(const std::string& screen) {
    record("sendAnalyticsScreen", {screen});
}

void RecordingHost::sendAnalyticsEvent(const std::string& category, const std::string& action,
                                       const std::string& label, int value) {
    record("sendAnalyticsEvent", {category, action, label, std::to_string(value)});
}

std::string RecordingHost::getVersionName() {
    record("getVersionName");
    return m_version;
}

void RecordingHost::requestProduct() {
    // No answer follows by itself; the test decides whether, when and from which thread the
    // products and the result arrive.
    record("requestProduct");
}

void RecordingHost::paymentProduct(const std::string& productId) {
    record("paymentProduct", {productId});
    m_askedProduct = productId;
}

void RecordingHost::finishPurchase(const std::string& orderId) {
    record("finishPurchase", {orderId});
    m_purchases.finish(orderId);
}

void RecordingHost::handOverPurchases() {
    record("handOverPurchases");
    for (const UnfinishedPurchase& purchase : m_purchases.all())
        HostNatives::nativeOnPaymentResult(-1, purchase.productId, purchase.orderId);
}

bool RecordingHost::isGPGSupported() {
    // Queries are recorded as well, so a test can count how often the game asks.
    record("isGPGSupported");
    return m_gpgSupported;
}

void RecordingHost::openLeaderboard(int leaderboardId) {
    record("openLeaderboard", {std::to_string(leaderboardId)});
}

void RecordingHost::submitScoreToLeaderboard(int score) {
    record("submitScoreToLeaderboard", {std::to_string(score)});
}

void RecordingHost::openLeaderboardUI() {
    record("openLeaderboardUI");
}

void RecordingHost::openAchievement(int achievementId) {
    record("openAchievement", {std::to_string(achievementId)});
}

void RecordingHost::updateAchievement(int percent) {
    record("updateAchievement", {std::to_string(percent)});
}

void RecordingHost::showAchievements() {
    record("showAchievements");
}

void RecordingHost::requestScoreFromLeaderboard() {
    record("requestScoreFromLeaderboard");
}

int RecordingHost::collectScore() {
    record("collectScore");
    // Reading does not clear the score, so repeated calls return the same value and each leaves a
    // record.
    return m_score;
}

void RecordingHost::exitGame() {
    record("exitGame");
}

// --- VideoPlugin -------------------------------------------------------------------------------

void RecordingHost::chartboostInit() {
    record("chartboostInit");
}

void RecordingHost::chartboostCacheLocation(const std::string& location) {
    // A request to cache does not make the video available; that takes answerChartboostCached,
    // which lets a test look at the time in between.
    record("chartboostCacheLocation", {location});
}

bool RecordingHost::chartboostHasLocation(const std::string& location) {
    // Left out of the record, so a game that polls this adds no entries to the call list. Any
    // other location answers false even while the flag is set.
    return m_chartboostCached && location == kLocation;
}

void RecordingHost::chartboostShowLocation(const std::string& location) {
    record("chartboostShowLocation", {location});
    // Showing uses up the cached video: the query answers false until answerChartboostCached is
    // called again.
    m_chartboostCached = false;
}

void RecordingHost::adColonyInit() {
    record("adColonyInit");
}

void RecordingHost::adColonyShowZone(const std::string& zone) {
    record("adColonyShowZone", {zone});
}

void RecordingHost::initReviewPrompt() {
    record("initReviewPrompt");
}

}  // namespace host
