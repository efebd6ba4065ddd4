// The sand monster's misses.
#include "battle/actors/enemies/Shaguai.h"

#include <cstdlib>

#include "battle/field/AttackData.h"

// Rolls 0 to 9 for a pending hit: 4 to 9 lets it land unchanged, 0 to 3 lands a miss in its place.
// A piercing skill skips the roll.
void Shaguai::hurt(const AttackData* hit) {
    if (!isPendingHit(hit)) return;
    if (piercesKindRules(hit->getSkillId()) || lrand48() % 10 > 3) {
        hurtWith(hit, *hit);
        return;
    }
    const AttackData miss(hit->getGrid(), hit->getGrude(), AttackData::MISS, 0, hit->getSkillId());
    hurtWith(hit, miss);
}
