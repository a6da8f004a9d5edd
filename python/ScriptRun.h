#pragma once
// Analyses for a script: each data file written into a private folder (or a
// work folder the caller names), run with the runner's isolation, its
// outcome and graphs read, the private folder removed. One analysis runs in
// an engine host process; several run on the runner's worker processes.
// Touches no Python object, so it runs without the interpreter's lock.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frontend/results/PlotFileContext.h"
#include "python/RunResult.h"

namespace torven::script {

struct AnalysisRequest {
    std::string dataText;    // the data file's content
    std::string fileName;    // its name, which the outputs take
    std::optional<std::filesystem::path> workFolder;   // outputs stay there
    results::PlotFileContext context;                   // names the graphs' lines
    int unitSystem = 1;                                 // for a run that does not start
};

// data::FileError when the data file cannot be written. A file name the run
// would write over (names.dat, an output's) runs nothing and writes nothing.
RunResult RunAnalysis(const AnalysisRequest& request, const std::filesystem::path& engineDirectory);

// The requests on up to `workers` worker processes, results in the order of
// requests; the same results as RunAnalysis on each. Work folders are not used.
std::vector<RunResult> RunAnalyses(const std::vector<AnalysisRequest>& requests,
                                   const std::filesystem::path& engineDirectory, int workers);

}  // namespace torven::script
