// The saved keys' way to the key-value store.
#include "core/SavedKeys.h"

#include <cstdio>

#include "engine/Data.h"
#include "engine/UserDefault.h"
#include "tools/Check.h"
#include "tools/Saturating.h"

namespace {

// Carries typed reads and writes of saved keys to the engine's key-value store, passing the
// fallback along on reads and the store's success answer back on writes. Numbered names, family
// sums and time records are built on the same store.
engine::UserDefault& store() {
    return *engine::UserDefault::getInstance();
}

}  // namespace

namespace SavedStore {

int read(const std::string& key, int fallback) {
    return store().getIntegerForKey(key, fallback);
}
bool read(const std::string& key, bool fallback) {
    return store().getBoolForKey(key, fallback);
}
std::string read(const std::string& key, const std::string& fallback) {
    return store().getStringForKey(key, fallback);
}

bool write(const std::string& key, int value) {
    return store().setIntegerForKey(key, value);
}
bool write(const std::string& key, bool value) {
    return store().setBoolForKey(key, value);
}
bool write(const std::string& key, const std::string& value) {
    return store().setStringForKey(key, value);
}

}  // namespace SavedStore

std::string numberedKeyName(const char* format, int number) {
    char name[64];
    // A name over 63 characters would be cut, and different numbers could then share one key.
    std::snprintf(name, sizeof name, format, number);
    return name;
}

int sumOfStored(const NumberedSavedKey<int>& family) {
    const std::string format = family.format();
    const size_t number = format.find("%d");
    GAME_ASSERT(number != std::string::npos && number + 2 == format.size());
    return Saturating::clampToInt(store().sumIntegersForNumberedKeys(
        format.substr(0, number), family.range().lowest, family.range().highest));
}

std::optional<int64_t> SavedWideTime::get() const {
    const engine::Data record = store().getDataForKey(m_name);
    const size_t size = record.getSize();
    if (size != 8 && size != 4) return std::nullopt;
    const unsigned char* bytes = record.getBytes();
    uint64_t bits = 0;
    for (size_t i = 0; i < size; ++i) bits |= uint64_t(bytes[i]) << (8 * i);
    const int64_t seconds =
        size == 4 ? static_cast<int32_t>(static_cast<uint32_t>(bits)) : static_cast<int64_t>(bits);
    return seconds < 0 ? 0 : seconds;
}

bool SavedWideTime::set(int64_t seconds) const {
    const auto bits = static_cast<uint64_t>(seconds);
    unsigned char bytes[8];
    // Shifting puts the lowest byte first whatever the machine's own byte order.
    for (size_t i = 0; i < sizeof bytes; ++i) bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    return store().setDataForKey(m_name, engine::Data(bytes, sizeof bytes));
}
