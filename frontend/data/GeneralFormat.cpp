/*
 * Turns long doubles into text in several notations without letting the user's locale in. Each
 * formatter prints with snprintf and rebuilds the string from the sign, digits and exponent it
 * finds there. FormatSignificant picks FormatFixed's decimal count from a rounded exponent, and
 * FormatGrouped puts commas into FormatFixed's text. FormatRoundTrip raises FormatGeneral's digit
 * count until ReadDecimal gives the same value back.
 */
#include "frontend/data/GeneralFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frontend/data/DecimalText.h"

namespace torven::data {

namespace {

void DropTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

}  // namespace

std::string FormatGeneral(long double value, int digits) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0) return "0";
    if (digits < 1) digits = 1;

    // Rounded digits and exponent; the separator printf uses is skipped, so
    // the user's locale cannot leak into the text.
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*Le", digits - 1, value);
    std::string mantissa;
    const char* p = buffer;
    const bool negative = *p == '-';
    if (negative) ++p;
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') mantissa += *p;
    }
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;

    std::string text = negative ? "-" : "";
    // Worked with 3 digits: 450 prints as "4.50e+02"; exponent 2 is below 3, so the result is
    // "450". 0.0123 prints as "1.23e-02" and gives "0.0123". 1234.5 prints as "1.23e+03"; exponent
    // 3 is not below 3, so the result is "1.23E3".
    if (std::fabs(value) >= 0.00001L && exponent < digits) {
        std::string integer, fraction;
        if (exponent >= 0) {
            integer = mantissa.substr(0, exponent + 1);
            fraction = mantissa.substr(exponent + 1);
        } else {
            integer = "0";
            fraction = std::string(-exponent - 1, '0') + mantissa;
        }
        DropTrailingZeros(fraction);
        text += integer;
        if (!fraction.empty()) text += "." + fraction;
        return text;
    }
    std::string fraction = mantissa.substr(1);
    DropTrailingZeros(fraction);
    text += mantissa.substr(0, 1);
    if (!fraction.empty()) text += "." + fraction;
    text += "E" + std::to_string(exponent);
    return text;
}

std::string FormatFixed(long double value, int decimals) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e15L) return FormatGeneral(value, 15);
    if (decimals < 0) decimals = 0;
    if (decimals > 18) decimals = 18;
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, value);
    // Whatever separator the locale gave becomes ".".
    std::string text;
    for (const char* p = buffer; *p != '\0'; ++p) {
        // %Lf prints no grouping, so the only other character besides digits and a minus sign is
        // the locale's separator.
        text += (*p >= '0' && *p <= '9') || *p == '-' ? *p : '.';
    }
    return text;
}

std::string FormatSignificant(long double value, int digits) {
    if (!std::isfinite(value)) return FormatFixed(value, 0);
    if (value == 0) return "0";
    if (digits < 1) digits = 1;
    // The exponent after rounding to `digits` places: 9.996 is 10.0.
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*Le", digits - 1, value);
    const char* e = std::strchr(buffer, 'e');
    const int exponent = e != nullptr ? std::atoi(e + 1) : 0;
    // Worked with 3 digits: 0.17 prints as "1.70e-01", exponent -1, so 3 decimals give "0.170".
    // 9.996 rounds to "1.00e+01", exponent 1, so 1 decimal gives "10.0". 13718 has exponent 4, so
    // it gets none.
    return FormatFixed(value, exponent >= digits - 1 ? 0 : digits - 1 - exponent);
}

std::string FormatRoundTrip(long double value) {
    constexpr int kMostDigits = 21;
    // At least the integer digits, so that whole numbers stay in fixed notation.
    const long double magnitude = std::fabs(value);
    const int integerDigits =
        magnitude >= 1 && std::isfinite(magnitude) ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 1;
    // Starting at the integer digit count keeps 450 from being tried as "5E2": 450 has 3 integer
    // digits, and "450" reads back exactly on the first pass. From 21 integer digits up, the loop
    // does not run.
    for (int digits = std::min(integerDigits, kMostDigits); digits < kMostDigits; ++digits) {
        std::string text = FormatGeneral(value, digits);
        const DecimalResult back = ReadDecimal(text);
        if (back.status == DecimalStatus::Ok && back.value == value) return text;
    }
    return FormatGeneral(value, kMostDigits);
}

std::string FormatGrouped(long double value, int maxDecimals) {
    const std::string fixed = FormatFixed(std::fabs(value), maxDecimals);
    const std::size_t point = fixed.find('.');
    // Any character other than digits and a point means FormatFixed fell back to general form,
    // which cannot be grouped. The signed value is then formatted generally instead.
    if (fixed.find_first_not_of("0123456789.") != std::string::npos) return FormatGeneral(value, 15);
    const std::string integer = fixed.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : fixed.substr(point + 1);
    DropTrailingZeros(fraction);
    std::string grouped;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits to its right: "12345"
        // becomes "12,345".
        if (i > 0 && (integer.size() - i) % 3 == 0) grouped += ',';
        grouped += integer[i];
    }
    // A value that rounds to zero loses its sign: -0.0004 with 3 decimals gives "0", not "-0".
    const bool zero = integer.find_first_not_of('0') == std::string::npos && fraction.empty();
    std::string text = value < 0 && !zero ? "-" : "";
    text += grouped;
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

std::string FormatScientific(long double value, int minDecimals, int maxDecimals) {
    if (!std::isfinite(value)) return FormatGeneral(value, 15);
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*Le", maxDecimals, value);
    std::string digits;
    const char* p = buffer;
    const bool negative = *p == '-';
    if (negative) ++p;
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') digits += *p;
    }
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    std::string fraction = digits.substr(1);
    while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0') fraction.pop_back();
    std::string text = negative ? "-" : "";
    text += digits.substr(0, 1);
    if (!fraction.empty()) text += "." + fraction;
    return text + "E" + std::to_string(exponent);
}

}  // namespace torven::data
