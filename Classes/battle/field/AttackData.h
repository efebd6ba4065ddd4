// One attack in flight: who attacks (a ground cell, a sky cell, or neither for the hero's and
// the partner's strikes at the sky), which cells are hit, how hard, with which skill, and the
// timing of the skill's lasting effect.
//
// A record is counted: it holds a reference on each attacker cell and on every target, and
// gives them back when it goes. Whoever keeps a record for later (the attacker cell's table,
// an effect step, a scheduled hit) holds a reference on it.
#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/RefPtr.h"

class Grid;
class Grude;

class AttackData : public engine::Ref {
public:
    // The new record's one reference belongs to its maker.
    AttackData(Grid* grid, Grude* grude, int hurtValue, float defensePercent, int skillId);
    ~AttackData() override;

    void addHurter(Grid* grid);
    void addHurterSky(Grude* grude);

    Grid* getGrid() const { return m_grid.get(); }
    Grude* getGrude() const { return m_grude.get(); }
    const std::vector<engine::RefPtr<Grid>>& getHurters() const { return m_hurters; }
    const std::vector<engine::RefPtr<Grude>>& getHurtersSky() const { return m_hurtersSky; }
    int getHurtValue() const { return m_hurtValue; }
    float getDefensePercent() const { return m_defensePercent; }
    int getSkillId() const { return m_skillId; }

    // Records alive now, for leak checks.
    static int liveCount() { return s_liveCount; }

    // The miss: a hit of this value deals nothing and shows "miss!".
    static constexpr int MISS = -1;

    // The skill's lasting effect, set by the attacker cell: seconds left of it, seconds between
    // two damage-over-time ticks, seconds until the buff starts (-1: in the first sweep).
    float m_bufTime = 0;
    float m_onceHurtRate = 0;
    float m_bufDelay = 0;

private:
    engine::RefPtr<Grid> m_grid;
    engine::RefPtr<Grude> m_grude;
    std::vector<engine::RefPtr<Grid>> m_hurters;
    std::vector<engine::RefPtr<Grude>> m_hurtersSky;
    int m_hurtValue;
    float m_defensePercent;
    int m_skillId;

    static int s_liveCount;
};
