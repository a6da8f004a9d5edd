/*
 * Moves the exaggeration factor one step on a one-significant-digit scale by finding its power of
 * ten and its leading digit.
 */
#include "frontend/scene/DeformedShapeFactor.h"

#include <cmath>

namespace torven::results {

double StepDeformFactor(double factor, bool up) {
    // Factors between 0.1 and 1 are stepped at ten times their value and scaled back. For example,
    // 0.3 steps as 3, giving 0.4 up and 0.2 down.
    const double k = factor > 0.1 && factor < 1 ? 10 : 1;
    const double f = factor * k;
    if (!(f > 0) || !std::isfinite(f)) return 1;
    const double logarithm = std::log10(f);
    const int exponent = static_cast<int>(logarithm) - (logarithm < 0 ? 1 : 0);
    const double p = std::pow(10.0, exponent);
    // The leading digit, safe against 3 arriving as 2.9999...
    const int digit = static_cast<int>(f / p + 1e-9);
    double multiplier;
    if (up) {
        multiplier = digit == 10 ? 20 : digit + 1;
    } else {
        multiplier = digit == 1 ? 0.9 : digit - 1;
    }
    return p * multiplier / k;
}

}  // namespace torven::results
