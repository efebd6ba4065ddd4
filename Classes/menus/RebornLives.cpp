// The life timer: the stored death time and the life it gives back.
#include <cstdint>

#include "core/GameMgr.h"
#include "core/SavedKeys.h"
#include "engine/UserDefault.h"
#include "menus/Reborn.h"
#include "tools/Tools.h"

namespace {

// The death time to count from now: a missing one reads as now, and one in the future (the
// clock was set back) becomes now.
int64_t trustedDeathTime(int64_t now) {
    const int64_t death = SavedKeys::rebornLastDeadTime.get().value_or(now);
    if (death <= now) return death;
    SavedKeys::rebornLastDeadTime.set(now);
    return now;
}

}  // namespace

int64_t Reborn::getSystemTime() {
    return Tools::millisecondNow() / 1000;
}

int64_t Reborn::getDeadTime() {
    return SavedKeys::rebornLastDeadTime.get().value_or(getSystemTime());
}

void Reborn::saveNewDeathTime() {
    SavedKeys::rebornLastDeadTime.set(getSystemTime());
}

void Reborn::refreshLifeByTime() {
    const int64_t now = getSystemTime();
    if (now - trustedDeathTime(now) < kLifeSeconds) return;
    engine::UserDefault::Transaction lifeBack;
    GameMgr::setPersionLife(true);
    SavedKeys::rebornLastDeadTime.set(now);
    lifeBack.commit();
}

int Reborn::secondsToNextLife() {
    const int64_t now = getSystemTime();
    const int64_t remaining = trustedDeathTime(now) - now + kLifeSeconds;
    return remaining > 0 ? static_cast<int>(remaining) : 0;
}
