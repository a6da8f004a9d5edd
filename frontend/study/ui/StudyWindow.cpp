#include "frontend/study/ui/StudyWindow.h"

#include <QHBoxLayout>

namespace torven::ui {

StudyWindow::StudyWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle(tr("Study"));
    answer_ = new QWidget(this);
    auto* whole = new QHBoxLayout(this);
    whole->addWidget(answer_, 1);
}

StudyWindow::~StudyWindow() = default;

}  // namespace torven::ui
