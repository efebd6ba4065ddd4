// The random row of a level past the last one with a row of its own.
#include "core/LevelRules.h"

#include <stdlib.h>

namespace LevelRules {

namespace {

struct RowRange {
    int first;
    int count;
};

constexpr RowRange kOrdinaryRows{81, 9};
constexpr RowRange kOddTenthRows{90, 4};
constexpr RowRange kTwentiethRows{94, 4};
constexpr int kTwentiethEvery = 20;

}  // namespace

int drawRow(int level) {
    if (level < kLastOwnRowLevel) return level;
    const RowRange range = !isBossLevel(level)            ? kOrdinaryRows
                           : level % kTwentiethEvery == 0 ? kTwentiethRows
                                                          : kOddTenthRows;
    return range.first + static_cast<int>(lrand48() % range.count);
}

}  // namespace LevelRules
