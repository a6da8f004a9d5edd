/*
 * Runs the engine through a separate host program and turns the way it ended into an EngineCall.
 * CallEngineInChildProcess starts the host with the scratch directory as its working directory and
 * waits in a local event loop until the host finishes or fails to start. It then collects the exit
 * status, exit code and standard output. RunEngineInChildProcess passes it to run::RunEngineWith
 * as the way to call the engine. EngineStop ties a stop request to whichever QProcess it is
 * currently watching.
 */
#include "frontend/app/ui/EngineProcess.h"

#include <QEventLoop>
#include <QProcess>

#include "frontend/run/EngineHost.h"
#include "frontend/run/ProgramDirectory.h"
#include "frontend/app/ui/MainFormText.h"

namespace torven::ui {

void EngineStop::Stop() {
    // The flag is set first, so that a process handed to Watch later is still killed.
    requested_ = true;
    if (process_ != nullptr) process_->kill();
}

void EngineStop::Watch(QProcess* process) {
    process_ = process;
    // A stop requested before the process existed kills it as soon as it is watched.
    if (process_ != nullptr && requested_) process_->kill();
}

run::EngineCall CallEngineInChildProcess(const std::filesystem::path& scratch,
                                         const std::filesystem::path& engineDirectory, EngineStop* stop) {
    QProcess host;
    host.setProgram(FromPath(run::EngineHostProgram(run::ProgramDirectory())));
    host.setArguments({FromPath(std::filesystem::absolute(engineDirectory))});
    host.setWorkingDirectory(FromPath(scratch));
    // The engine's console text goes where this program's own goes.
    host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    host.setStandardInputFile(QProcess::nullDevice());

    QEventLoop loop;
    bool ended = false;
    bool failedToStart = false;
    QObject::connect(&host, &QProcess::finished, &loop, [&] {
        ended = true;
        loop.quit();
    });
    QObject::connect(&host, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        // Crashes and other errors are left to finished; only a failure to start ends the wait
        // from here.
        if (error != QProcess::FailedToStart) return;
        ended = failedToStart = true;
        loop.quit();
    });
    host.start();
    // When start has already failed and set ended, the process is neither watched nor waited for.
    if (stop != nullptr && !ended) stop->Watch(&host);
    if (!ended) loop.exec();
    // Watching is cleared before host is destroyed at the end of this function, so a later Stop
    // only sets the flag.
    if (stop != nullptr) stop->Watch(nullptr);

    run::EngineHostEnd end;
    end.started = !failedToStart;
    end.startProblem = ToText(host.errorString());
    // A process killed by Stop ends as a crash here, which is why nothing the engine wrote is
    // kept.
    end.signalled = host.exitStatus() == QProcess::CrashExit;
    end.exitCode = host.exitCode();
    end.answer = host.readAllStandardOutput().toStdString();
    return run::EngineCallFromHost(end);
}

run::EngineRunResult RunEngineInChildProcess(const std::filesystem::path& dataFile,
                                             const std::filesystem::path& engineDirectory, EngineStop* stop) {
    // engineDirectory and stop are captured for the scratch call that RunEngineWith makes with
    // each scratch directory.
    return run::RunEngineWith(dataFile, [&engineDirectory, stop](const std::filesystem::path& scratch) {
        return CallEngineInChildProcess(scratch, engineDirectory, stop);
    });
}

}  // namespace torven::ui
