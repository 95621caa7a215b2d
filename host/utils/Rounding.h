#pragma once

#include <cmath>

namespace Utils {

inline constexpr double kCentsPerDollar = 100;

// The nearest whole number, halves away from zero. A result that is a half in decimal arithmetic, such
// as 0.046 x 250, can lie a hair below it as a double, and still counts as a half.
inline double roundReal(double value) {
    const double size = std::fabs(value);
    const double hair = 1e-10 + size * 2e-15;
    const double whole = std::floor(size + (0.5 + hair));
    return value < 0 ? 0.0 - whole : whole;
}

// The whole dollars of an amount held in cents, rounded as any amount is.
inline double wholeDollars(double cents) {
    return roundReal(cents / kCentsPerDollar);
}

}  // namespace Utils
