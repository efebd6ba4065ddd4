// One row of the item table: a consumable, a piece of equipment or a drop. Rates are percents
// already multiplied by 0.01. Kept by value: the catalogue holds one per id and every equipment
// slot its own copy.
#pragma once

#include <string>

struct ThingItem {
    int id = -1;   // -1: the placeholder of an empty slot
    int type = 0;  // a ThingType
    std::string name;
    std::string describe;
    std::string useSound;  // played when used or equipped; empty: silent
    int starLevel = 0;     // equipment: the model number of its part on the hero
    int attack = 0;
    float attackRate = 0;
    int defense = 0;
    float defenseRate = 0;  // also the defence buff's rate
    int hp = 0;
    float hpRate = 0;        // also the potion's rate
    int addValue = 0;        // consumable amount; for a buddy card the buddy id
    float addValueRate = 0;  // the attack buff's rate
    float disTime = 0;       // buff duration; copied into drops
    float waitTime = 0;      // copied into drops
};
