// Computation > Design Wall Length: the length design window as a child of
// the workspace. While its design runs, the commands that would change the
// project or its file wait; Apply Length marks the project modified and the
// open views follow.
#include <QThread>

#include "frontend/app/ui/TMainForm.h"
#include "frontend/design/ui/DesignWindow.h"

namespace torven::ui {

namespace {

const QString kDesignKey = QStringLiteral("DesignLength");

}  // namespace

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

void TMainForm::CompDesignLengthClick() {
    ShowChild(kDesignKey, [this] {
        auto* window = new DesignWindow(AnalysisWindowContext());
        connect(window, &DesignWindow::runningChanged, this, [this](bool running) {
            designRunning_ = running;
            ProjectRunChanged();
        });
        connect(window, &DesignWindow::projectEdited, this, [this] {
            SetModified(true);
            SetCaption();
            emit projectChanged();
        });
        for (const auto signal : {&TMainForm::projectChanged, &TMainForm::projectReplaced, &TMainForm::unitsChanged,
                                  &TMainForm::stageChanged}) {
            connect(this, signal, window, &DesignWindow::ProjectChanged);
        }
        return window;
    });
}

}  // namespace torven::ui
