#include "engine/station_residuals.h"

#include "engine/double_double.h"

namespace torven {

namespace {

// x[j-1] - 2 x[j] + x[j+1] of a double-double array.
inline DoubleDouble secondDifference(const double* hi, const double* lo, int j) {
    return (DoubleDouble(hi[j - 1], lo[j - 1]) + DoubleDouble(hi[j + 1], lo[j + 1])) - DoubleDouble(2 * hi[j], 2 * lo[j]);
}

// The rows as the differences they are made of:
//   row . W = (m[k-1] - 2 m[k] + m[k+1]) + h^3 S W[k] + g[k-1] - g[k+1]
// with the moments m[j] = EI[j] (W[j-1] - 2 W[j] + W[j+1]) and the axial
// and tieback flux g[j] = h/4 (h P[j] + R[j]) (W[j+1] - W[j-1]) + h^2/2 T[j],
// so the rounding is that of the moments and not of the far larger single
// bending terms. Plain loops over arrays, so that they vectorise.
template <bool Fused>
[[gnu::always_inline]] inline void form(const StationResidualInputs& in, const StationResidualWork& work,
                                        double* __restrict outHigh, double* __restrict outLow) {
    const int n = in.n;
    const double* __restrict hi = in.high;
    const double* __restrict lo = in.low;
    const double* __restrict ei = in.ei;
    double* __restrict mHi = work.momentHigh;
    double* __restrict mLo = work.momentLow;
    for (int j = 2; j <= n + 6; ++j) {
        const DoubleDouble m = product<Fused>(secondDifference(hi, lo, j), ei[j]);
        mHi[j] = m.hi;
        mLo[j] = m.lo;
    }
    const DoubleDouble h = in.h;
    const DoubleDouble h3 = product<Fused>(product<Fused>(h, in.h), in.h);
    const double* __restrict q = in.q;
    const double* __restrict s = in.s;
    for (int k = 3; k <= n + 5; ++k) {
        const DoubleDouble bending = secondDifference(mHi, mLo, k);
        const DoubleDouble load = DoubleDouble(q[k]) - product<Fused>(DoubleDouble(hi[k], lo[k]), s[k]);
        const DoubleDouble r = product<Fused>(h3, load) - bending;
        outHigh[k] = r.hi;
        outLow[k] = r.lo;
    }
    if (!in.axialOrCouples) return;
    const DoubleDouble quarterH = in.h * 0.25;
    const DoubleDouble halfH2 = product<Fused>(h, in.h * 0.5);
    const double* __restrict t = in.t;
    const double* __restrict p = in.p;
    const double* __restrict rr = in.r;
    double* __restrict gHi = work.fluxHigh;
    double* __restrict gLo = work.fluxLow;
    for (int j = 2; j <= n + 6; ++j) {
        const DoubleDouble axial = product<Fused>(quarterH, exactProduct<Fused>(in.h, p[j]) + DoubleDouble(rr[j]));
        const DoubleDouble slope = DoubleDouble(hi[j + 1], lo[j + 1]) - DoubleDouble(hi[j - 1], lo[j - 1]);
        const DoubleDouble g = product<Fused>(axial, slope) + product<Fused>(halfH2, t[j]);
        gHi[j] = g.hi;
        gLo[j] = g.lo;
    }
    for (int k = 3; k <= n + 5; ++k) {
        const DoubleDouble r = DoubleDouble(outHigh[k], outLow[k]) -
                               (DoubleDouble(gHi[k - 1], gLo[k - 1]) - DoubleDouble(gHi[k + 1], gLo[k + 1]));
        outHigh[k] = r.hi;
        outLow[k] = r.lo;
    }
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
