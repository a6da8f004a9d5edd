/*
 * Checks the text of a numeric field and formats numbers for display. CheckEntry evaluates the
 * text, refuses a fractional value in an integer-only field, and clamps a value outside the bounds
 * to the bound it crossed, returning that bound with a message. DisplayText writes a value either
 * in general form or as the hexadecimal of a 32-bit field, clamping with ClampToInt32 first.
 */
#include "frontend/data/NumericEntry.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "frontend/data/AssignError.h"
#include "frontend/data/Evaluator.h"

namespace torven::data {

EntryCheck CheckEntry(std::string_view text, const NumericRules& rules) {
    EntryCheck check;
    long double value = 0;
    try {
        value = Evaluate(text);
    } catch (const AssignError& error) {
        // An integer-only field replaces the evaluator's message with its own fixed one; any other
        // field passes the evaluator's message on.
        check.message = rules.integerOnly ? std::string(kEntryNotValidInteger) : error.what();
        return check;
    }
    // Refused before the bounds are checked, so showValue stays false and the field keeps the
    // user's text.
    if (rules.integerOnly && value != std::trunc(value)) {
        check.message = kEntryNotInteger;
        return check;
    }
    // From here on the field shows a number: the bound when the value is clamped, otherwise the
    // value itself.
    check.showValue = true;
    if (value < rules.minVal) {
        check.value = rules.minVal;
        check.message = std::string(kEntryBelowMinimum) + DisplayText(rules.minVal, rules.hex);
        return check;
    }
    if (value > rules.maxVal) {
        check.value = rules.maxVal;
        check.message = std::string(kEntryAboveMaximum) + DisplayText(rules.maxVal, rules.hex);
        return check;
    }
    check.value = value;
    check.valid = true;
    return check;
}

std::string DisplayText(long double value, bool hex) {
    if (!hex) return FormatEntry(value);
    // Two's complement of the rounded value, as a 32-bit field holds it.
    const long double rounded = std::nearbyint(ClampToInt32(value));
    const auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(rounded));
    char text[16];
    std::snprintf(text, sizeof text, "$%04X", static_cast<unsigned>(bits));
    return text;
}

long double ClampToInt32(long double value) {
    constexpr long double low = std::numeric_limits<std::int32_t>::min();
    constexpr long double high = std::numeric_limits<std::int32_t>::max();
    return value < low ? low : value > high ? high : value;
}

}  // namespace torven::data
