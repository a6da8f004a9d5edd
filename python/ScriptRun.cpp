#include "python/ScriptRun.h"

#include <memory>
#include <system_error>

#include "frontend/data/project/PrivateFolder.h"
#include "frontend/data/project/TextFile.h"
#include "frontend/main/EngineHost.h"
#include "frontend/main/EngineHostProcess.h"
#include "frontend/results/PlotFileReader.h"
#include "frontend/study/ResultRow.h"

namespace torven::script {

namespace fs = std::filesystem;

RunResult RunAnalysis(const AnalysisRequest& request, const fs::path& engineDirectory) {
    std::unique_ptr<data::PrivateFolder> privateFolder;
    fs::path folder;
    if (request.workFolder) {
        folder = *request.workFolder;
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) throw data::FileError("Cannot create the directory " + folder.string() + ": " + error.message());
    } else {
        privateFolder = std::make_unique<data::PrivateFolder>("torven-python", "the analysis");
        folder = privateFolder->path();
    }
    const fs::path dataFile = fs::absolute(folder / request.fileName);
    if (const auto problem = run::ReservedNameProblem(run::RunPathsFor(dataFile))) {
        return NotRunResult(study::kStatusFailed, *problem, request.unitSystem);
    }
    data::SaveOutputFile(dataFile, request.dataText);
    const fs::path host = run::EngineHostProgram(engineDirectory);
    const cli::FileOutcome outcome = cli::OutcomeOfRun(run::RunEngineWith(dataFile, [&](const fs::path& scratch) {
        return run::CallEngineInHostProcess(scratch, host, engineDirectory);
    }));
    auto graphs = std::make_shared<results::TResultGraphs>();
    if (outcome.run.status == run::RunStatus::Ok) results::ReadPlotFile(*graphs, outcome.run.paths.plot, request.context);
    RunResult result = ResultOf(outcome, std::move(graphs));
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

}  // namespace torven::script
