// The partner in cell 9: the called-up buddy's row of the partner table fights beside the hero,
// attacking the first monster on the holes (or the last in the sky) every
// `nextAttackWaitTime` seconds. It has no numbers of its own: its attack value is its row's
// attack plus the hero's grade. Reachable through `getPartner()` while it exists.
#pragma once

#include "battle/actors/Persion.h"

class Enemy;
struct PartnerAttrItem;

class Partner : public Persion {
public:
    static Partner* create();
    static Partner* getPartner() { return s_partner; }
    Partner();
    ~Partner() override;
    bool init() override;

    PersionType getPersionType() const override { return PersionType_Partner; }
    // The called-up buddy's partner row, or null when no buddy is called up.
    const PartnerAttrItem* getPartnerAttrItem() const;
    int getAttackValue() override;
    void timer(float dt) override;
    // Strikes `enemy` with `skillId` on the holes, or in the sky when `sky`.
    void attack(Enemy* enemy, int skillId, bool sky);

private:
    static Partner* s_partner;
    float m_attackWaitTime = 0;
};
