// An actor's numbers: hp, attack value, defence, energy and hp max, behind virtual setters,
// adders, subtractors and getters so that the hero and the monsters can add their own rules.
// Adders and subtractors stop at the ends of int.
#pragma once

#include "tools/Saturating.h"

class PersionAttr {
public:
    virtual ~PersionAttr() = default;

    virtual void setHp(int hp) { m_hp = hp; }
    // Ignores n < 1; never goes below 0.
    virtual void subHp(int n);
    virtual void addHp(int n) { setHp(Saturating::add(m_hp, n)); }
    virtual int getHp() const { return m_hp; }

    virtual void setEnergy(int energy) { m_energy = energy; }
    virtual void addEnergy(int n) { setEnergy(Saturating::add(m_energy, n)); }
    virtual void subEnergy(int n) { setEnergy(n >= m_energy ? 0 : m_energy - n); }
    virtual int getEnergy() const { return m_energy; }

    virtual void setAttackValue(int attack) { m_attackValue = attack; }
    virtual void addAttackValue(int n) { setAttackValue(Saturating::add(m_attackValue, n)); }
    virtual void subAttackValue(int n) { setAttackValue(n >= m_attackValue ? 0 : m_attackValue - n); }
    virtual int getAttackValue() const { return m_attackValue; }

    virtual void setDefense(int defense) { m_defense = defense; }
    virtual void addDefense(int n) { setDefense(Saturating::add(m_defense, n)); }
    // Defence may become negative.
    virtual void subDefense(int n) { setDefense(Saturating::subtract(m_defense, n)); }
    virtual int getDefense() const { return m_defense; }

    // A timed buff's bonus comes (positive) or goes (negative). The hero keeps running bonuses
    // across rebuilds of its attributes.
    virtual void applyBuffBonus(int attackChange, int defenseChange);

    virtual void setHpMax(int hpMax) { m_hpMax = hpMax; }
    virtual int getHpMax() const { return m_hpMax; }

protected:
    int m_hp = 0;
    int m_attackValue = 0;
    int m_defense = 0;
    int m_energy = 0;
    int m_hpMax = 0;
};
