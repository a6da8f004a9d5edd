#pragma once
// The input part of a report: the project opened from a private copy of its
// data file (a staged file is cut into stage files there, never beside the
// user's file), read stage by stage, and its plot data read in its context.
#include <filesystem>

#include "frontend/report/ReportContent.h"

namespace torven::tables {
class TableSet;
}

namespace torven::report {

// Fills the title, analysis type, unit system, input tables, stage changes,
// case names, side views and graphs (when plotFile exists). Throws
// ReportError naming the file when it cannot be read whole.
void GatherProjectInput(tables::TableSet& tables, const std::filesystem::path& dataFile,
                        const std::filesystem::path& plotFile, ReportContent& content);

}  // namespace torven::report
