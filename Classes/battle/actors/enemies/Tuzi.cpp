// The rabbit's regeneration.
#include "battle/actors/enemies/Tuzi.h"

#include "core/PersionAttr.h"

// Banks elapsed time and pays it out as whole hp. Full hp, death or an hp max of zero or less
// empties the bank; that last test also protects the division below.
void Tuzi::timer(float dt) {
    Enemy::timer(dt);
    const int hpMax = m_attr->getHpMax();
    if (m_attr->getHp() >= hpMax || hpMax <= 0 || m_dead) {
        m_regeneration = 0;
        return;
    }
    m_regeneration += dt;
    const int gained = static_cast<int>(m_regeneration * 0.5f * static_cast<float>(hpMax));
    if (gained <= 0) return;
    m_attr->addHp(gained);
    // Takes out just the time paid for. With an hp max of 30, 0.1 s is worth 1.5 points: 1 is paid
    // for 0.067 s, and 0.033 s stays banked.
    m_regeneration -= 2.0f * static_cast<float>(gained) / static_cast<float>(hpMax);
}
