#pragma once
// Staged Construction Options: whether the project is staged and how many
// stages it has (2 to 5 by the arrows; 1 typed returns to a single stage).
#include <QDialog>

#include "frontend/widgets/TDataEdit.h"

class QCheckBox;
class QToolButton;

namespace torven::ui {

class TDlgStaged : public QDialog {
    Q_OBJECT

public:
    explicit TDlgStaged(int numStages, QWidget* parent = nullptr);

    // The count OK applies.
    int StageCount() const;
    // Shows the project's stage count when it differs from the one shown
    // last: a count changed elsewhere replaces what is in the dialog, while
    // a count typed here and not yet applied outlives other commands.
    void ShowStored(int numStages);

    QCheckBox* StagedBox() const { return staged_; }
    TDataEdit* StageField() const { return deStage_; }
    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

public slots:
    // Refused while the stage count field has not passed its check.
    void accept() override;

private:
    void StagedToggled(bool checked);
    void Step(int delta);

    QCheckBox* staged_ = nullptr;
    TDataEdit* deStage_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    int stored_ = 0;
};

}  // namespace torven::ui
