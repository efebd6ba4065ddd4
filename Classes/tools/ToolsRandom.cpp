// The percent dice of spawning and drops. A roll is drawn in hundredths of a percent and
// compared in double: 3000 hundredths must read as exactly 30.00, which single precision misses.
#include <stdlib.h>

#include "tools/Tools.h"

namespace {

int rollHundredths() {
    return static_cast<int>(lrand48() % 10000);
}

}  // namespace

int Tools::rateIndexForRoll(const std::vector<float>& percents, int rollHundredths) {
    double roll = rollHundredths * 0.01;
    for (size_t i = 0; i < percents.size(); ++i) {
        const double entry = percents[i];
        if (roll < entry) return static_cast<int>(i);
        roll -= entry;
    }
    return -1;
}

int Tools::rateSkyIndexForRoll(const std::vector<float>& percents, int rollHundredths) {
    double roll = rollHundredths * 0.01;
    double runningSum = 0;
    for (size_t i = 0; i < percents.size(); ++i) {
        const double entry = percents[i];
        runningSum += entry;
        // The ground part of a spawn list sums to exactly 100; only what lies past it counts.
        if (runningSum <= 100) continue;
        if (roll < entry) return static_cast<int>(i);
        roll -= entry;
    }
    return -1;
}

int Tools::randRateIndex(const std::vector<float>& percents) {
    return rateIndexForRoll(percents, rollHundredths());
}

int Tools::randRateSkyIndex(const std::vector<float>& percents) {
    return rateSkyIndexForRoll(percents, rollHundredths());
}
