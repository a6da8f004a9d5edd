/*
 * Adds two optional parts to the table edit window: a line chart of the curve above the grid, and,
 * for tables whose data may come from a file, a file-name field with buttons to browse, open, read
 * or paste values. The base form calls MaxShownRows, GridTop, ArrangeExtras and ExtraWidth while
 * it lays out, so these widgets get their room around the grid. Refreshed redraws the chart after
 * every grid rebuild. Imports run inside the base's ChangeRows, so the grid is rebuilt and new
 * rows come into view. The chart is also redrawn after key releases in the grid and mouse presses
 * on the form.
 */
#include "frontend/tables/ui/TTableChartForm.h"

#include <filesystem>

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "frontend/tables/CurveChart.h"
#include "frontend/tables/TGridTableChart.h"
#include "frontend/tables/ValueImport.h"
#include "frontend/tables/ui/CurveChartDrawing.h"
#include "frontend/widgets/Prompts.h"
#include "frontend/tables/ui/TableGrid.h"

namespace torven::ui {

namespace {

// Fixed chart size in pixels; ExtraWidth adds a margin on each side, so a window with a chart is
// at least 420 plus two margins wide.
constexpr int kChartWidth = 420;
// Tall enough for the vertical axis title of a curve table beside its plot.
constexpr int kChartHeight = 300;

}  // namespace

TTableChartForm::TTableChartForm(tables::TGridTableChart& table, TableWindowHost* host, bool modal, QWidget* parent)
    : TTableForm(table, host, modal, parent) {
    // chartView_ stays null when no chart is wanted, and every layout and redraw method tests it
    // for exactly that.
    if (ShowsChart()) {
        chartView_ = new QChartView(this);
        chartView_->setRenderHint(QPainter::Antialiasing);
        QChart* chart = chartView_->chart();
        chart->legend()->hide();
        chart->setBackgroundRoundness(0);
        // Like the command buttons, the chart takes no focus, so a click on it does not move the
        // focus out of the cell being typed in.
        chartView_->setFocusPolicy(Qt::NoFocus);
    }
    // fileName_ and the buttons exist only for tables that read data from a file; a null fileName_
    // is the test for this elsewhere.
    if (table.GetDataFromFile()) {
        fileLabel_ = new QLabel(QStringLiteral("File Name:"), this);
        fileName_ = new QLineEdit(this);
        browseButton_ = new QPushButton(QStringLiteral("Browse"), this);
        viewButton_ = new QPushButton(QStringLiteral("View/Edit File"), this);
        readButton_ = new QPushButton(QStringLiteral("Read values from File"), this);
        pasteButton_ = new QPushButton(QStringLiteral("Paste values from  Clipboard (text)"), this);
        fileLabel_->setBuddy(fileName_);
        // These buttons take no focus; their slots that change rows store the current cell
        // themselves through CommitCell.
        for (QPushButton* button : {browseButton_, viewButton_, readButton_, pasteButton_}) {
            button->setFocusPolicy(Qt::NoFocus);
        }
        connect(browseButton_, &QPushButton::clicked, this, &TTableChartForm::BrowseClick);
        connect(viewButton_, &QPushButton::clicked, this, &TTableChartForm::ViewEditClick);
        connect(readButton_, &QPushButton::clicked, this, &TTableChartForm::ReadValuesFromFile);
        connect(pasteButton_, &QPushButton::clicked, this, &TTableChartForm::PasteValues);
        // Every edit of the path re-checks whether it names an existing file.
        connect(fileName_, &QLineEdit::textChanged, this, &TTableChartForm::UpdateFileButtons);
        UpdateFileButtons();
    }
    // The form also watches the grid itself, so that eventFilter sees the grid's key releases.
    Grid().installEventFilter(this);
}

// The static_cast holds because the constructor accepts only a TGridTableChart; callers still
// check the result for null.
tables::TGridTableChart* TTableChartForm::ChartTable() const {
    return static_cast<tables::TGridTableChart*>(Table());
}

bool TTableChartForm::ShowsChart() const {
    const tables::TGridTableChart* table = ChartTable();
    return table != nullptr && table->Graphic().showChart && !table->Graphic().usePaintBox;
}

// With the chart above the grid, five rows are shown at first instead of ten.
int TTableChartForm::MaxShownRows() const { return chartView_ != nullptr ? 5 : 10; }

int TTableChartForm::GridTop() const {
    // The grid starts below the chart, with a margin above and below it; with a 4-pixel margin the
    // grid top is 4 + 300 + 4 = 308.
    return chartView_ != nullptr ? Margin() + kChartHeight + Margin() : Margin();
}

// Base Place calls ArrangeExtras before ExtraWidth, so the Read button's geometry used here is the
// one just set.
int TTableChartForm::ExtraWidth() const {
    int width = chartView_ != nullptr ? Margin() + kChartWidth + Margin() : 0;
    if (pasteButton_ != nullptr) width = std::max(width, readButton_->geometry().right() + 1 + Margin());
    return width;
}

// Places the chart at the top left, where GridTop has left room, then below the grid the label and
// field on one line, three buttons in a row under them, and the paste button under those; returns
// the next free y.
int TTableChartForm::ArrangeExtras(int top) {
    const int m = Margin();
    if (chartView_ != nullptr) chartView_->setGeometry(m, m, kChartWidth, kChartHeight);
    if (fileName_ == nullptr) return top;
    // Re-checked at each layout, so View and Read follow files that appeared or vanished since the
    // last check.
    UpdateFileButtons();
    const QSize labelSize = fileLabel_->sizeHint();
    const int lineHeight = fileName_->sizeHint().height();
    // The label is centred vertically on the field's line.
    fileLabel_->setGeometry(m, top + (lineHeight - labelSize.height()) / 2, labelSize.width(), labelSize.height());
    int x = m;
    const int buttonsTop = top + lineHeight + m;
    int buttonHeight = 0;
    for (QPushButton* button : {browseButton_, viewButton_, readButton_}) {
        const QSize size = button->sizeHint();
        button->setGeometry(x, buttonsTop, size.width(), size.height());
        x += size.width() + m;
        buttonHeight = size.height();
    }
    const int fileLeft = m + labelSize.width() + m;
    // The field runs from after the label to the right edge of the Read button, and is never
    // narrower than 100 pixels.
    fileName_->setGeometry(fileLeft, top, std::max(readButton_->geometry().right() + 1 - fileLeft, 100), lineHeight);
    const QSize pasteSize = pasteButton_->sizeHint();
    const int pasteTop = buttonsTop + buttonHeight + m;
    // Right-aligned with "Read values from File".
    pasteButton_->setGeometry(std::max(m, readButton_->geometry().right() + 1 - pasteSize.width()), pasteTop,
                              pasteSize.width(), pasteSize.height());
    // The returned top includes one margin below the paste button.
    return pasteTop + pasteSize.height() + m;
}

void TTableChartForm::Refreshed() { UpdateChart(); }

void TTableChartForm::UpdateChart() {
    const tables::TGridTableChart* table = ChartTable();
    if (chartView_ == nullptr || table == nullptr) return;
    // Laid out at the size it is shown at.
    chartView_->chart()->resize(chartView_->size());
    // The chart is rebuilt from the table's current values at each call, and only values already
    // stored in the table appear.
    DrawCurveChart(*chartView_->chart(), tables::BuildCurveChart(*table));
}

void TTableChartForm::UpdateFileButtons() {
    if (fileName_ == nullptr) return;
    // isFile is false for directories and missing paths, which disables View and Read; Paste does
    // not depend on the field.
    const bool exists = QFileInfo(fileName_->text()).isFile();
    viewButton_->setEnabled(exists);
    readButton_->setEnabled(exists);
}

// Any error text from the import is shown even when some values were accepted; the table counts as
// modified and the host is told only when at least one value was accepted.
void TTableChartForm::Import(const std::function<tables::ImportResult(tables::TGridTableChart&)>& import) {
    tables::TGridTableChart* table = ChartTable();
    if (table == nullptr) return;
    tables::ImportResult result;
    // An exception from the import is reported by ChangeRows, and result then stays
    // default-constructed.
    ChangeRows([&] { result = import(*table); });
    if (result.accepted > 0) {
        table->SetModified(true);
        AnnounceEdit();
    }
    if (!result.error.empty()) SharedPrompts().Inform(this, QString::fromStdString(result.error));
}

void TTableChartForm::ReadValuesFromFile() {
    // The current cell is stored first; if its text is rejected, nothing is read.
    if (ChartTable() == nullptr || fileName_ == nullptr || !CommitCell()) return;
    const std::filesystem::path file = fileName_->text().toStdString();
    Import([&](tables::TGridTableChart& table) { return tables::ReadValuesFromFile(table, file); });
}

void TTableChartForm::PasteValues() {
    if (ChartTable() == nullptr || !CommitCell()) return;
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    // An empty clipboard, or one without text, only shows a message.
    if (mime == nullptr || !mime->hasText()) {
        SharedPrompts().Inform(this, QStringLiteral("There is no text on the Clipboard"));
        return;
    }
    const std::string text = mime->text().toStdString();
    Import([&](tables::TGridTableChart& table) { return tables::ImportValueLines(table, tables::TextLines(text)); });
}

void TTableChartForm::BrowseClick() {
    const QString chosen = QFileDialog::getOpenFileName(
        this, QString(), fileName_->text(),
        QStringLiteral("Text Files (*.txt);;Data Files (*.dat);;All Files (*)"));
    // A cancelled dialog returns an empty string, which leaves the field as it was.
    if (!chosen.isEmpty()) fileName_->setText(chosen);
    UpdateFileButtons();
}

void TTableChartForm::ViewEditClick() {
    // The file opens with the desktop's default application for its type; openUrl returns false
    // when that fails.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(fileName_->text()))) {
        SharedPrompts().Inform(this, QStringLiteral("An error occurred in running the Word Processor"));
    }
}

bool TTableChartForm::eventFilter(QObject* object, QEvent* event) {
    // The base installs this filter on the whole application as well, so the object test keeps
    // chart redraws to the grid's own key releases.
    if (object == &Grid() && event->type() == QEvent::KeyRelease) UpdateChart();
    return TTableForm::eventFilter(object, event);
}

void TTableChartForm::mousePressEvent(QMouseEvent* event) {
    // The chart is redrawn before the base handles the press.
    UpdateChart();
    TTableForm::mousePressEvent(event);
}

}  // namespace torven::ui
