#pragma once
// The length design window: the criteria, Run with a progress bar and
// Cancel, the design chart, the answer and Apply Length. The design itself
// is the core's; the window saves the project first (as Run Analysis does),
// runs the design of the saved file off the user-interface thread and sets
// the project's number of increments when the user applies the answer.
// Closing stops the design, and nothing of it is kept.
#include <optional>

#include "frontend/widgets/ProjectRunWindow.h"

namespace torven::data {
class TProgramData;
}
namespace torven::design {
struct DesignResult;
}

class QPlainTextEdit;
class QPushButton;

namespace torven::ui {

class DesignChartPane;
class DesignCriteriaFields;
class DesignRun;

class DesignWindow : public ProjectRunWindow {
    Q_OBJECT

public:
    explicit DesignWindow(ProjectWindowContext context, QWidget* parent = nullptr);
    ~DesignWindow() override;

    DesignCriteriaFields* Criteria() const { return criteria_; }
    DesignChartPane* Chart() const { return chart_; }
    QPlainTextEdit* AnswerText() const { return answer_; }
    QPushButton* ApplyButton() const { return applyButton_; }

public slots:
    void ApplyLength();
    void StartRun() override;
    // An answer no longer fits the project.
    void ProjectChanged() override;

signals:
    // Apply Length changed the project.
    void projectEdited();

protected:
    void EnableSetUp(bool enabled) override;

private:
    void ShowDesign(const DesignRun& ended);
    void ShowUnits();

    DesignCriteriaFields* criteria_ = nullptr;
    QPlainTextEdit* answer_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    DesignChartPane* chart_ = nullptr;
    // The answer's increments while they fit the project.
    std::optional<int> answerIncrements_;
    // The project changed since the design started.
    bool projectMoved_ = false;
};

}  // namespace torven::ui
