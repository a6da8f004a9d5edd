/*
 * Shows a finished study's answer: an output chooser, the chosen output's picture beside its
 * summary lines, and the results.csv rows in a table. ShowAnswer builds a StudyAnswer from the
 * session and folder, hands it to the rows model and fills the chooser; ShowOutput then asks that
 * answer for one output's picture and summary. The answer, session and folder are kept together
 * and dropped together by Clear, and UpdateButtons enables controls only while an answer is held.
 * Opening a row writes that analysis's data file through the session and emits openAnalysis with
 * its path; exports copy results.csv or save the drawn picture.
 */
#include "frontend/study/ui/StudyAnswerPane.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "frontend/study/AnalysisFile.h"
#include "frontend/study/ResultsCopies.h"
#include "frontend/study/StudyAnswer.h"
#include "frontend/study/StudyError.h"
#include "frontend/study/StudySession.h"
#include "frontend/study/paint/StudyPictureFiles.h"
#include "frontend/study/ui/StudyGraphView.h"
#include "frontend/study/ui/StudyRowsModel.h"
#include "frontend/widgets/Prompts.h"

namespace torven::ui {

namespace {

// Marked for translation under the class's context and translated by tr where it is shown, so
// Clear and ShowOutput share one text.
const char* const kNoAnswer = QT_TRANSLATE_NOOP("StudyAnswerPane", "The study's answer appears here when a study has run.");

std::filesystem::path PathOf(const QString& file) { return std::filesystem::path(file.toStdString()); }

// Lines are joined with single newlines and no trailing newline.
QString Joined(const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines) text << QString::fromStdString(line);
    return text.join('\n');
}

}  // namespace

StudyAnswerPane::StudyAnswerPane(QWidget* parent) : QWidget(parent) {
    outputs_ = new QComboBox;
    outputs_->setObjectName(QStringLiteral("outputs"));
    outputs_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* outputLabel = new QLabel(tr("O&utput:"));
    outputLabel->setBuddy(outputs_);
    openButton_ = new QPushButton(tr("Open This &Analysis"));
    openButton_->setObjectName(QStringLiteral("openAnalysis"));
    openButton_->setToolTip(tr("Writes the selected row's data file into the results folder and opens it"));
    exportButton_ = new QToolButton;
    exportButton_->setObjectName(QStringLiteral("export"));
    exportButton_->setText(tr("E&xport"));
    exportButton_->setPopupMode(QToolButton::InstantPopup);
    auto* exportMenu = new QMenu(exportButton_);
    exportMenu->addAction(tr("Results as &CSV..."), this, &StudyAnswerPane::ExportCsv)->setObjectName("exportCsv");
    exportMenu->addAction(tr("Results as Excel &Workbook..."), this, &StudyAnswerPane::ExportWorkbook)
        ->setObjectName("exportWorkbook");
    exportMenu->addAction(tr("&Picture (PNG, SVG, PDF)..."), this, &StudyAnswerPane::ExportPicture)
        ->setObjectName("exportPicture");
    exportButton_->setMenu(exportMenu);

    auto* bar = new QHBoxLayout;
    bar->addWidget(outputLabel);
    bar->addWidget(outputs_);
    bar->addStretch(1);
    bar->addWidget(openButton_);
    bar->addWidget(exportButton_);

    graph_ = new StudyGraphView;
    summary_ = new QPlainTextEdit;
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setReadOnly(true);
    summary_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    summary_->setMinimumWidth(240);
    auto* pictureAndNumbers = new QSplitter(Qt::Horizontal);
    pictureAndNumbers->addWidget(graph_);
    pictureAndNumbers->addWidget(summary_);
    // The picture takes three parts of any extra width and the summary takes one.
    pictureAndNumbers->setStretchFactor(0, 3);
    pictureAndNumbers->setStretchFactor(1, 1);
    pictureAndNumbers->setSizes({900, 340});

    rowsModel_ = new StudyRowsModel(this);
    rows_ = new QTableView;
    rows_->setObjectName(QStringLiteral("rows"));
    rows_->setModel(rowsModel_);
    rows_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rows_->setSelectionMode(QAbstractItemView::SingleSelection);
    rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rows_->verticalHeader()->setVisible(false);
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(pictureAndNumbers);
    split->addWidget(rows_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    // A few rows show below the picture at first; the divider moves.
    split->setSizes({480, 200});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(split, 1);

    // Changing the chosen output redraws the picture and summary; ShowAnswer and Clear block this
    // signal while they refill the list.
    connect(outputs_, &QComboBox::currentIndexChanged, this, &StudyAnswerPane::ShowOutput);
    connect(openButton_, &QPushButton::clicked, this, &StudyAnswerPane::OpenSelectedAnalysis);
    connect(rows_, &QTableView::doubleClicked, this, &StudyAnswerPane::OpenSelectedAnalysis);
    // The open button follows the table's selection.
    connect(rows_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &StudyAnswerPane::UpdateButtons);
    // The pane starts empty, with the no-answer message drawn and every control disabled.
    Clear();
}

// The table forgets the answer before the answer goes.
StudyAnswerPane::~StudyAnswerPane() { rowsModel_->Show(nullptr); }

void StudyAnswerPane::Tell(const QString& message) { SharedPrompts().Warn(this, message); }

void StudyAnswerPane::ShowAnswer(std::shared_ptr<study::StudySession> session, const std::filesystem::path& folder) {
    // Clearing first means a null session or a failed load leaves the pane empty rather than
    // showing the previous answer.
    Clear();
    if (!session) return;
    try {
        // Building the answer reads the results folder and may throw; the session and folder are
        // kept only after it succeeds.
        answer_ = std::make_unique<study::StudyAnswer>(session->Study(), folder, session->UnitSystem(),
                                                       session->ParameterUnits());
    } catch (const std::exception& error) {
        Tell(tr("The study's answer cannot be shown: %1").arg(QString::fromStdString(error.what())));
        return;
    }
    session_ = std::move(session);
    folder_ = folder;
    // The rows model gets a raw pointer into answer_, which is why Clear and the destructor detach
    // it before answer_ is released.
    rowsModel_->Show(answer_.get());
    rows_->resizeColumnsToContents();
    // Blocked so that each addItem and setCurrentIndex does not draw an output; the single drawing
    // happens explicitly below.
    const QSignalBlocker quiet(outputs_);
    for (const study::ResultColumn& output : answer_->Outputs()) {
        outputs_->addItem(QString::fromStdString(study::TitleOf(output)));
    }
    // An index of -1 when there are no outputs makes ShowOutput draw the no-output message.
    outputs_->setCurrentIndex(answer_->Outputs().empty() ? -1 : 0);
    ShowOutput(outputs_->currentIndex());
    UpdateButtons();
}

void StudyAnswerPane::Clear() {
    rowsModel_->Show(nullptr);
    answer_.reset();
    session_.reset();
    folder_.clear();
    const QSignalBlocker quiet(outputs_);
    outputs_->clear();
    graph_->Show(std::nullopt, tr(kNoAnswer));
    summary_->clear();
    UpdateButtons();
}

void StudyAnswerPane::UpdateButtons() {
    // The chooser stays disabled when the answer has no outputs.
    outputs_->setEnabled(answer_ != nullptr && outputs_->count() > 0);
    exportButton_->setEnabled(answer_ != nullptr);
    openButton_->setEnabled(answer_ != nullptr && rows_->selectionModel()->hasSelection());
}

void StudyAnswerPane::ShowOutput(int output) {
    if (!answer_ || output < 0) {
        // Without an answer the general message shows; with one, an index of -1 means the study
        // had no outputs.
        graph_->Show(std::nullopt, answer_ ? tr("The study has no output to show.") : tr(kNoAnswer));
        summary_->clear();
        return;
    }
    try {
        // The second text is drawn when Picture gives no picture for this output.
        graph_->Show(answer_->Picture(std::size_t(output)), tr("No analysis gave this output a value."));
        summary_->setPlainText(Joined(answer_->SummaryLines(std::size_t(output))));
    } catch (const std::exception& error) {
        // On failure the view is blanked with no message of its own, and the reason goes to a
        // warning.
        graph_->Show(std::nullopt, QString());
        Tell(tr("The study's answer cannot be shown: %1").arg(QString::fromStdString(error.what())));
    }
}

void StudyAnswerPane::OpenSelectedAnalysis() {
    if (!answer_ || !rows_->selectionModel()->hasSelection()) return;
    // Takes the first fully selected row, or the current index's row when selectedRows is empty.
    const int row = rows_->selectionModel()->selectedRows().value(0, rows_->currentIndex()).row();
    const auto index = answer_->IndexOfRow(std::size_t(row));
    if (!index) {
        // The row is shown counting from 1.
        Tell(tr("Row %1 of results.csv names no analysis.").arg(row + 1));
        return;
    }
    try {
        const std::filesystem::path file = study::WriteAnalysisFile(*session_, folder_, *index);
        // Emitted only after the data file has been written.
        emit openAnalysis(QString::fromStdString(file.string()));
    } catch (const std::exception& error) {
        Tell(tr("Analysis %1 cannot be opened: %2").arg(*index).arg(QString::fromStdString(error.what())));
    }
}

// write gets the folder's results.csv as source and the chosen file as target; any exception it
// throws becomes a warning.
void StudyAnswerPane::ExportResults(const QString& title, const QString& filter, const QString& suffix,
                                    void (*write)(const std::filesystem::path&, const std::filesystem::path&)) {
    if (!answer_) return;
    const QString target = SharedPrompts().OutputFile(this, title, filter, suffix);
    // An empty name from the prompt ends the export without writing.
    if (target.isEmpty()) return;
    try {
        write(folder_ / "results.csv", PathOf(target));
    } catch (const std::exception& error) {
        Tell(tr("The results cannot be exported: %1").arg(QString::fromStdString(error.what())));
    }
}

void StudyAnswerPane::ExportCsv() {
    ExportResults(tr("Export Study Results as CSV"), tr("CSV files (*.csv)"), QStringLiteral("csv"),
                  &study::CopyResultsCsv);
}

void StudyAnswerPane::ExportWorkbook() {
    ExportResults(tr("Export Study Results as Excel Workbook"), tr("Excel workbooks (*.xlsx)"), QStringLiteral("xlsx"),
                  &study::WriteResultsWorkbook);
}

void StudyAnswerPane::ExportPicture() {
    // The exported picture is the one the view is drawing now, so it follows the chosen output.
    const study::StudyPicture* picture = graph_->Picture();
    if (picture == nullptr) {
        Tell(tr("There is no picture to export: choose an output that has values."));
        return;
    }
    const QString target = SharedPrompts().OutputFile(
        this, tr("Export Study Picture"), tr("PNG pictures (*.png);;SVG drawings (*.svg);;PDF documents (*.pdf)"),
        QStringLiteral("png"));
    if (target.isEmpty()) return;
    try {
        study::SaveStudyPicture(*picture, PathOf(target));
    } catch (const std::exception& error) {
        Tell(tr("The picture cannot be exported: %1").arg(QString::fromStdString(error.what())));
    }
}

}  // namespace torven::ui
