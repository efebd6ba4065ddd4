// Kill and drop counts per fight stage.
#include "battle/controller/LevelStatistics.h"

#include "tools/Check.h"

// Counts kills and drops in one map per stage and adds them up on request; an id's first count
// starts from 0, and a stage out of range is refused.
void LevelStatistics::addKill(int stage, int enemyId) {
    ERR_FAIL_INDEX(stage, STAGES);
    ++m_kills[stage][enemyId];
}

void LevelStatistics::addDrop(int stage, int thingId) {
    ERR_FAIL_INDEX(stage, STAGES);
    ++m_drops[stage][thingId];
}

int LevelStatistics::sum(const std::map<int, int> (&tables)[STAGES], int stage, int id) {
    int total = 0;
    // ALL_STAGES is 4, one past the last index 3, so it never matches a real stage.
    for (int s = 0; s < STAGES; ++s) {
        if (stage != ALL_STAGES && stage != s) continue;
        for (const auto& [counted, count] : tables[s]) {
            if (id == ALL_IDS || id == counted) total += count;
        }
    }
    return total;
}
