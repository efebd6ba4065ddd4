// A ground cell of the battlefield: one of the nine holes (0-8), the partner's cell (9) or the
// hero's (10). It holds one actor, may be covered by a ground boss standing in a neighbouring
// hole, and launches its actor's attacks.
//
// An attack builds an `AttackData` from the skill table, picks the targets by the skill's range,
// plays the skill's effect script (which lands the hits, effects/GridEffects.cpp) and keeps the
// record in the cell's table while the skill's buff and damage over time run. The cell sweeps
// its table every frame whatever the battle state and drops a record once nobody else holds it.
//
// References: the cell holds its actor, its covering boss and every record in its table.
#pragma once

#include <cstdint>
#include <map>

#include "battle/BattleTypes.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"

class AttackData;
class Boss;
class FrameAnim;
class Persion;
struct EffectAction;

class Grid : public engine::Layer {
public:
    Grid();
    static Grid* create(int index);
    bool init(int index);
    ~Grid() override;
    // The battle is leaving: every record in the table is freed, no effect step runs again.
    void onExit() override;

    // Empties the cell (the old actor loses its link to it and stays where its node is) and,
    // with an actor, links it, holds it and places it: a boss at the cell's top right corner
    // raised by a third of a cell, anyone else at the centre raised by a third.
    void setPersion(Persion* persion);
    Persion* getPersion() const { return m_persion.get(); }
    void attachBoss(Boss* boss);
    Boss* getAttachBoss() const { return m_attachBoss.get(); }
    int getGridIndex() const { return m_gridIndex; }
    PersionType getGridPersionType() const;

    // Moves the actor's node to `target` without stopping its actions; this cell is then empty.
    void enemySwitchToGrid(Grid* target);

    // A ground attack from this cell at cell `index` (10 the hero's, 9 the partner's, -1 every
    // hole holding a visible enemy). An unknown skill makes no attack.
    void attack(int index, int skillId);

    // Per-frame sweep of the record table: buff delays, damage over time, release.
    void onceTimer(float dt);
    void startBuf(AttackData* record);
    // Drops `record` (all records when null) from the table when only the table holds it.
    void attackDataRelease(AttackData* record);
    size_t getAttackDataCount() const { return m_attackDatas.size(); }

    // --- the attack-effect player (effects/GridEffects.cpp) ----------------------------------
    // Schedules the record's whole effect script on this, the attacker's, cell.
    void playAttackEffect(AttackData* record);
    // The step's frame animation, started and not yet attached.
    static FrameAnim* createEffectAction(const EffectAction& action, float factor);
    void playFullScreenEffect(const EffectAction& action, float factor);
    void playAttackHurtEffect(const EffectAction& action, float factor);
    void playHurterEffect(AttackData* record, const EffectAction& action, float factor);
    void playPlayerEffect(AttackData* record, const EffectAction& action, float factor);
    void playMoveEffect(AttackData* record, const EffectAction& action, float factor);
    // The anchor of a cell-anchored step, in this cell's coordinates.
    engine::Vec2 calEffectPosition(const EffectAction& action, int dx, int dy) const;
    int64_t getLastEffectTime() const { return lastEffectTime; }

    static int liveCount() { return s_liveCount; }

private:
    // The attacker value of damage-over-time ticks: the hero's for a prop, the partner row's
    // for the partner, else the actor's own.
    int lastingAttackValue() const;
    // One damage-over-time tick of `record` on its targets; true when it killed one.
    bool tickLastingDamage(AttackData* record);

    // A record in the table: the table's own reference, and a second one while the skill's buff
    // runs, so the sweep keeps the record until the buff has run out.
    struct HeldRecord {
        engine::RefPtr<AttackData> record;
        engine::RefPtr<AttackData> lasting;
    };

    engine::RefPtr<Persion> m_persion;
    int m_gridIndex = 0;
    engine::RefPtr<Boss> m_attachBoss;
    std::map<AttackData*, HeldRecord> m_attackDatas;  // ordered by pointer
    int64_t lastEffectTime = 0;

    static int s_liveCount;
};
