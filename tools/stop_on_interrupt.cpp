/*
 * The first SIGINT or SIGTERM becomes a flag that StopRequested exposes. A second one gets the
 * signal's default action.
 */
#include "tools/stop_on_interrupt.h"

namespace torven::cli {

namespace {

std::atomic<bool> stopRequested{false};
volatile std::sig_atomic_t stopSignal = 0;

void RequestStop(int signal) {
    // If the flag is already set, the handler restores the default action and raises the signal
    // again, so the process ends as that signal would end it.
    if (stopRequested) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    stopSignal = signal;
    stopRequested = true;
}

}  // namespace

const std::atomic<bool>& StopRequested() { return stopRequested; }

StopOnInterrupt::StopOnInterrupt() {
    // Cleared here so that a flag left by an earlier StopOnInterrupt does not stop the new one at
    // once.
    stopRequested = false;
    stopSignal = 0;
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, &previousInterrupt_);
    ::sigaction(SIGTERM, &action, &previousTerminate_);
}

StopOnInterrupt::~StopOnInterrupt() { Restore(); }

void StopOnInterrupt::Restore() {
    if (restored_) return;
    ::sigaction(SIGINT, &previousInterrupt_, nullptr);
    ::sigaction(SIGTERM, &previousTerminate_, nullptr);
    restored_ = true;
}

void StopOnInterrupt::EndIfInterrupted() {
    if (!stopRequested) return;
    Restore();
    std::signal(stopSignal, SIG_DFL);
    std::raise(stopSignal);
}

}  // namespace torven::cli
