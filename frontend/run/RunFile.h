#pragma once
// The run file that tells the engine which files to use.
#include <filesystem>
#include <string>

#include "frontend/run/RunPaths.h"

namespace torven::run {

// The eight lines, each ending in a newline; the paths as given (see
// EngineFileNames for what the engine can read back).
std::string RunFileText(const RunPaths& paths);

// Writes the run file into directory; throws std::runtime_error on failure.
std::filesystem::path WriteRunFile(const std::filesystem::path& directory, const RunPaths& paths);
std::filesystem::path WriteRunFile(const std::filesystem::path& directory, const std::string& text);

}  // namespace torven::run
