#pragma once
// A data file's block of the runner's output: its summary, or why it has
// none, with the engine's console text when that is shown.
#include <string>
#include <string_view>

#include "frontend/run/EngineRun.h"

namespace torven::cli {

// The file's summary block from a run with the loaded engine; status is the
// file's exit status.
std::string AnalysisBlock(const std::string& file, run::LoadedEngine& engine, const run::RunOptions& options,
                          int& status);

// The block of an analysis that ended without answering, why saying how.
std::string AbnormalEndBlock(const std::string& file, const std::string& why);

// The engine's console lines, marked, after the block's first line.
std::string WithConsoleText(const std::string& block, const std::string& console);

// The block as shown: with the console text when verbose, and after an
// engine problem, verbose or not.
std::string ShownBlock(const std::string& block, const std::string& console, bool verbose, int exitStatus);

// The console text as WithConsoleText marks it, handed to put piece by
// piece without taking memory (for a signal handler).
void PutMarkedConsoleText(std::string_view console, void (*put)(void* context, std::string_view piece),
                          void* context);

}  // namespace torven::cli
