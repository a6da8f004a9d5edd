/*
 * Reads decimal text as a long double without the user's locale. ReadDecimal first tries
 * FastDecimal, which scales an exact integer mantissa by an exact power of ten. Text it declines
 * is checked by IsDecimalText, and if the syntax holds it goes to strtold_l under a cached C
 * locale. There an ERANGE with an infinite result becomes the overflow status.
 */
#include "frontend/data/DecimalText.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <locale.h>
#include <string>

namespace torven::data {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Takes an optional sign, digits with an optional point ("5.", ".5" and "-.5e+3" pass) and an
// optional exponent that must carry a digit. "." and "1e" fail, and so do empty text and
// surrounding spaces, since every character must be consumed.
bool IsDecimalText(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    int digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) ++digits;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i) ++digits;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        int exponentDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i) ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == text.size();
}

locale_t ClassicLocale() {
    // Made once on the first call and kept for the program's life, so a user locale with a comma
    // separator cannot change how "." is read.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Up to 19 significant digits times an exact power of ten up to 10^27 is
// one correctly rounded extended-precision operation on exact operands, so
// it gives strtold's value without its cost (Clinger's fast path: W. D.
// Clinger, "How to read floating point numbers accurately", PLDI 1990).
// Text that is not plain decimal, or lies outside that range, is declined.
std::optional<long double> FastDecimal(std::string_view text) {
    constexpr long double kPowers[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                       1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
                                       1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
    constexpr int kMaxPower = 27, kMaxDigits = 19;
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::uint64_t mantissa = 0;
    int significant = 0, digits = 0, scale = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!IsDigit(c)) break;
        ++digits;
        if (point) --scale;
        // Leading zeros are not significant: "0.000125" keeps mantissa 125 with scale -6. Every
        // digit after the first nonzero one counts toward the 19 that fit the 64-bit mantissa,
        // trailing zeros included.
        if (mantissa == 0 && c == '0') continue;
        if (++significant > kMaxDigits) return std::nullopt;
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool down = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        int exponent = 0, exponentDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            // At most four exponent digits, so the int cannot overflow before the range check
            // below.
            if (++exponentDigits > 4) return std::nullopt;
            exponent = exponent * 10 + (text[i] - '0');
        }
        if (exponentDigits == 0) return std::nullopt;
        scale += down ? -exponent : exponent;
    }
    if (i != text.size()) return std::nullopt;
    long double value = static_cast<long double>(mantissa);
    // A zero mantissa needs no power, so "0e9999" reads as 0 whatever its scale, and "-0" gives
    // negative zero. Worked: "12.50" is 1250 with scale -2, and 1250 / 100 = 12.5.
    if (mantissa != 0) {
        if (scale > kMaxPower || scale < -kMaxPower) return std::nullopt;
        value = scale >= 0 ? value * kPowers[scale] : value / kPowers[-scale];
    }
    return negative ? -value : value;
}

}  // namespace

DecimalResult ReadDecimal(std::string_view text) {
    if (const auto fast = FastDecimal(text)) return {DecimalStatus::Ok, *fast};
    if (!IsDecimalText(text)) return {};
    // The view need not end in a null, so it is copied; no end pointer is needed, because
    // IsDecimalText already checked the whole text.
    const std::string copy(text);
    errno = 0;
    const long double value = strtold_l(copy.c_str(), nullptr, ClassicLocale());
    // ERANGE also flags underflow, which reads as the tiny value or 0.
    if (errno == ERANGE && std::isinf(value)) return {DecimalStatus::Overflow, 0};
    return {DecimalStatus::Ok, value};
}

}  // namespace torven::data
