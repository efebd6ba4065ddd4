// A monster's numbers. Damage is shown on the monster as it is taken; healing stops at hp max.
#pragma once

#include "battle/PersionAttr.h"

class Persion;

class EnemyAttr : public PersionAttr {
public:
    explicit EnemyAttr(Persion* owner) : m_owner(owner) {}

    // Stores hp − n (not below 0) and shows n as damage text.
    void subHp(int n) override { subHp(n, true); }
    // Stores hp − n (not below 0); shows n as damage text when asked.
    void subHp(int n, bool showText);
    void addHp(int n) override;

private:
    Persion* m_owner;  // the monster this record belongs to
};
