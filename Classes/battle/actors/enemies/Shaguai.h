// The sand monster (kind 39): four hits in ten miss, unless the skill pierces.
#pragma once

#include "battle/actors/Enemy.h"

class Shaguai : public Enemy {
public:
    static constexpr int KIND = 39;
    void hurt(const AttackData* hit) override;
};
