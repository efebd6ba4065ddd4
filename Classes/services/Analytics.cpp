// Analytics reports through the host.
#include "services/Analytics.h"

#include <cstdarg>
#include <cstdio>

#include "host/HostBridge.h"

Analytics* Analytics::getInstance() {
    static Analytics instance;
    return &instance;
}

void Analytics::sendScreen(const char* screen) {
    host::HostBridge::sendAnalyticsScreen(screen ? screen : "");
}

void Analytics::sendEvent(const char* category, const char* action, const char* label, int value) {
    // A null text goes out as an empty one, so the host is handed a valid string.
    host::HostBridge::sendAnalyticsEvent(category ? category : "", action ? action : "", label ? label : "",
                                         value);
}

std::string Analytics::formatLabel(const char* format, ...) {
    char buffer[100];
    va_list arguments;
    va_start(arguments, format);
    const int wanted = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    // A formatting error gives an empty label. Otherwise wanted is the full length, and from 100
    // on the buffer holds just the first 99 bytes.
    std::string label = wanted < 0 ? "" : buffer;
    if (wanted < static_cast<int>(sizeof buffer)) return label;
    // The cut may have split the last character: drop what is left of it.
    size_t lead = label.size();
    // Steps back over at most three continuation bytes to the last character's first byte. If a
    // three-byte character starts at index 97 of 99 bytes, 97 + 3 is past the end and the label is
    // cut to 97 bytes.
    while (lead > 0 && label.size() - lead < 3 &&
           (static_cast<unsigned char>(label[lead - 1]) & 0xC0) == 0x80)
        --lead;
    if (lead == 0) return label;
    --lead;
    const auto first = static_cast<unsigned char>(label[lead]);
    const size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    if (lead + length > label.size()) label.erase(lead);
    return label;
}
