/*
 * Keeps the wall as arrays indexed by K = station + 4 and does the steps around the solve. reset
 * sizes and zeroes every array and clears restraints, curves, applied moments and the last
 * solution, so these are added after it. updateEI reads stiffness back from the current
 * deflections. imbalance and stationResults read the solution that solve leaves in solutionHigh_
 * and solutionLow_, and treat one whose size differs from W as absent.
 */
#include "engine/wall_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace torven {

void WallModel::reset(int numIncrements, double incrementLength) {
    n_ = numIncrements;
    h_ = incrementLength;
    // Index 0 is unused, plus K = 1 .. N+7; N = 10 gives 18 slots.
    const std::size_t size = static_cast<std::size_t>(numIncrements + 8);
    for (std::vector<double>* v : {&EI, &Q, &S, &T, &R, &P, &Qw, &Sw, &W}) {
        v->assign(size, 0.0);
    }
    solutionHigh_.clear();
    solutionLow_.clear();
    restraintKind.assign(size, kFree);
    restraints.clear();
    meiCurves.clear();
    appliedMoments.clear();
}

// Case 2 holds the slope through the stations either side, case 3 or more adds the deflection at
// the station, and any other case holds the deflection alone: station 5 with case 3 sets K = 8, 9
// and 10 to kinds 3, 4 and 5. One row is appended per call, and later calls may overwrite kinds
// that earlier ones set.
void WallModel::addRestraint(int restraintCase, int station, double deflection, double slope) {
    auto setKind = [this](int st, RestraintKind kind) {
        const int k = index(st);
        if (k >= 1 && k < static_cast<int>(restraintKind.size())) restraintKind[k] = kind;
    };
    if (restraintCase == 2) {
        setKind(station - 1, kSlopeStart);
        setKind(station + 1, kSlopeEnd);
    } else if (restraintCase >= 3) {
        setKind(station - 1, kSlopeStart);
        setKind(station, kDeflectionInSlope);
        setKind(station + 1, kSlopeEnd);
    } else {
        setKind(station, kDeflection);
    }
    restraints.push_back({deflection, slope});
}

void WallModel::updateEI() {
    const int size = static_cast<int>(W.size());
    const double h2 = h_ * h_;
    for (const MomentEICurve& curve : meiCurves) {
        if (!hasStation(curve.fromStation) || !hasStation(curve.toStation)) continue;
        const std::size_t npts = std::min(curve.moment.size(), curve.ei.size());
        if (npts == 0) continue;
        const double* m = curve.moment.data() - 1;  // 1-based, as the points are numbered
        const double* ei = curve.ei.data() - 1;
        for (int s = curve.fromStation; s <= curve.toStation; ++s) {
            const int k = index(s);
            if (npts == 1) {
                EI[k] = ei[1];
                continue;
            }
            const double wAbove = W[k - 1];
            const double wBelow = k + 1 < size ? W[k + 1] : 0.0;
            const double phi = std::fabs(wAbove - 2.0 * W[k] + wBelow) / h2;
            // Takes the first point, from the second on, that lies above M = phi * EI, so segment
            // i..j crosses that line; failing that, the last segment is extrapolated.
            std::size_t j = 2;
            while (j < npts && !(m[j] > phi * ei[j])) ++j;
            const std::size_t i = j - 1;
            const double denom = (ei[j] - ei[i]) * phi - (m[j] - m[i]);
            if (denom == 0.0) {
                // Segment parallel to M = phi*EI: keep its first point.
                EI[k] = ei[i];
                continue;
            }
            // For points (0, 100) and (10, 50) with phi = 0.1: t = -10 / -15 = 2/3, EI = 66.67,
            // and M = 6.67 = phi * EI.
            const double t = (m[i] - phi * ei[i]) / denom;
            EI[k] = ei[i] + (ei[j] - ei[i]) * t;
        }
    }
}

namespace {

// The solution, refined to double-double or solved in quad precision, leaves
// a station out of balance by some 1E-30 of its bending terms; anything above
// this share of them is a wrong solution.
constexpr double kBendingShare = 1e-20;

}  // namespace

// Rows come multiplied by h^3, hence the final division; the moment arm is the station number k -
// 4, made a depth by the factor h. Springs are summed in plain double without h^3, so they join
// loads only after the division.
Imbalance WallModel::imbalance() const {
    Imbalance out;
    const int n = n_;
    if (n < 0 || solutionHigh_.size() != W.size()) return out;
    DoubleDouble force = 0.0, moment = 0.0, loads = 0.0;  // each times h^3
    double springs = 0.0, bending = 0.0;
    for (int k = 3; k <= n + 5; ++k) {
        if (restraintKind[k] != kFree) continue;  // a held station takes up any force
        const FivePointRow<DoubleDouble> rw = row<DoubleDouble>(k);
        const DoubleDouble terms[] = {rw.a * unrounded(k - 2), rw.b * unrounded(k - 1),
                                      rw.c * unrounded(k), rw.d * unrounded(k + 1),
                                      rw.e * unrounded(k + 2)};
        const DoubleDouble residual = ((((terms[0] + terms[1]) + terms[2]) + terms[3]) + terms[4]) - rw.f;
        force += residual;
        moment += residual * static_cast<double>(k - 4);
        loads += magnitude(rw.f);
        springs += std::fabs(Sw[k] * solutionHigh_[k]);
        double size = 0.0;
        for (const DoubleDouble& t : terms) size += std::fabs(t.hi);
        bending = std::max(bending, size);
    }
    const double h3 = h_ * h_ * h_;
    out.force = static_cast<double>(force / h3);
    out.moment = static_cast<double>(moment / h3) * h_;
    out.loads = static_cast<double>(loads / h3) + springs;
    const double forceTolerance = kRelativeImbalance * out.loads + kBendingShare * bending / h3;
    const double length = n * h_;
    // Written so that a NaN fails too.
    out.balanced = std::fabs(out.force) <= forceTolerance && std::fabs(out.moment) <= forceTolerance * length;
    return out;
}

// Writes the extrapolated deflections of stations -2 and N+2 back into W. Without a matching
// solution it uses W as set.
std::vector<StationResult> WallModel::stationResults() {
    const int n = n_;
    if (n < 0 || W.size() < static_cast<std::size_t>(n + 8)) return {};
    const double h2 = h_ * h_;
    const double twoH = 2 * h_;

    // W set without a solve stands for itself. Extrapolated past the ends below;
    // the solution stays as solved.
    const bool solved = solutionHigh_.size() == W.size();
    std::vector<DoubleDouble> w(W.size());
    for (std::size_t k = 0; k < w.size(); ++k) w[k] = solved ? unrounded(static_cast<int>(k)) : W[k];
    // Straight-line extrapolation, e.g. 2 * 0.5 - 0.4 = 0.6, so that moments exist at K = 2 and
    // N+6 for the shear and net reaction of the end stations.
    w[2] = twice(w[3]) - w[4];
    w[n + 6] = twice(w[n + 5]) - w[n + 4];
    W[2] = w[2].hi;
    W[n + 6] = w[n + 6].hi;

    std::vector<DoubleDouble> moment(W.size());
    for (int k = 2; k <= n + 6; ++k) {
        if (EI[k] != 0.0) moment[k] = (w[k - 1] + w[k + 1] - twice(w[k])) * EI[k] / h2;
    }

    std::vector<StationResult> out(static_cast<std::size_t>(n + 3));
    for (int s = -1; s <= n + 1; ++s) {
        const int k = index(s);
        StationResult& res = out[static_cast<std::size_t>(s + 1)];
        res.depth = s * h_;
        res.deflection = W[k];
        res.slope = static_cast<double>((w[k + 1] - w[k - 1]) / twoH);
        res.moment = static_cast<double>(moment[k]);
        res.shear = static_cast<double>((moment[k + 1] - moment[k - 1]) / twoH);
        res.netReaction = static_cast<double>((moment[k - 1] + moment[k + 1] - twice(moment[k])) / h_);
        res.ei = EI[k];
    }

    auto at = [&](int station) -> StationResult* {
        if (station < -1 || station > n + 1) return nullptr;
        return &out[static_cast<std::size_t>(station + 1)];
    };
    // v is moment / (2h): with v = 2 at station 5, shear drops by 2 there and by 1 at stations 4
    // and 6, while net reaction rises by 2 at station 6 and drops by 2 at station 4. Stations
    // outside -1 .. N+1 are skipped.
    for (const AppliedMoment& am : appliedMoments) {
        const double v = am.value;
        if (StationResult* r = at(am.station)) r->shear -= v;
        if (StationResult* r = at(am.station + 1)) {
            r->shear -= 0.5 * v;
            r->netReaction += v;
        }
        if (StationResult* r = at(am.station - 1)) {
            r->shear -= 0.5 * v;
            r->netReaction -= v;
        }
    }
    return out;
}

}  // namespace torven
