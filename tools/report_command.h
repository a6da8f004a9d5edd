#pragma once
// torven-report: the calculation report of a data or plot data file as a PDF
// and, on request, as one HTML page with SVG pictures.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace torven::cli {

// args without the program name; the engine and the table definitions are
// taken from programDirectory. Needs a QGuiApplication. Returns 0 when the
// report was written and the engine reported no problem, 1 when written
// with the engine's problems in it, 2 (nothing written) for a file problem,
// 3 for an engine that cannot run.
int RunReportCommand(const std::vector<std::string>& args, const std::filesystem::path& programDirectory,
                     std::ostream& out, std::ostream& err);

void PrintReportUsage(std::ostream& out);

}  // namespace torven::cli
