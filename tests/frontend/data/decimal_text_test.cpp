/*
 * Checks ReadDecimal against the C library's strtold on fixed edge cases, on 200000 random
 * decimals and on texts it must refuse. Each accepted text must read as exactly the value strtold
 * gives, sign of zero included. Refused text must report NotANumber, or Overflow for an exponent
 * too large.
 */
#include "frontend/data/DecimalText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

using torven::data::DecimalStatus;
using torven::data::ReadDecimal;

// The value the C library reads, which every reading must equal bit for bit.
long double LibraryValue(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

void ExpectSameAsLibrary(const std::string& text) {
    const auto read = ReadDecimal(text);
    ASSERT_EQ(read.status, DecimalStatus::Ok) << text;
    const long double expected = LibraryValue(text);
    // Comparing signbit as well catches -0 read as +0, since -0 == +0 holds.
    EXPECT_TRUE(read.value == expected && std::signbit(read.value) == std::signbit(expected))
        << text << " read as " << static_cast<double>(read.value);
}

TEST(ReadDecimal, ValuesAreTheLibrarysToTheLastBit) {
    // The cases cover signed zeros, missing leading or trailing digits, the largest and smallest
    // doubles, underflow at 1E-400, integers around 2^64, and padded leading zeros and exponent
    // digits.
    for (const char* text :
         {"0", "-0", "+0.000", "-0.0E+05", "1", "-1.5", ".5", "5.", "+.25E1", "0.1", "0.000123", "1.7976931348623157E+308",
          "4.9406564584124654E-324", "1E-400", "123456789012345678", "1234567890123456789", "12345678901234567890",
          "9999999999999999999", "18446744073709551615", "0.30000000000000004", "1.0000000000000000000000001",
          "2.5000000000000000000E-27", "7.450580596923828125E-9", "1E27", "1E28", "1E-27", "1E-28", "123E0025",
          "1.2345678901234567E+01", "-9.8765432109876543E-11", "00000000000000000000000001.5", "1e00000007"}) {
        SCOPED_TRACE(text);
        ExpectSameAsLibrary(text);
    }
}

// Plot files hold 17 digits, data files fewer; near-ties of the extended
// format come from values with as many digits as it holds.
TEST(ReadDecimal, RandomDecimalsOfEveryLengthAndScaleAreTheLibrarys) {
    // A fixed seed makes every run read the same texts, so a failure can be repeated.
    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<int> exponent(-40, 40), length(1, 21);
    for (int n = 0; n < 200000; ++n) {
        const int digits = length(random);
        std::string text = n % 2 ? "-" : "";
        for (int i = 0; i < digits; ++i) {
            text += static_cast<char>('0' + random() % 10);
            // Every third text gets a point after its first digit, giving forms such as -3.14E-12;
            // the others are whole digit strings scaled by the exponent.
            if (i == 0 && n % 3 == 0) text += '.';
        }
        text += "E" + std::to_string(exponent(random));
        ExpectSameAsLibrary(text);
        // Stops at the first mismatch instead of reporting thousands of them.
        if (HasFailure()) return;
    }
}

TEST(ReadDecimal, TextThatIsNotAPlainDecimalIsRefused) {
    for (const char* text : {"", "-", ".", "1.2.3", "1E", "1E+", "E5", "1 ", " 1", "inf", "nan", "0x1p3", "1,5", "1e5x"}) {
        EXPECT_EQ(ReadDecimal(text).status, DecimalStatus::NotANumber) << text;
    }
    EXPECT_EQ(ReadDecimal("1E99999").status, DecimalStatus::Overflow);
}

}  // namespace
