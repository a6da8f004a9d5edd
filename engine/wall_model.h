#pragma once
// Station model of the wall: per-station properties, restraints and the
// finite-difference beam-column solution. Arrays are indexed by K = station + 4
// (index 0 unused) so that K = 1 .. N+7 covers stations -3 .. N+3.
#include <optional>
#include <vector>

#include "engine/double_double.h"
#include "engine/five_point_elimination.h"

namespace torven {

// Quad precision (software arithmetic of g++ and clang on x86-64) for the
// solve where refinement cannot reach the solution; see WallModel::solve.
using Extended = __float128;

struct Restraint {
    double deflection = 0.0;
    double slope = 0.0;
};

struct MomentEICurve {
    int fromStation = 0;
    int toStation = 0;
    std::vector<double> moment;  // increasing
    std::vector<double> ei;
};

struct AppliedMoment {
    int station = 0;
    double value = 0.0;  // moment / (2h)
};

struct StationResult {
    double depth = 0.0;
    double deflection = 0.0;
    double slope = 0.0;
    double moment = 0.0;
    double shear = 0.0;
    double netReaction = 0.0;
    double ei = 0.0;
};

struct SolveCounts {
    int exceeded = 0;   // |W| > MaxDeflection
    int notClosed = 0;  // |W - previous W| > DeflTolerance
    int nonFinite = 0;  // W is infinite or not a number
};

// Out-of-balance force and moment (about the top) of a solution: the sum over
// the stations that are not held of bending resistance, soil, springs,
// tiebacks and loads.
struct Imbalance {
    double force = 0.0;
    double moment = 0.0;
    double loads = 0.0;  // sum of the magnitudes of loads and spring forces
    bool balanced = true;
};

// Imbalance allowed, as a share of the loads and spring forces (of the loads
// times the wall length for the moment).
inline constexpr double kRelativeImbalance = 1e-6;

enum RestraintKind : int {
    kFree = 1,
    kDeflection = 2,
    kSlopeStart = 3,
    kDeflectionInSlope = 4,
    kSlopeEnd = 5,
};

class WallModel {
public:
    // Zeroes every array and sizes them for N increments of length h.
    void reset(int numIncrements, double incrementLength);

    int n() const { return n_; }
    double h() const { return h_; }
    int lastIndex() const { return n_ + 4; }          // K of the tip
    static int index(int station) { return station + 4; }
    // True when the station has a slot in the arrays (-3 .. N+3).
    bool hasStation(int station) const { return station >= -3 && station <= n_ + 3; }

    std::vector<double> EI, Q, S, T, R, P;  // input station values
    std::vector<double> Qw, Sw;             // working copies including the soil
    std::vector<double> W;                  // deflection
    std::vector<int> restraintKind;
    std::vector<Restraint> restraints;      // in input order
    std::vector<MomentEICurve> meiCurves;
    std::vector<AppliedMoment> appliedMoments;

    // Sets the kinds for one restraint row and appends it to the list.
    void addRestraint(int restraintCase, int station, double deflection, double slope);

    // Replaces EI on the stations of each moment-EI curve from the current W.
    void updateEI();

    // One linear solution from EI, Qw, Sw, T, R, P and the restraints.
    SolveCounts solve(double maxDeflection, double deflTolerance);

    // A plain double-precision elimination of the same system, without
    // refinement, whose result is dropped: the yardstick for the speed of solve.
    bool eliminateInDoubleOnly();

    // Equilibrium of the last solution under the Qw and Sw it was solved with,
    // summed in double-double.
    Imbalance imbalance() const;

    // Slope, moment, shear and net reaction for stations -1 .. N+1 after a solve.
    // Element i holds station i - 1.
    std::vector<StationResult> stationResults();

private:
    // Coefficients of the difference equation of station K (index k) in the
    // arithmetic of Real: a W[k-2] + b W[k-1] + c W[k] + d W[k+1] + e W[k+2] = f.
    template <class Real>
    FivePointRow<Real> row(int k) const;

    // The restraint rows in order of K, and the value each holds (see
    // FivePointElimination::substitute). False when a closing row does not
    // close the opening row two above it with the same restraint.
    bool layHeldRows();
    template <class Real>
    void heldValues(std::vector<Real>& out) const;

    template <class Real>
    bool refine(FivePointElimination<Real>& elimination);
    template <class Real>
    void stationResiduals(Real* rhs);
    template <class Real>
    double refinementStep(FivePointElimination<Real>& elimination);
    void addCorrection(const double* delta);
    void solveInQuad();
    // The last solution, unrounded, with zeros outside stations -1 .. N+1.
    DoubleDouble unrounded(int k) const { return {solutionHigh_[k], solutionLow_[k]}; }

    int n_ = 0;
    double h_ = 0.0;
    std::vector<HeldRow> held_;
    std::vector<double> heldSlopeOrDeflection_;  // by held row
    // The last solution as the sum of two doubles (W holds the high parts
    // once the counts are made).
    std::vector<double> solutionHigh_, solutionLow_;
    std::vector<double> residualWork_;
    FivePointElimination<double> doubleElimination_;
    FivePointElimination<long double> longDoubleElimination_;
    // Work arrays of the refinement, by the arithmetic of the elimination.
    template <class Real>
    struct Work {
        std::vector<Real> rhs, values, delta;
    };
    Work<double> doubleWork_;
    Work<long double> longDoubleWork_;
};

// One row of a range table (stiffness, loads, springs/tiebacks).
struct RangeValues {
    double ei = 0.0, q = 0.0, s = 0.0, t = 0.0, r = 0.0, p = 0.0;
};

// A row of a station-range table as read: the values it spreads and, where
// the echo shows them otherwise (the axial load's sign), the values echoed.
struct RangeRow {
    int from = 0, to = 0, contd = 0;
    RangeValues values;
    std::optional<RangeValues> shown;
};

enum class RangeForm { Full, Opens, Closes };

// Adds the rows of one table to the station arrays, with half values at the
// ends of every range and linear interpolation between rows with Contd = 1.
class RangeDistributor {
public:
    explicit RangeDistributor(WallModel& wall) : wall_(wall) {}
    // Returns false when the range runs backwards (stations not in order).
    // `form` tells the echo which stations the report line shows.
    bool add(int fromStation, int toStation, int contd, const RangeValues& v, RangeForm& form);

private:
    bool spread(int ks, const RangeValues& vs, int ke, const RangeValues& ve);
    WallModel& wall_;
    int previousContd_ = 0;
    int startIndex_ = 0;
    RangeValues startValues_;
};

}  // namespace torven
