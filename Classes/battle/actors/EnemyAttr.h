// A monster's numbers. Damage is shown on the monster as it is taken; healing stops at hp max;
// both redraw the monster's blood bar.
#pragma once

#include "core/PersionAttr.h"

class Enemy;

class EnemyAttr : public PersionAttr {
public:
    explicit EnemyAttr(Enemy* owner) : m_owner(owner) {}

    // Stores hp − n (not below 0) and shows n as damage text.
    void subHp(int n) override { subHp(n, true); }
    // Stores hp − n (not below 0; a negative n takes nothing); shows n as damage text when asked.
    void subHp(int n, bool showText);
    void addHp(int n) override;

private:
    Enemy* m_owner;  // the monster this record belongs to
};
