/*
 * Writes and reads the one-line answer by which the host process reports its engine call, and
 * turns how the host ended into an EngineCall.
 */
#include "frontend/run/EngineHost.h"

#include <cstring>
#include <sstream>

#include "frontend/run/ProgramDirectory.h"

#ifndef TORVEN_ENGINE_FROM_PROGRAMS
#define TORVEN_ENGINE_FROM_PROGRAMS "../lib/torven"
#endif

namespace torven::run {

namespace {

EngineCall Abnormal(std::string how) { return {RunStatus::EndedAbnormally, std::move(how)}; }

// The only statuses CallEngine or the host's own catch produce; any other number in an answer
// counts as no answer.
bool IsHostStatus(int status) {
    return status == static_cast<int>(RunStatus::Ok) || status == static_cast<int>(RunStatus::EngineNotLoadable) ||
           status == static_cast<int>(RunStatus::EntryRefused);
}

}  // namespace

std::filesystem::path EngineHostProgram(const std::filesystem::path& programDirectory) {
    return DirectoryHolding(programDirectory, TORVEN_ENGINE_FROM_PROGRAMS, kEngineHostName) / kEngineHostName;
}

std::string EngineHostAnswer(const EngineCall& call) {
    return std::string(kEngineHostName) + ' ' + std::to_string(static_cast<int>(call.status)) + ' ' +
           std::to_string(call.entryResult) + '\n' + call.message;
}

EngineCall EngineCallFromHost(const EngineHostEnd& end) {
    if (!end.started) {
        return {RunStatus::EngineNotLoadable, "Cannot start " + std::string(kEngineHostName) + ": " + end.startProblem};
    }
    if (end.signalled) {
        const char* name = ::strsignal(end.exitCode);
        // strsignal may give no name; then only the number is shown.
        return Abnormal("signal " + std::to_string(end.exitCode) + (name ? " (" + std::string(name) + ")" : ""));
    }
    if (end.exitCode != 0) return Abnormal("exit status " + std::to_string(end.exitCode));
    std::istringstream answer(end.answer);
    std::string word;
    int status = -1;
    EngineCall call;
    // By the enum's order, "torven-engine-host 4 7" then a newline reads as EntryRefused with
    // entry result 7; a wrong first word, an unknown status or more text on that line counts as no
    // answer.
    if (!(answer >> word >> status >> call.entryResult) || word != kEngineHostName || !IsHostStatus(status) ||
        answer.get() != '\n') {
        return Abnormal("no answer from the engine");
    }
    call.status = static_cast<RunStatus>(status);
    // Everything after the first line, up to a NUL if there is one, becomes the message.
    std::getline(answer, call.message, '\0');
    return call;
}

}  // namespace torven::run
