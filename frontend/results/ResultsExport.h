#pragma once
// Results as plain files for other programs: one CSV file per graph, or one
// JSON document of every graph. Each graph with data is written as the plot
// data file reader filled it: its lines in order, named as the legend names
// them, with the reader's unit conversions. Numbers are in plain decimal or
// exponent notation with "." whatever the locale, with as many digits as
// read back to the same value.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/results/ResultGraphs.h"

namespace torven::results {

enum class ExportFormat { Csv, Json };

// "csv" or "json"; empty for anything else.
std::optional<ExportFormat> ExportFormatNamed(std::string_view name);

// Whether any main line holds a point: the graphs an export writes (a
// window needs more than one point to draw).
bool HasPoints(const TGraphPlot& graph);

// Two columns per line, x then y; a first row of quoted column names
// ("<legend name>: <axis title>"), then one row per point. A line shorter
// than the others leaves its cells of the later rows empty.
std::string GraphCsv(const TGraphPlot& graph);

// {"units": U, "graphs": [{"id", "title", "xTitle", "yTitle",
//   "lines": [{"name", "points": [[x, y], ...]}]}]}
std::string ResultsJson(const TResultGraphs& graphs);

// Writes the export into directory, which is created when missing: for CSV
// "<identifier>.csv" per graph with data, for JSON "results.json". Each file
// is written whole or not at all. Returns the files written; a file that
// cannot be written throws data::FileError.
std::vector<std::filesystem::path> ExportResults(const TResultGraphs& graphs, ExportFormat format,
                                                 const std::filesystem::path& directory);

}  // namespace torven::results
