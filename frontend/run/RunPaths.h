#pragma once
// The files of one analysis, all named after the input data file.
#include <filesystem>
#include <optional>
#include <string>

namespace torven::run {

struct RunPaths {
    std::filesystem::path data;     // .tv5d, read by the engine
    std::filesystem::path report;   // .tv5o
    std::filesystem::path plot;     // .tv5p
    std::filesystem::path monitor;  // .tv5r
};

// Absolute paths; the outputs sit beside the data file under its base name.
RunPaths RunPathsFor(const std::filesystem::path& dataFile);

// Why the data file cannot be run under its name: the run writes, and so
// replaces or deletes, a file of that name (the run file, a scratch file of
// the engine or one of the outputs). Nothing when the name is free.
std::optional<std::string> ReservedNameProblem(const RunPaths& paths);

}  // namespace torven::run
