// The life timer: the stored death time and the life it gives back.
#include <cstdint>

#include "core/GameMgr.h"
#include "engine/Data.h"
#include "engine/UserDefault.h"
#include "menus/Reborn.h"
#include "tools/Tools.h"

namespace {

constexpr const char* kDeathTimeKey = "Reborn_LastDeadTime";

// Little-endian signed integer of `size` bytes (4 or 8).
int64_t readLittleEndian(const unsigned char* bytes, size_t size) {
    uint64_t value = 0;
    for (size_t i = 0; i < size; ++i) value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    if (size == 4) return static_cast<int32_t>(static_cast<uint32_t>(value));
    return static_cast<int64_t>(value);
}

// The stored death time, or `fallback` when the value is missing or of no known length.
int64_t storedDeathTime(int64_t fallback) {
    const engine::Data data = engine::UserDefault::getInstance()->getDataForKey(kDeathTimeKey);
    if (data.getSize() != 8 && data.getSize() != 4) return fallback;
    return readLittleEndian(data.getBytes(), data.getSize());
}

void storeDeathTime(int64_t seconds) {
    unsigned char bytes[8];
    const auto value = static_cast<uint64_t>(seconds);
    for (size_t i = 0; i < sizeof bytes; ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    engine::UserDefault::getInstance()->setDataForKey(kDeathTimeKey, engine::Data(bytes, sizeof bytes));
}

// The death time to count from now: one in the future (the clock was set back) becomes now.
int64_t trustedDeathTime(int64_t now) {
    const int64_t death = storedDeathTime(now);
    if (death <= now) return death;
    storeDeathTime(now);
    return now;
}

}  // namespace

int64_t Reborn::getSystemTime() {
    return Tools::millisecondNow() / 1000;
}

int64_t Reborn::getDeadTime() {
    return storedDeathTime(getSystemTime());
}

void Reborn::saveNewDeathTime() {
    storeDeathTime(getSystemTime());
}

void Reborn::refreshLifeByTime() {
    const int64_t now = getSystemTime();
    if (now - trustedDeathTime(now) < kLifeSeconds) return;
    GameMgr::setPersionLife(true);
    storeDeathTime(now);
}

int Reborn::secondsToNextLife() {
    const int64_t now = getSystemTime();
    const int64_t remaining = trustedDeathTime(now) - now + kLifeSeconds;
    return remaining > 0 ? static_cast<int>(remaining) : 0;
}
