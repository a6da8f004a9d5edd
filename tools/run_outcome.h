#pragma once
// One data file through the engine, and the exit status it earns.
#include <filesystem>
#include <optional>
#include <string>

#include "frontend/run/EngineRun.h"
#include "frontend/run/ReportSummary.h"
#include "frontend/results/PlotSummary.h"

namespace torven::cli {

enum ExitStatus : int {
    kExitOk = 0,
    kExitAnalysisProblem = 1,   // error message, no END OF ANALYSIS, or not closed
    kExitFileProblem = 2,       // data file unreadable, its directory not writable, outputs not placed
    kExitEngineProblem = 3,     // engine not loadable or the call refused
};

struct FileOutcome {
    run::EngineRunResult run;
    std::optional<run::ReportSummary> report;   // read when the engine ran
    std::string reportProblem;                  // why report is absent after a run
    std::optional<results::PlotSummary> plot;            // read when the engine ran
    int exitStatus = kExitOk;
};

// A plot data file that cannot be read whole is an analysis problem.
int ExitStatusFor(const run::EngineRunResult& run, const std::optional<run::ReportSummary>& report,
                  const std::optional<results::PlotSummary>& plot = std::nullopt);

// The outcome of a run that has ended: its report and plot data file read
// when the engine ran.
FileOutcome OutcomeOfRun(run::EngineRunResult result);

FileOutcome AnalyseFile(const std::filesystem::path& dataFile, const std::filesystem::path& engineDirectory,
                        const run::RunOptions& options = {});

// AnalyseFile with an engine that stays loaded from one analysis to the next.
FileOutcome AnalyseFile(const std::filesystem::path& dataFile, run::LoadedEngine& engine,
                        const run::RunOptions& options = {});

}  // namespace torven::cli
