// The summary block of one analysed file, from its report and plot summary.
#include "tools/summary_printer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace torven::cli {
namespace {

// This is the heading of the report's tieback table. A row appended after it is read as one
// tieback: number, station, depth and three forces in lbs.
const std::string kTiebackTable =
    "\n     TIE BACK RESULTS\n     ----------------\n\n"
    "     N     STA         X        HOR.FORCE/STA.     FORCE/STA.     FORCE/TIE BACK\n"
    "                      IN            LBS                LBS                LBS\n"
    "   -----  -----    --------     --------------   --------------   --------------\n";

// An English one-case run whose plot extremes are `deflection` (in) and
// whose tieback table holds `tiebackRow`.
FileOutcome Outcome(long double deflection, const std::string& tiebackRow) {
    // Builds a whole outcome: a report with one closed case and the tieback table, and a plot
    // summary with one English-units block whose moment and shear extremes are fixed. The exit
    // status comes from ExitStatusFor, so the tests see the status that this report and plot
    // imply.
    FileOutcome outcome;
    std::istringstream report("   A Program for the Analysis of\n     RESULTS -- ITERATION  4\n" + kTiebackTable +
                              tiebackRow + "\n\n     END OF ANALYSIS\n");
    outcome.report = run::ScanReport(report);
    results::PlotSummary plot;
    plot.unitCode = 1;
    plot.complete = true;
    results::BlockExtremes extremes;
    extremes.deflection = {deflection, 13.5L, 27};
    extremes.moment = {-1234.5L, 20, 40};
    extremes.shear = {12.25L, 10, 20};
    plot.blocks.push_back(extremes);
    outcome.plot = plot;
    outcome.exitStatus = ExitStatusFor(outcome.run, outcome.report, outcome.plot);
    return outcome;
}

std::string Summary(const FileOutcome& outcome) {
    std::ostringstream out;
    PrintSummary(out, outcome);
    return out.str();
}

// Every value in this row fits its column. The per-tieback force -0.2679E+05 lbs is -26.79 kips.
const std::string kGoodTieback = "     1     10     0.600E+02      -0.3235E+04      -0.3349E+04      -0.2679E+05";

// Magnitudes as small as 0.001 stay in fixed notation with three significant figures. Smaller
// non-zero values, 2.346e-6 and below here, switch to scientific notation with three significant
// figures. Zero is printed bare.
TEST(Summary, TinyValuesInScientificNotationOthersFixed) {
    const struct {
        long double deflection;
        std::string shown;
    } cases[] = {
        {0.170L, "max deflection 0.170 in at depth 13.5 ft (station 27)"},
        {0.001L, "max deflection 0.00100 in at"},
        {1.1e-17L, "max deflection 1.10E-17 in at"},
        {-2.346e-6L, "max deflection -2.35E-6 in at"},
        {0, "max deflection 0 in at"},
    };
    for (const auto& c : cases) {
        const std::string summary = Summary(Outcome(c.deflection, kGoodTieback));
        EXPECT_NE(summary.find(c.shown), std::string::npos) << summary;
    }
}

// A force the report could not print is not known: never "ok".
TEST(Summary, ATiebackForceThatOverflowedItsColumnIsAProblem) {
    const FileOutcome good = Outcome(0.17L, kGoodTieback);
    // Asterisks fill a column whose number did not fit. The scanned tieback then has no known
    // force, and ExitStatusFor counts that as an analysis problem even though the case closed.
    const FileOutcome overflowed =
        Outcome(0.17L, "     1     10     0.600E+02  ***************  ***************  ***************");

    EXPECT_EQ(good.exitStatus, kExitOk);
    EXPECT_NE(Summary(good).find("status 0: ok"), std::string::npos) << Summary(good);
    EXPECT_EQ(overflowed.exitStatus, kExitAnalysisProblem);
    const std::string summary = Summary(overflowed);
    EXPECT_NE(summary.find("tieback 1: a force overflowed its report column, so it is not known"), std::string::npos)
        << summary;
    EXPECT_NE(summary.find("status 1: the analysis reported a problem"), std::string::npos) << summary;
}

}  // namespace
}  // namespace torven::cli
