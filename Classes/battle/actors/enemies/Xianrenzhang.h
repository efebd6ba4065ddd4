// The cactus (kind 35): invincible for 2.5 s after it comes up, with thorns shown; a hit of the
// hero's in that window is answered at once with its common skill, unless the skill pierces or
// buddy 3500 is called up.
#pragma once

#include "battle/actors/Enemy.h"

class FrameAnim;

class Xianrenzhang : public Enemy {
public:
    static constexpr int KIND = 35;
    void chuxian() override;
    void timer(float dt) override;
    void hurt(const AttackData* hit) override;

private:
    float m_counterTime = 0;
    FrameAnim* m_thorns = nullptr;  // a child while the counter window lasts
};
