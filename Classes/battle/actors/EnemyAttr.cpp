// Monster numbers.
#include "battle/actors/EnemyAttr.h"

#include <cstdio>

#include "battle/actors/Enemy.h"

// Hp is stored before the owner redraws its bar, which reads it back; the overkill test comes
// before the subtraction, so 30 off 20 gives 0.
void EnemyAttr::subHp(int n, bool showText) {
    if (n < 0) n = 0;
    m_hp = n >= m_hp ? 0 : m_hp - n;
    m_owner->refreshBloodBar();
    if (!showText) return;
    char text[16];
    snprintf(text, sizeof text, "%d", n);
    m_owner->showSubHpEffect(text);
}

void EnemyAttr::addHp(int n) {
    setHp(Saturating::add(m_hp, n) > m_hpMax ? m_hpMax : m_hp + n);
    m_owner->refreshBloodBar();
}
