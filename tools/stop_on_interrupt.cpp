#include "tools/stop_on_interrupt.h"

namespace torven::cli {

namespace {

std::atomic<bool> stopRequested{false};

void RequestStop(int) { stopRequested = true; }

}  // namespace

const std::atomic<bool>& StopRequested() { return stopRequested; }

StopOnInterrupt::StopOnInterrupt() {
    stopRequested = false;
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, &previousInterrupt_);
    ::sigaction(SIGTERM, &action, &previousTerminate_);
}

StopOnInterrupt::~StopOnInterrupt() {
    ::sigaction(SIGINT, &previousInterrupt_, nullptr);
    ::sigaction(SIGTERM, &previousTerminate_, nullptr);
}

}  // namespace torven::cli
