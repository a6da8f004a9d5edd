#pragma once
// The worker program's side of a worker (AnalysisWorker.h): it loads the
// engine once and answers the items it is sent one after another with the
// work of its kind, until its channel closes.
#include <filesystem>
#include <functional>
#include <string>

#include "frontend/run/EngineRun.h"

namespace torven::run {

// What a kind of work does with one item's request: the answer's text, its
// status set. It catches its own errors: one that escapes ends the worker,
// which the parent sees as an abnormal end of that item.
using WorkOnItem = std::function<std::string(const std::string& request, LoadedEngine& engine, int& status)>;

// The kind that runs the engine on the data file the request names and
// answers with the run's message and status (a RunStatus).
inline constexpr const char* kEngineWork = "engine";
std::string EngineWork(const std::string& dataFile, LoadedEngine& engine, int& status);

// Serves the items on the descriptors the worker was started with; returns
// the program's exit status.
int ServeWorkerItems(const std::filesystem::path& engineDirectory, const WorkOnItem& work);

}  // namespace torven::run
