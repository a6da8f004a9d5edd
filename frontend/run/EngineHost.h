#pragma once
// The engine in a process of its own. The desktop program starts the host
// program with the run's scratch directory as its working directory; the host
// calls the engine there and answers on its standard output, so a crash of
// the engine ends the host and not the window.
#include <filesystem>
#include <string>

#include "frontend/run/EngineRun.h"

namespace torven::run {

inline constexpr const char* kEngineHostName = "torven-engine-host";

// The host program of the programs in programDirectory: beside them in the
// build tree, beside the engine library in an install.
std::filesystem::path EngineHostProgram(const std::filesystem::path& programDirectory);

// The host's answer for a call that returned: one line "torven-engine-host
// <status> <entry result>", then the call's message.
std::string EngineHostAnswer(const EngineCall& call);

// How a host process ended.
struct EngineHostEnd {
    bool started = true;
    std::string startProblem;    // why it could not be started
    bool signalled = false;
    int exitCode = 0;            // the signal's number when signalled
    std::string answer;          // its standard output
};

// The call the host reports; EndedAbnormally, saying how, for a host that
// was killed, failed or answered nothing that reads as an answer (the
// engine may have ended the process itself).
EngineCall EngineCallFromHost(const EngineHostEnd& end);

}  // namespace torven::run
