// The interstitial facade and its remote configuration.
#include "services/Ad.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/Settings.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "services/Admob.h"
#include "tools/Check.h"
#include "tools/Resets.h"

namespace {

Ad* s_instance = nullptr;
const ResetRegistration instanceReset("Ad", ResetStage::Services, &Ad::destroyInstance);

constexpr float kDefaultTimeoutSeconds = 10;

// The decimal number at `text`, as atoi reads it (blanks, a sign, digits; none: 0), held to
// an int's range instead of overflowing.
int readNumber(const char* text) {
    while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    long long value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
        value = value * 10 + (*text - '0');
        // Stops one above INT_MAX, enough to tell an overflow apart, so the next multiplication by
        // ten cannot overflow a long long however many digits follow.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) return value > INT_MAX ? INT_MIN : static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

float configTimeout() {
    const std::string text = Settings::get(settings::kAdConfigTimeout);
    char* end = nullptr;
    const float seconds = std::strtof(text.c_str(), &end);
    // Text without a leading number, zero, a negative value, NaN or 3600 and above all fall back
    // to the default.
    return end != text.c_str() && seconds > 0 && seconds < 3600 ? seconds : kDefaultTimeoutSeconds;
}

}  // namespace

Ad* Ad::getInstance() {
    if (!s_instance) s_instance = new Ad();
    return s_instance;
}

void Ad::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

// An interval of 1 lets every request through until a configuration says otherwise. A callback
// still waiting is dropped without being run.
void Ad::init() {
    for (int point = 0; point < kCappedPoints; ++point) {
        m_showTimes[point] = 1;
        m_counters[point] = 0;
    }
    m_interstitialEnd = nullptr;
    m_interstitialEndOwner = nullptr;
    Admob::load();
}

void Ad::setAdPointShowTimes(AdPoint point, int count) {
    ERR_FAIL_INDEX(point, kCappedPoints);
    m_showTimes[point] = count;
    // A new interval starts counting afresh, so requests made under the old one do not bring the
    // next ad forward.
    m_counters[point] = 0;
}

int Ad::getAdPointShowTimes(AdPoint point) const {
    ERR_FAIL_INDEX_V(point, kCappedPoints, 0);
    return m_showTimes[point];
}

int Ad::getAdPointCounter(AdPoint point) const {
    ERR_FAIL_INDEX_V(point, kCappedPoints, 0);
    return m_counters[point];
}

void Ad::adConfigHttpRequest() {
    std::string server = Settings::get(settings::kAdConfigServer);
    if (server.empty()) return;
    while (!server.empty() && server.back() == '/') server.pop_back();
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(server + kConfigPath);
    request->setTimeout(configTimeout());
    // Only the first bytes are read, so a longer reply is cut, not refused.
    request->setBodyPrefix(kConfigBytesRead);
    request->setResponseCallback([](engine::HttpClient* client, engine::HttpResponse* response) {
        Ad::getInstance()->onAdConfigHttpRequest(client, response);
    });
    engine::HttpClient::getInstance()->send(request);
}

void Ad::onAdConfigHttpRequest(engine::HttpClient* client, engine::HttpResponse* response) {
    if (!response) return;
    // A failed request leaves the intervals as they were.
    if (!response->isSucceed()) {
        engine::log("response failed");
        engine::log("error buffer: %s", response->getErrorBuffer());
        return;
    }
    const std::vector<char>* body = response->getResponseData();
    parseAdConfig(body->data(), body->size());
}

void Ad::parseAdConfig(const char* body, size_t length) {
    if (!body) return;
    // Bytes past the cut are never looked at, and the copy ends in a zero for the searches.
    const std::string text(body, length < kConfigBytesRead ? length : kConfigBytesRead);
    const char* start = text.c_str();
    static const struct {
        const char* key;
        AdPoint point;
    } kKeys[] = {
        {"Pause = ", AD_POINT_PAUSE}, {"Stage = ", AD_POINT_STAGE}, {"Topbanner = ", AD_POINT_TOPBANNER}};
    for (const auto& entry : kKeys) {
        const char* found = std::strstr(start, entry.key);
        // A key that is absent leaves its point alone, while a key with no number after it reads
        // as 0 and turns that point off. "Pause = 3" sets an interval of 3.
        if (found) setAdPointShowTimes(entry.point, readNumber(found + std::strlen(entry.key)));
    }
}

void Ad::show(AdShowParam kind, AdPoint point) {
    // These requests neither look at an interval nor move a counter.
    if (point == AD_POINT_NEVER_CAPPED || kind == AD_SHOW_UNCAPPED_WITH_CALLBACK ||
        kind == AD_SHOW_SCENE_CLOSING) {
        Admob::show(kind);
        return;
    }
    ERR_FAIL_INDEX(point, kCappedPoints);
    const int interval = m_showTimes[point];
    if (interval == 0) {
        onAdEnd(kind);
        return;
    }
    // With an interval of 3, the first two requests end at once and the third shows an ad and
    // restarts the count. An interval of 1 or below zero shows one every time.
    if (++m_counters[point] < interval) {
        onAdEnd(kind);
        return;
    }
    m_counters[point] = 0;
    Admob::show(kind);
}

// Holds a single callback, so a new one replaces any that is waiting. `owner` is only compared,
// never dereferenced.
void Ad::setInterstitialEndFunc(const Callback& callback, const void* owner) {
    m_interstitialEnd = callback;
    m_interstitialEndOwner = owner;
}

void Ad::forgetInterstitialEndFunc(const void* owner) {
    // Another owner may have set its own callback since; the comparison keeps that one in place.
    if (!m_interstitialEnd || m_interstitialEndOwner != owner) return;
    m_interstitialEnd = nullptr;
    m_interstitialEndOwner = nullptr;
}

void Ad::onAdEnd(AdShowParam kind) {
    if (kind != AD_SHOW_PAUSE_OR_STAGE && kind != AD_SHOW_UNCAPPED_WITH_CALLBACK) return;
    if (!m_interstitialEnd) return;
    // Cleared before it runs: the callback may ask for the next ad and set a new one.
    Callback callback = std::move(m_interstitialEnd);
    // A moved-from callback is not guaranteed to be empty, so it is cleared explicitly; otherwise
    // a second end could pass the test above.
    m_interstitialEnd = nullptr;
    m_interstitialEndOwner = nullptr;
    callback();
}
