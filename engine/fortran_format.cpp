#include "engine/fortran_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "engine/double_double.h"

// std::to_chars is used throughout: it rounds the exact binary value
// half-to-even like printf but, unlike printf, never looks at the locale.
// Report and plot files hold tens of thousands of fields, so each field is
// formatted on the stack and built once in its string.

namespace torven::fmt {
namespace {

void AppendStars(std::string& out, int w) { out.append(static_cast<std::size_t>(w > 0 ? w : 0), '*'); }

// Room for to_chars: on the stack for the usual widths, on the heap for
// the rare field asking for hundreds of digits.
class CharBuffer {
public:
  explicit CharBuffer(std::size_t size)
      : heap_(size > sizeof stack_ ? std::make_unique<char[]>(size) : nullptr), size_(size) {}
  char* begin() { return heap_ ? heap_.get() : stack_; }
  char* end() { return begin() + size_; }

private:
  char stack_[128];
  std::unique_ptr<char[]> heap_;
  std::size_t size_;
};

// The pieces laid end to end, right-aligned in w columns at the end of
// out; stars when they do not fit.
void AppendRightAligned(std::string& out, std::initializer_list<std::string_view> pieces, int w) {
  std::size_t length = 0;
  for (std::string_view piece : pieces) length += piece.size();
  if (w < 0 || length > static_cast<std::size_t>(w)) return AppendStars(out, w);
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(w), ' ');
  char* at = out.data() + start + (static_cast<std::size_t>(w) - length);
  for (std::string_view piece : pieces) at = std::copy(piece.begin(), piece.end(), at);
}

// "00" .. "99": digits are written two at a time, halving the divisions.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The last `count` decimal digits of value, written right to left.
template <typename Unsigned>
void WriteDigits(Unsigned value, char* first, int count) {
  char* at = first + count;
  for (; count >= 2; count -= 2) {
    at -= 2;
    std::memcpy(at, kDigitPairs + 2 * (value % 100), 2);
    value /= 100;
  }
  if (count == 1) *--at = static_cast<char>('0' + value % 10);
}

// Up to 17 digits: in two independent halves of 32-bit arithmetic when
// there are more than eight.
void WriteDecimal(std::uint64_t value, char* first, int count) {
  if (count <= 8) return WriteDigits(static_cast<std::uint32_t>(value), first, count);
  WriteDigits(static_cast<std::uint32_t>(value / 100000000), first, count - 8);
  WriteDigits(static_cast<std::uint32_t>(value % 100000000), first + (count - 8), 8);
}

// |v| rounded to `sig` significant digits: the digits without the point
// (held in buffer), and the power of ten of the first digit. Zero gives
// exponent 0.
struct Scientific {
  std::string_view digits;
  int exponent = 0;
};

// The powers of ten that doubles hold exactly.
constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// a * 10^k as a double-double, to some 1E-31 of itself: exact powers of ten
// up to 10^22, and steps of 10^22 beyond.
DoubleDouble ScaledByPowerOfTen(double a, int k) {
  DoubleDouble y = a;
  for (int left = k; left != 0;) {
    const int step = left > 0 ? std::min(left, 22) : std::max(left, -22);
    y = step > 0 ? y * kExact[step] : y / kExact[-step];
    left -= step;
  }
  return y;
}

// floor(x) for |x| < 2^63, without the library's general floor, which
// costs more here than the rest of a field's digits.
long long FloorToInteger(double x) {
  const auto whole = static_cast<long long>(x);
  return static_cast<double>(whole) > x ? whole - 1 : whole;
}

// y, a value of `sig` digits before the point whose first digit has the
// power of ten `decimal`, rounded to a whole number: its digits and
// exponent. Declines (false) when y lies within `margin` of a tie, which
// must exceed y's own error, or outside the range of `sig` digits.
bool RoundedDigits(DoubleDouble y, double margin, int sig, int decimal, char* digits, int& exponent) {
  const double low = kExact[sig - 1], high = kExact[sig];
  if (y.hi < low || y.hi >= high) return false;
  // The whole part in an integer: above 2^53 a double cannot count by one.
  long long whole = FloorToInteger(y.hi);
  double fraction = (y.hi - static_cast<double>(whole)) + y.lo;  // the first difference is exact
  const long long carry = FloorToInteger(fraction);
  whole += carry;
  fraction -= static_cast<double>(carry);
  if (std::fabs(fraction - 0.5) < margin) return false;
  if (fraction > 0.5) whole += 1;
  // Just below a power of ten the low part can take a digit away.
  if (whole < static_cast<long long>(low)) return false;
  if (whole >= static_cast<long long>(high)) {
    whole = static_cast<long long>(low);
    ++decimal;
  }
  WriteDecimal(static_cast<std::uint64_t>(whole), digits, sig);
  exponent = decimal;
  return true;
}

// 10^0 .. 10^22 as integers: times a 53-bit mantissa they stay below 2^127.
using Wide = unsigned __int128;
constexpr int kMaxExactPower = 22;
constexpr auto kWidePowers = [] {
  std::array<Wide, kMaxExactPower + 1> powers{};
  Wide p = 1;
  for (Wide& power : powers) {
    power = p;
    p *= 10;
  }
  return powers;
}();

// The first `sig` digits of a = m * 2^q (a normal double, q < 0) found
// exactly: m * 10^k shifted right by -q is the whole part and the bits
// shifted out its fraction, so a tie is seen as one and goes to even.
// Declines (false) where 10^k is not among the exact powers or the value
// needs the next power up and there is none.
bool ExactDigits(double a, int sig, int decimal, char* digits, int& exponent) {
  const auto bits = std::bit_cast<std::uint64_t>(a);
  const int shift = 1075 - static_cast<int>(bits >> 52 & 0x7ff);
  const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
  int k = sig - 1 - decimal;
  if (shift <= 0 || shift >= 128 || k < 0 || k > kMaxExactPower) return false;
  const Wide high = kWidePowers[sig];
  Wide scaled = mantissa * kWidePowers[k];
  Wide whole = scaled >> shift;
  if (whole >= high) {  // the power of ten was the one below a's own
    if (k == 0) return false;
    scaled = mantissa * kWidePowers[--k];
    whole = scaled >> shift;
    ++decimal;
  }
  const Wide fraction = scaled & ((Wide{1} << shift) - 1), half = Wide{1} << (shift - 1);
  if (fraction > half || (fraction == half && (whole & 1) != 0)) ++whole;
  if (whole >= high) {
    whole = kWidePowers[sig - 1];
    ++decimal;
  }
  WriteDecimal(static_cast<std::uint64_t>(whole), digits, sig);
  exponent = decimal;
  return true;
}

// Their reciprocals, each rounded once: a product costs far less than a quotient.
constexpr double kInverse[] = {1e0,   1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,  1e-8,  1e-9,  1e-10, 1e-11,
                               1e-12, 1e-13, 1e-14, 1e-15, 1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};

// a * 10^k for |k| <= 22: rounded once for k >= 0, where the power is
// exact, and at most twice (within 2.3E-16 of itself) below.
double Scaled(double a, int k) { return k >= 0 ? a * kExact[k] : a * kInverse[-k]; }

// The first `sig` digits of a > 0 rounded to nearest. Where 10^k is an
// exact integer power they are found exactly in integers. Otherwise, up to
// nine digits, a product by a power of ten is within 2.3E-7 of the last
// digit, and gives them where it lies 1E-6 from a tie. Beyond that the
// value is scaled in double-double: its error, some 1E-31 of
// the value and so at most 1E-14 of the last of 17 digits, is far below the
// 1E-9 of the last digit that a value must lie from a tie. Either way the
// digits are those of the exact binary value. Nearer a tie, for sig above 17
// and at the ends of the range it declines (false), and the exact expansion
// decides.
bool ScaledDigits(double a, int sig, char* digits, int& exponent) {
  if (sig > 17 || !(a >= 1e-290 && a <= 1e290)) return false;
  // a lies in [2^(binary-1), 2^binary), so this power of ten is its own or
  // the one below.
  const int binary = static_cast<int>((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7ff) - 1022;
  // floor((binary - 1) * log10 2): 78913 / 2^18 agrees with log10 2 well
  // enough for |binary| up to 1650 (as in Adams's Ryu).
  int decimal = ((binary - 1) * 78913) >> 18;
  const double high = kExact[sig];
  const int k = sig - 1 - decimal;
  if (ExactDigits(a, sig, decimal, digits, exponent)) return true;
  if (sig <= 9 && std::abs(k) <= 21) {
    const double y = Scaled(a, k);
    const bool below = y < high;
    if (RoundedDigits(below ? y : Scaled(a, k - 1), 1e-6, sig, below ? decimal : decimal + 1, digits, exponent))
      return true;
  }
  DoubleDouble y = ScaledByPowerOfTen(a, k);
  if (y.hi >= high) {
    y = y / 10.0;
    ++decimal;
  }
  return RoundedDigits(y, 1e-9, sig, decimal, digits, exponent);
}

Scientific ToScientific(double v, int sig, CharBuffer& buffer) {
  Scientific out;
  char* const first = buffer.begin();
  if (v == 0.0) {
    std::fill(first, first + sig, '0');
    out.digits = std::string_view(first, static_cast<std::size_t>(sig));
    return out;
  }
  if (ScaledDigits(std::fabs(v), sig, first, out.exponent)) {
    out.digits = std::string_view(first, static_cast<std::size_t>(sig));
    return out;
  }
  const auto res = std::to_chars(first, buffer.end(), std::fabs(v), std::chars_format::scientific, sig - 1);
  char* const e = std::find(first, res.ptr, 'e');
  // d.ddd -> dddd in place.
  char* end = first + 1;
  if (first + 1 < e) end = std::copy(first + 2, e, first + 1);
  out.digits = std::string_view(first, static_cast<std::size_t>(end - first));
  const char* exp = e + 1;
  if (*exp == '+') ++exp;
  std::from_chars(exp, res.ptr, out.exponent);
  return out;
}

// "E+05" into out; false when the exponent needs three digits, which the
// report treats as overflow instead of gfortran's letter-less "+100" form.
bool Exponent(char letter, int exponent, char (&out)[4]) {
  if (std::abs(exponent) > 99) return false;
  const int a = std::abs(exponent);
  out[0] = letter;
  out[1] = exponent < 0 ? '-' : '+';
  out[2] = static_cast<char>('0' + a / 10);
  out[3] = static_cast<char>('0' + a % 10);
  return true;
}

std::string_view Sign(double value) { return std::signbit(value) ? "-" : ""; }

// Ew.d / Dw.d: 0.ddddE+xx, the leading zero only when there is room for it.
// Written straight into its place: the report's tables are mostly these.
void AppendZeroLeadingExponential(std::string& out, double value, int w, int d, char letter) {
  if (!std::isfinite(value) || d < 1) return AppendStars(out, w);
  CharBuffer buffer(static_cast<std::size_t>(d) + 32);
  const Scientific s = ToScientific(value, d, buffer);
  char exp[4];
  if (!Exponent(letter, s.digits.front() == '0' ? 0 : s.exponent + 1, exp)) return AppendStars(out, w);
  const bool negative = std::signbit(value);
  const std::size_t body = (negative ? 1 : 0) + 1 + s.digits.size() + sizeof exp;
  if (w < 0 || body > static_cast<std::size_t>(w)) return AppendStars(out, w);
  const bool lead = body < static_cast<std::size_t>(w);
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(w), ' ');
  char* at = out.data() + start + (static_cast<std::size_t>(w) - body - (lead ? 1 : 0));
  if (negative) *at++ = '-';
  if (lead) *at++ = '0';
  *at++ = '.';
  std::memcpy(at, s.digits.data(), s.digits.size());
  std::memcpy(at + s.digits.size(), exp, sizeof exp);
}

// A field as a string of its own, from its appending form.
template <auto Append, typename... Args>
std::string Field(Args... args) {
  std::string out;
  Append(out, args...);
  return out;
}

}  // namespace

void AppendI(std::string& out, long long value, int w) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  AppendRightAligned(out, {std::string_view(buf, static_cast<std::size_t>(res.ptr - buf))}, w);
}

// Negative values that round to zero keep their minus sign ("-0.000"), and the
// zero before the point is dropped only when that makes the field fit.
void AppendF(std::string& out, double value, int w, int d) {
  if (!std::isfinite(value) || d < 0) return AppendStars(out, w);
  CharBuffer buffer(static_cast<std::size_t>(d) + 340);
  auto res = std::to_chars(buffer.begin(), buffer.end(), std::fabs(value), std::chars_format::fixed, d);
  std::string_view body(buffer.begin(), static_cast<std::size_t>(res.ptr - buffer.begin()));
  const std::string_view point = d == 0 ? "." : "";
  const std::string_view sign = Sign(value);
  if (static_cast<int>(sign.size() + body.size() + point.size()) > w && d > 0 && body[0] == '0')
    body.remove_prefix(1);
  AppendRightAligned(out, {sign, body, point}, w);
}

void AppendE(std::string& out, double value, int w, int d) { AppendZeroLeadingExponential(out, value, w, d, 'E'); }

void AppendD(std::string& out, double value, int w, int d) { AppendZeroLeadingExponential(out, value, w, d, 'D'); }

void AppendES(std::string& out, double value, int w, int d) {
  if (!std::isfinite(value) || d < 0) return AppendStars(out, w);
  CharBuffer buffer(static_cast<std::size_t>(d) + 33);
  const Scientific s = ToScientific(value, d + 1, buffer);
  char exp[4];
  if (!Exponent('E', s.exponent, exp)) return AppendStars(out, w);
  AppendRightAligned(
      out, {Sign(value), s.digits.substr(0, 1), ".", s.digits.substr(1), std::string_view(exp, sizeof exp)}, w);
}

void AppendX(std::string& out, int n) { out.append(static_cast<std::size_t>(n > 0 ? n : 0), ' '); }

void AppendListInt(std::string& out, long long value) {
  char buf[24] = {' '};
  auto res = std::to_chars(buf + 1, buf + sizeof buf, value);
  out.append(buf, res.ptr);
}

// 17 significant digits always read back to the same double. Non-finite
// values are spelled NaN / Infinity / -Infinity, which Fortran and strtod
// both accept.
void AppendListReal(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out.append(std::isnan(value) ? "  NaN" : value < 0 ? "  -Infinity" : "  Infinity");
    return;
  }
  constexpr int kDigits = 17;
  CharBuffer buffer(kDigits + 32);
  const Scientific s = ToScientific(value, kDigits, buffer);
  // d.dddddddddddddddd, then the exponent with two digits at least, as %E.
  char text[40] = {' ', ' '};
  char* at = text + 2;
  if (std::signbit(value)) *at++ = '-';
  *at++ = s.digits[0];
  *at++ = '.';
  at = std::copy(s.digits.begin() + 1, s.digits.end(), at);
  *at++ = 'E';
  *at++ = s.exponent < 0 ? '-' : '+';
  const int power = std::abs(s.exponent);
  if (power >= 100) *at++ = static_cast<char>('0' + power / 100);
  *at++ = static_cast<char>('0' + power / 10 % 10);
  *at++ = static_cast<char>('0' + power % 10);
  out.append(text, at);
}

std::string I(long long value, int w) { return Field<AppendI>(value, w); }
std::string F(double value, int w, int d) { return Field<AppendF>(value, w, d); }
std::string E(double value, int w, int d) { return Field<AppendE>(value, w, d); }
std::string D(double value, int w, int d) { return Field<AppendD>(value, w, d); }
std::string ES(double value, int w, int d) { return Field<AppendES>(value, w, d); }
std::string X(int n) { return Field<AppendX>(n); }
std::string ListInt(long long value) { return Field<AppendListInt>(value); }
std::string ListReal(double value) { return Field<AppendListReal>(value); }

// I2.2 semantics: zero-padded to two digits, anything wider is "**".
std::string TwoDigits(int value) {
  if (value < 0 || value > 99) return std::string(2, '*');
  return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

// Left-aligned, unlike Fortran's Aw which right-aligns a short string.
std::string Text(const std::string& text, int w) {
  if (w <= 0) return {};
  std::string out = text.substr(0, w);
  out.resize(w, ' ');
  return out;
}

}  // namespace torven::fmt
