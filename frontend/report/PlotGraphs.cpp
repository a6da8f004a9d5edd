/*
 * Fills a report's graphs from the plot data file and names its result blocks. ReadGraphs always
 * leaves content.graphs pointing at an object, empty when the file is missing, so callers may
 * dereference it either way.
 */
#include "frontend/report/PlotGraphs.h"

#include "frontend/results/PlotFileReader.h"

namespace torven::report {

void ReadGraphs(const std::filesystem::path& plotFile, const results::PlotFileContext& context,
                ReportContent& content) {
    content.graphs = std::make_unique<results::TResultGraphs>();
    std::error_code error;
    if (!std::filesystem::is_regular_file(plotFile, error)) {
        content.notes.push_back("There is no plot data file " + plotFile.filename().string() +
                                ": the report has no graphs or governing values.");
        return;
    }
    const results::PlotReadOutcome outcome = results::ReadPlotFile(*content.graphs, plotFile, context);
    if (!outcome.complete)
        content.notes.push_back("The plot data file " + plotFile.filename().string() +
                                " could be read only in part: " + outcome.error);
}

// Stages take precedence over long term. With blocks 2, stages 1 and longTerm true the names are
// "Short-term" and "Long-term". With three blocks and the same flags they are "Case 1" to "Case
// 3".
std::vector<std::string> CaseNames(int blocks, int stages, bool longTerm) {
    std::vector<std::string> names;
    for (int b = 0; b < blocks; ++b) {
        if (stages > 1) names.push_back("Stage " + std::to_string(b + 1));
        else if (longTerm && blocks == 2) names.push_back(b == 0 ? "Short-term" : "Long-term");
        else names.push_back("Case " + std::to_string(b + 1));
    }
    return names;
}

}  // namespace torven::report
