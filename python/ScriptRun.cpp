/*
 * Runs analyses for a script. Each request's data text is written under its own name into a
 * folder, once the name is checked not to collide with the run's own files; a request that cannot
 * run gets a ready not-run result instead. One analysis runs in an engine host process; several
 * are queued on a worker pool, each in a numbered subfolder. Each worker's answer is turned back
 * into an engine run result, so both paths build their RunResult through ResultOfRun.
 */
#include "python/ScriptRun.h"

#include <deque>
#include <memory>
#include <system_error>

#include "frontend/project/PrivateFolder.h"
#include "frontend/project/TextFile.h"
#include "frontend/run/EngineHost.h"
#include "frontend/run/EngineHostProcess.h"
#include "frontend/run/WorkerPool.h"
#include "frontend/run/WorkerService.h"
#include "frontend/results/PlotFileReader.h"
#include "frontend/study/ResultRow.h"
#include "tools/run_outcome.h"

namespace torven::script {

namespace {

namespace fs = std::filesystem;

// The data file of a request in folder, or why it cannot run under its name.
struct PlacedFile {
    fs::path dataFile;
    std::optional<RunResult> notRun;
};

PlacedFile PlaceDataFile(const AnalysisRequest& request, const fs::path& folder) {
    PlacedFile placed{fs::absolute(folder / request.fileName), std::nullopt};
    // A name that would land on one of the run's own paths is refused before anything is written.
    if (const auto problem = run::ReservedNameProblem(run::RunPathsFor(placed.dataFile))) {
        placed.notRun = NotRunResult(study::kStatusFailed, *problem, request.unitSystem);
        return placed;
    }
    data::SaveOutputFile(placed.dataFile, request.dataText);
    return placed;
}

RunResult ResultOfRun(run::EngineRunResult ran, const AnalysisRequest& request) {
    const cli::FileOutcome outcome = cli::OutcomeOfRun(std::move(ran));
    auto graphs = std::make_shared<results::TResultGraphs>();
    // Graphs are read only from an Ok run's plot file; otherwise the result carries an empty graph
    // set, never a null pointer.
    if (outcome.run.status == run::RunStatus::Ok) results::ReadPlotFile(*graphs, outcome.run.paths.plot, request.context);
    RunResult result = ResultOf(outcome, std::move(graphs));
    // Paths are reported only for a work folder the caller named: the data file in every case, and
    // the report, plot and monitor only for an Ok run.
    if (request.workFolder) {
        result.dataFile = outcome.run.paths.data.string();
        if (outcome.run.status == run::RunStatus::Ok) {
            result.reportFile = outcome.run.paths.report.string();
            result.plotFile = outcome.run.paths.plot.string();
            result.monitorFile = outcome.run.paths.monitor.string();
        }
    }
    return result;
}

// A worker's answer as the run it ended: a worker runs RunEngine and answers
// with the run's status and message.
run::EngineRunResult RunOfAnswer(const run::WorkerAnswer& answer, const fs::path& dataFile) {
    run::EngineRunResult ran;
    ran.paths = run::RunPathsFor(dataFile);
    // A worker that answered with a status passes the run's own status code, cast back to
    // RunStatus, and its text becomes the message.
    if (answer.status) {
        ran.status = static_cast<run::RunStatus>(*answer.status);
        ran.message = answer.text;
        return ran;
    }
    // Without a status, the run ended abnormally if the engine had started and was not loadable
    // otherwise; any console output is appended to the ending.
    ran.status = answer.started ? run::RunStatus::EndedAbnormally : run::RunStatus::EngineNotLoadable;
    ran.message = answer.ending;
    if (!answer.console.empty()) ran.message += "\nThe engine said:\n" + answer.console;
    return ran;
}

}  // namespace

RunResult RunAnalysis(const AnalysisRequest& request, const fs::path& engineDirectory) {
    std::unique_ptr<data::PrivateFolder> privateFolder;
    fs::path folder;
    if (request.workFolder) {
        folder = *request.workFolder;
        std::error_code error;
        fs::create_directories(folder, error);
        // A named work folder is created with its parents; a failure throws FileError with the
        // system's reason.
        if (error) throw data::FileError("Cannot create the directory " + folder.string() + ": " + error.message());
    } else {
        privateFolder = std::make_unique<data::PrivateFolder>("torven-python", "the analysis");
        folder = privateFolder->path();
    }
    const PlacedFile placed = PlaceDataFile(request, folder);
    // A refused name returns here, before the host program is looked up or anything runs.
    if (placed.notRun) return *placed.notRun;
    const fs::path host = run::EngineHostProgram(engineDirectory);
    return ResultOfRun(run::RunEngineWith(placed.dataFile,
                                          [&](const fs::path& scratch) {
                                              return run::CallEngineInHostProcess(scratch, host, engineDirectory);
                                          }),
                       request);
}

std::vector<RunResult> RunAnalyses(const std::vector<AnalysisRequest>& requests, const fs::path& engineDirectory,
                                   int workers) {
    // One private folder holds every analysis; it is a local, so it lasts through pool.Run.
    const data::PrivateFolder folder("torven-python", "the analyses");
    std::vector<RunResult> results(requests.size());
    std::vector<fs::path> dataFiles(requests.size());
    std::deque<std::size_t> items;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        // A folder each, so that projects of one name do not meet.
        const fs::path own = folder.path() / std::to_string(i + 1);
        fs::create_directory(own);
        PlacedFile placed = PlaceDataFile(requests[i], own);
        dataFiles[i] = placed.dataFile;
        if (placed.notRun) {
            // Refused requests get their result now and are never queued; the rest enter the queue
            // by index.
            results[i] = std::move(*placed.notRun);
        } else {
            items.push_back(i);
        }
    }
    run::WorkerTask task{run::kEngineWork, engineDirectory,
                         [&dataFiles](std::size_t item) { return dataFiles[item].string(); }};
    run::WorkerPool pool(std::move(task), workers);
    pool.Run(std::move(items), [&](run::WorkerAnswer answer) {
        // Answers are keyed by item, so each result lands at its request's index whatever order
        // the workers finish in.
        const std::size_t i = answer.item;
        results[i] = ResultOfRun(RunOfAnswer(answer, dataFiles[i]), requests[i]);
    });
    return results;
}

}  // namespace torven::script
