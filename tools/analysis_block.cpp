/*
 * Builds the text block shown for each analysed data file: a "== file" header, indented detail
 * lines and a closing status line. AnalysisBlock runs the analysis and prints its summary, turning
 * any exception into an engine-problem block; ShownBlock inserts the engine's console output, each
 * line prefixed "engine> ", after the header when verbose or when the status is the engine-problem
 * code.
 */
#include "tools/analysis_block.h"

#include <exception>
#include <sstream>

#include "tools/run_outcome.h"
#include "tools/summary_printer.h"
#include "tools/terminal_text.h"

namespace torven::cli {

std::string AnalysisBlock(const std::string& file, run::LoadedEngine& engine, const run::RunOptions& options,
                          int& status) {
    // Set first, so the exception path reports the engine-problem code.
    status = kExitEngineProblem;
    std::ostringstream block;
    try {
        const FileOutcome outcome = AnalyseFile(file, engine, options);
        PrintSummary(block, outcome);
        status = outcome.exitStatus;
    } catch (const std::exception& error) {
        block << "== " << VisibleText(file) << "\n  " << VisibleText(error.what()) << "\n  status " << status
              << ": engine problem\n";
    }
    return block.str();
}

std::string AbnormalEndBlock(const std::string& file, const std::string& why) {
    return "== " + VisibleText(file) + "\n  " + why +
           "\n  its scratch files may remain in a torven-scratch- directory beside the data file\n"
           "  status " + std::to_string(kExitEngineProblem) + ": engine problem\n";
}

void PutMarkedConsoleText(std::string_view console, void (*put)(void* context, std::string_view piece),
                          void* context) {
    while (!console.empty()) {
        const std::size_t end = console.find('\n');
        put(context, "  engine> ");
        PutVisibleText(console.substr(0, end), put, context);
        put(context, "\n");
        // When no newline is left, the rest is consumed whole, so a last line without a newline is
        // still shown once.
        console.remove_prefix(end == std::string_view::npos ? console.size() : end + 1);
    }
}

std::string WithConsoleText(const std::string& block, const std::string& console) {
    if (console.empty()) return block;
    // The console goes after the first line: "== a\n  ok\n" becomes "== a\n", the marked console
    // lines, then "  ok\n".
    const std::size_t header = block.find('\n') == std::string::npos ? block.size() : block.find('\n') + 1;
    std::string text = block.substr(0, header);
    PutMarkedConsoleText(
        console, [](void* context, std::string_view piece) { static_cast<std::string*>(context)->append(piece); },
        &text);
    return text + block.substr(header);
}

std::string ShownBlock(const std::string& block, const std::string& console, bool verbose, int exitStatus) {
    return verbose || exitStatus == kExitEngineProblem ? WithConsoleText(block, console) : block;
}

}  // namespace torven::cli
