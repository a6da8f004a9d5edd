#pragma once
// Double-double numbers: an unevaluated sum hi + lo of two doubles, about 32
// significant digits at a few times the cost of a double. Error-free sum
// after Knuth (TAOCP vol. 2, 4.2.2), error-free product by Dekker's splitting
// (Dekker 1971, "A floating-point technique for extending the available
// precision"); needs strict IEEE double arithmetic (no contraction to FMA).
namespace torven {

struct DoubleDouble {
    double hi = 0.0;
    double lo = 0.0;

    DoubleDouble() = default;
    DoubleDouble(double value) : hi(value) {}  // NOLINT: widening, as for the built-in types
    DoubleDouble(double high, double low) : hi(high), lo(low) {}

    explicit operator double() const { return hi + lo; }
    explicit operator long double() const { return static_cast<long double>(hi) + lo; }
};

namespace dd_detail {

// a + b = s + err exactly.
inline DoubleDouble twoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// As twoSum, for |a| >= |b|.
inline DoubleDouble quickTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a * b = p + err exactly (barring overflow).
inline DoubleDouble twoProduct(double a, double b) {
    constexpr double kSplitter = 134217729.0;  // 2^27 + 1
    const double p = a * b;
    const double ta = kSplitter * a, tb = kSplitter * b;
    const double aHi = ta - (ta - a), aLo = a - aHi;
    const double bHi = tb - (tb - b), bLo = b - bHi;
    return {p, ((aHi * bHi - p) + aHi * bLo + aLo * bHi) + aLo * bLo};
}

// twoProduct with a fused multiply-add; only where the processor has one
// (see station_residuals.cpp), as the library's fma is far slower.
inline DoubleDouble twoProductFused(double a, double b) {
    const double p = a * b;
    return {p, __builtin_fma(a, b, -p)};
}

}  // namespace dd_detail

// Products with the error-free product chosen at compile time.
template <bool Fused>
DoubleDouble exactProduct(double a, double b) {
    if constexpr (Fused) return dd_detail::twoProductFused(a, b);
    else return dd_detail::twoProduct(a, b);
}

template <bool Fused>
DoubleDouble product(DoubleDouble a, double b) {
    DoubleDouble p = exactProduct<Fused>(a.hi, b);
    p.lo += a.lo * b;
    return dd_detail::quickTwoSum(p.hi, p.lo);
}

template <bool Fused>
DoubleDouble product(DoubleDouble a, DoubleDouble b) {
    DoubleDouble p = exactProduct<Fused>(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return dd_detail::quickTwoSum(p.hi, p.lo);
}

inline DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
    DoubleDouble s = dd_detail::twoSum(a.hi, b.hi);
    const DoubleDouble t = dd_detail::twoSum(a.lo, b.lo);
    s.lo += t.hi;
    s = dd_detail::quickTwoSum(s.hi, s.lo);
    s.lo += t.lo;
    return dd_detail::quickTwoSum(s.hi, s.lo);
}

inline DoubleDouble operator-(DoubleDouble a) { return {-a.hi, -a.lo}; }
inline DoubleDouble operator-(DoubleDouble a, DoubleDouble b) { return a + -b; }

inline DoubleDouble operator*(DoubleDouble a, DoubleDouble b) { return product<false>(a, b); }

inline DoubleDouble operator*(DoubleDouble a, double b) { return product<false>(a, b); }

inline DoubleDouble operator/(DoubleDouble a, double b) {
    // The quotient of the high parts, corrected once by its remainder.
    const double q1 = a.hi / b;
    const DoubleDouble r = a - dd_detail::twoProduct(q1, b);
    return dd_detail::quickTwoSum(q1, r.hi / b);
}

inline DoubleDouble twice(DoubleDouble a) { return {2 * a.hi, 2 * a.lo}; }
inline DoubleDouble magnitude(DoubleDouble a) { return a.hi < 0 ? -a : a; }

inline DoubleDouble& operator+=(DoubleDouble& a, DoubleDouble b) { return a = a + b; }

}  // namespace torven
