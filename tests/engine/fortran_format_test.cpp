/*
 * These tests check the torven::fmt formatters, which write numbers like Fortran edit descriptors.
 * They cover I, F, E, ES, D, X and fixed-width text, list-directed integers and reals, and the
 * Append forms that add a field to an existing line. The expected strings show the rules: fields
 * are right-aligned; a value that does not fit fills the whole width with stars; digits come from
 * rounding the exact binary value half to even; a leading zero is dropped only when the field is
 * one character short. A large random sweep compares the real formatters with the C library's %E.
 */
#include "engine/fortran_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace torven::fmt;

struct IntCase {
  long long value;
  int w;
  const char* expected;
};

// w is the field width and d the digit count after the point.
struct RealCase {
  double value;
  int w;
  int d;
  const char* expected;
};

using RealFormat = std::string (*)(double, int, int);

void ExpectReal(RealFormat format, const std::vector<RealCase>& cases) {
  for (const auto& c : cases)
    EXPECT_EQ(format(c.value, c.w, c.d), c.expected)
        << "value " << c.value << " in " << c.w << "." << c.d;
}

TEST(FortranFormat, IntegerRightAlignsAndOverflowsToStars) {
  const IntCase cases[] = {
      {7, 2, " 7"},      {-9, 2, "-9"},        {100, 2, "**"},     {-10, 2, "**"},
      {0, 3, "  0"},     {-99, 3, "-99"},      {-100, 3, "***"},   {1234, 4, "1234"},
      {12345, 4, "****"}, {-1234, 5, "-1234"}, {99999, 5, "99999"}, {100000, 5, "*****"},
  };
  // The minus sign counts toward the width, so -10 needs 3 characters and overflows a width of 2.
  for (const auto& c : cases) EXPECT_EQ(I(c.value, c.w), c.expected) << c.value;
}

TEST(FortranFormat, FixedRoundsExactBinaryValue) {
  ExpectReal(F, {
                    {12.5, 9, 3, "   12.500"},
                    {0.0, 9, 3, "    0.000"},
                    {-0.5, 9, 3, "   -0.500"},
                    {0.0005, 9, 3, "    0.001"},   // stored just above the tie
                    {0.0625, 9, 3, "    0.062"},   // exact tie goes to even
                    {-0.0001, 9, 3, "   -0.000"},  // sign survives rounding to zero
                    {12345.678, 9, 3, "12345.678"},
                    {-12345.678, 9, 3, "*********"},
                    {99999.9996, 9, 3, "*********"},  // carry adds a digit
                    {0.125, 10, 2, "      0.12"},
                    {0.375, 10, 2, "      0.38"},
                    {-2.675, 10, 2, "     -2.67"},  // stored just below the tie
                    {1234567.891, 10, 2, "1234567.89"},
                    {-1234567.891, 10, 2, "**********"},
                    {1e300, 10, 2, "**********"},
                });
}

TEST(FortranFormat, FixedDropsLeadingZeroOnlyToFit) {
  ExpectReal(F, {
                    {-0.5, 6, 3, "-0.500"},
                    {-0.5, 5, 3, "-.500"},
                    {-0.5, 4, 3, "****"},
                    {0.5, 4, 3, ".500"},
                    {0.5, 3, 3, "***"},
                    {-0.04, 3, 1, "-.0"},
                    {0.4, 5, 0, "   0."},  // no decimals: the zero is the only digit
                    {0.4, 1, 0, "*"},
                    {2.5, 5, 0, "   2."},
                });
}

TEST(FortranFormat, ExponentialHasZeroBeforeThePoint) {
  ExpectReal(E, {
                    {12.5, 10, 3, " 0.125E+02"},
                    {-12.5, 10, 3, "-0.125E+02"},
                    {0.0, 10, 3, " 0.000E+00"},
                    {0.99996, 10, 3, " 0.100E+01"},  // carry into the exponent
                    {0.0001235, 10, 3, " 0.123E-03"},
                    {1e-100, 10, 3, " 0.100E-99"},
                    {1e-101, 10, 3, "**********"},
                    {-12.5, 9, 3, "-.125E+02"},  // zero dropped to fit
                    {-12.5, 8, 3, "********"},
                    {9.99e98, 12, 3, "   0.999E+99"},
                    {1e100, 12, 3, "************"},
                    {0.99999e99, 12, 3, "************"},  // rounds up to E+100
                    {-1234.5678, 12, 3, "  -0.123E+04"},
                    {0.0625, 12, 3, "   0.625E-01"},
                    {6.02214e23, 14, 3, "     0.602E+24"},
                    {-2.5e-7, 14, 3, "    -0.250E-06"},
                    {999.6, 14, 3, "     0.100E+04"},
                    {-0.00012345, 15, 4, "    -0.1234E-03"},
                    {3.14159265, 15, 4, "     0.3142E+01"},
                    {0.99995, 15, 4, "     0.1000E+01"},
                    {1.5e-10, 13, 4, "   0.1500E-09"},
                    {-987654.321, 13, 4, "  -0.9877E+06"},
                    {0.0, 13, 4, "   0.0000E+00"},
                });
}

// The digits of every field are those of the exact binary value rounded
// half-to-even, as the C library's %E expands it, however they are found:
// values on and beside ties, with carries, and spread over the range.
TEST(FortranFormat, DigitsAreThoseOfTheExactBinaryValue) {
  std::vector<double> values = {0.125,  0.375,   2.5e-7,  1.0005,   9.9995, 0.99995, 12345.5, 1e22,
                                1e23,   5e-5,    0.0625,  2.675,    1.5,    999.95,  1e-99,   9.9999999995e98,
                                0.3,    1.0 / 3, 2.0 / 3, 123456789, 1e15,  4.35,    8.5e-98, 7.125e97,
                                // Halves and quarters at 2^51 .. 2^53, where the last bits are the
                                // fraction; just below 10^16 and 10^17; beyond the exact powers of ten.
                                4503599627370495.5, 2251799813685247.25, 9007199254740991.0, 9999999999999998.0,
                                99999999999999984.0, 0.5, 3.14159265358979e-7, 2.718281828459045e-23};
  // A fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937_64 random(20261213);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> power(-98, 97);
  for (int i = 0; i < 4000; ++i) {
    // Mantissas from 1 to 10 with powers from -98 to 97 keep the value inside the two-digit
    // exponent range.
    values.push_back(mantissa(random) * std::pow(10.0, power(random)));
    // Binary fractions with few digits: many lie exactly on a tie.
    values.push_back(std::ldexp(static_cast<double>(random() % 100000), -static_cast<int>(random() % 20)));
  }
  char expected[64];
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Odd indices stay positive and even ones are negated, so both signs are checked.
    const double v = i % 2 ? values[i] : -values[i];
    for (int d = 1; d <= 16; ++d) {
      // %.*E with d decimals gives d+1 significant digits, the same count ES gives at width 30
      // with d decimals.
      std::snprintf(expected, sizeof expected, "%30.*E", d, v);
      ASSERT_EQ(ES(v, 30, d), expected) << "value " << v << " to " << d + 1 << " digits";
    }
    // ListReal must equal two spaces followed by %.16E, which has 17 significant digits.
    std::snprintf(expected, sizeof expected, "  %.16E", v);
    ASSERT_EQ(ListReal(v), expected) << "value " << v;
  }
}

TEST(FortranFormat, ScientificHasOneNonZeroDigitBeforeThePoint) {
  ExpectReal(ES, {
                     {1e-5, 9, 3, "1.000E-05"},
                     {0.0, 9, 3, "0.000E+00"},
                     {12.5, 9, 3, "1.250E+01"},
                     {9.9996, 9, 3, "1.000E+01"},
                     {1.0625, 9, 3, "1.062E+00"},
                     {-1e-5, 9, 3, "*********"},
                     {-1e-5, 10, 3, "-1.000E-05"},
                     {1e-99, 9, 3, "1.000E-99"},
                     {9.9996e99, 9, 3, "*********"},
                     {1e-100, 9, 3, "*********"},
                 });
}

TEST(FortranFormat, DoubleUsesLetterD) {
  ExpectReal(D, {
                    {12.5, 10, 3, " 0.125D+02"},
                    {-12.5, 9, 3, "-.125D+02"},
                    {-0.99996e-3, 10, 3, "-0.100D-02"},
                    {1e100, 10, 3, "**********"},
                });
}

TEST(FortranFormat, NonFiniteRealsAreStars) {
  const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
  // NaN and both infinities fill the full width with stars in every real format.
  for (double v : values) {
    EXPECT_EQ(F(v, 9, 3), "*********");
    EXPECT_EQ(E(v, 10, 3), "**********");
    EXPECT_EQ(ES(v, 9, 3), "*********");
    EXPECT_EQ(D(v, 12, 3), "************");
  }
}

TEST(FortranFormat, SpacingDigitsAndText) {
  EXPECT_EQ(X(3), "   ");
  EXPECT_EQ(X(0), "");
  EXPECT_EQ(TwoDigits(7), "07");
  EXPECT_EQ(TwoDigits(0), "00");
  EXPECT_EQ(TwoDigits(59), "59");
  // TwoDigits zero-pads 0 to 99 and gives stars outside that range.
  EXPECT_EQ(TwoDigits(100), "**");
  EXPECT_EQ(TwoDigits(-1), "**");
  // Text pads short strings with spaces and cuts long ones to the width.
  EXPECT_EQ(Text("ab", 5), "ab   ");
  EXPECT_EQ(Text("abcd", 2), "ab");
  EXPECT_EQ(Text("", 2), "  ");
}

TEST(FortranFormat, ListItemsStaySeparated) {
  EXPECT_EQ(ListInt(12), " 12");
  EXPECT_EQ(ListInt(-3), " -3");
  // Reals print 17 significant digits after two spaces; three-digit exponents are kept, and NaN
  // and infinity are spelled out.
  EXPECT_EQ(ListReal(12.5), "  1.2500000000000000E+01");
  EXPECT_EQ(ListReal(0.0), "  0.0000000000000000E+00");
  EXPECT_EQ(ListReal(-1e100), "  -1.0000000000000000E+100");
  EXPECT_EQ(ListReal(1e-300), "  1.0000000000000000E-300");
  EXPECT_EQ(ListReal(std::numeric_limits<double>::quiet_NaN()), "  NaN");
  EXPECT_EQ(ListReal(-std::numeric_limits<double>::infinity()), "  -Infinity");
}

// The table writers build a line field by field in one buffer: each field
// lands after what is there, padded or starred exactly as on its own.
TEST(FortranFormat, AppendedFieldsFollowTheLineSoFar) {
  std::string line = "STA";
  AppendI(line, 42, 4);
  AppendX(line, 2);
  AppendE(line, -12.5, 10, 3);
  AppendE(line, 1e100, 6, 3);
  AppendF(line, 0.375, 6, 2);
  AppendD(line, 12.5, 10, 3);
  AppendES(line, 9.9996, 10, 3);
  AppendI(line, 12345, 3);
  AppendListInt(line, -3);
  AppendListReal(line, 0.1);
  // Traced: "STA" + "  42" + two spaces + "-0.125E+02" + stars for 1E100 in 6 + "  0.38" (0.375
  // ties to the even 8) + " 0.125D+02" + " 1.000E+01" + "***" + " -3" + 0.1 with 17 digits.
  EXPECT_EQ(line, "STA  42  -0.125E+02******  0.38 0.125D+02 1.000E+01*** -3  1.0000000000000001E-01");
}

TEST(FortranFormat, ListRealReadsBackToTheSameDouble) {
  const double values[] = {0.1,
                           -1.0 / 3.0,
                           2.0 / 3.0 * 1e-7,
                           123456789.123456789,
                           std::nextafter(1.0, 2.0),
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::denorm_min(),
                           -std::numeric_limits<double>::min()};
  std::string line;
  // The leading spaces of each ListReal keep the tokens apart in one line.
  for (double v : values) line += ListReal(v);
  std::istringstream in(line);
  for (double v : values) {
    std::string token;
    ASSERT_TRUE(in >> token);
    // 17 significant digits read back to the same double, including the largest, the smallest
    // subnormal and a negative smallest normal.
    EXPECT_EQ(std::strtod(token.c_str(), nullptr), v) << token;
  }
}

}  // namespace
