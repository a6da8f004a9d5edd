// The windows that run work on the saved project (the length design, the
// study) as children of the workspace: they save the project first, as Run
// Analysis does, and while a run lasts the commands that would change the
// project or its file wait.
#include <QThread>

#include "frontend/app/ui/TMainForm.h"
#include "frontend/widgets/ProjectRunWindow.h"

namespace torven::ui {

ProjectWindowContext TMainForm::AnalysisWindowContext() {
    ProjectWindowContext context;
    context.project = [this]() -> data::TProgramData& { return *project_; };
    context.saveProject = [this] { return SaveCommand(); };
    context.tablesDirectory = setup_.programDirectory;
    context.engineDirectory = setup_.engineDirectory;
    context.prompts = prompts_.get();
    context.workers = std::max(1, QThread::idealThreadCount());
    return context;
}

void TMainForm::ProjectRunChanged() {
    // The recent files would replace the project under the run.
    for (QAction* recent : recentActions_) recent->setEnabled(!designRunning_ && !studyRunning_);
    RefreshCommands();
}

void TMainForm::ShowProjectRunWindow(const QString& key, bool* running,
                                     const std::function<ProjectRunWindow*(ProjectWindowContext)>& create) {
    ShowChild(key, [this, running, &create]() -> QWidget* {
        ProjectRunWindow* window = create(AnalysisWindowContext());
        connect(window, &ProjectRunWindow::runningChanged, this, [this, running](bool now) {
            *running = now;
            ProjectRunChanged();
        });
        for (const auto signal : {&TMainForm::projectChanged, &TMainForm::projectReplaced, &TMainForm::unitsChanged,
                                  &TMainForm::stageChanged}) {
            connect(this, signal, window, &ProjectRunWindow::ProjectChanged);
        }
        return window;
    });
}

}  // namespace torven::ui
