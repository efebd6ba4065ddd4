// The item-table ids the program itself acts on: the blood bottle the HUD drinks, the weapons
// whose perks the battle applies when one sits in the weapon slot, and the bases the jewel ball
// and the matching clothes are counted from. Every other item is known only by its row.
#pragma once

namespace ItemId {

constexpr int BLOOD_BOTTLE = 1100;

constexpr int GOLD_DOUBLING_WEAPON = 1205;  // every gold bag gives twice its value
constexpr int GOLD_PER_TAP_WEAPON = 1206;   // each tap or hold costs 1 gold
constexpr int DRAINING_WEAPON = 1207;       // the hero loses 1 % of hp max every 2 s
constexpr int SWEEPING_WEAPON = 1208;       // a tap now and then hits every enemy
constexpr int REVIVING_WEAPON = 1209;       // a fatal hit may revive the hero once a level
constexpr int HEALING_WEAPON = 1210;        // 40 hp for each kill
constexpr int DOUBLE_ENERGY_WEAPON = 1211;  // twice the energy for each kill; the HUD rings it
constexpr int SKY_BOSS_WEAPON = 1212;       // hits on a sky boss count 1.3 times
constexpr int GROUND_BOSS_WEAPON = 1213;    // hits on a ground boss count 1.3 times
constexpr int COMBO_WEAPON = 1214;          // attack grows with the combo

constexpr int FIRST_JEWEL_BALL = 1500;       // jewel ids count their ball from here
constexpr int MATCHING_CLOTHES_BASE = 1900;  // plus a hat's last two digits: its matching clothes

}  // namespace ItemId
