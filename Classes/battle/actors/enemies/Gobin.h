// The goblin (kind 49): a hit below its current hp does nothing at all; a hit of its hp or more
// lands as usual.
#pragma once

#include "battle/actors/Enemy.h"

class Gobin : public Enemy {
public:
    static constexpr int KIND = 49;
    void hurt(const AttackData* hit) override;
};
