#include "engine/station_residuals.h"

#include "engine/double_double.h"

namespace torven {

namespace {

// The rows as the differences they are made of:
//   row . W = (m[k-1] - 2 m[k] + m[k+1]) + h^3 S W[k] + g[k-1] - g[k+1]
// with the moments m[j] = EI[j] (W[j-1] - 2 W[j] + W[j+1]) and the axial
// and tieback flux g[j] = h/4 (h P[j] + R[j]) (W[j+1] - W[j-1]) + h^2/2 T[j],
// so the rounding is that of the moments and not of the far larger single
// bending terms.
//
// Every intermediate is a pair hi + lo: hi from error-free sums and products,
// lo gathering their errors and the products of small parts in plain double.
// A pair is not renormalised, so its error is some eps times its lo, that is
// eps^2 times the terms it was made of; the residual then comes out as if
// summed in twice the working precision (Ogita, Rump and Oishi, "Accurate
// sum and dot product", SIAM J. Sci. Comput. 26, 2005), which is all a
// correction needs, at a third of the operations of full double-double
// arithmetic. Each pass is a plain loop over arrays that do not overlap, so
// that it vectorises.

struct Pair {
    double hi, lo;
};

// a + b + the lo parts, hi exact sum of the high parts.
[[gnu::always_inline]] inline Pair sum(double a, double b, double lo) {
    const DoubleDouble s = dd_detail::twoSum(a, b);
    return {s.hi, s.lo + lo};
}

template <bool Fused>
[[gnu::always_inline]] inline Pair times(Pair a, double b) {
    const DoubleDouble p = exactProduct<Fused>(a.hi, b);
    return {p.hi, p.lo + a.lo * b};
}

// x[j-1] - 2 x[j] + x[j+1] of a pair array.
[[gnu::always_inline]] inline Pair secondDifference(const double* hi, const double* lo, int j) {
    const Pair outer = sum(hi[j - 1], hi[j + 1], lo[j - 1] + lo[j + 1]);
    return sum(outer.hi, -2 * hi[j], outer.lo - 2 * lo[j]);
}

template <bool Fused>
[[gnu::always_inline]] inline void formMoments(int first, int last, const double* __restrict hi,
                                               const double* __restrict lo, const double* __restrict ei,
                                               double* __restrict mHi, double* __restrict mLo) {
    for (int j = first; j <= last; ++j) {
        const Pair m = times<Fused>(secondDifference(hi, lo, j), ei[j]);
        mHi[j] = m.hi;
        mLo[j] = m.lo;
    }
}

template <bool Fused>
[[gnu::always_inline]] inline void formFluxes(int first, int last, double h, const double* __restrict hi,
                                              const double* __restrict lo, const double* __restrict p,
                                              const double* __restrict r, const double* __restrict t,
                                              double* __restrict gHi, double* __restrict gLo) {
    const double quarterH = 0.25 * h;  // exact
    const DoubleDouble halfH2 = exactProduct<Fused>(h, 0.5 * h);
    for (int j = first; j <= last; ++j) {
        const DoubleDouble hp = exactProduct<Fused>(h, p[j]);
        const Pair axial = times<Fused>(sum(hp.hi, r[j], hp.lo), quarterH);
        const Pair slope = sum(hi[j + 1], -hi[j - 1], lo[j + 1] - lo[j - 1]);
        const DoubleDouble bent = exactProduct<Fused>(axial.hi, slope.hi);
        const DoubleDouble couple = exactProduct<Fused>(halfH2.hi, t[j]);
        const Pair g = sum(bent.hi, couple.hi,
                           bent.lo + couple.lo + axial.hi * slope.lo + axial.lo * slope.hi + halfH2.lo * t[j]);
        gHi[j] = g.hi;
        gLo[j] = g.lo;
    }
}

// h^3 (Q - S W) - (m[k-1] - 2 m[k] + m[k+1]), less g[k-1] - g[k+1] when
// there are fluxes.
template <bool Fused, bool WithFluxes>
[[gnu::always_inline]] inline void formRows(int first, int last, double h, const double* __restrict hi,
                                            const double* __restrict lo, const double* __restrict q,
                                            const double* __restrict s, const double* __restrict mHi,
                                            const double* __restrict mLo, const double* __restrict gHi,
                                            const double* __restrict gLo, double* __restrict outHigh,
                                            double* __restrict outLow) {
    const DoubleDouble h3 = product<Fused>(exactProduct<Fused>(h, h), h);
    for (int k = first; k <= last; ++k) {
        const Pair spring = times<Fused>(Pair{hi[k], lo[k]}, s[k]);
        const Pair load = sum(q[k], -spring.hi, -spring.lo);
        const DoubleDouble scaled = exactProduct<Fused>(h3.hi, load.hi);
        const Pair bending = secondDifference(mHi, mLo, k);
        Pair residual = sum(scaled.hi, -bending.hi, scaled.lo + h3.hi * load.lo + h3.lo * load.hi - bending.lo);
        if constexpr (WithFluxes) {
            const Pair flux = sum(gHi[k + 1], -gHi[k - 1], gLo[k + 1] - gLo[k - 1]);
            residual = sum(residual.hi, flux.hi, residual.lo + flux.lo);
        }
        const DoubleDouble r = dd_detail::twoSum(residual.hi, residual.lo);
        outHigh[k] = r.hi;
        outLow[k] = r.lo;
    }
}

template <bool Fused>
[[gnu::always_inline]] inline void form(const StationResidualInputs& in, const StationResidualWork& work,
                                        double* high, double* low) {
    const int n = in.n;
    formMoments<Fused>(2, n + 6, in.high, in.low, in.ei, work.momentHigh, work.momentLow);
    if (!in.axialOrCouples) {
        formRows<Fused, false>(3, n + 5, in.h, in.high, in.low, in.q, in.s, work.momentHigh, work.momentLow,
                               nullptr, nullptr, high, low);
        return;
    }
    formFluxes<Fused>(2, n + 6, in.h, in.high, in.low, in.p, in.r, in.t, work.fluxHigh, work.fluxLow);
    formRows<Fused, true>(3, n + 5, in.h, in.high, in.low, in.q, in.s, work.momentHigh, work.momentLow,
                          work.fluxHigh, work.fluxLow, high, low);
}

[[gnu::target("avx2,fma")]] void formFused(const StationResidualInputs& in, const StationResidualWork& work,
                                           double* high, double* low) {
    form<true>(in, work, high, low);
}

void formPortable(const StationResidualInputs& in, const StationResidualWork& work, double* high, double* low) {
    form<false>(in, work, high, low);
}

}  // namespace

void formStationResiduals(const StationResidualInputs& in, const StationResidualWork& work, double* high,
                          double* low) {
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) formFused(in, work, high, low);
    else formPortable(in, work, high, low);
}

}  // namespace torven
