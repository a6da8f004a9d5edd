/*
 * Runs one study through BackgroundRun::Start: the work function runs the study locally or on the
 * cluster, writes the copies the study asks for only after a complete run, and returns a closure
 * that stores the outcome in complete_ and copiesProblem_. Progress reaches the window as
 * progressed signals sent through Post.
 */
#include "frontend/study/ui/StudyRun.h"

#include <chrono>
#include <thread>

#include "frontend/study/ResultsCopies.h"
#include "frontend/study/StudyError.h"

namespace torven::ui {

namespace {

using namespace std::chrono_literals;

constexpr auto kPollEvery = 1500ms;
constexpr auto kStopCheckEvery = 100ms;

}  // namespace

StudyRun::StudyRun(StudyRunInput input, QObject* parent) : BackgroundRun(parent) {
    Start([this, input = std::move(input)]() -> std::function<void()> {
        // A cluster run is chosen only when input.cluster holds settings.
        const bool complete = input.cluster ? RunOnCluster(input) : RunHere(input);
        std::string copiesProblem;
        try {
            // A StudyError while writing the copies is kept as text rather than rethrown, so a
            // complete run still counts as complete.
            if (complete) study::WriteAskedCopies(input.session->Study(), input.folder);
        } catch (const study::StudyError& error) {
            copiesProblem = error.what();
        }
        return [this, complete, copiesProblem] {
            complete_ = complete;
            copiesProblem_ = copiesProblem;
        };
    });
}

bool StudyRun::RunHere(const StudyRunInput& input) {
    study::RunSettings settings;
    settings.workers = input.workers;
    settings.engineDirectory = input.engineDirectory;
    // The local runner gets the run's stop flag.
    settings.stop = StopFlag();
    settings.progress = [this](const study::StudyProgress& progress) {
        Post([this, progress] { emit progressed(progress); });
    };
    return study::RunStudy(*input.session, input.folder, settings, input.replace) == study::StudyEnd::Complete;
}

bool StudyRun::RunOnCluster(const StudyRunInput& input) {
    study::ClusterStudy cluster(*input.session, input.folder, *input.cluster, input.replace);
    bool cancelled = false;
    for (;;) {
        const bool running = cluster.Running();
        // Running is read before Poll, so the progress polled after the job ends is still posted
        // before the loop breaks.
        const study::StudyProgress progress = cluster.Poll();
        Post([this, progress] { emit progressed(progress); });
        if (!running) break;
        // Waits up to 1500 ms in 100 ms steps and ends early on a first stop, so Cancel is acted
        // on within about one step; once cancelled it waits the whole period between polls.
        for (auto waited = 0ms; waited < kPollEvery && !(Stopped() && !cancelled); waited += kStopCheckEvery) {
            std::this_thread::sleep_for(kStopCheckEvery);
        }
        if (Stopped() && !cancelled) {
            // The job is cancelled only once; the loop keeps polling until the job stops running.
            cluster.Cancel();
            cancelled = true;
        }
    }
    const bool complete = cluster.Finish() == study::StudyEnd::Complete;
    // A job that ended on its own with analyses lacking a row says why.
    if (!complete && !cancelled) throw study::StudyError(cluster.Unfinished());
    return complete;
}

}  // namespace torven::ui
