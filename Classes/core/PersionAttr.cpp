// Base actor numbers.
#include "core/PersionAttr.h"

// Changes hp, attack and defence through the virtual setters, adders and subtractors, so a
// subclass's limits and display updates apply here too.
void PersionAttr::subHp(int n) {
    if (n < 1) return;
    setHp(n >= m_hp ? 0 : m_hp - n);
}

void PersionAttr::applyBuffBonus(int attackChange, int defenseChange) {
    if (attackChange > 0) addAttackValue(attackChange);
    if (attackChange < 0) subAttackValue(-attackChange);
    if (defenseChange > 0) addDefense(defenseChange);
    if (defenseChange < 0) subDefense(-defenseChange);
}
