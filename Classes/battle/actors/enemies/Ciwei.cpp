// The hedgehog's spines.
#include "battle/actors/enemies/Ciwei.h"

#include "battle/actors/Perks.h"
#include "battle/field/AttackData.h"
#include "core/PlayerAttr.h"

// Charges the hero for its own hit before that hit lands; `hurtWith` then gets the hit unchanged,
// even when the hedgehog has just switched to its dead state.
void Ciwei::hurt(const AttackData* hit) {
    if (!isPendingHit(hit)) return;
    if (isHeroHit(*hit)) {
        PlayerAttr* hero = PlayerAttr::getInstance();
        hero->subHp(m_item.attack);
        if (hero->getHp() <= 0) switchState(PersionState_Dead);
    }
    hurtWith(hit, *hit);
}
