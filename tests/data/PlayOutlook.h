// What the design data promises a player, worked out from the tables alone: how many kills a
// level's win rule lets happen, how many kills its time allows, and what a clear of levels
// 1-80 with three stars yields in kills, coins, keys and buddy cards. The model is the one
// assets/Lua/README.md states under "Play outlook"; the progression checks hold the data to
// it and the README quotes its figures.
//
// The pace model: the holes refill enemyCreateDelayTime after a kill and a brisk player needs
// kSecondsPerKill for a monster to rise, take its taps and fall, so while ground spawning is
// on the holes give E[standing] / (delay + kSecondsPerKill) kills a second, E[standing] being
// the mean of enemyNumRate. A sky wave comes every skyEnemyGapTime with on average
// (skyEnemyRowPercent / 20 + 1) / 2 flyers. Only ground monsters roll their drops.
#pragma once

#include <map>
#include <string>

#include "ShippedData.h"
#include "core/LevelRules.h"

namespace shipped {

constexpr int kOwnLevels = LevelRules::kLastOwnRowLevel;  // later levels draw a row
constexpr int kThirdStarKills = 30;                       // the result dialog's third star
constexpr double kSecondsPerKill = 1.5;

struct LevelOutlook {
    double groundPace = 0;   // kills a second on the holes while ground spawning is on
    double skyPace = 0;      // kills a second in the sky while sky spawning is on
    double capacity = 0;     // kills the level time allows at those paces
    double groundShare = 1;  // of all kills, those on the holes

    // Expected kills when the win rule is met, counting only the part of the field the rule
    // depends on (the holes for ground kinds and coins, the sky for a flying kind, everything
    // for kill-any); 0 when kills do not end the level (survive, boss), infinite when the field
    // cannot meet the goal.
    double killsAtWin = 0;
    bool deterministic = false;  // killsAtWin is exact (kill-any, or a kind that is all there is)

    double clearKills = 0;               // a three-star clear: at least the third star's kills
    std::map<int, double> groundDeaths;  // monster id -> expected deaths in that clear
};

// The outlook of level row `row` (1-based). Needs the row and its monsters to be present.
LevelOutlook levelOutlook(const ShippedData& data, int row);

// The chance in percent that monster `monster` drops item `itemId` when it dies.
double dropChance(const _EnemyAttrItem& monster, int itemId);

// Coins a gold drop holds (0 for any other item).
int goldValue(const ShippedData& data, int itemId);

struct ClearOutlook {
    std::map<int, double> deaths;  // monster id -> expected deaths over levels 1-80
    double kills = 0;
    double dropCoins = 0;  // from ground monsters' gold drops
    double keys = 0;
    double fevers = 0;      // keys / keys per bonus stage
    double feverCoins = 0;  // from the bonus stages' chests
    double missionCoins = 0;

    double coins() const { return dropCoins + feverCoins + missionCoins; }
    // Expected deaths of every monster of kind `kind` (id / 100).
    double kindDeaths(int kind) const;
    // Expected cards of a buddy from drops and mission rewards.
    double cards(const ShippedData& data, int buddyId) const;
};

// A clear of level rows first..last (levels 1-80 by default), each with three stars, by the
// model above; missionCoins is every coin reward of the mission table whatever the rows.
ClearOutlook clearOutlook(const ShippedData& data, int firstRow = 1, int lastRow = kOwnLevels);

// The price of one of everything the shop sells for gold.
int catalogueTotal(const ShippedData& data);

// The card item of a buddy, 0 when there is none.
int cardOf(const ShippedData& data, int buddyId);

// The outlook's figures as the two markdown tables assets/Lua/README.md quotes: the economy
// sums per theme and the buddy cards.
std::string renderOutlookTables(const ShippedData& data);

}  // namespace shipped
