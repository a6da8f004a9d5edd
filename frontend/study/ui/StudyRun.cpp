#include "frontend/study/ui/StudyRun.h"

namespace torven::ui {

StudyRun::StudyRun(StudyRunInput input, QObject* parent) : BackgroundRun(parent) {
    Start([this, input = std::move(input)]() -> std::function<void()> {
        study::RunSettings settings;
        settings.workers = input.workers;
        settings.engineDirectory = input.engineDirectory;
        settings.stop = StopFlag();
        settings.progress = [this](const study::StudyProgress& progress) {
            Post([this, progress] { emit progressed(progress); });
        };
        const bool complete = study::RunStudy(*input.session, input.folder, settings, input.replace) ==
                              study::StudyEnd::Complete;
        return [this, complete] { complete_ = complete; };
    });
}

}  // namespace torven::ui
