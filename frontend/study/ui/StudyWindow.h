#pragma once
// The study window: the project's items that can vary, the study table of
// those ticked, the method and size, Run with progress and Cancel, the study
// saved and opened as a study file beside the project, and the answer pane.
// The study itself is the core's: the window saves the project first (as
// Run Analysis does), writes the study file, and runs it off the
// user-interface thread into the results folder beside the study file.
// Closing stops the study; the rows written are kept for a later run.
#include <filesystem>
#include <memory>
#include <string>

#include "frontend/study/StudyRunner.h"
#include "frontend/widgets/ProjectRunWindow.h"

namespace torven::data {
class TProgramData;
}
namespace torven::study {
class ParameterCatalog;
}

class QPushButton;
class QTabWidget;

namespace torven::ui {

class StudyAnswerPane;
class StudyParameterList;
class StudyParameterTable;
class StudyRun;
class StudySettingsFields;

class StudyWindow : public ProjectRunWindow {
    Q_OBJECT

public:
    explicit StudyWindow(ProjectWindowContext context, QWidget* parent = nullptr);
    ~StudyWindow() override;

    // The study file the window saves to; empty until the project has a name.
    std::filesystem::path StudyFile() const;
    // The results folder of the study file: beside it, named after it.
    std::filesystem::path ResultsFolder() const;

    StudyParameterList* Parameters() const { return list_; }
    StudyParameterTable* Table() const { return table_; }
    StudySettingsFields* Settings() const { return settings_; }
    StudyAnswerPane* Answer() const { return answer_; }
    QTabWidget* Tabs() const { return tabs_; }

public slots:
    void SaveStudy();
    void OpenStudy();
    void StartRun() override;
    // The list shows the project afresh.
    void ProjectChanged() override;

signals:
    // "Open This Analysis" in the answer: a data file of the results folder.
    void openAnalysis(const QString& dataFile);

protected:
    void EnableSetUp(bool enabled) override;

private:
    std::unique_ptr<study::StudyDefinition> Draft();
    bool WriteStudy(const study::StudyDefinition& study);
    void ShowStudy(const std::filesystem::path& file);
    void TickChanged(const std::string& name, bool ticked);
    void ShowEnd(const StudyRun& ended);

    StudyParameterList* list_ = nullptr;
    StudyParameterTable* table_ = nullptr;
    StudySettingsFields* settings_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QTabWidget* tabs_ = nullptr;   // the set-up and the answer
    StudyAnswerPane* answer_ = nullptr;
    std::unique_ptr<study::ParameterCatalog> catalog_;
    // Chosen by Save or Open; else the default beside the project.
    std::filesystem::path studyFile_;
    // The text this window last wrote to or read from studyFile_: a file
    // holding anything else is replaced only when the user says so.
    std::string knownText_;
    std::shared_ptr<study::StudySession> session_;
    study::StudyProgress lastProgress_;
};

}  // namespace torven::ui
