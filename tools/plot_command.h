#pragma once
// torven-plot: every result graph of a data or plot file drawn as pictures,
// SVG drawings, PDF pages or a workbook, by the graph windows' drawing code.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace torven::cli {

// args without the program name. A data file is analysed first (the engine
// and the table definitions are taken from programDirectory). Needs a
// QGuiApplication. Returns the exit status of torven-run's table.
int RunPlotCommand(const std::vector<std::string>& args, const std::filesystem::path& programDirectory,
                   std::ostream& out, std::ostream& err);

void PrintPlotUsage(std::ostream& out);

}  // namespace torven::cli
