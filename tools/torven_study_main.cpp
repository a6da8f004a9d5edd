// torven-study: parameter studies over a project with the analysis engine.
#include <QGuiApplication>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "frontend/run/ProgramDirectory.h"
#include "frontend/study/paint/StudyPictureFiles.h"
#include "tools/design_command.h"
#include "tools/design_pictures.h"
#include "tools/run_outcome.h"
#include "tools/study_command.h"

namespace {

// Written to stderr when no arguments are given and to stdout for --help; every other option is
// handled by the commands called from main.
void PrintUsage(std::ostream& out) {
    out << "Usage: torven-study STUDY.json [-j N] [--chunk K] [--out DIR] [--force]\n"
           "       torven-study STUDY.json --slurm [--partition P] [--chunk K] [--no-wait]\n"
           "                    [--out DIR] [--force]\n"
           "       torven-study --collect DIR\n"
           "       torven-study --list FILE.tv5d\n"
           "       torven-study design FILE.tv5d [--factor F] [--max-deflection D]\n"
           "                    [--moment-capacity M] [--shear-capacity V]\n"
           "                    [--tieback-capacity T] [--sections FILE.csv]\n"
           "                    [--range FROM TO] [-j N] --out DIR\n"
           "       torven-study --help\n"
           "\n"
           "Runs the analyses of a study file (grid, one-at-a-time, monte-carlo,\n"
           "latin-hypercube or cases over parameters of the data file it names) and\n"
           "writes the results folder DIR, by default beside the study file and named\n"
           "after it: results.csv (one row per analysis: index, parameter values,\n"
           "status, per case the outputs, messages), summary.json and pictures/\n"
           "(PNG and SVG: histograms, a tornado, or outputs against the first\n"
           "parameter of a grid).\n"
           "\n"
           "  -j N         run the analyses on N worker processes\n"
           "  --chunk K    K analyses per chunk of rows (default: about 64 chunks)\n"
           "  --out DIR    the results folder\n"
           "  --force      replace the results of another study in DIR\n"
           "  --slurm      run the chunks as a Slurm job array (sbatch); DIR must be\n"
           "               on a file system the nodes share. Waits for the job and\n"
           "               merges its results, showing the analyses done\n"
           "  --partition P  the Slurm partition (default: the cluster's)\n"
           "  --no-wait    return once the job is submitted\n"
           "  --collect DIR  merge the results of a submitted study once its job ended\n"
           "  --list       print every parameter name of the data file with its value,\n"
           "               unit and allowed range\n"
           "\n"
           "Ctrl-C stops a study once the analyses under way have ended. Run the\n"
           "same command again to resume a stopped study: analyses whose rows are\n"
           "complete are not run again.\n"
           "\n"
           "design finds the shortest wall, in whole increments at the tip, that\n"
           "closes with the soil's strength divided by F (default 1.5) and keeps the\n"
           "maximum deflection, moment, shear and tieback force within the limits\n"
           "given, in every stage and case; with a section table, the lightest\n"
           "section and its length. Values are in the project's units: lengths as\n"
           "depths, the limits in the units of the results. DIR gets design.csv,\n"
           "design.json, the design chart (design-chart.png and .pdf, a PNG and\n"
           "an SVG per quantity) and designed.tv5d. A study file whose method is\n"
           "design-length does the same. Exit status of design: 0 a length meets\n"
           "every criterion, 1 none does, 2 bad input.\n"
           "\n"
           "Exit status: 0 every analysis ran without a problem, 1 the study is\n"
           "done but some analyses failed, did not close or hold an error message,\n"
           "2 the study file, the data file or the results folder cannot be used.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // With no arguments the exit status is kExitFileProblem, the status 2 the help text gives for
    // input that cannot be used.
    if (args.empty()) {
        PrintUsage(std::cerr);
        return torven::cli::kExitFileProblem;
    }
    if (args.front() == "--help" || args.front() == "-h") {
        PrintUsage(std::cout);
        return torven::cli::kExitOk;
    }
    // Qt starts only once the analyses are done: their processes are forked
    // from this one.
    std::unique_ptr<QGuiApplication> application;
    // The offscreen platform is chosen only when neither DISPLAY nor WAYLAND_DISPLAY is set and no
    // platform has been chosen already, so a user's QT_QPA_PLATFORM is kept. startQt runs only
    // inside the chart and pictures callbacks, after the analyses.
    const auto startQt = [&] {
        const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
        if (!display && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // argc is captured by reference, so the application gets main's own argc, which lives
        // until main returns, after the application has been destroyed.
        application = std::make_unique<QGuiApplication>(argc, argv);
    };
    // The commands call this callback to draw the design chart; Qt is started just before drawing,
    // and the writer's result is returned unchanged.
    const auto chart = [&](const torven::design::DesignResult& result, const std::filesystem::path& folder,
                           std::ostream& err) {
        startQt();
        return torven::cli::WriteDesignChart(result, folder, err);
    };
    // The engine directory is looked up once and shared by every command below.
    const std::filesystem::path engine = torven::run::EngineDirectory();
    if (args.front() == "design") {
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        // The arguments after the word design go to RunDesignCommand; its exit status is 0, 1 or 2
        // as described in the usage.
        return torven::cli::RunDesignCommand(rest, engine, std::cout, std::cerr, chart);
    }
    // Only a first argument that is not an option is tested as a study file whose method is
    // design-length; such a study goes to the design path with the full argument list. A first
    // argument such as --collect skips this test.
    if (args.front()[0] != '-' && torven::cli::IsDesignStudy(args.front())) {
        return torven::cli::RunDesignStudy(args, engine, std::cout, std::cerr, chart);
    }
    // Called once the study's analyses are done: Qt is started, the pictures are written, and each
    // problem is reported on err under the program's name. It returns true only when there was no
    // problem.
    const auto pictures = [&](const torven::study::StudyDefinition& study, std::istream& results, int unitSystem,
                              const std::vector<std::string>& parameterUnits, const std::filesystem::path& folder,
                              std::ostream& err) {
        startQt();
        const auto problems = torven::study::WriteStudyPictures(study, results, unitSystem, parameterUnits, folder);
        for (const std::string& problem : problems) err << "torven-study: " << problem << "\n";
        return problems.empty();
    };
    // Everything else, including study runs, --slurm, --collect and --list, is parsed and run by
    // RunStudyCommand, which also decides the exit status.
    return torven::cli::RunStudyCommand(args, engine, std::cout, std::cerr, pictures);
}
