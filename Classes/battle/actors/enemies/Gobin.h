// The goblin (kind 49): a hit below its current hp does nothing at all; a hit of its hp or more
// lands as usual. Its death in a running battle offers the rewarded-video gift box.
#pragma once

#include "battle/actors/Enemy.h"

class Gobin : public Enemy {
public:
    static constexpr int KIND = 49;
    void hurt(const AttackData* hit) override;
    // The death report offers the gift box first, when the video layer is there to show it.
    void dead() override;
};
