#pragma once
// The engine host started without Qt, for programs that run analyses from
// several threads at once (the Python module): each call is a process of its
// own with the scratch directory as its working directory, so this process's
// current directory never changes and a crash of the engine ends only the host.
#include <filesystem>

#include "frontend/run/EngineRun.h"

namespace torven::run {

// Calls the engine of engineDirectory once through the host program, in
// scratch. Safe to call from several threads at once.
EngineCall CallEngineInHostProcess(const std::filesystem::path& scratch, const std::filesystem::path& host,
                                   const std::filesystem::path& engineDirectory);

}  // namespace torven::run
