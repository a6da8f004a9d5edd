#pragma once
// The answer of a study in the study window: per output (chosen in a list)
// its picture in a resizing pane with the summary's numbers beside it, the
// rows of results.csv below, one of which opens as its own project, and the
// exports of the results and the picture.
#include <QString>
#include <QWidget>
#include <filesystem>
#include <memory>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace torven::study {
class StudyAnswer;
class StudySession;
}  // namespace torven::study

namespace torven::ui {

class StudyGraphView;
class StudyRowsModel;

class StudyAnswerPane : public QWidget {
    Q_OBJECT

public:
    explicit StudyAnswerPane(QWidget* parent = nullptr);
    ~StudyAnswerPane() override;

    // The answer of a complete results folder (results.csv, summary.json) of the session's study.
    void ShowAnswer(std::shared_ptr<study::StudySession> session, const std::filesystem::path& folder);
    void Clear();   // the set-up changed or a run started

    QComboBox* OutputChooser() const { return outputs_; }
    StudyGraphView* GraphView() const { return graph_; }
    QPlainTextEdit* SummaryView() const { return summary_; }
    QTableView* RowsView() const { return rows_; }
    QPushButton* OpenButton() const { return openButton_; }
    QToolButton* ExportButton() const { return exportButton_; }

signals:
    // "Open This Analysis": a row's data file, written into the results folder.
    void openAnalysis(const QString& dataFile);

private:
    void ShowOutput(int output);
    void OpenSelectedAnalysis();
    // results.csv written by `write` where the user chooses.
    void ExportResults(const QString& title, const QString& filter, const QString& suffix,
                       void (*write)(const std::filesystem::path&, const std::filesystem::path&));
    void ExportCsv();
    void ExportWorkbook();
    void ExportPicture();
    void UpdateButtons();
    void Tell(const QString& message);

    std::shared_ptr<study::StudySession> session_;
    std::filesystem::path folder_;
    std::unique_ptr<study::StudyAnswer> answer_;

    QComboBox* outputs_ = nullptr;
    StudyGraphView* graph_ = nullptr;
    QPlainTextEdit* summary_ = nullptr;
    QTableView* rows_ = nullptr;
    StudyRowsModel* rowsModel_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QToolButton* exportButton_ = nullptr;
};

}  // namespace torven::ui
