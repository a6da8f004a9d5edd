// The nonlinear iteration of a case against its p-y curves, with the outer
// loop of moment-dependent stiffness, the monitor file and the results table.
#include <cmath>

#include "engine/iteration.h"
#include "engine/fortran_format.h"
#include "engine/line_buffer.h"
#include "engine/stops.h"

namespace torven {

namespace {
// Upper bound on passes. When the loop runs out without a break, iter ends at 101 and is set back
// to this value before the report.
constexpr int kIterationLimit = 100;
// Stations 1 to 5 go into each monitor line, and a station the wall does not have prints 0.
constexpr int kMonitorStations = 5;

// Writes the heading and the warnings of the last pass, then the equilibrium error when the wall
// is out of balance, then one row per station 0..N. The rows are built in a LineBuffer. The
// returned vector drops element 0 (station -1), so its first element is station 0.
std::vector<StationResult> writeResults(CaseInput& input, int iter, bool offCurves, const SolveCounts& counts,
                                        const Imbalance& balance) {
    Report& r = input.report;
    r.emptyLines(2);
    r.line("     RESULTS -- ITERATION" + fmt::I(iter, 3));
    r.line("     --------------------");
    if (offCurves) {
        r.line();
        r.line("     ***** DEFLECTION OFF Q - W CURVES *****");
    }
    if (counts.exceeded > 0) {
        r.line();
        r.line("     ***** MAX ALLOWABLE DEFLECTION EXCEEDED AT ***" + fmt::I(counts.exceeded, 4) +
               "  *** STATIONS *****");
    }
    if (counts.notClosed > 0) {
        r.line();
        r.line("     ***** SOLUTION NOT CLOSED WITHIN SPECIFIED'TOLERANCE *****");
    }
    const UnitLabels& u = input.labels;
    if (!balance.balanced) {
        r.errorLine("     ERROR -- THE RESULTS BELOW ARE NOT IN EQUILIBRIUM AND MUST NOT BE USED");
        r.line("     OUT-OF-BALANCE FORCE" + fmt::E(balance.force, 11, 3) + u.force4 + " AND MOMENT" +
               fmt::E(balance.moment, 11, 3) + " " + u.force3 + "-" + u.length2 + ", FOR LOADS AND SPRING FORCES OF" +
               fmt::E(balance.loads, 11, 3) + u.force4);
    }
    r.line();
    r.line("   STA I      X         DEFL.       SLOPE      MOMENT      SHEAR    NET REACT/STA    EI");
    r.line(fmt::X(12) + u.length3 + fmt::X(9) + u.length3 + fmt::X(19) + u.force3 + "-" + u.length2 + fmt::X(7) +
           u.force4 + fmt::X(8) + u.force4 + fmt::X(7) + u.force3 + "-" + u.length2 + "**" + "2");
    r.line("   ------    ----        ----       -----      ------      ------    ---------    ----------");

    std::vector<StationResult> results = input.wall.stationResults();
    // Element i is station i - 1; the table shows stations 0 .. N.
    LineBuffer table(r.stream());
    std::string& line = table.text();
    for (int s = 0; s <= input.wall.n(); ++s) {
        const StationResult& v = results[s + 1];
        fmt::AppendX(line, 2);
        fmt::AppendI(line, s, 4);
        fmt::AppendX(line, 2);
        fmt::AppendE(line, v.depth, 10, 3);
        // Each row is 2+4+2+10 columns for index and depth, then six E12.3 fields, 90 columns in
        // all.
        for (double x : {v.deflection, v.slope, v.moment, v.shear, v.netReaction, v.ei}) fmt::AppendE(line, x, 12, 3);
        table.endLine();
    }
    table.flush();
    return {results.begin() + 1, results.end()};
}

}  // namespace

std::vector<StationResult> iterate(CaseInput& input, const std::vector<PYCurve>& curves, std::ostream& monitor) {
    WallModel& w = input.wall;
    const WallRecord& rec = input.caseData.wall;
    // W is zeroed and EI refreshed before the first pass, so every call starts from the same
    // state. wOld then holds the zeros that the first change is measured against.
    std::fill(w.W.begin(), w.W.end(), 0.0);
    w.updateEI();
    std::vector<double> wOld = w.W;
    monitor << "\n\n\n" << fmt::X(5) << "ITERATION MONITOR DATA\n" << fmt::X(5) << std::string(22, '-') << '\n';

    const int first = WallModel::index(-1);
    const int last = WallModel::index(w.n() + 1);
    int iter = 0;
    bool offCurves = false;
    SolveCounts counts;
    bool left = false;
    for (iter = 1; iter <= kIterationLimit; ++iter) {
        // Qw and Sw are reset from Q and S over stations -1..N+1 on each pass, so every pass
        // starts from the same base values before the soil terms are added.
        for (int k = first; k <= last; ++k) {
            w.Qw[k] = w.Q[k];
            w.Sw[k] = w.S[k];
        }
        offCurves = false;
        // A curve set with stations out of order is a check stop for the case.
        if (addSoilContributions(curves, w, offCurves) == SoilLoadStatus::NotInOrder)
            checkStop(input.report, kStationsNotInOrder);
        counts = w.solve(rec.maxDeflection, rec.deflTolerance);
        // A NaN or infinite deflection ends the run here, before it reaches the monitor or the
        // convergence test.
        if (counts.nonFinite > 0) {
            errorStop(input.report, "     ERROR STOP -- THE DEFLECTIONS OF ITERATION" + fmt::I(iter, 3) +
                                        " ARE NOT FINITE NUMBERS: CHECK THE INCREMENT LENGTH, STIFFNESS AND LOADS");
        }

        // Monitor columns are the pass number, YES/NO for offCurves, the count of stations not
        // closed, then W at stations 1..5.
        monitor << fmt::X(3) << fmt::I(iter, 4) << fmt::X(7) << (offCurves ? "YES" + fmt::X(6) : "NO" + fmt::X(7))
                << fmt::I(counts.notClosed, 4) << fmt::X(2);
        for (int s = 1; s <= kMonitorStations; ++s) {
            const double value = w.hasStation(s) ? w.W[WallModel::index(s)] : 0.0;
            monitor << fmt::E(value, 10, 3);
        }
        monitor << '\n';

        // An exceeded deflection ends the loop at once. A pass that only failed to close goes on
        // to the next pass with no convergence test and no EI update; after 100 such passes iter
        // stays at 100.
        if (counts.exceeded > 0 || counts.notClosed > 0) {
            if (counts.exceeded > 0) {
                left = true;
                break;
            }
            continue;
        }
        // With nMEI zero there is no outer stiffness loop, and the first pass that is within
        // limits and closed is the answer.
        if (input.caseData.control.nMEI == 0) {
            left = true;
            break;
        }
        bool moved = false;
        // The loop has converged when no station 0..N moved more than deflTolerance. With a
        // tolerance of 0.001, changes of 0.0004 everywhere end it, while one change of 0.002 runs
        // another pass.
        for (int s = 0; s <= w.n(); ++s) {
            const int k = WallModel::index(s);
            if (std::fabs(w.W[k] - wOld[k]) > rec.deflTolerance) moved = true;
        }
        if (!moved) {
            left = true;
            break;
        }
        wOld = w.W;
        w.updateEI();
    }
    if (!left) iter = kIterationLimit;

    return writeResults(input, iter, offCurves, counts, w.imbalance());
}

void writeTiebackResults(CaseInput& input) {
    const CaseData& data = input.caseData;
    if (data.tiebacks.empty()) return;
    Report& r = input.report;
    const UnitLabels& u = input.labels;
    r.emptyLines(2);
    r.line("     TIE BACK RESULTS");
    r.line("     ----------------");
    r.line();
    r.line("     N     STA         X        HOR.FORCE/STA.     FORCE/STA.     FORCE/TIE BACK");
    r.line(fmt::X(21) + u.length3 + fmt::X(12) + u.force3 + fmt::X(15) + u.force4 + fmt::X(15) + u.force4);
    r.line("   -----  -----    --------     --------------   --------------   --------------");
    int number = 0;
    for (const Tieback& tie : data.tiebacks) {
        ++number;
        // The horizontal force is load − W·spring. The force along the tie divides this by
        // cos(angle), and the force per anchor scales it by spacing over width. For example, load
        // 10, W 0.01 and spring 200 give 8; a cosine of 0.8 gives 10 along the tie; spacing 3 over
        // width 1 gives 30.
        const double w = input.wall.W[WallModel::index(tie.station)];
        const double horizontal = tie.load - w * tie.spring;
        const double along = horizontal / std::cos(tie.angleRad);
        const double perAnchor = along * tie.spacingConverted / data.wall.widthActive;
        r.line(fmt::X(1) + fmt::I(number, 5) + fmt::X(2) + fmt::I(tie.station, 5) + fmt::X(2) +
               fmt::E(tie.depthConverted, 12, 3) + fmt::X(2) + fmt::E(horizontal, 15, 4) + fmt::X(2) +
               fmt::E(along, 15, 4) + fmt::X(2) + fmt::E(perAnchor, 15, 4));
    }
}

}  // namespace torven
