#pragma once
// Staged Construction Options: whether the project is staged and how many
// stages it has (2 to 5 by the arrows; 1 typed returns to a single stage).
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QToolButton;

namespace torven::ui {

class TDlgStaged : public QDialog {
    Q_OBJECT

public:
    explicit TDlgStaged(int numStages, QWidget* parent = nullptr);

    // The count OK applies.
    int StageCount() const;

    QCheckBox* StagedBox() const { return staged_; }
    QLineEdit* StageField() const { return deStage_; }
    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

private:
    void StagedToggled(bool checked);
    void Step(int delta);

    QCheckBox* staged_ = nullptr;
    QLineEdit* deStage_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
};

}  // namespace torven::ui
