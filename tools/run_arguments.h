#pragma once
// The command line of an analysis run: options and data files.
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

}  // namespace torven::cli
