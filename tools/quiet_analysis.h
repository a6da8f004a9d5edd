#pragma once
// An analysis inside a command's own process (--export, torven-plot) with
// the engine's console text kept off the terminal: the engine writes it to
// the process's standard output and error, where it would mix with the
// command's messages.
#include <filesystem>
#include <ostream>

#include "tools/run_outcome.h"

namespace torven::cli {

// AnalyseFile with standard output and error sent to an in-memory file for
// the call; their text is shown on `err` only when the engine failed, when
// it may tell why.
FileOutcome AnalyseFileQuietly(const std::filesystem::path& dataFile, const std::filesystem::path& engineDirectory,
                               std::ostream& err);

}  // namespace torven::cli
