#pragma once
// The study window: the parameters that vary and how, the method and size,
// Run with progress and Cancel, and the answer pane.
#include <QWidget>

namespace torven::ui {

class StudyWindow : public QWidget {
    Q_OBJECT

public:
    explicit StudyWindow(QWidget* parent = nullptr);
    ~StudyWindow() override;

    QWidget* AnswerPane() const { return answer_; }

private:
    QWidget* answer_ = nullptr;
};

}  // namespace torven::ui
