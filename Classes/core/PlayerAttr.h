// The hero's numbers that follow the player between battles: hp, attack, defence and energy
// (from PersionAttr), the energy maximum, the key count that starts a fever, the keys held,
// gold and experience, and the grade that experience gives. A singleton for the whole run.
// `refresh` rebuilds hp max, attack and defence from the configuration, the grade's growth row,
// the called-up buddy and the equipped items. Changes of gold are saved at once; a running
// battle's head-up display is refreshed through BattleHooks. Every sum and product stops at the
// ends of int instead of overflowing, whatever the design data or a restored save holds.
#pragma once

#include "core/PersionAttr.h"
#include "tools/Saturating.h"

class PlayerAttr : public PersionAttr {
public:
    // The attack value during the fever: every tap opens a box at once.
    static constexpr int FEVER_ATTACK = 16777215;

    // Created on first use with initValue().
    static PlayerAttr* getInstance();
    // Drops the singleton so that the next getInstance() starts afresh (a new run).
    static void destroyInstance();

    // refresh(false), then full hp, no energy, no combo.
    void initValue();
    // Recomputes hp max, attack, defence, energy max and the key threshold; lowers hp to hp
    // max; with `showChanges` a running battle announces what changed.
    void refresh(bool showChanges);

    void setHp(int hp) override;  // at most hp max
    // Nothing is lost while the new-monster lesson runs; the hero shows n as damage either way.
    void subHp(int n) override;
    // Energy changes only while it is below the maximum; reaching it readies the special skill.
    void setEnergy(int energy) override;
    // Back to no energy, full or not: the special skill is spent, a new battle starts empty.
    void resetEnergy();
    // Running buff bonuses are kept apart so that `refresh` adds them again on top.
    void applyBuffBonus(int attackChange, int defenseChange) override;
    void setCamboNum(int combo) { m_combo = combo; }
    void setAttackValue(int attack) override { m_attackValue = attack; }
    int getAttackValue() const override;

    int getEnergyMax() const { return m_energyMax; }
    // A special-skill charge: 1 once energy has reached its maximum.
    int getSkillNum() const { return m_energy >= m_energyMax ? 1 : 0; }
    int getCamboMax() const { return m_keyThreshold; }
    int getCamboNum() const { return m_combo; }

    int getKeyNum() const { return m_keys; }
    void setKeyNum(int keys) { m_keys = keys; }

    int getGold() const { return m_gold; }
    void setGold(int gold) { m_gold = gold; }
    // Saves the new gold and adds n to the all-time gold counter.
    void addGold(int n);
    // Gold may go below 0; saved.
    void subGold(int n);

    int getExperience() const { return m_experience; }
    void setExperience(int experience) { m_experience = experience; }
    void addExperience(int n) { m_experience = Saturating::add(m_experience, n); }

    // 1 to 40 by the fixed experience thresholds.
    static int chargeGradeByExperience(int experience);

private:
    PlayerAttr() = default;

    int m_energyMax = 0;
    int m_combo = 0;
    int m_keyThreshold = 0;
    int m_keys = 0;
    int m_gold = 0;
    int m_experience = 0;
    int m_attackBonus = 0;
    int m_defenseBonus = 0;
};
