// A sky cell: one of 25 slots in five lanes above the field (lane = index mod 5). It holds a
// flying monster or the sky boss, or is covered by the sky boss.
//
// Unlike a ground cell, an actor taken off a sky cell keeps its link to it, so a flyer that was
// taken off still reaches its death processing. Sky attacks keep no record: the strikes of the
// hero and the partner have no sky cell of their own, so they are class operations that take no
// cell, and the sky monster's strike passes its own.
#pragma once

#include "battle/BattleTypes.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"

class AttackData;
class Boss;
class FrameAnim;
class Persion;
struct EffectAction;

class Grude : public engine::Layer {
public:
    Grude();
    static Grude* create(int index);
    bool init(int index);
    ~Grude() override;

    void setPersion(Persion* persion);
    Persion* getPersion() const { return m_persion.get(); }
    void attachBoss(Boss* boss);
    Boss* getAttachBoss() const { return m_attachBoss.get(); }
    int getGrudeIndex() const { return m_grudeIndex; }
    PersionType getGrudePersionType() const;

    // The hero's (`byPlayer`) or the partner's strike at sky cell `index` (-1: every sky cell
    // holding an enemy).
    static void attack(int index, int skillId, bool byPlayer);
    // This cell's monster strikes ground cell `index`.
    void enemyAttack(int index, int skillId);

    // --- the attack-effect player (effects/GrudeEffects.cpp) ---------------------------------
    // Plays the script at once with factor 1; the record's sky cell, when set, is the start of
    // the monster's projectile.
    static void playAttackEffect(AttackData* record);
    static FrameAnim* createEffectAction(const EffectAction& action, float factor);
    void playAttackHurtEffect(const EffectAction& action, float factor);
    static void playHurterEffect(AttackData* record, const EffectAction& action, float factor);
    static void playMoveEffect(AttackData* record, const EffectAction& action, float factor);
    engine::Vec2 calEffectPosition(const EffectAction& action, int dx, int dy) const;

    static int liveCount() { return s_liveCount; }

private:
    int m_grudeIndex = 0;
    engine::RefPtr<Persion> m_persion;
    engine::RefPtr<Boss> m_attachBoss;

    static int s_liveCount;
};
