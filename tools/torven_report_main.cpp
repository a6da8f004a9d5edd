// torven-report: the calculation report of a project, without a window.
#include <QGuiApplication>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "frontend/run/ProgramDirectory.h"
#include "tools/report_command.h"
#include "tools/run_outcome.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args.front() == "--help" || args.front() == "-h")) {
        torven::cli::PrintReportUsage(std::cout);
        return torven::cli::kExitOk;
    }
    // Pages are painted, never shown: no display is used even where one is.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    return torven::cli::RunReportCommand(args, torven::run::EngineDirectory(), std::cout, std::cerr);
}
