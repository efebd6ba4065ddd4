// Whole-number arithmetic that stops at the ends of int instead of overflowing, for the
// player's sums: gold, experience, counters and attributes built from design data and
// restored saves, any of which may hold values near the ends of int.
#pragma once

#include <climits>
#include <cmath>
#include <cstdint>

namespace Saturating {

inline int clampToInt(int64_t value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

inline int add(int a, int b) {
    return clampToInt(static_cast<int64_t>(a) + b);
}

inline int subtract(int a, int b) {
    return clampToInt(static_cast<int64_t>(a) - b);
}

// Truncates toward zero like a cast, but a value past either end gives that end and NaN gives 0.
inline int toInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0) return INT_MAX;
    if (value <= -2147483649.0) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace Saturating
