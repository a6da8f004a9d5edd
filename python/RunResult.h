#pragma once
// One analysis as a script reads it: the figures of torven-run's summary as
// numbers in the summary's units, the messages, and the result graphs.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/results/ResultGraphs.h"
#include "tools/run_outcome.h"

namespace torven::script {

struct StationValue {
    double value = 0;   // signed
    double depth = 0;
    int station = 0;
};

// A field the report could not print is not known: nullopt.
struct TiebackResult {
    int number = 0;
    int station = 0;
    std::optional<double> depth, perTieback, horizontalPerStation, alongAnchorPerStation;
};

struct CaseResult {
    bool closed = false;               // solved and closed, without an error message
    std::optional<int> iterations;     // none when the case stopped before the solution
    bool offCurves = false;
    int exceededStations = 0;
    std::optional<StationValue> deflection, moment, shear;
    std::vector<TiebackResult> tiebacks;
    std::vector<std::string> errors;
};

struct SummaryLabels {
    std::string deflection, depth, moment, force;
};

struct RunResult {
    // As torven-study names a row: "ok", "not closed", "problem", "refused",
    // "failed" or "crashed".
    std::string status;
    int exitStatus = 0;   // torven-run's
    std::vector<std::string> messages;
    std::vector<CaseResult> cases;
    SummaryLabels units;
    std::string summary;   // torven-run's text for the run
    // Outputs left in a work folder the caller chose; empty otherwise.
    std::string dataFile, reportFile, plotFile, monitorFile;
    std::shared_ptr<const results::TResultGraphs> graphs;
};

// The result of an ended run; graphs as read from its plot data file.
RunResult ResultOf(const cli::FileOutcome& outcome, std::shared_ptr<const results::TResultGraphs> graphs);

// A run that did not start: "refused" when the project's checks refuse its
// values, "failed" when the data file cannot run under its name.
RunResult NotRunResult(std::string_view status, const std::string& reason, int unitCode);

// Of all cases, the value of largest magnitude (its sign kept).
std::optional<double> LargestOverCases(const std::vector<CaseResult>& cases,
                                       std::optional<StationValue> CaseResult::*figure);

}  // namespace torven::script
