// The actor base of everyone on the battlefield: the hero, the partner, the monsters, bosses and
// boxes, and the placeholder a used item puts on a hole.
//
// An actor has a state, numbers (`PersionAttr`; the partner and a prop have none), status
// effects that only ever get longer (imprisoned, invincible, blind, counter-attack,
// self-destruct), two timed buffs, damage over time, a skeletal model made by the derived actor,
// floating damage text, and the hits scheduled on it.
//
// Scheduled hits: `addHurt` splits an attack over its effect's hurt times and schedules one
// record per hit. The pending table holds one reference on each, the scheduled step another, so
// a hit cancelled while its step waits (the actor left its cell, `cancelHurt`) is still a live
// record when the step comes and is then ignored: `hurt` acts only on a record still pending.
// Leaving the scene cancels every pending hit, ground and sky, and ends the running buffs,
// taking their bonus back from the numbers.
//
// Movements the model lacks (no art for it) complete on the next action step, so an actor
// without its art still rises, attacks, is hurt and dies on time.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/BattleTypes.h"
#include "battle/actors/ContinueHurt.h"
#include "engine/Layer.h"
#include "engine/RefPtr.h"

namespace engine {
class Armature;
enum class MovementEventType;
}  // namespace engine

class AttackData;
class Grid;
class Grude;
class PersionAttr;

class Persion : public engine::Layer {
public:
    Persion();
    ~Persion() override;
    void onExit() override;

    PersionState getState() const { return m_state; }
    Grid* getGrid() const { return m_grid; }
    void setGrid(Grid* grid) { m_grid = grid; }
    Grude* getGrude() const { return m_grude; }
    void setGrude(Grude* grude) { m_grude = grude; }
    PersionAttr* getPersionAttr() const { return m_attr; }
    engine::Armature* getArmature() const { return m_armature; }
    // What a cell holding this actor holds.
    virtual PersionType getPersionType() const { return PersionType_Other; }

    // --- status effects ----------------------------------------------------------------------
    bool isImprisoning() const { return m_imprisonTime > 0; }
    bool isWudiing() const { return m_wudiTime > 0; }
    bool isBlind() const { return m_blindTime > 0; }
    float getFanjiaAttackPercent() const { return m_fanjiaPercent; }
    int getZiboAttackValue() const { return m_zibaoValue; }
    float getAddAttackBuffOverTime() const { return m_attackBuffTime; }
    float getAddDefneseBuffOverTime() const { return m_defenseBuffTime; }
    const std::vector<ContinueHurt>& getContinueHurts() const { return m_continueHurts; }

    // Timed buffs of a used item. A second buff of a kind replaces the first: its bonus is
    // taken back before the new one is added.
    void useThingAddAttack(int value, float seconds);
    void useThingAddDefnese(int value, float seconds);

    // The counter-attack: the actor in `attackerGrid` (hero or enemy, alive) loses `damage`
    // times the counter percent. No attacker cell (a sky monster's strike) means no counter.
    void fanjia(Grid* attackerGrid, int damage);

    // --- virtual operations ------------------------------------------------------------------
    virtual void attackEnd();
    virtual void hurtEnd() {}
    virtual void addHurt(Grid* attackerGrid, const AttackData& attack, float unused);
    virtual void cancelHurt(Grid* attackerGrid);
    virtual void addSkyHurt(Grude* grude, const AttackData& attack, float unused);
    virtual void addPersionSkyHurt(Grid* grid, const AttackData& attack, float delayFactor);
    virtual void cancelSkyHurt(Grude* grude);
    // Base: retires the hit (releases and forgets the pending record).
    virtual void hurt(const AttackData* hit);
    virtual void hurtSky(const AttackData* hit);
    virtual int getAttackValue();
    // Raise the status time when longer than what is left; true when raised.
    virtual bool startImprison(float seconds);
    virtual bool startWudi(float seconds);
    virtual bool startBlind(float seconds);
    virtual void startFanjia(float seconds, float percent);
    virtual void startZibao(float seconds, float value);
    virtual void startContinueHurt(const ContinueHurt& hurt);
    virtual void timer(float dt);
    virtual void onAnimEnd(engine::Armature* armature, engine::MovementEventType type,
                           const std::string& name);
    virtual void switchState(PersionState state);
    virtual void animModePlay(const std::string& name, int durationTo, int loop);
    virtual void showSubHpEffect(const char* text);

    // Damage over time or a counter-attack took the last hp: the actor dies and the level's end
    // rules are asked at once, so the hero dying this way ends the level.
    void dieOfStatus();

    // A hit that lands whole after `delay` (a sky monster's strike at the hero): a pending copy
    // of `attack` is scheduled like any other hit, so nothing waits on a record it does not hold.
    void scheduleDirectHit(const AttackData& attack, float delay);

    // Whether `hit` is still pending on this actor (not yet landed nor cancelled).
    bool isPendingHit(const AttackData* hit) const;
    size_t getPendingHitCount() const { return m_hurts.size() + m_skyHurts.size(); }
    // The vertical offset of the last damage text (texts of one burst stack downwards).
    float getLastSubHpOffset() const;

    static int liveCount() { return s_liveCount; }

protected:
    // Plays a movement on the model; one the model lacks completes on the next action step.
    void playMovement(const std::string& name, int durationTo, int loop);
    // Forgets a landed or ignored hit: the pending record is given back.
    void retireHit(const AttackData* hit);
    // Registers this actor's movement handler on its model.
    void listenToArmature();
    // A new model starts its movements at normal speed.
    void resetAnimStartTimes() { m_animStartTimes.clear(); }
    // When the movements sharing `key` last started (milliseconds, 0 never).
    int64_t& animStartTime(const std::string& key) { return m_animStartTimes[key]; }

    PersionState m_state = PersionState_None;
    PersionAttr* m_attr = nullptr;
    engine::Armature* m_armature = nullptr;  // a child, made by the derived actor
    Grid* m_grid = nullptr;
    Grude* m_grude = nullptr;

private:
    // Schedules `record` (holding the pending table's reference) to land after `delay`.
    void scheduleHit(AttackData* record, float delay);
    void startBuff(bool attack, int value, float seconds);
    void countDownBuff(float& time, int& value, bool attack, float dt);
    void showBuffAura(bool attack);

    float m_imprisonTime = 0;
    float m_wudiTime = 0;
    float m_blindTime = 0;
    float m_fanjiaTime = 0;
    float m_zibaoTime = 0;
    float m_attackBuffTime = 0;
    float m_defenseBuffTime = 0;
    int m_attackBuffValue = 0;
    int m_defenseBuffValue = 0;
    float m_fanjiaPercent = 0;
    int m_zibaoValue = 0;
    int64_t m_lastSubHpTime = 0;
    float m_lastSubHpOffset = 0;
    std::map<std::string, int64_t> m_animStartTimes;
    // Hits on their way, each record held until it lands or is called off.
    std::multimap<Grid*, engine::RefPtr<AttackData>> m_hurts;
    std::multimap<Grude*, engine::RefPtr<AttackData>> m_skyHurts;
    std::vector<ContinueHurt> m_continueHurts;

    static int s_liveCount;
};
