#pragma once
// The result workbook: a "Legend" sheet listing the graphs, and per graph a
// data sheet "Page_k" with one column pair per line and a chart sheet "Plot_k".
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace torven::results {

struct WorkbookLine {
    std::string name;                               // legend name
    std::vector<std::pair<double, double>> points;  // (x, y)
};

struct WorkbookGraph {
    std::string caption;
    std::string xTitle;  // with its unit symbols
    std::string yTitle;
    bool depthDown = false;  // the y axis grows downwards
    std::vector<WorkbookLine> lines;
};

class WorkbookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A graph without points gets its data sheet but no chart sheet ("No data").
// Writes the workbook in a private folder and puts it at `target` only when
// it closed without error, replacing a link there rather than writing
// through it; on failure nothing at `target` changes and WorkbookError says why.
void WriteWorkbook(const std::filesystem::path& target, const std::vector<WorkbookGraph>& graphs);

// A chart holds at most this many series; further lines are written as data only.
inline constexpr int kMaxChartSeries = 255;

}  // namespace torven::results
