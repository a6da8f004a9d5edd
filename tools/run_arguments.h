#pragma once
// The command line of an analysis run: options and data files.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/batch_runner.h"

namespace torven::cli {

struct RunArguments {
    BatchOptions options;
    std::vector<std::string> files;
};

// -j N or -jN (0: one per processor), --verbose, --keep-scratch, and "--"
// before file names that begin with "-". Returns nothing and sets error for
// an unknown option, a bad count or no file.
std::optional<RunArguments> ParseRunArguments(const std::vector<std::string>& args, std::string& error);

// An argument of a command that takes one file and no option of this name:
// the file when it is the first, else false with problem set ("unknown
// option --x", or `secondFile` for a second file).
bool TakeFileArgument(const std::string& arg, std::filesystem::path& file, std::string& problem,
                      const std::string& secondFile);

}  // namespace torven::cli
