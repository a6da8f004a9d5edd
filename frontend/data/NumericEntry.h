#pragma once
// The check a numeric field runs on its text when the user leaves it or
// presses Enter: evaluate, then the integer rule and the bounds.
#include <limits>
#include <string>
#include <string_view>

namespace torven::data {

struct NumericRules {
    bool integerOnly = false;
    // Shown as "$" and at least four hexadecimal digits.
    bool hex = false;
    long double minVal = -std::numeric_limits<long double>::max();
    long double maxVal = std::numeric_limits<long double>::max();
};

struct EntryCheck {
    bool valid = false;
    // The value to show; a clamped entry shows the bound.
    long double value = 0;
    bool showValue = false;  // the field's text is to be replaced by value
    std::string message;     // empty when valid
};

inline constexpr std::string_view kEntryNotInteger = "Entry must be an integer.";
inline constexpr std::string_view kEntryNotValidInteger = "Entry must be a valid integer.";
inline constexpr std::string_view kEntryBelowMinimum = "Entry must be greater than or equal to ";
inline constexpr std::string_view kEntryAboveMaximum = "Entry must be less than or equal to ";

EntryCheck CheckEntry(std::string_view text, const NumericRules& rules);

// General format with 18 significant digits, or "$" and hexadecimal digits.
std::string DisplayText(long double value, bool hex);

// Bounds of an integer-only field fit a 32-bit integer.
long double ClampToInt32(long double value);

}  // namespace torven::data
