#pragma once

#include <cfloat>
#include <cmath>

// Each step of the arithmetic on amounts must round to a double, on every platform, so that a return comes to
// the same cents everywhere. The x87 unit keeps extra digits between steps: 32-bit builds use SSE instead.
static_assert(FLT_EVAL_METHOD == 0,
              "floating-point arithmetic must round each step to its type, as SSE does");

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
