// The desert mage (kind 46) and its clone (kind -46, the mage's id negated). The mage is drawn
// half transparent and comes with its clone on another hole; killing the mage kills the clone,
// and only the mage is counted. The clone takes no damage, shows no bar and strikes nothing,
// though it plays its attacks.
#pragma once

#include "battle/actors/Enemy.h"

class Shamofashi : public Enemy {
public:
    static constexpr int KIND = 46;

    void setFenshenGridIndex(int index) { m_fenshenGridIndex = index; }
    int getFenshenGridIndex() const { return m_fenshenGridIndex; }

protected:
    void drawAnimMode() override;

private:
    int m_fenshenGridIndex = -1;
};

class Shamofashifenshen : public Enemy {
public:
    // Hits are retired without damage.
    void hurt(const AttackData* hit) override;
    void refreshBloodBar() override {}
    void attack(int kind) override;
};
