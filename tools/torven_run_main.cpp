// torven-run: runs the analysis engine on input data files from the command line.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "frontend/run/ProgramDirectory.h"
#include "tools/batch_runner.h"
#include "tools/file_commands.h"
#include "tools/results_export.h"
#include "tools/run_arguments.h"
#include "tools/run_outcome.h"
#include "tools/terminal_text.h"

namespace {

using torven::cli::kExitFileProblem;

// Written to stderr when the command line is missing or wrong, and to stdout for --help. The
// export paragraph comes from kExportHelp and sits between the --convert and --new paragraphs.
void PrintUsage(std::ostream& out) {
    out << "Usage: torven-run [-j N] [--verbose] [--keep-scratch] FILE.tv5d [FILE.tv5d ...]\n"
           "       torven-run --convert OLD NEW.tv5d [--variant N]\n"
           "       torven-run --new FILE.tv5d\n"
           "       torven-run FILE.tv5d|FILE.tv5p --export csv|json DIR\n"
           "       torven-run --help\n"
           "\n"
           "Runs the retaining-wall analysis engine (Torven2015_DLL.so, taken from the\n"
           "directory of this program) on each input data file and prints a summary\n"
           "per file, in the order given: cases run, per case the iteration count and\n"
           "whether the solution closed, error and warning messages of the report,\n"
           "the largest deflection, moment and shear with their depths and stations\n"
           "(from the plot data file), and the tieback forces.\n"
           "\n"
           "  -j N            run up to N analyses at once in N worker processes, each\n"
           "                  loading the engine once (default 1; 0: one per processor);\n"
           "                  an analysis that crashes costs only itself\n"
           "  --verbose       also show the engine's console text of each file\n"
           "  --keep-scratch  keep each run's scratch directory and say where it is\n"
           "\n"
           "Outputs, written beside each data file under its base name:\n"
           "  FILE.tv5o  report\n"
           "  FILE.tv5p  plot data\n"
           "  FILE.tv5r  iteration monitor\n"
           "Each run works in a private scratch directory made inside the data file's\n"
           "directory (torven-scratch-XXXXXX), which is removed afterwards; the run\n"
           "file names.dat and the engine's scratch files KESTRA.001, SOILDATA and\n"
           "debug.dat are kept in memory, and written there with --keep-scratch.\n"
           "The outputs are written there and then renamed into\n"
           "place, replacing a link of that name rather than writing through it; an\n"
           "output the run did not write is removed, so none is left from an older\n"
           "run. Runs of different data files in one directory never meet.\n"
           "\n"
           "--convert reads the data file OLD in any layout and writes it to NEW in\n"
           "the current one. The layout follows OLD's extension (.tvd: version 3.0,\n"
           ".tv4d: 2013, anything else: current) unless --variant N names it:\n"
           "  1 current (.tv5d)   2 Torven 2013 (.tv4d)   3 Torven 3.0 (.tvd)\n"
           "  4 Torven 2.0 (.tvd) 5 any other file, read as 4\n"
           "A staged file keeps all its stages. A file the reader cannot read is\n"
           "reported with the reader's message (line and item of the bad word) and\n"
           "NEW is not written. NEW must not have an older layout's extension.\n"
           "\n"
        << torven::cli::kExportHelp <<
           "--new writes the data file of a new project (the defaults of File New)\n"
           "to FILE, which must not exist yet.\n"
           "\n"
           "Both write NEW or FILE whole or not at all: a file already there is\n"
           "replaced only once the new one is completely written, and a link there\n"
           "is replaced, never written through (--new leaves a link alone). Data\n"
           "and plot data files are read only from regular files of at most 64 MB.\n"
           "They read the table definitions main_tables.def from this program's\n"
           "directory and exit with 0, or 2 when a file cannot be read or written\n"
           "or the command line is wrong.\n"
           "\n"
           "Exit status (the worst over all files):\n"
           "  0  every case ran without an error message\n"
           "  1  a report holds an error message, lacks END OF ANALYSIS, or a\n"
           "     solution did not close within the tolerance, or the plot data\n"
           "     file cannot be read whole\n"
           "  2  a data file cannot be read, its directory cannot be written, an\n"
           "     output cannot be put in place, or the command line is wrong\n"
           "  3  the engine cannot be loaded, refuses the call or ends abnormally\n";
}

}  // namespace

// The order of checks matters: help, --convert and --new are recognised only as the first
// argument, and the export test runs before run-argument parsing, so an export command line is
// never read as a list of data files to run.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // With no arguments the usage goes to stderr and the exit status is kExitFileProblem, the
    // status the help text gives for a wrong command line.
    if (args.empty()) {
        PrintUsage(std::cerr);
        return kExitFileProblem;
    }
    // Only the first argument is tested, so a --help placed later on the line is left to
    // ParseRunArguments.
    if (args.front() == "--help" || args.front() == "-h") {
        PrintUsage(std::cout);
        return torven::cli::kExitOk;
    }
    if (args.front() == "--convert" || args.front() == "--new") {
        // The whole argument list, including the --convert or --new flag, goes to RunFileCommand,
        // which returns the exit status.
        return torven::cli::RunFileCommand(args, torven::run::EngineDirectory(), std::cout, std::cerr);
    }
    // AsksForExport judges the whole list, so --export can appear after the file name, as the
    // usage shows.
    if (torven::cli::AsksForExport(args)) {
        return torven::cli::RunExportCommand(args, torven::run::EngineDirectory(), std::cout, std::cerr);
    }
    std::string error;
    // An empty result means the arguments were rejected, and error then holds the reason.
    const auto run = torven::cli::ParseRunArguments(args, error);
    if (!run) {
        // The message goes through VisibleText, so control bytes in it appear as escapes instead
        // of reaching the terminal; the usage follows it.
        std::cerr << "torven-run: " << torven::cli::VisibleText(error) << "\n\n";
        PrintUsage(std::cerr);
        return kExitFileProblem;
    }
    // Only stdout is passed: the batch writes its per-file summaries there, and its return value
    // is the worst exit status over all files.
    return torven::cli::RunBatch(run->files, torven::run::EngineDirectory(), run->options, std::cout);
}
