#pragma once
// The study window: the project's items that can vary, the study table of
// those ticked, the method and size, Run with progress and Cancel, the study
// saved and opened as a study file beside the project, and the answer pane.
// The study itself is the core's: the window saves the project first (as
// Run Analysis does), writes the study file, and runs it off the
// user-interface thread into the results folder beside the study file.
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "frontend/study/StudyRunner.h"
#include "frontend/widgets/ProjectWindowContext.h"

namespace torven::data {
class TProgramData;
}
namespace torven::study {
class ParameterCatalog;
}

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace torven::ui {

class Prompts;
class StudyAnswerPane;
class StudyParameterList;
class StudyParameterTable;
class StudyRun;
class StudySettingsFields;

using StudyWindowContext = ProjectWindowContext;

class StudyWindow : public QWidget {
    Q_OBJECT

public:
    explicit StudyWindow(StudyWindowContext context, QWidget* parent = nullptr);
    ~StudyWindow() override;

    bool Running() const { return run_ != nullptr; }
    // The study file the window saves to; empty until the project has a name.
    std::filesystem::path StudyFile() const;
    // The results folder of the study file: beside it, named after it.
    std::filesystem::path ResultsFolder() const;

    StudyParameterList* Parameters() const { return list_; }
    StudyParameterTable* Table() const { return table_; }
    StudySettingsFields* Settings() const { return settings_; }
    StudyAnswerPane* Answer() const { return answer_; }
    QProgressBar* Progress() const { return progress_; }
    QLabel* Status() const { return status_; }
    QTabWidget* Tabs() const { return tabs_; }
    QPushButton* RunButton() const { return runButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

public slots:
    void RunStudy();
    void CancelStudy();
    void SaveStudy();
    void OpenStudy();
    // The project changed or was replaced: the list shows it afresh.
    void ProjectChanged();

signals:
    // A study started (true) or ended (false).
    void runningChanged(bool running);
    // "Open This Analysis" in the answer: a data file of the results folder.
    void openAnalysis(const QString& dataFile);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<study::StudyDefinition> Draft();
    bool WriteStudy(const study::StudyDefinition& study);
    void ShowStudy(const std::filesystem::path& file);
    void TickChanged(const std::string& name, bool ticked);
    void Finished();
    void SetRunning(bool running);
    void Tell(const QString& message);

    StudyWindowContext context_;
    StudyParameterList* list_ = nullptr;
    StudyParameterTable* table_ = nullptr;
    StudySettingsFields* settings_ = nullptr;
    QPushButton* runButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QTabWidget* tabs_ = nullptr;   // the set-up and the answer
    StudyAnswerPane* answer_ = nullptr;
    std::unique_ptr<study::ParameterCatalog> catalog_;
    // Chosen by Save or Open; else the default beside the project.
    std::filesystem::path studyFile_;
    // The text this window last wrote to or read from studyFile_: a file
    // holding anything else is replaced only when the user says so.
    std::string knownText_;
    std::unique_ptr<StudyRun> run_;
    std::shared_ptr<study::StudySession> session_;
    study::StudyProgress lastProgress_;
};

}  // namespace torven::ui
