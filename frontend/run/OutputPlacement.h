#pragma once
// Moves a run's outputs from its scratch directory beside the data file.
#include <filesystem>
#include <string>

#include "frontend/run/RunPaths.h"

namespace torven::run {

// For each output: the file the engine wrote in scratch (under the plain name
// of names) is renamed over the final path, which replaces a link there
// instead of following it; an output the engine did not write is removed
// from beside the data file, so no older result passes for this run's.
// Returns the problems, one line each; empty when everything is in place.
std::string PlaceOutputs(const std::filesystem::path& scratch, const RunPaths& names,
                         const RunPaths& final);

}  // namespace torven::run
