// What a level number means: which level-table row it plays, which levels end with a boss, and
// how many levels keep saved progress. The level controller, the missions, the saved progress
// and the battle all ask here instead of spelling the numbers themselves.
//
// Rows 1 to `kLastOwnRowLevel` of the level table belong to the levels of the same number.
// Past that, a level plays a row drawn at random from one of three ranges (so the table holds
// 97 rows): 81-89 for an ordinary level, 90-93 for an odd multiple of ten,
// 94-97 for a multiple of twenty.
#pragma once

#include "core/GameLevelItem.h"

namespace LevelRules {

constexpr int kLastOwnRowLevel = 80;
// Stars, kill counts and the new-enemy guide are kept, and reset by a new game, for levels
// 1 to this.
constexpr int kSavedLevels = 100;
constexpr int kBossEvery = 10;

// Every tenth level ends with a boss.
constexpr bool isBossLevel(int level) {
    return level > 0 && level % kBossEvery == 0;
}

// A sky boss level is one whose row sends a sky boss (the shipped rows do on every multiple of
// twenty: rows 20, 40, 60, 80 and 94-97). The row decides rather than the level number, so the
// fight never waits on a sky boss its row did not bring. A missing row has none.
constexpr bool isSkyBossLevel(const GameLevelItem* row) {
    return row && row->skybossId > 0;
}

// The boss levels whose wins the missions count: 10, 20, ... 80.
constexpr bool isMissionBossLevel(int level) {
    return isBossLevel(level) && level <= kLastOwnRowLevel;
}

// The row `level` plays once `drawnRow` has been drawn for it.
constexpr int rowPlayed(int level, int drawnRow) {
    return level <= kLastOwnRowLevel ? level : drawnRow;
}

// The row drawn when the player moves to `level`: the level itself below 80; from 80 on one
// draw of lrand48 within the level's range. Level 80 draws too, although it plays its own
// row: a seeded run's later draws depend on that draw being made.
int drawRow(int level);

}  // namespace LevelRules
