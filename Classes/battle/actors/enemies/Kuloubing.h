// The skeleton (kind 34): its first hit takes half its hp, every later one all of it (all from
// the first with buddy 3400); a piercing skill deals its own value. Hits that arrive during its
// hurt movement are ignored. Every hit lands as that substitute, misses included.
#pragma once

#include "battle/actors/Enemy.h"

class Kuloubing : public Enemy {
public:
    static constexpr int KIND = 34;
    void hurt(const AttackData* hit) override;

private:
    int m_hitsTaken = 0;
};
