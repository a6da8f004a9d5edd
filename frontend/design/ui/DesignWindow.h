#pragma once
// The length design window: the criteria, Run with a progress bar and
// Cancel, the design chart, the answer and Apply Length. The design itself
// is the core's; the window saves the project first (as Run Analysis does),
// runs the design of the saved file off the user-interface thread and sets
// the project's number of increments when the user applies the answer.
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "frontend/widgets/ProjectWindowContext.h"

namespace torven::data {
class TProgramData;
}
namespace torven::design {
struct DesignResult;
}

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace torven::ui {

class DesignChartPane;
class DesignCriteriaFields;
class DesignRun;
class Prompts;

using DesignWindowContext = ProjectWindowContext;

class DesignWindow : public QWidget {
    Q_OBJECT

public:
    explicit DesignWindow(DesignWindowContext context, QWidget* parent = nullptr);
    ~DesignWindow() override;

    bool Running() const { return run_ != nullptr; }
    DesignCriteriaFields* Criteria() const { return criteria_; }
    DesignChartPane* Chart() const { return chart_; }
    QPlainTextEdit* AnswerText() const { return answer_; }
    QProgressBar* Progress() const { return progress_; }
    QPushButton* RunButton() const { return runButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QPushButton* ApplyButton() const { return applyButton_; }

public slots:
    void RunDesign();
    void CancelDesign();
    void ApplyLength();
    // The project changed or was replaced: an answer no longer fits it.
    void ProjectChanged();

signals:
    // A design started (true) or ended (false).
    void runningChanged(bool running);
    // Apply Length changed the project.
    void projectEdited();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Finished();
    void ShowUnits();
    void SetRunning(bool running);
    void Tell(const QString& message);

    DesignWindowContext context_;
    DesignCriteriaFields* criteria_ = nullptr;
    QPushButton* runButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QPlainTextEdit* answer_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    DesignChartPane* chart_ = nullptr;
    std::unique_ptr<DesignRun> run_;
    // The answer's increments while they fit the project.
    std::optional<int> answerIncrements_;
    // The project changed since the design started.
    bool projectMoved_ = false;
};

}  // namespace torven::ui
