// The two kinds of check: an invariant that stops the sanitizer build, and a guard against bad
// data that reports one line and lets play go on.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "core/TipsItem.h"
#include "tools/Check.h"

namespace {

// The guard returns -1 for an index below 0 or at the size and beyond, so the subscript is reached
// only with a valid one.
int valueAt(const std::vector<int>& values, int index) {
    ERR_FAIL_INDEX_V(index, values.size(), -1);
    return values[index];
}

int sumSkippingNegatives(const std::vector<int>& values) {
    int sum = 0;
    for (int value : values) {
        // Reports the negative value and moves on to the next one, so the rest of the list still
        // counts.
        ERR_CONTINUE(value < 0);
        sum += value;
    }
    return sum;
}

// Shows whether execution got past the guard; it outlives a call, so a test clears it first.
bool reached = false;
void touchUnlessNull(const int* pointer) {
    ERR_FAIL_NULL(pointer);
    reached = true;
}

int firstValue(const std::vector<int>& values) {
    ERR_FAIL_COND_V_MSG(values.empty(), -1, "no value among %zu", values.size());
    return values[0];
}

void markPositive(int value) {
    ERR_FAIL_COND_MSG(value <= 0, "value %d is not positive", value);
    reached = true;
}

}  // namespace

TEST(BadDataGuards, AMessageFollowsThePlaceAndTheCondition) {
    test_support::LogCapture log;
    EXPECT_EQ(firstValue({}), -1);
    reached = false;
    markPositive(-3);
    EXPECT_FALSE(reached);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(std::regex_search(
        log.lines()[0],
        std::regex(R"(test_checks\.cpp:[0-9]+: firstValue: values\.empty\(\): no value among 0$)")))
        << log.lines()[0];
    EXPECT_TRUE(std::regex_search(
        log.lines()[1],
        std::regex(R"(test_checks\.cpp:[0-9]+: markPositive: value <= 0: value -3 is not positive$)")))
        << log.lines()[1];

    log.clear();
    EXPECT_EQ(firstValue({7}), 7);
    markPositive(1);
    EXPECT_TRUE(reached);
    EXPECT_TRUE(log.lines().empty());
}

TEST(BadDataGuards, ReportTheConditionAndGoOn) {
    test_support::LogCapture log;
    const std::vector<int> values = {4, 5};
    EXPECT_EQ(valueAt(values, 1), 5);
    EXPECT_TRUE(log.lines().empty());

    EXPECT_EQ(valueAt(values, 2), -1);
    EXPECT_EQ(valueAt(values, -1), -1);
    ASSERT_EQ(log.lines().size(), 2u);
    // The report names the function that holds the guard and spells out the size expression as the
    // macro received it.
    EXPECT_NE(log.lines()[0].find("valueAt"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("(long long)(values.size())"), std::string::npos);

    log.clear();
    // Only 1 and 3 are added, and each of the two negatives leaves its own line.
    EXPECT_EQ(sumSkippingNegatives({1, -2, 3, -4}), 4);
    EXPECT_EQ(log.lines().size(), 2u);

    log.clear();
    reached = false;
    touchUnlessNull(nullptr);
    EXPECT_FALSE(reached);
    EXPECT_TRUE(log.contains("(pointer) == nullptr"));
}

#ifndef NDEBUG
TEST(GameAssertDeathTest, StopsNamingTheBrokenInvariant) {
    // The expected text is a regular expression, so the plus sign is escaped.
    EXPECT_DEATH(GAME_ASSERT(1 + 1 == 3), "assertion failed: 1 \\+ 1 == 3");
}

TEST(GameAssertDeathTest, TalkListPastTheTwelfthStops) {
    const TipsItem tips;
    EXPECT_DEATH(tips.talk(13), "assertion failed");
    // Zero has to stop as well, since the lists are numbered from 1.
    EXPECT_DEATH(tips.talk(0), "assertion failed");
}
#endif
