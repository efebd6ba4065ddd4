// The little pharaoh (kind 48): taps pass over it and only a sun prop dropped on it kills it.
// Any hit of the hero's that reaches it, even a blind hero's miss, takes all its hp; hits of a
// used item's prop strike it as any monster. Dying any other way (leaving, the fever) takes a
// sun prop off the field with it.
#pragma once

#include "battle/actors/Enemy.h"

class Xiaofalao : public Enemy {
public:
    static constexpr int KIND = 48;

    bool init(int id) override;
    void hurt(const AttackData* hit) override;
    void switchState(PersionState state) override;
    // The sun prop is about to kill it.
    void isBySunDead() { m_bySunDead = true; }
    bool isKilledBySun() const { return m_bySunDead; }

private:
    bool m_bySunDead = false;
};
