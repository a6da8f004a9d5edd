#pragma once
// Analyses of several data files in worker processes, each running analysis
// after analysis: the engine works in the process's current directory, so
// runs side by side need separate processes, and a worker that crashes costs
// only the analysis it was running (a new worker takes the rest).
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "frontend/run/EngineRun.h"

namespace torven::cli {

struct BatchOptions {
    int jobs = 1;            // analyses at once, at least 1
    bool verbose = false;    // show the engine's console text in each file's block
    run::RunOptions run;
};

// Writes each file's summary block to out in the order of files, as soon as
// it and every block before it are done, with the control characters of
// echoed text made visible. The engine's console text is captured per file and dropped unless
// verbose. Returns the worst exit status over all files.
int RunBatch(const std::vector<std::string>& files, const std::filesystem::path& engineDirectory,
             const BatchOptions& options, std::ostream& out);

// The worker's side: the request names the file and the run's options; the
// answer is the file's summary block, the status its exit status.
inline constexpr const char* kBatchWork = "batch";
std::string BatchWork(const std::string& request, run::LoadedEngine& engine, int& status);

}  // namespace torven::cli
