// One buddy: its catalogue row from "Lua/buddy.lua" joined with its saved progress (cards
// owned and whether it is called up). Rates are already multiplied by 0.01.
#pragma once

#include <string>

struct BuddyItem {
    int id = 0;
    bool isCallUp = false;  // saved under "buddy%d_isCallUp"
    int num = 0;            // cards owned, saved under "buddy%d", at most 20
    std::string chinesename;
    std::string english;
    int needNum = 0;  // cards needed before it can be called up (the row's "num")
    int spare = 0;    // nothing sets or reads it
    int attack = 0;
    float attackRate = 0;
    int defense = 0;
    float defenseRate = 0;
    int hp = 0;
    float hpRate = 0;
    float param1 = 0;  // read by the battle for some buddies' perks
    float param2 = 0;  // kept; nothing reads it
};
