// Computation > Study: the study window as a child of the workspace. While
// its study runs, the commands that would change the project or its file
// wait. "Open This Analysis" starts a second copy of the program on the
// row's data file, so the project and the study stay open here.
#include <QCoreApplication>

#include "frontend/app/ui/TMainForm.h"
#include "frontend/study/ui/StudyWindow.h"

namespace torven::ui {

namespace {

const QString kStudyKey = QStringLiteral("Study");
const char* const kCannotStart = "The program cannot be started again to open %1.";

}  // namespace

void TMainForm::CompStudyClick() {
    ShowChild(kStudyKey, [this] {
        auto* window = new StudyWindow(AnalysisWindowContext());
        connect(window, &StudyWindow::runningChanged, this, [this](bool running) {
            studyRunning_ = running;
            ProjectRunChanged();
        });
        connect(window, &StudyWindow::openAnalysis, this, [this](const QString& dataFile) {
            if (!prompts_->StartProgram(QCoreApplication::applicationFilePath(), {dataFile})) {
                prompts_->Warn(this, QString::fromLatin1(kCannotStart).arg(dataFile));
            }
        });
        for (const auto signal : {&TMainForm::projectChanged, &TMainForm::projectReplaced, &TMainForm::unitsChanged,
                                  &TMainForm::stageChanged}) {
            connect(this, signal, window, &StudyWindow::ProjectChanged);
        }
        return window;
    });
}

}  // namespace torven::ui
