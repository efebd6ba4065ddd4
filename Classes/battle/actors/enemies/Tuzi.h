// The rabbit (kind 32): below full hp it regains half its hp max a second, in whole points.
#pragma once

#include "battle/actors/Enemy.h"

class Tuzi : public Enemy {
public:
    static constexpr int KIND = 32;
    void timer(float dt) override;

private:
    float m_regeneration = 0;  // seconds of regeneration not yet turned into hp
};
