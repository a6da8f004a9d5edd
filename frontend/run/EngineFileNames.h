#pragma once
// The file names the engine is given for a run in a scratch directory (its
// current directory): the data file by its own path, so the report shows
// where it came from; the outputs as plain names, written inside the scratch
// directory and moved beside the data file afterwards.
#include <filesystem>
#include <string_view>

#include "frontend/run/RunPaths.h"

namespace torven::run {

// True when the engine reads text back unchanged from one run-file line: at
// most 255 characters, no control characters, no trailing blank.
bool FitsRunFileLine(std::string_view text);

// A data file path that cannot go into the run file is reached through a
// link made inside scratch; throws std::filesystem::filesystem_error when the
// link cannot be made.
RunPaths EngineFileNames(const RunPaths& paths, const std::filesystem::path& scratch);

}  // namespace torven::run
