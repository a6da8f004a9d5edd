#include "frontend/tables/ui/TTableChartForm.h"

#include <filesystem>

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QChartView>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "frontend/tables/CurveChart.h"
#include "frontend/tables/TGridTableChart.h"
#include "frontend/tables/ValueImport.h"
#include "frontend/tables/ui/Information.h"
#include "frontend/tables/ui/TableGrid.h"

namespace torven::ui {

namespace {

constexpr int kChartWidth = 420;
// Tall enough for the vertical axis title of a curve table beside its plot.
constexpr int kChartHeight = 300;

QCategoryAxis* MakeAxis(const tables::ChartAxis& axis) {
    auto* result = new QCategoryAxis();
    result->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    result->setRange(static_cast<qreal>(axis.min), static_cast<qreal>(axis.max));
    result->setStartValue(static_cast<qreal>(axis.min));
    QStringList used;
    for (const long double tick : axis.Ticks()) {
        const QString label = QString::fromStdString(axis.Label(tick));
        if (used.contains(label)) continue;  // labels name the ticks
        used << label;
        result->append(label, static_cast<qreal>(tick));
    }
    result->setTitleText(QString::fromStdString(axis.title));
    result->setReverse(axis.inverted);
    result->setGridLineVisible(true);
    return result;
}

}  // namespace

TTableChartForm::TTableChartForm(tables::TGridTableChart& table, TableWindowHost* host, bool modal, QWidget* parent)
    : TTableForm(table, host, modal, parent) {
    if (ShowsChart()) {
        chartView_ = new QChartView(this);
        chartView_->setRenderHint(QPainter::Antialiasing);
        QChart* chart = chartView_->chart();
        chart->legend()->hide();
        // The frame's own margins would take room from the plot and cut the axis titles.
        chart->setMargins(QMargins(4, 10, 14, 4));
        chart->layout()->setContentsMargins(0, 0, 0, 0);
        chart->setBackgroundRoundness(0);
        chartView_->setFocusPolicy(Qt::NoFocus);
    }
    if (table.GetDataFromFile()) {
        fileLabel_ = new QLabel(QStringLiteral("File Name:"), this);
        fileName_ = new QLineEdit(this);
        browseButton_ = new QPushButton(QStringLiteral("Browse"), this);
        viewButton_ = new QPushButton(QStringLiteral("View/Edit File"), this);
        readButton_ = new QPushButton(QStringLiteral("Read values from File"), this);
        pasteButton_ = new QPushButton(QStringLiteral("Paste values from  Clipboard (text)"), this);
        fileLabel_->setBuddy(fileName_);
        for (QPushButton* button : {browseButton_, viewButton_, readButton_, pasteButton_}) {
            button->setFocusPolicy(Qt::NoFocus);
        }
        connect(browseButton_, &QPushButton::clicked, this, &TTableChartForm::BrowseClick);
        connect(viewButton_, &QPushButton::clicked, this, &TTableChartForm::ViewEditClick);
        connect(readButton_, &QPushButton::clicked, this, &TTableChartForm::ReadValuesFromFile);
        connect(pasteButton_, &QPushButton::clicked, this, &TTableChartForm::PasteValues);
        connect(fileName_, &QLineEdit::textChanged, this, &TTableChartForm::UpdateFileButtons);
        UpdateFileButtons();
    }
    Grid().installEventFilter(this);
}

tables::TGridTableChart* TTableChartForm::ChartTable() const {
    return static_cast<tables::TGridTableChart*>(Table());
}

bool TTableChartForm::ShowsChart() const {
    const tables::TGridTableChart* table = ChartTable();
    return table != nullptr && table->Graphic().showChart && !table->Graphic().usePaintBox;
}

int TTableChartForm::MaxShownRows() const { return chartView_ != nullptr ? 5 : 10; }

int TTableChartForm::GridTop() const {
    return chartView_ != nullptr ? Margin() + kChartHeight + Margin() : Margin();
}

int TTableChartForm::ExtraWidth() const {
    int width = chartView_ != nullptr ? Margin() + kChartWidth + Margin() : 0;
    if (pasteButton_ != nullptr) width = std::max(width, readButton_->geometry().right() + 1 + Margin());
    return width;
}

int TTableChartForm::ArrangeExtras(int top) {
    const int m = Margin();
    if (chartView_ != nullptr) chartView_->setGeometry(m, m, kChartWidth, kChartHeight);
    if (fileName_ == nullptr) return top;
    UpdateFileButtons();
    const QSize labelSize = fileLabel_->sizeHint();
    const int lineHeight = fileName_->sizeHint().height();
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
    fileName_->setGeometry(fileLeft, top, std::max(readButton_->geometry().right() + 1 - fileLeft, 100), lineHeight);
    const QSize pasteSize = pasteButton_->sizeHint();
    const int pasteTop = buttonsTop + buttonHeight + m;
    // Right-aligned with "Read values from File".
    pasteButton_->setGeometry(std::max(m, readButton_->geometry().right() + 1 - pasteSize.width()), pasteTop,
                              pasteSize.width(), pasteSize.height());
    return pasteTop + pasteSize.height() + m;
}

void TTableChartForm::Refreshed() { UpdateChart(); }

void TTableChartForm::UpdateChart() {
    const tables::TGridTableChart* table = ChartTable();
    if (chartView_ == nullptr || table == nullptr) return;
    const tables::CurveChartData data = tables::BuildCurveChart(*table);
    QChart* chart = chartView_->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    auto* series = new QLineSeries();
    QPen pen = series->pen();
    pen.setWidth(2);
    series->setPen(pen);
    series->setPointsVisible(false);
    for (const auto& [x, y] : data.points) series->append(static_cast<qreal>(x), static_cast<qreal>(y));
    chart->addSeries(series);
    QCategoryAxis* xAxis = MakeAxis(data.x);
    QCategoryAxis* yAxis = MakeAxis(data.y);
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    series->attachAxis(xAxis);
    series->attachAxis(yAxis);
}

void TTableChartForm::UpdateFileButtons() {
    if (fileName_ == nullptr) return;
    const bool exists = QFileInfo(fileName_->text()).isFile();
    viewButton_->setEnabled(exists);
    readButton_->setEnabled(exists);
}

void TTableChartForm::Imported(int accepted, const std::string& error) {
    tables::TGridTableChart* table = ChartTable();
    if (table == nullptr) return;
    if (accepted > 0) table->SetModified(true);
    RefreshGrid();
    if (!error.empty()) ShowInformation(this, QString::fromStdString(error));
}

void TTableChartForm::ReadValuesFromFile() {
    tables::TGridTableChart* table = ChartTable();
    if (table == nullptr || fileName_ == nullptr || !CommitCell()) return;
    const std::filesystem::path file = fileName_->text().toStdString();
    try {
        const tables::ImportResult result = tables::ReadValuesFromFile(*table, file);
        Imported(result.accepted, result.error);
    } catch (const std::exception& error) {
        Imported(0, error.what());
    }
}

void TTableChartForm::PasteValues() {
    tables::TGridTableChart* table = ChartTable();
    if (table == nullptr || !CommitCell()) return;
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (mime == nullptr || !mime->hasText()) {
        ShowInformation(this, QStringLiteral("There is no text on the Clipboard"));
        return;
    }
    try {
        const tables::ImportResult result =
            tables::ImportValueLines(*table, tables::ClipboardLines(mime->text().toStdString()));
        Imported(result.accepted, result.error);
    } catch (const std::exception& error) {
        Imported(0, error.what());
    }
}

void TTableChartForm::BrowseClick() {
    const QString chosen = QFileDialog::getOpenFileName(
        this, QString(), fileName_->text(),
        QStringLiteral("Text Files (*.txt);;Data Files (*.dat);;All Files (*)"));
    if (!chosen.isEmpty()) fileName_->setText(chosen);
    UpdateFileButtons();
}

void TTableChartForm::ViewEditClick() {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(fileName_->text()))) {
        ShowInformation(this, QStringLiteral("An error occurred in running the Word Processor"));
    }
}

bool TTableChartForm::eventFilter(QObject* object, QEvent* event) {
    if (object == &Grid() && event->type() == QEvent::KeyRelease) UpdateChart();
    return TTableForm::eventFilter(object, event);
}

void TTableChartForm::mousePressEvent(QMouseEvent* event) {
    UpdateChart();
    TTableForm::mousePressEvent(event);
}

}  // namespace torven::ui
