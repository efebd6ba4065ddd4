// Base actor numbers.
#include "core/PersionAttr.h"

void PersionAttr::subHp(int n) {
    if (n < 1) return;
    setHp(n >= m_hp ? 0 : m_hp - n);
}
