#pragma once
// The result graphs of a report, read from the plot data file.
#include <filesystem>

#include "frontend/report/ReportContent.h"
#include "frontend/results/PlotFileContext.h"

namespace torven::report {

// content.graphs from plotFile; a file that is missing or reads only in
// part keeps what was read and says so in content.notes.
void ReadGraphs(const std::filesystem::path& plotFile, const results::PlotFileContext& context,
                ReportContent& content);

// "Stage k" for a staged project, short-term and long-term for such a
// project, else "Case k": one per block of the plot file.
std::vector<std::string> CaseNames(int blocks, int stages, bool longTerm);

}  // namespace torven::report
