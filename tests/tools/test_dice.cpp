// The percent dice: where a roll lands in a percent list, for the ground walk and the sky walk,
// and that the random draws use the seeded generator's roll.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <ostream>
#include <vector>

#include "tools/Tools.h"

namespace {

struct RollCase {
    std::vector<float> percents;
    int rollHundredths;
    int expected;
};

void PrintTo(const RollCase& c, std::ostream* os) {
    *os << "roll " << c.rollHundredths << " over {";
    for (float p : c.percents) *os << p << ",";
    *os << "} -> " << c.expected;
}

class GroundDice : public ::testing::TestWithParam<RollCase> {};
class SkyDice : public ::testing::TestWithParam<RollCase> {};

}  // namespace

TEST_P(GroundDice, TheRollFallsInTheEntryItReaches) {
    const RollCase& c = GetParam();
    EXPECT_EQ(Tools::rateIndexForRoll(c.percents, c.rollHundredths), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, GroundDice,
                         ::testing::Values(RollCase{{30, 70}, 0, 0},      //
                                           RollCase{{30, 70}, 2999, 0},   // 29.99 is still inside 30
                                           RollCase{{30, 70}, 3000, 1},   // 30.00 is the next entry
                                           RollCase{{30, 70}, 9999, 1},   //
                                           RollCase{{30, 20}, 4999, 1},   //
                                           RollCase{{30, 20}, 5000, -1},  // a short list misses
                                           RollCase{{}, 0, -1},           //
                                           RollCase{{100}, 9999, 0},      //
                                           RollCase{{0, 50}, 0, 1},       // a zero entry is never hit
                                           RollCase{{12.5f, 25, 62.5f}, 3749, 1},
                                           RollCase{{12.5f, 25, 62.5f}, 3750, 2}));

TEST_P(SkyDice, OnlyEntriesPastTheGroundHundredTakePart) {
    const RollCase& c = GetParam();
    EXPECT_EQ(Tools::rateSkyIndexForRoll(c.percents, c.rollHundredths), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, SkyDice,
                         ::testing::Values(RollCase{{60, 40, 30, 70}, 0, 2},     // 60 and 40 sum to 100 only
                                           RollCase{{60, 40, 30, 70}, 2999, 2},  //
                                           RollCase{{60, 40, 30, 70}, 3000, 3},  //
                                           RollCase{{60, 40, 30, 70}, 9999, 3},  //
                                           RollCase{{100}, 0, -1},               // no sky part at all
                                           RollCase{{100, 20}, 2000, -1},        // a short sky part misses
                                           RollCase{
                                               {50, 60, 40}, 5999, 1},  // the entry crossing 100 counts whole
                                           RollCase{{50, 60, 40}, 6000, 2}));

TEST(DiceDraw, UsesOneRollOfTheSeededGenerator) {
    const std::vector<float> percents{10, 20, 30, 40};
    for (long seed : {1L, 7L, 20240601L, 99991L}) {
        srand48(seed);
        const int roll = static_cast<int>(lrand48() % 10000);
        const int sky = static_cast<int>(lrand48() % 10000);
        srand48(seed);
        EXPECT_EQ(Tools::randRateIndex(percents), Tools::rateIndexForRoll(percents, roll)) << seed;
        EXPECT_EQ(Tools::randRateSkyIndex({60, 40, 30, 70}),
                  Tools::rateSkyIndexForRoll({60, 40, 30, 70}, sky))
            << seed;
    }
}
