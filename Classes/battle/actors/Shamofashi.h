// The desert mage (kind 46) and its clone (kind -46, the mage's id negated). The mage comes with
// its clone on another hole; killing the mage kills the clone, and only the mage is counted.
// The clone takes no damage.
#pragma once

#include "battle/actors/Enemy.h"

class Shamofashi : public Enemy {
public:
    static constexpr int KIND = 46;

    void setFenshenGridIndex(int index) { m_fenshenGridIndex = index; }
    int getFenshenGridIndex() const { return m_fenshenGridIndex; }

private:
    int m_fenshenGridIndex = -1;
};

class Shamofashifenshen : public Enemy {
public:
    // Hits are retired without damage.
    void hurt(const AttackData* hit) override;
};
