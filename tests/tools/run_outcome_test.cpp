/*
 * Checks ExitStatusFor, which reduces how the engine run went, the scanned report and, optionally,
 * the plot summary to one exit code. Report builds a ReportSummary from literal report text
 * through run::ScanReport, so each case reads like a real report. File problems and engine
 * problems get their codes from the run status alone. Analysis problems come from the report: an
 * error line, an unclosed case, no end line, or no report at all.
 */
#include "tools/run_outcome.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/run/ReportSummary.h"

namespace torven::cli {
namespace {

using run::RunStatus;

std::optional<run::ReportSummary> Report(const std::string& text) {
    std::istringstream in(text);
    return run::ScanReport(in);
}

// These lines copy the report's fixed spacing: kBanner starts each case, kClosed is the results
// heading of a case that closed, and kEnd is the line whose absence marks an unfinished report.
const std::string kBanner = "   A Program for the Analysis of\n";
const std::string kEnd = "     END OF ANALYSIS\n";
const std::string kClosed = "     RESULTS -- ITERATION  4\n";

TEST(ExitStatus, FollowsTheRunAndTheReport) {
    struct Case {
        const char* name;
        RunStatus status;
        std::optional<run::ReportSummary> report;
        int exit;
    };
    const std::vector<Case> cases = {
        {"clean two-case run", RunStatus::Ok, Report(kBanner + kClosed + kBanner + kClosed + kEnd), kExitOk},
        {"warnings alone are fine", RunStatus::Ok,
         Report(kBanner + kClosed + "     ***** DEFLECTION OFF Q - W CURVES *****\n" + kEnd), kExitOk},
        {"error message", RunStatus::Ok,
         Report(kBanner + "     ERROR STOP -- STATIONS NOT IN ORDER\n" + kEnd), kExitAnalysisProblem},
        {"second case not closed", RunStatus::Ok,
         Report(kBanner + kClosed + kBanner + "     RESULTS -- ITERATION100\n" +
                "     ***** SOLUTION NOT CLOSED WITHIN SPECIFIED'TOLERANCE *****\n" + kEnd),
         kExitAnalysisProblem},
        {"error before any case", RunStatus::Ok,
         Report("     INPUT ERROR -- END OF FILE AT LINE 2 WHILE READING UNITS\n" + kEnd),
         kExitAnalysisProblem},
        {"no end line", RunStatus::Ok, Report(kBanner + kClosed), kExitAnalysisProblem},
        {"no report", RunStatus::Ok, std::nullopt, kExitAnalysisProblem},
        {"unreadable data", RunStatus::DataFileUnreadable, std::nullopt, kExitFileProblem},
        {"run file not written", RunStatus::RunFileNotWritten, std::nullopt, kExitFileProblem},
        {"outputs not placed", RunStatus::OutputsNotPlaced, std::nullopt, kExitFileProblem},
        {"engine missing", RunStatus::EngineNotLoadable, std::nullopt, kExitEngineProblem},
        {"call refused", RunStatus::EntryRefused, std::nullopt, kExitEngineProblem},
    };
    // Only the status is set on each run result, so the report decides whenever the status is Ok.
    for (const Case& c : cases) {
        run::EngineRunResult result;
        result.status = c.status;
        EXPECT_EQ(ExitStatusFor(result, c.report), c.exit) << c.name;
    }
}

// A default-constructed run result comes out ok here, so the plot summary's complete flag alone
// decides between ok and an analysis problem.
TEST(ExitStatus, APlotDataFileNotReadWholeIsAnAnalysisProblem) {
    const auto report = Report(kBanner + kClosed + kEnd);
    results::PlotSummary plot;
    plot.complete = true;
    EXPECT_EQ(ExitStatusFor({}, report, plot), kExitOk);
    plot.complete = false;
    EXPECT_EQ(ExitStatusFor({}, report, plot), kExitAnalysisProblem);
}

}  // namespace
}  // namespace torven::cli
