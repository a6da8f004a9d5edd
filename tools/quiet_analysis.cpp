/*
 * Runs AnalyseFile while ConsoleCapture holds the console text. That text is passed to err only
 * when the outcome is kExitEngineProblem, and the outcome is returned unchanged.
 */
#include "tools/quiet_analysis.h"

#include <string>

#include "tools/console_capture.h"

namespace torven::cli {

FileOutcome AnalyseFileQuietly(const std::filesystem::path& dataFile, const std::filesystem::path& engineDirectory,
                               std::ostream& err) {
    ConsoleCapture console;
    const FileOutcome outcome = AnalyseFile(dataFile, engineDirectory);
    const std::string text = console.Release();
    if (outcome.exitStatus == kExitEngineProblem) err << text;
    return outcome;
}

}  // namespace torven::cli
