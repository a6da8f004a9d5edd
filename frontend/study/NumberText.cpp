/*
 * Formats a double as the shortest general-format text that reads back as the same value, adding
 * significant digits until the round trip holds.
 */
#include "frontend/study/NumberText.h"

#include <algorithm>
#include <cmath>

#include "frontend/data/DecimalText.h"
#include "frontend/data/GeneralFormat.h"

namespace torven::study {

std::string NumberText(double value) {
    if (!std::isfinite(value)) return data::FormatRoundTrip(value);
    // No fewer digits than the integer part has: 450, not 4.5E2.
    const double magnitude = std::fabs(value);
    // For magnitudes of 1 or more this is floor(log10)+1, so 450 gives 3 and the search starts at
    // three digits; below 1 it starts at one.
    const int integerDigits = magnitude >= 1 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 1;
    for (int digits = std::min(integerDigits, 17); digits < 17; ++digits) {
        const std::string text = data::FormatGeneral(value, digits);
        const auto back = data::ReadDecimal(text);
        if (back.status == data::DecimalStatus::Ok && static_cast<double>(back.value) == value) return text;
    }
    // Seventeen significant digits read back as any finite double, so this is the fallback when
    // the loop finds no shorter text.
    return data::FormatGeneral(value, 17);
}

}  // namespace torven::study
