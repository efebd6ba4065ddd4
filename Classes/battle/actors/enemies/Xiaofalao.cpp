// The little pharaoh.
#include "battle/actors/enemies/Xiaofalao.h"

#include "battle/drops/SunProp.h"
#include "battle/field/AttackData.h"
#include "battle/field/Grid.h"
#include "core/PersionAttr.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"

// Sets the pharaoh up to be killed by touch through a sun prop, and values a hit from the hero's
// cell at all its present hp. On its death, the flag set by `isBySunDead` chooses between a
// movement of its own and removing a sun prop.
bool Xiaofalao::init(int id) {
    if (!Enemy::init(id)) return false;
    m_bySunDead = false;
    m_touchDeadType = TouchDeadType_SunProp;
    return true;
}

int Xiaofalao::damageOf(const AttackData& hit) const {
    const Grid* attacker = hit.getGrid();
    if (attacker && attacker->getGridPersionType() == PersionType_Player) return m_attr->getHp();
    return Enemy::damageOf(hit);
}

void Xiaofalao::switchState(PersionState state) {
    // Read before the base call changes the state, so a repeated switch to dead does not take a
    // second sun prop.
    const bool wasDead = m_state == PersionState_Dead;
    Enemy::switchState(state);
    if (state != PersionState_Dead || wasDead) return;
    // `isBySunDead` has to be called before the switch to dead, or the death counts as any other.
    if (m_bySunDead) {
        playMovement("deal", -1, -1);
    } else {
        SunProp::removeOne();
    }
}
