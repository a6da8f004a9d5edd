/*
 * Runs DesignFile on BackgroundRun's thread with the stop flag and a progress callback, then
 * returns a closure that stores the result.
 */
#include "frontend/design/ui/DesignRun.h"

#include "frontend/design/DesignOfFile.h"

namespace torven::ui {

DesignRun::DesignRun(DesignRunInput input, QObject* parent) : BackgroundRun(parent) {
    Start([this, input = std::move(input)]() -> std::function<void()> {
        design::DesignRunSettings settings;
        settings.workers = input.workers;
        settings.engineDirectory = input.engineDirectory;
        settings.stop = StopFlag();
        settings.progress = [this](std::size_t done, std::size_t total) {
            // Progress is called while the design runs and reaches the signal through Post.
            Post([this, done, total] { emit progressed(static_cast<int>(done), static_cast<int>(total)); });
        };
        auto result = std::make_shared<design::DesignResult>(
            design::DesignFile(input.dataFile, input.tablesDirectory, input.criteria, settings));
        // The result sits in a shared_ptr so the closure stays copyable, as std::function
        // requires; result_ is set only when that closure runs.
        return [this, result] { result_ = std::make_unique<design::DesignResult>(std::move(*result)); };
    });
}

}  // namespace torven::ui
