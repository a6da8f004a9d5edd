#pragma once
// torven-run FILE --export csv|json DIR: the analysis of a data file (or a
// plot data file alone) exported as plain files.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace torven::cli {

// The export's paragraph of torven-run --help.
inline constexpr const char* kExportHelp =
    "--export runs the analysis of FILE.tv5d and then writes its result graphs\n"
    "into DIR (created when missing): csv writes one file per graph with data,\n"
    "pltDef.csv (deflection), pltMom.csv (bending moment), pltShear.csv,\n"
    "pltSoil.csv (net soil reaction), pltLD.csv (earth pressure per case),\n"
    "PltCombine.csv (first case's earth pressure by source) and pltPY.csv (p-y\n"
    "curves of the last case), two columns (x, y) per line under a row naming\n"
    "them; json writes results.json, {\"units\": U, \"graphs\": [{\"id\", \"title\",\n"
    "\"xTitle\", \"yTitle\", \"lines\": [{\"name\", \"points\": [[x, y], ...]}]}]}.\n"
    "Values are those the graphs show: depths in ft and moments and shears in\n"
    "kip units for English files; numbers use \".\" whatever the locale. Lines\n"
    "are named as the graphs name them (Stage: n, or Short-Term and Long-Term\n"
    "when the project has a long-term set). Given a plot data file FILE.tv5p,\n"
    "it is exported alone, without running and without the project: one case\n"
    "gets default names, several are named as stages. A plot data file that\n"
    "cannot be read exports nothing and exits with 2; otherwise the exit\n"
    "status is the analysis's. A link at an output's name is replaced, never\n"
    "written through.\n"
    "\n";

// True when the command line asks for an export.
bool AsksForExport(const std::vector<std::string>& args);

// args hold one FILE and "--export FORMAT DIR" in any order. A data file is
// analysed first (its summary printed) and the project read from it names
// the lines; a .tv5p file is exported alone, with default names. The engine
// and the table definitions are taken from programDirectory. Returns the exit
// status: the analysis's, or kExitFileProblem when the plot data file cannot
// be read or the export not written (nothing is exported then).
int RunExportCommand(const std::vector<std::string>& args, const std::filesystem::path& programDirectory,
                     std::ostream& out, std::ostream& err);

}  // namespace torven::cli
