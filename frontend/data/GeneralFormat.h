#pragma once
// Shortest general format of a real with at most `digits` significant digits.
#include <string>

namespace torven::data {

// Fixed notation when the magnitude is at least 0.00001 and the integer part
// has no more than `digits` digits, else mantissa, "E" and the exponent with
// a minus sign only when negative and no leading zeros. Trailing zeros and a
// trailing point are dropped; the separator is always ".".
std::string FormatGeneral(long double value, int digits);

// Fixed notation with `decimals` decimals (at most 18), "." as separator;
// magnitudes from 1E15 on in general format.
std::string FormatFixed(long double value, int decimals);

// Fixed notation with at least `digits` significant digits: all digits of the
// integer part, decimals down to the digits-th significant one, trailing
// zeros kept (0.170, 13.5, 13718); zero is "0". Limits as FormatFixed.
std::string FormatSignificant(long double value, int digits);

// The general format with the fewest significant digits (at most 21, enough
// for any extended real), but no fewer than the integer digits, that reads
// back as exactly the same value: 450, not 4.5E2.
std::string FormatRoundTrip(long double value);

// Thousands grouped with ",", at least one integer digit and up to
// maxDecimals decimals without trailing zeros: 12,345.5 (a "#,##0.###" picture).
std::string FormatGrouped(long double value, int maxDecimals);

// One integer digit, minDecimals to maxDecimals decimals, "E" and the
// exponent with a minus sign only when negative: 1.5E5, 2.0E-4 (a
// "#.0##E-0" picture).
std::string FormatScientific(long double value, int minDecimals, int maxDecimals);

}  // namespace torven::data
