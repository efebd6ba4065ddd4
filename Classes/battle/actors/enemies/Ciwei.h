// The hedgehog (kind 50): the hero loses the hedgehog's row attack for every hit it lands on it;
// a hero killed that way kills the hedgehog too, whose death report then ends the level.
#pragma once

#include "battle/actors/Enemy.h"

class Ciwei : public Enemy {
public:
    static constexpr int KIND = 50;
    void hurt(const AttackData* hit) override;
};
