// The goblin.
#include "battle/actors/enemies/Gobin.h"

#include "battle/PersionAttr.h"
#include "battle/field/AttackData.h"

void Gobin::hurt(const AttackData* hit) {
    if (!isPendingHit(hit)) return;
    if (hit->getHurtValue() < m_attr->getHp()) {
        retireHit(hit);
        return;
    }
    hurtWith(hit, *hit);
}
