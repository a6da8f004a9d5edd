#pragma once
// The one-screen summary of a file's run.
#include <ostream>

#include "tools/run_outcome.h"

namespace torven::cli {

// Text from the data file (its path, messages quoting a bad word) is shown
// with its control characters made visible.
void PrintSummary(std::ostream& out, const FileOutcome& outcome);

}  // namespace torven::cli
