// The skeleton's hits.
#include "battle/actors/enemies/Kuloubing.h"

#include "battle/actors/Perks.h"
#include "battle/field/AttackData.h"
#include "core/PersionAttr.h"

namespace {
// Swaps a pending hit's value for one worked out from the skeleton's present hp, then lands the
// substitute while `hurtWith` still receives the original record.
constexpr int WHOLE_FROM_FIRST_BUDDY = 3400;
}

void Kuloubing::hurt(const AttackData* hit) {
    if (!isPendingHit(hit)) return;
    if (m_state == PersionState_Hurt) {
        // Retired before the counter is raised, so an ignored hit does not use up the half-hp
        // first hit.
        retireHit(hit);
        return;
    }
    const int hp = m_attr->getHp();
    // From 101 hp the first hit is worth 50, by integer division.
    int value = m_hitsTaken == 0 && !isBuddyCalledUp(WHOLE_FROM_FIRST_BUDDY) ? hp / 2 : hp;
    if (piercesKindRules(hit->getSkillId())) value = hit->getHurtValue();
    const AttackData landing(hit->getGrid(), hit->getGrude(), value, 0, hit->getSkillId());
    hurtWith(hit, landing);
    ++m_hitsTaken;
}
