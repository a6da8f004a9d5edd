/*
 * Runs one data file through the engine and turns the run's status, its report scan and its plot
 * data summary into one exit status. OutcomeOfRun reads the report and the plot file only after a
 * run that ended Ok, so a failed run carries neither.
 */
#include "tools/run_outcome.h"

#include <stdexcept>
#include <utility>

namespace torven::cli {

int ExitStatusFor(const run::EngineRunResult& run, const std::optional<run::ReportSummary>& report,
                  const std::optional<results::PlotSummary>& plot) {
    switch (run.status) {
        case run::RunStatus::DataFileUnreadable:
        case run::RunStatus::RunFileNotWritten:
        case run::RunStatus::OutputsNotPlaced:
            return kExitFileProblem;
        case run::RunStatus::EngineNotLoadable:
        case run::RunStatus::EntryRefused:
        case run::RunStatus::EndedAbnormally:
            return kExitEngineProblem;
        case run::RunStatus::Ok:
            break;
    }
    // After an Ok run, exit status 1 comes from a missing report, a problem the report shows, or a
    // plot summary marked incomplete. An absent plot summary does not count against the run.
    const bool problem = !report || run::HasProblem(*report) || (plot && !plot->complete);
    return problem ? kExitAnalysisProblem : kExitOk;
}

FileOutcome OutcomeOfRun(run::EngineRunResult result) {
    FileOutcome outcome;
    outcome.run = std::move(result);
    if (outcome.run.status == run::RunStatus::Ok) {
        try {
            // If the report cannot be scanned, report stays empty and the reason goes into
            // reportProblem; the outcome then gets exit status 1 instead of an exception.
            outcome.report = run::ScanReportFile(outcome.run.paths.report);
        } catch (const std::runtime_error& error) {
            outcome.reportProblem = error.what();
        }
        outcome.plot = results::SummarisePlotFile(outcome.run.paths.plot);
    }
    outcome.exitStatus = ExitStatusFor(outcome.run, outcome.report, outcome.plot);
    return outcome;
}

FileOutcome AnalyseFile(const std::filesystem::path& dataFile, const std::filesystem::path& engineDirectory,
                        const run::RunOptions& options) {
    return OutcomeOfRun(run::RunEngine(dataFile, engineDirectory, options));
}

FileOutcome AnalyseFile(const std::filesystem::path& dataFile, run::LoadedEngine& engine,
                        const run::RunOptions& options) {
    return OutcomeOfRun(run::RunEngine(dataFile, engine, options));
}

}  // namespace torven::cli
