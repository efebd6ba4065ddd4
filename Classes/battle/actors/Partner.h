// The partner in cell 9: the called-up buddy's row of the partner table fights beside the hero,
// striking every `nextAttackWaitTime` seconds the first monster on the holes while ground
// spawning is on, else the last one in the sky while sky spawning is on. With nothing to hit the
// wait stays used up and the next tick asks again. It has no numbers of its own: its attack value
// is its row's attack plus the hero's grade. It has no statuses either: its tick only counts the
// wait. Reachable through `getPartner()` while it exists.
//
// Its model is the row's "animName" at the row's scale and offset (`drawPartnerMode`, again
// whenever the called-up buddy changes during a battle). A buddy without a partner row of its
// own brings no partner. Only "stand" plays: every strike ends in the stand state, which
// restarts the wait.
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
    // The buddy fighting as the partner, 0 when none.
    int getPartnerId() const { return m_partnerId; }
    // The partner's row, or null when no buddy fights as the partner.
    const PartnerAttrItem* getPartnerAttrItem() const;
    // Takes the last buddy called up (in the record and the saved progress) as the partner and
    // builds its model in place of the old one; with none, the partner stands empty.
    void drawPartnerMode();
    int getAttackValue() override;
    void timer(float dt) override;
    void switchState(PersionState state) override;
    void partnerWaitAttack();
    // Strikes `enemy` with `skillId` on the holes, or in the sky when `sky`.
    void attack(Enemy* enemy, int skillId, bool sky);

private:
    static Partner* s_partner;
    int m_partnerId = 0;
    float m_attackWaitTime = 0;
};
