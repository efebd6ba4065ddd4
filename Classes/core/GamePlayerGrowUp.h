// One grade row of the experience table: what the player gains at that grade on top of the
// configuration's base values. Row g - 1 holds grade g.
#pragma once

struct GamePlayerGrowUp {
    int Grade = 0;
    int experience = 0;
    int hp = 0;
    int attack = 0;
    int defence = 0;
};
