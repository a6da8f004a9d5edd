#pragma once
// A length design of a saved data file, for programs that hold no
// DesignProject of their own (the desktop window): the tables read, the
// project opened from a private copy and every analysis run on the runner's
// workers. Progress and stop as DesignRunSettings say.
#include <filesystem>

#include "frontend/design/DesignRunner.h"
#include "frontend/design/LengthDesign.h"

namespace torven::design {

// Throws DesignError (a StudyError) for a file or criteria it cannot design.
DesignResult DesignFile(const std::filesystem::path& file, const std::filesystem::path& tablesDirectory,
                        const DesignCriteria& criteria, const DesignRunSettings& run);

}  // namespace torven::design
