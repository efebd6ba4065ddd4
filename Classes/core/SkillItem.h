// One row of the skill table: the damage, defence share, target area, buff and damage over
// time of an attack. Percents are already multiplied by 0.01.
#pragma once

#include <string>

// The cells a skill reaches.
enum E_SkillRange {
    E_SkillRange_One = 0,
    E_SkillRange_Row = 1,
    E_SkillRange_Column = 2,
    E_SkillRange_All = 3,
    E_SkillRange_Cross = 4,
    E_SkillRange_None = 5,  // the attacker itself
};

struct SkillItem {
    int id = 0;
    std::string name;
    std::string describe;
    int hurtValue = 0;      // flat damage added to the attack
    float hurtPercent = 0;  // share of the attacker's attack value
    float defensePercent = 0;
    int attackRange = E_SkillRange_One;
    int buffType = 0;
    bool destIsGrid = false;         // aimed at a cell
    float onceHurtValuepercent = 0;  // share of each damage-over-time tick
    float onceHurtRate = 0;          // seconds between two ticks
    float continueSumTime = 0;       // seconds of the buff or damage over time
};
