// The linear solution of the wall's difference equations.
//
// The five-point equations are conditioned like N^4: the springs' share of
// the diagonal, h^3 S / (6 EI), falls below double resolution near N = 10000
// and below long double resolution near N = 100000. A double elimination
// alone then loses the soil in rounding. The solution is therefore found by
// iterative refinement (Wilkinson; Higham, "Accuracy and Stability of
// Numerical Algorithms", ch. 12): eliminate in double, then correct with
// residuals formed in double-double against a double-double solution. Each
// correction divides the error by about the double solve's own relative
// error, so ordinary walls need one correction and fine meshes a few; where
// the double elimination is too coarse to converge the long double one is
// used. Only where neither converges (or a restraint leaves a row without
// equation) is the whole system eliminated in quad precision.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/station_residuals.h"
#include "engine/wall_model.h"

namespace torven {

namespace {

// Used when the running restraint index passes the end of the list: the
// kinds can outnumber the rows once later rows overwrite earlier ones.
constexpr Restraint kNoRestraint{};

// A first correction below this share of the deflections shows a double
// solve good to 2E-10; the error left after it is some 4E-20 of the
// deflections, far inside every printed digit and equilibrium tolerance.
constexpr double kOneCorrectionEnough = 2e-10;
// Refinement stops once a correction is this small a share of the deflections
// (quad agreement), or when corrections stop shrinking at least fourfold.
constexpr double kNegligibleCorrection = 1e-26;
constexpr double kContraction = 0.25;
// A refinement that stalls above this share has not converged.
constexpr double kStalledTolerance = 1e-13;
constexpr int kMaxCorrections = 12;

template <class Real>
DoubleDouble asDoubleDouble(Real x) {
    const double hi = static_cast<double>(x);
    return {hi, static_cast<double>(x - static_cast<Real>(hi))};
}

// The largest magnitude of x[first .. last], or a NaN when one is a NaN. The
// magnitudes' bit patterns order as the magnitudes do, with NaNs above
// infinity, and compare as integers in a loop that vectorises.
[[gnu::target_clones("avx2", "default")]] double largestMagnitude(const double* x, int first, int last) {
    std::uint64_t largest = 0;
    for (int k = first; k <= last; ++k) {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(x[k]) & ~(std::uint64_t{1} << 63);
        largest = bits > largest ? bits : largest;
    }
    return std::bit_cast<double>(largest);
}

[[gnu::target_clones("avx2", "default")]] bool anyNonZero(const double* x, std::size_t size) {
    std::uint64_t any = 0;
    for (std::size_t i = 0; i < size; ++i) any |= std::bit_cast<std::uint64_t>(x[i]) << 1;  // not +0 or -0
    return any != 0;
}

bool anyNonZero(const std::vector<double>& v) { return anyNonZero(v.data(), v.size()); }

// Over the wall's stations 0 .. N, as SolveCounts counts them.
[[gnu::target_clones("avx2", "default")]] SolveCounts countStations(const double* __restrict solved,
                                                                      const double* __restrict previous, int n,
                                                                      double maxDeflection, double deflTolerance) {
    int nonFinite = 0, exceeded = 0, notClosed = 0;
    for (int k = 4; k <= n + 4; ++k) {
        const double size = std::fabs(solved[k]);
        nonFinite += !(size <= std::numeric_limits<double>::max());
        exceeded += size > maxDeflection;
        notClosed += std::fabs(solved[k] - previous[k]) > deflTolerance;
    }
    return {exceeded, notClosed, nonFinite};
}

}  // namespace

// Inlined into the elimination sweep of every caller, one call per row otherwise.
template <class Real>
[[gnu::always_inline]] inline FivePointRow<Real> WallModel::row(int k) const {
    const Real h = h_;
    const Real h3 = h * h * h;
    const Real eiAbove = EI[k - 1], eiHere = EI[k], eiBelow = EI[k + 1];
    const Real quarterH = h_ * 0.25;
    const Real axialAbove = quarterH * (h * Real(P[k - 1]) + Real(R[k - 1]));
    const Real axialBelow = quarterH * (h * Real(P[k + 1]) + Real(R[k + 1]));
    FivePointRow<Real> out;
    out.a = eiAbove - axialAbove;
    out.b = Real(-2.0) * (eiAbove + eiHere);
    out.c = eiAbove + Real(4.0) * eiHere + eiBelow + h3 * Real(Sw[k]) + axialAbove + axialBelow;
    out.d = Real(-2.0) * (eiHere + eiBelow);
    out.e = eiBelow - axialBelow;
    out.f = h3 * Real(Qw[k]) - h * h * Real(0.5) * (Real(T[k - 1]) - Real(T[k + 1]));
    return out;
}

// The equilibrium check forms its rows in double-double.
template FivePointRow<DoubleDouble> WallModel::row<DoubleDouble>(int k) const;

bool WallModel::layHeldRows() {
    held_.clear();
    heldSlopeOrDeflection_.clear();
    const std::size_t listSize = restraints.size();
    std::size_t j = 0;
    bool regular = true;
    int openingK = -1;
    std::size_t openingRestraint = 0;
    for (int k = 3; k <= n_ + 5; ++k) {
        const int kd = restraintKind[k];
        if (kd == kFree) continue;
        const Restraint& rs = j < listSize ? restraints[j] : kNoRestraint;
        HeldRow row;
        row.k = k;
        double value = rs.deflection;
        switch (kd) {
            case kSlopeStart:
                row.role = HeldRole::Opens;
                value = rs.slope;
                openingK = k;
                openingRestraint = j;
                break;
            case kDeflectionInSlope:
                break;
            case kSlopeEnd:
                row.role = HeldRole::Closes;
                value = rs.slope;
                regular = regular && openingK == k - 2 && openingRestraint == j;
                ++j;
                break;
            default:
                ++j;
                break;
        }
        held_.push_back(row);
        heldSlopeOrDeflection_.push_back(value);
    }
    return regular;
}

template <class Real>
void WallModel::heldValues(std::vector<Real>& out) const {
    const Real twoH = 2 * Real(h_);
    out.resize(held_.size());
    for (std::size_t i = 0; i < held_.size(); ++i) {
        const Real v = heldSlopeOrDeflection_[i];
        switch (held_[i].role) {
            case HeldRole::Deflection: out[i] = v; break;
            case HeldRole::Opens: out[i] = -twoH * v; break;
            case HeldRole::Closes: out[i] = twoH * v; break;
        }
    }
}

// Residuals of the station equations at the current solution, rounded to Real.
template <class Real>
void WallModel::stationResiduals(Real* rhs) {
    const std::size_t size = solutionHigh_.size();
    residualWork_.resize(5 * size);
    double* work = residualWork_.data();
    StationResidualInputs in;
    in.n = n_;
    in.h = h_;
    in.ei = EI.data();
    in.q = Qw.data();
    in.s = Sw.data();
    in.t = T.data();
    in.p = P.data();
    in.r = R.data();
    in.high = solutionHigh_.data();
    in.low = solutionLow_.data();
    in.axialOrCouples = anyNonZero(T) || anyNonZero(P) || anyNonZero(R);
    const StationResidualWork arrays{work, work + size, work + 2 * size, work + 3 * size};
    double* low = work + 4 * size;
    if constexpr (std::is_same_v<Real, double>) {
        formStationResiduals(in, arrays, rhs, low);
    } else {
        std::vector<double> high(size);
        formStationResiduals(in, arrays, high.data(), low);
        for (int k = 3; k <= n_ + 5; ++k) rhs[k] = static_cast<Real>(high[k]) + static_cast<Real>(low[k]);
    }
}

// One correction: the residuals of every equation at the current solution,
// solved with the kept factorisation and added. Returns the largest
// correction.
template <class Real>
double WallModel::refinementStep(FivePointElimination<Real>& elimination) {
    using Residual = DoubleDouble;
    Work<Real>& work = [this]() -> Work<Real>& {
        if constexpr (std::is_same_v<Real, double>) return doubleWork_;
        else return longDoubleWork_;
    }();
    const int n = n_;
    work.rhs.resize(solutionHigh_.size());
    stationResiduals(work.rhs.data());
    const Residual twoH = 2 * Residual(h_);
    work.values.resize(held_.size());
    Residual openingResidual = 0;
    for (std::size_t i = 0; i < held_.size(); ++i) {
        const int k = held_[i].k;
        const Residual v = heldSlopeOrDeflection_[i];
        Residual residual = 0;
        switch (held_[i].role) {
            case HeldRole::Deflection: residual = v - unrounded(k); break;
            case HeldRole::Opens:
                residual = -twoH * v - (unrounded(k) - unrounded(k + 2));
                openingResidual = residual;
                break;
            case HeldRole::Closes: residual = -openingResidual; break;
        }
        work.values[i] = static_cast<Real>(residual);
    }
    work.delta.resize(solutionHigh_.size());
    elimination.substitute(work.rhs.data(), work.values.data(), work.delta.data());
    if constexpr (std::is_same_v<Real, double>) {
        addCorrection(work.delta.data());
        return largestMagnitude(work.delta.data(), 3, n + 5);
    } else {
        std::vector<double> rounded(work.delta.size());
        for (int k = 3; k <= n + 5; ++k) {
            const DoubleDouble sum = unrounded(k) + asDoubleDouble(work.delta[k]);
            solutionHigh_[k] = sum.hi;
            solutionLow_[k] = sum.lo;
            rounded[k] = static_cast<double>(work.delta[k]);
        }
        return largestMagnitude(rounded.data(), 3, n + 5);
    }
}

// Adds a double correction to the double-double solution (the sum of a
// double-double and a double of Bailey's QD library), in a loop that
// vectorises.
[[gnu::target_clones("avx2", "default")]] void WallModel::addCorrection(const double* __restrict delta) {
    double* __restrict high = solutionHigh_.data();
    double* __restrict low = solutionLow_.data();
    for (int k = 3; k <= n_ + 5; ++k) {
        const DoubleDouble sum = dd_detail::twoSum(high[k], delta[k]);
        const DoubleDouble normal = dd_detail::quickTwoSum(sum.hi, sum.lo + low[k]);
        high[k] = normal.hi;
        low[k] = normal.lo;
    }
}

// Eliminates in Real and refines; false when the refinement does not converge.
template <class Real>
bool WallModel::refine(FivePointElimination<Real>& elimination) {
    const int n = n_;
    Work<Real>& work = [this]() -> Work<Real>& {
        if constexpr (std::is_same_v<Real, double>) return doubleWork_;
        else return longDoubleWork_;
    }();
    heldValues(work.values);
    if (!elimination.factor(3, n + 5, held_, work.values.data(), [this](int k) { return row<Real>(k); }))
        return false;
    if constexpr (std::is_same_v<Real, double>) {
        elimination.backSubstitute(solutionHigh_.data());
        std::fill(solutionLow_.begin(), solutionLow_.end(), 0.0);
    } else {
        work.delta.resize(solutionHigh_.size());
        elimination.backSubstitute(work.delta.data());
        for (int k = 3; k <= n + 5; ++k) {
            const DoubleDouble w = asDoubleDouble(work.delta[k]);
            solutionHigh_[k] = w.hi;
            solutionLow_[k] = w.lo;
        }
    }
    const double size = largestMagnitude(solutionHigh_.data(), 3, n + 5);
    if (!std::isfinite(size)) return false;
    double previous = size;
    for (int step = 0; step < kMaxCorrections; ++step) {
        const double correction = refinementStep(elimination);
        // The error left is about correction^2 / size, and beyond that the
        // rounding of the double-double residuals.
        if (correction <= kNegligibleCorrection * size || (step == 0 && correction <= kOneCorrectionEnough * size))
            return true;
        if (!(correction <= kContraction * previous)) return correction <= kStalledTolerance * size;
        previous = correction;
    }
    return false;
}

void WallModel::solveInQuad() {
    const int n = n_;
    FivePointElimination<Extended> elimination;
    std::vector<Extended> values;
    heldValues(values);
    elimination.factor(3, n + 5, held_, values.data(), [this](int k) { return row<Extended>(k); });
    std::vector<Extended> w(solutionHigh_.size(), Extended(0));
    elimination.backSubstitute(w.data());
    for (int k = 3; k <= n + 5; ++k) {
        const DoubleDouble x = asDoubleDouble(w[k]);
        solutionHigh_[k] = x.hi;
        solutionLow_[k] = x.lo;
    }
}

bool WallModel::eliminateInDoubleOnly() {
    const int n = n_;
    if (n < 0 || W.size() < static_cast<std::size_t>(n + 8)) return false;
    layHeldRows();
    heldValues(doubleWork_.values);
    const bool regular = doubleElimination_.factor(3, n + 5, held_, doubleWork_.values.data(),
                                                   [this](int k) { return row<double>(k); });
    doubleWork_.delta.resize(W.size());
    doubleElimination_.backSubstitute(doubleWork_.delta.data());
    return regular;
}

SolveCounts WallModel::solve(double maxDeflection, double deflTolerance) {
    const int n = n_;
    if (n < 0 || W.size() < static_cast<std::size_t>(n + 8)) return {};
    // Only rows 3 .. N+5 are ever written; the slots around them stay zero.
    if (solutionHigh_.size() != W.size()) {
        solutionHigh_.assign(W.size(), 0.0);
        solutionLow_.assign(W.size(), 0.0);
    }

    const bool regular = layHeldRows();
    if (!regular || (!refine(doubleElimination_) && !refine(longDoubleElimination_))) solveInQuad();

    const SolveCounts counts = countStations(solutionHigh_.data(), W.data(), n, maxDeflection, deflTolerance);
    std::copy(solutionHigh_.begin() + 3, solutionHigh_.begin() + n + 6, W.begin() + 3);
    W[n + 6] = W[n + 7] = 0.0;
    return counts;
}

}  // namespace torven
