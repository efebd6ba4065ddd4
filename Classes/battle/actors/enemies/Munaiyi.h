// The mummy (kind 36): for 2.5 s after it comes up, a hit of the hero's poisons the hero (3 s,
// a tick every 2 s of 30% of the mummy's attack), unless buddy 3600 is called up.
#pragma once

#include "battle/actors/Enemy.h"

class Munaiyi : public Enemy {
public:
    static constexpr int KIND = 36;
    void chuxian() override;
    void timer(float dt) override;
    void hurt(const AttackData* hit) override;

private:
    float m_poisonTime = 0;
};
