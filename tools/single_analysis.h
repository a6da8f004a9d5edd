#pragma once
// One data file analysed in the runner's own process. A worker program
// would cost as much to start as the analysis itself; what it gives a batch
// is kept here too: the engine's console text is captured, a crash of the
// engine is reported as the file's block with exit status 3, and an
// interrupt lets the analysis under way finish and put its outputs in place
// (a second one stops at once).
#include <filesystem>
#include <ostream>
#include <string>

#include "tools/batch_runner.h"

namespace torven::cli {

int AnalyseInThisProcess(const std::string& file, const std::filesystem::path& engineDirectory,
                         const BatchOptions& options, std::ostream& out);

}  // namespace torven::cli
