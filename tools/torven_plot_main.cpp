// torven-plot: draws the result graphs of a data or plot file without a window.
#include <QGuiApplication>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "frontend/run/ProgramDirectory.h"
#include "tools/plot_command.h"
#include "tools/run_outcome.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args.front() == "--help" || args.front() == "-h")) {
        torven::cli::PrintPlotUsage(std::cout);
        return torven::cli::kExitOk;
    }
    // Nothing is shown, so no display is needed.
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!display && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    return torven::cli::RunPlotCommand(args, torven::run::EngineDirectory(), std::cout, std::cerr);
}
