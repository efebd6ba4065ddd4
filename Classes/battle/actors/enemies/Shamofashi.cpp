// The desert mage and its clone.
#include "battle/actors/enemies/Shamofashi.h"

#include <cstdlib>

#include "battle/dialogs/NewEnemyIntroduce.h"
#include "core/GameMgr.h"
#include "engine/Armature.h"

// Draws the mage at about half opacity, and gives the clone its own answers to hits and attack
// orders: hits are retired unlanded, and an attack order becomes a change of state.
void Shamofashi::drawAnimMode() {
    Enemy::drawAnimMode();
    if (m_armature) m_armature->setOpacity(128);
}

void Shamofashifenshen::hurt(const AttackData* hit) {
    retireHit(hit);
}

void Shamofashifenshen::attack(int kind) {
    if (!GameMgr::getInstance()->isGameIng() || !isVisible() || isImprisoning() || m_holding || m_dead ||
        NewEnemyIntroduce::isInstance())
        return;
    // Kind 1 forces the skill, -1 rolls for it and other kinds give the plain attack. With a rate
    // of 30, rolls 0 to 29 of 0 to 99 choose the skill.
    const bool rolled = kind == -1 && lrand48() % 100 < static_cast<long>(m_item.specialSkillRate);
    switchState(kind == 1 || rolled ? PersionState_Skill : PersionState_Attack);
}
