// The goblin.
#include "battle/actors/enemies/Gobin.h"

#include "battle/field/AttackData.h"
#include "core/GameMgr.h"
#include "core/PersionAttr.h"
#include "services/Chartboost.h"

// Retires a pending hit weaker than the goblin's present hp, so small hits do not add up, and puts
// the gift box offer ahead of the base class's death handling.
void Gobin::hurt(const AttackData* hit) {
    if (!isPendingHit(hit)) return;
    // With 100 hp, a hit of 99 is retired and one of 100 lands.
    if (hit->getHurtValue() < m_attr->getHp()) {
        retireHit(hit);
        return;
    }
    hurtWith(hit, *hit);
}

void Gobin::dead() {
    const bool reported = !m_dead && (m_grid || m_grude);
    if (reported && GameMgr::isInstance() && GameMgr::getInstance()->isGameIng()) {
        if (Chartboost* videos = Chartboost::getchartboost()) videos->isShowBox();
    }
    Enemy::dead();
}
