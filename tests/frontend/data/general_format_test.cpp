/*
 * Checks the data layer's number formatting. FormatGeneral chooses fixed or E notation with a
 * given count of significant digits, and FormatFixed rounds to a given count of decimals.
 * FormatSignificant keeps at least three significant digits in fixed notation, and FormatRoundTrip
 * gives the fewest digits that ReadDecimal reads back to the same value. One test switches
 * LC_NUMERIC to a German locale to show that the formatters and the evaluator keep a point.
 */
#include "frontend/data/DecimalText.h"
#include "frontend/data/GeneralFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

#include "frontend/data/Evaluator.h"

namespace torven::data {
namespace {

TEST(FormatGeneral, ShortestTextWithTheGivenSignificantDigits) {
    struct Case {
        long double value;
        int digits;
        const char* text;
    };
    // E notation starts at 1E-6 while 0.00001 stays fixed; 123456789 rounded to 8 digits becomes
    // 1.2345679E8, 99999999.5 rounds up to 1E8, and negative zero prints as 0.
    const Case cases[] = {
        {1, 8, "1"},
        {0.5L, 8, "0.5"},
        {29000000, 8, "29000000"},
        {0.000001L, 8, "1E-6"},
        {0.00001L, 8, "0.00001"},
        {123456789, 8, "1.2345679E8"},
        {-2.5L, 8, "-2.5"},
        {0, 8, "0"},
        {-0.0L, 8, "0"},
        {1e20L, 18, "1E20"},
        {-1.5e-7L, 18, "-1.5E-7"},
        {0.1L, 18, "0.1"},
        {1.0L / 3, 8, "0.33333333"},
        {99999999.5L, 8, "1E8"},
        {std::numeric_limits<long double>::infinity(), 8, "INF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatGeneral(c.value, c.digits), c.text) << static_cast<double>(c.value);
    }
}

TEST(FormatFixed, GivenDecimalsRounded) {
    EXPECT_EQ(FormatFixed(0, 1), "0.0");
    EXPECT_EQ(FormatFixed(120.06L, 1), "120.1");
    EXPECT_EQ(FormatFixed(-3.04L, 1), "-3.0");
    EXPECT_EQ(FormatFixed(7, 0), "7");
    // At this size fixed notation gives way to E notation, as 2E20 shows.
    EXPECT_EQ(FormatFixed(2e20L, 1), "2E20");
}

TEST(FormatSignificant, FixedNotationWithAtLeastTheGivenSignificantDigits) {
    struct Case {
        long double value;
        const char* text;
    };
    // -137.25 keeps its three integer digits and drops the decimals, and 9.996 rounds up to 10.0
    // with three significant digits.
    const Case cases[] = {
        {0.17L, "0.170"}, {13.5L, "13.5"},   {-137.25L, "-137"}, {13718, "13718"},
        {9.996L, "10.0"}, {0.00012345L, "0.000123"}, {0, "0"},   {-2.64L, "-2.64"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatSignificant(c.value, 3), c.text) << static_cast<double>(c.value);
}

TEST(FormatGeneral, NumbersUseAPointWhateverTheLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The previous name is copied because setlocale's returned string may be overwritten by the
    // next call; it is restored before any expectation, so a failure does not leave the locale
    // switched.
    const std::string saved = previous ? previous : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale";
    const std::string text = FormatGeneral(2.5L, 8);
    // -2.25 gives -2.2 here, a tie rounded to the even digit.
    const std::string fixed = FormatFixed(-2.25L, 1);
    const std::string significant = FormatSignificant(2.5L, 3);
    const long double typed = Evaluate("2.5*2");
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(text, "2.5");
    EXPECT_EQ(fixed, "-2.2");
    EXPECT_EQ(significant, "2.50");
    EXPECT_EQ(typed, 5);
}

TEST(FormatRoundTrip, FewestDigitsThatReadBackExactly) {
    EXPECT_EQ(FormatRoundTrip(0.1L), "0.1");
    EXPECT_EQ(FormatRoundTrip(-2.5L), "-2.5");
    EXPECT_EQ(FormatRoundTrip(0), "0");
    EXPECT_EQ(FormatRoundTrip(1.5e-7L), "1.5E-7");
    EXPECT_EQ(FormatRoundTrip(450), "450");
    EXPECT_EQ(FormatRoundTrip(1e6L), "1000000");
    EXPECT_EQ(FormatRoundTrip(-2.5e25L), "-2.5E25");
    // These quotients have no short decimal form, so they show that the digits chosen still read
    // back bit for bit.
    for (long double value : {10.0L / 12, 0.75L / 3, 5.34e9L / 7, -1e-300L / 3, 1.0L / 3e30L}) {
        const DecimalResult back = ReadDecimal(FormatRoundTrip(value));
        ASSERT_EQ(back.status, DecimalStatus::Ok);
        EXPECT_EQ(back.value, value) << FormatRoundTrip(value);
    }
}

}  // namespace
}  // namespace torven::data
