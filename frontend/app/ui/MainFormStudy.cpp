// Computation > Study: the study window. "Open This Analysis" starts a second
// copy of the program on the row's data file, so the project and the study
// stay open here.
#include <QCoreApplication>

#include "frontend/app/ui/TMainForm.h"
#include "frontend/study/ui/StudyWindow.h"

namespace torven::ui {

namespace {

const QString kStudyKey = QStringLiteral("Study");
const char* const kCannotStart = "The program cannot be started again to open %1.";

}  // namespace

void TMainForm::CompStudyClick() {
    ShowProjectRunWindow(kStudyKey, &studyRunning_, [this](ProjectWindowContext context) {
        auto* window = new StudyWindow(std::move(context));
        connect(window, &StudyWindow::openAnalysis, this, [this](const QString& dataFile) {
            if (!prompts_->StartProgram(QCoreApplication::applicationFilePath(), {dataFile})) {
                prompts_->Warn(this, QString::fromLatin1(kCannotStart).arg(dataFile));
            }
        });
        return window;
    });
}

}  // namespace torven::ui
