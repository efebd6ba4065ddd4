// One monster kind of the monster table, keyed by its enemy id; the fever's treasure boxes get
// rows of this form too. The drop lists run in parallel: the item at a position drops with the
// percent chance at the same position.
#pragma once

#include <string>
#include <vector>

struct _EnemyAttrItem {
    int id = 0;
    int isFlay = 0;
    int type = 0;
    std::string name;
    std::string Englishname;
    std::string animName;
    std::string describe;
    float startTime = 0.0f;
    float firstAttackWaitTime = 0.0f;
    float longDeadTime = 0.0f;
    float scale = 0.0f;
    int attack = 0;
    int defense = 0;
    int hp = 0;
    float attackRate = 0.0f;
    int energy = 0;
    int leave = 0;  // seconds before the monster leaves
    std::string soleEffect;
    int commonSkill = 0;
    int specialSkill = 0;
    float specialSkillRate = 0.0f;
    std::vector<int> dropIds;
    std::vector<float> dropRates;
};
