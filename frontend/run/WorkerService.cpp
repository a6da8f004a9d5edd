#include "frontend/run/WorkerService.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <iostream>

#include "frontend/run/WorkerChannel.h"

namespace torven::run {

std::string EngineWork(const std::string& dataFile, LoadedEngine& engine, int& status) {
    const EngineRunResult ran = RunEngine(dataFile, engine);
    status = static_cast<int>(ran.status);
    return ran.message;
}

int ServeWorkerItems(const std::filesystem::path& engineDirectory, const WorkOnItem& work) {
    // Ctrl-C reaches the whole process group: the caller decides what stops,
    // and the item under way ends as it would have.
    std::signal(SIGINT, SIG_IGN);
    // A caller that ends abnormally, or is stopped at once because an
    // analysis hangs, leaves no worker behind.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Unbuffered, so the engine's lines keep the order it wrote them in.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    LoadedEngine engine(engineDirectory);
    while (const auto item = ReceiveValue<std::uint64_t>(kWorkerChannelFd)) {
        EmptyFile(STDOUT_FILENO);
        const std::string request = ReadWholeFile(kWorkerRequestFd);
        int status = 0;
        const std::string text = work(request, engine, status);
        std::cout.flush();
        std::fflush(nullptr);
        if (!RewriteFile(kWorkerAnswerFd, text) || !SendValue<std::int32_t>(kWorkerChannelFd, status)) return 1;
    }
    return 0;
}

}  // namespace torven::run
