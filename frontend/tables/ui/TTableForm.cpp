/*
 * Shows a table as an editable grid in a child window, with row commands, comments, a help picture
 * and in-cell drop-down lists and buttons, and sizes the window to the grid. Typed text goes into
 * the table only through CommitCell, which runs when the user leaves the cell, the grid or the
 * window, or starts a command; rejected text keeps the focus in the cell. RefreshGrid rebuilds
 * every cell from the table, then Arrange measures the grid, chooses which rows and columns are in
 * view and places the other widgets below it; subclasses add widgets through GridTop,
 * ArrangeExtras, ExtraWidth and Refreshed. The table calls back through CellChanged, TableChanged
 * and Close, and row changes run in ChangeRows, which ignores TableChanged meanwhile and rebuilds
 * once afterwards.
 */
#include "frontend/tables/ui/TTableForm.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include "frontend/tables/TColumn.h"
#include "frontend/tables/TEnumColumn.h"
#include "frontend/tables/TGridTable.h"
#include "frontend/tables/TTableColumn.h"
#include "frontend/tables/TableCopy.h"
#include "frontend/tables/ui/HelpPictures.h"
#include "frontend/widgets/Information.h"
#include "frontend/widgets/Prompts.h"
#include "frontend/tables/ui/QtTextMetrics.h"
#include "frontend/tables/ui/TableGrid.h"
#include "frontend/tables/ui/TableWindows.h"

namespace torven::ui {

namespace {

// QString::fromStdString reads the bytes as UTF-8.
QString Q(const std::string& text) { return QString::fromStdString(text); }

constexpr const char* kRowNotValid = "Grid.Row not in valid range";

// The text a cell shows is kept beside it: a cell left as it was shown is
// not read back, since the shown text is rounded and storing it would
// change the value.
constexpr int kShownRole = Qt::UserRole;

// Text and remembered shown text are set together, so CommitCell treats the cell as unchanged
// until the user types in it.
void ShowCell(QTableWidgetItem& item, const QString& text) {
    item.setText(text);
    item.setData(kShownRole, text);
}

}  // namespace

// The margin is a twentieth of an inch and never below 1 pixel; at 96 DPI it is 4 pixels.
TTableForm::TTableForm(tables::TGridTable& table, TableWindowHost* host, bool modal, QWidget* parent)
    : ChildWindow(parent),
      table_(&table),
      host_(host),
      modal_(modal),
      margin_(std::max(1, logicalDpiX() / 20)),
      grid_(new TableGrid(this)),
      topLeft_(new QLabel(grid_)),
      addButton_(new QPushButton(QStringLiteral("&Add Row"), this)),
      insertButton_(new QPushButton(QStringLiteral("&Insert Row"), this)),
      deleteButton_(new QPushButton(QStringLiteral("&Delete Row"), this)),
      comments_(new QLabel(this)),
      picture_(new QLabel(this)),
      fitTimer_(new QTimer(this)) {
    // The form is deleted when closed; the destructor then unbinds it from the table.
    setAttribute(Qt::WA_DeleteOnClose);
    // A single-shot timer with no delay runs FitToSize once, after pending events; each start
    // restarts it, so a burst of resize events ends in one fit.
    fitTimer_->setSingleShot(true);
    fitTimer_->setInterval(0);
    connect(fitTimer_, &QTimer::timeout, this, &TTableForm::FitToSize);
    // Unbind later detaches the form only while the table still names it as its editor.
    table.AttachEditor(this);
    // The table is padded to its minimum row count before the grid is first built.
    if (table.RowCount() < table.MinRows()) table.SetRowCount(table.MinRows());
    setWindowTitle(TitleFor(table));

    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Captions are measured in the header's font; a bold current column
    // would not fit its width.
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->setCornerButtonEnabled(false);
    // On leaving a cell, a rejected entry keeps the cell; an accepted one drops the editor and
    // rewrites every cell so the stored values show in their own format.
    grid_->SetLeaveGate([this] {
        if (!CommitCell()) return false;
        grid_->Delegate().Discard();
        RewriteCells();
        return true;
    });
    connect(grid_, &TableGrid::EnterPressed, this, &TTableForm::MoveOnEnter);
    connect(grid_, &TableGrid::EscapePressed, this, &TTableForm::RestoreCell);
    topLeft_->setText(Q(table.TopLeft()));
    topLeft_->setAlignment(Qt::AlignCenter);
    topLeft_->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The commands store the current cell themselves; they take no focus, so
    // a click on them does not leave the cell half-way.
    if (!table.RowsOffer().caption.empty()) copyButton_ = new QPushButton(Q(table.RowsOffer().caption), this);
    for (QPushButton* button : RowButtons()) button->setFocusPolicy(Qt::NoFocus);
    connect(addButton_, &QPushButton::clicked, this, &TTableForm::AddRowClick);
    connect(insertButton_, &QPushButton::clicked, this, &TTableForm::InsertRowClick);
    connect(deleteButton_, &QPushButton::clicked, this, &TTableForm::DeleteRowClick);
    if (copyButton_ != nullptr) connect(copyButton_, &QPushButton::clicked, this, &TTableForm::CopyRowsClick);

    comments_->setText(Q(table.Comments()));
    comments_->setVisible(!table.Comments().empty());
    // A null pixmap means no help picture, and the label stays hidden.
    const QPixmap picture = HelpPicture(table.HelpPicture());
    picture_->setPixmap(picture);
    picture_->setVisible(!picture.isNull());

    // focusChanged lets edits be stored when the focus leaves the grid; the application-wide
    // filter lets eventFilter see key events bound for any widget. Unbind disconnects the first.
    connect(qApp, &QApplication::focusChanged, this, &TTableForm::FocusChanged);
    qApp->installEventFilter(this);
}

TTableForm::~TTableForm() { Unbind(); }

// The first view shows every visible column and at most MaxShownRows rows; with 12 rows and a
// limit of 10, 10 are shown. The first row of the first column without controls then becomes the
// current cell.
void TTableForm::Initialize() {
    if (table_ == nullptr) return;
    shownColumns_ = table_->VisibleColumnCount();
    shownRows_ = std::min(table_->RowCount(), MaxShownRows());
    RefreshGrid();
    for (int column = 0; column < grid_->columnCount(); ++column) {
        if (!table_->VisibleColumn(column).UsesControls() && grid_->rowCount() > 0) {
            grid_->SetRebuilding(true);
            grid_->setCurrentCell(0, column);
            grid_->SetRebuilding(false);
            break;
        }
    }
}

// The caption numbers of the table and its owners follow the caption, outermost first; a table
// numbered 2 inside an owner numbered 3 gives the caption, two spaces, then "3 2". Numbers of zero
// or below are left out.
QString TTableForm::TitleFor(const tables::TGridTable& table) {
    QString numbers;
    for (const tables::TGridTable* level = &table; level != nullptr; level = level->Owner()) {
        if (level->CaptionNumber() > 0) numbers.prepend(QStringLiteral(" ") + QString::number(level->CaptionNumber()));
    }
    return Q(table.Caption()) + QStringLiteral(" ") + numbers;
}

// The largest caption line count among visible columns; RefreshGrid asks every column for this
// many lines, so all headers have the same height.
int TTableForm::HeaderRows() const {
    int lines = 0;
    for (int i = 0; i < table_->VisibleColumnCount(); ++i) {
        lines = std::max(lines, table_->VisibleColumn(i).CaptionLineCount());
    }
    return lines;
}

// True only inside the table's rows and visible columns, which the grid's current position may lie
// outside of.
bool TTableForm::IsDataCell(int row, int column) const {
    return table_ != nullptr && row >= 0 && row < table_->RowCount() && column >= 0 &&
           column < table_->VisibleColumnCount();
}

// Shown counts are first clamped to the new sizes, then every item and cell control is built
// again; an open editor is dropped without being stored.
void TTableForm::RefreshGrid() {
    if (table_ == nullptr) return;
    tables::TGridTable& table = *table_;
    const int visible = table.VisibleColumnCount();
    const int rows = table.RowCount();
    shownColumns_ = std::min(shownColumns_, visible);
    shownRows_ = std::min(shownRows_, rows);

    grid_->SetRebuilding(true);
    grid_->Delegate().Discard();
    grid_->setColumnCount(visible);
    grid_->setRowCount(rows);
    const int headerRows = HeaderRows();
    // Column widths are measured in the header's font, since the captions must fit them.
    const QtTextMetrics metrics(*grid_->horizontalHeader());
    for (int column = 0; column < visible; ++column) {
        const tables::TColumn& definition = table.VisibleColumn(column);
        QStringList lines;
        for (int line = 0; line < headerRows; ++line) lines << Q(definition.CaptionLine(line));
        grid_->setHorizontalHeaderItem(column, new QTableWidgetItem(lines.join(QLatin1Char('\n'))));
        int width = definition.DisplayWidth(metrics);
        if (const auto* choices = dynamic_cast<const tables::TEnumColumn*>(&definition)) {
            // A drop-down list shows its longest choice and its arrow.
            for (const std::string& choice : choices->Choices()) {
                // With a 60-pixel choice at 96 DPI, the column is at least 60 + 48 = 108 pixels
                // wide.
                width = std::max(width, metrics.TextWidth(choice) + metrics.PixelsPerInch() / 2);
            }
        }
        grid_->setColumnWidth(column, width);
        for (int row = 0; row < rows; ++row) {
            auto* item = new QTableWidgetItem();
            // Cells with controls get an item with no flags, so they cannot be selected or typed
            // in; the widget covers them.
            if (definition.UsesControls()) {
                item->setFlags(Qt::NoItemFlags);
            } else {
                ShowCell(*item, Q(definition.GetText(row)));
            }
            grid_->setItem(row, column, item);
            if (definition.UsesControls()) BuildControls(row, column);
        }
    }
    for (int row = 0; row < rows; ++row) {
        // Rows are numbered by group: with a group of 2, rows 0 and 1 show 1, rows 2 and 3 show 2.
        grid_->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(row / table.RowGroup() + 1)));
    }
    grid_->SetRebuilding(false);

    // Row commands are shown only when the row count may vary.
    const bool rowCommands = table.MinRows() != table.MaxRows();
    for (QPushButton* button : {addButton_, insertButton_, deleteButton_}) button->setVisible(rowCommands);
    // Add and Insert are disabled at the maximum and Delete at the minimum; the commands check the
    // limits again themselves.
    addButton_->setEnabled(!AtMaxRows());
    insertButton_->setEnabled(!AtMaxRows());
    deleteButton_->setEnabled(table.MinRows() < rows);
    ArrangeWindow();
    // Subclasses update their own widgets after the layout, through Refreshed.
    Refreshed();
}

void TTableForm::BuildControls(int row, int column) {
    tables::TColumn& definition = table_->VisibleColumn(column);
    if (auto* choices = dynamic_cast<tables::TEnumColumn*>(&definition)) {
        auto* box = new QComboBox();
        for (const std::string& choice : choices->Choices()) box->addItem(Q(choice));
        // Choices are numbered from 1 in the table and from 0 in the box: value 1 selects the
        // first item, and the chosen index goes back plus one.
        box->setCurrentIndex(choices->GetInt(row) - 1);
        // activated is emitted only when the user chooses, not when setCurrentIndex is called, so
        // setting the box never writes back to the table.
        connect(box, &QComboBox::activated, this,
                [this, row, column](int index) { ChoiceChosen(column, row, index + 1); });
        grid_->setCellWidget(row, column, box);
    } else if (auto* nested = dynamic_cast<tables::TTableColumn*>(&definition)) {
        auto* button = new QPushButton(Q(nested->ButtonCaption(row)));
        connect(button, &QPushButton::clicked, this, [this, row, column] { OpenNested(column, row); });
        grid_->setCellWidget(row, column, button);
    }
}

void TTableForm::UpdateControls(int row) {
    // Brings one row's drop-down lists and buttons in line with the table's current values.
    if (table_ == nullptr || row < 0 || row >= grid_->rowCount()) return;
    for (int column = 0; column < grid_->columnCount(); ++column) {
        tables::TColumn& definition = table_->VisibleColumn(column);
        if (auto* box = qobject_cast<QComboBox*>(grid_->cellWidget(row, column))) {
            // The box emits no signals while its index is set.
            const QSignalBlocker block(box);
            box->setCurrentIndex(definition.GetInt(row) - 1);
        } else if (auto* button = qobject_cast<QPushButton*>(grid_->cellWidget(row, column))) {
            if (auto* nested = dynamic_cast<tables::TTableColumn*>(&definition)) {
                button->setText(Q(nested->ButtonCaption(row)));
            }
        }
    }
}

// Every text cell shows its stored value again and counts as unchanged; rows are limited to what
// both grid and table have.
void TTableForm::RewriteCells() {
    if (table_ == nullptr) return;
    for (int column = 0; column < grid_->columnCount(); ++column) {
        const tables::TColumn& definition = table_->VisibleColumn(column);
        if (definition.UsesControls()) continue;
        for (int row = 0; row < grid_->rowCount() && row < table_->RowCount(); ++row) {
            if (QTableWidgetItem* item = grid_->item(row, column)) ShowCell(*item, Q(definition.GetText(row)));
        }
    }
}

// The grid sits one margin below the top; the chart form puts it below its chart.
int TTableForm::GridTop() const { return margin_; }

tables::GridMetrics TTableForm::Measure() const {
    const QHeaderView& rowHeader = *grid_->verticalHeader();
    const QtTextMetrics text(*grid_);
    // The row-header column fits the top-left caption plus two spaces and is at least a third of
    // an inch; at 96 DPI that is 32 pixels.
    const int firstColumnWidth = std::max(text.TextWidth(table_->TopLeft() + "  "), text.PixelsPerInch() / 3);
    grid_->verticalHeader()->setMinimumWidth(firstColumnWidth);
    tables::GridMetrics metrics;
    metrics.frame = 2 * grid_->frameWidth();
    metrics.fixedColumnWidth = std::max(rowHeader.sizeHint().width(), firstColumnWidth);
    metrics.headerHeight = grid_->horizontalHeader()->sizeHint().height();
    metrics.rowHeight = rowHeader.defaultSectionSize();
    metrics.verticalBarWidth = grid_->verticalScrollBar()->sizeHint().width();
    metrics.horizontalBarHeight = grid_->horizontalScrollBar()->sizeHint().height();
    for (int column = 0; column < grid_->columnCount(); ++column) metrics.columnWidths.push_back(grid_->columnWidth(column));
    metrics.rowCount = grid_->rowCount();
    return metrics;
}

tables::GridView TTableForm::CurrentView() const {
    // The grid scrolls by whole items: a bar's value is the first row or
    // column in view.
    return {std::max(0, grid_->horizontalScrollBar()->value()), std::max(0, grid_->verticalScrollBar()->value()),
            shownColumns_, shownRows_};
}

void TTableForm::ArrangeWindow() { Arrange(CurrentView()); }

// The wanted view is clamped to the grid and measured; if the result exceeds the room, LimitGrid
// shrinks the grid to the room less both side margins and the chrome height. That height comes
// from the Place just above.
void TTableForm::Arrange(const tables::GridView& wanted) {
    if (table_ == nullptr) return;
    const tables::GridMetrics metrics = Measure();
    const tables::GridView view = tables::ClampView(metrics, wanted);
    tables::GridFit fit{view, tables::MeasureGrid(metrics, view)};
    QSize client = Place(metrics, fit);
    const QSize room = Room();
    if (room.isValid() && (client.width() > room.width() || client.height() > room.height())) {
        fit = tables::LimitGrid(metrics, view, room.width() - 2 * margin_, room.height() - chromeHeight_);
        client = Place(metrics, fit);
    }
    // arranged_ records the size the form chose, so resizeEvent can tell the user's sizes from its
    // own.
    arranged_ = client;
    updateGeometry();
    resize(client);
    // An MDI frame is resized to its new contents too.
    if (QMdiSubWindow* frame = Frame()) frame->adjustSize();
}

QSize TTableForm::Place(const tables::GridMetrics& metrics, const tables::GridFit& fit) {
    const int m = margin_;
    shownColumns_ = fit.view.shownColumns;
    shownRows_ = fit.view.shownRows;
    // Bars exactly where rows or columns are out of view.
    grid_->setVerticalScrollBarPolicy(fit.extent.verticalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    grid_->setHorizontalScrollBarPolicy(fit.extent.horizontalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The scroll values set just below are first row and first column in view, as CurrentView
    // reads them.
    grid_->setGeometry(m, GridTop(), fit.extent.width, fit.extent.height);
    grid_->horizontalScrollBar()->setValue(fit.view.leftColumn);
    grid_->verticalScrollBar()->setValue(fit.view.topRow);
    // The top-left label covers the corner above the row headers, inside the grid's frame.
    topLeft_->setGeometry(grid_->frameWidth(), grid_->frameWidth(), metrics.fixedColumnWidth, metrics.headerHeight);

    int x = m;
    // Visible row buttons go in one row below the grid; hidden ones take no room.
    const int buttonsTop = grid_->geometry().bottom() + 1 + m;
    int buttonHeight = 0;
    for (QPushButton* button : RowButtons()) {
        if (button->isHidden()) continue;
        const QSize size = button->sizeHint();
        button->setGeometry(x, buttonsTop, size.width(), size.height());
        x += size.width() + m;
        buttonHeight = size.height();
    }
    // Everything but the grid: it never gets narrower than this.
    int otherWidth = buttonHeight > 0 ? x : 0;
    // Without visible buttons, no row or margin is added for them.
    int top = buttonsTop + (buttonHeight > 0 ? buttonHeight + m : 0);
    // Subclass widgets come next; ArrangeExtras returns the next free y.
    top = ArrangeExtras(top);
    otherWidth = std::max(otherWidth, ExtraWidth());
    if (!comments_->isHidden()) {
        const QSize size = comments_->sizeHint();
        comments_->setGeometry(m, top, size.width(), size.height());
        otherWidth = std::max(otherWidth, m + size.width() + m);
        top += size.height() + m;
    }
    // The picture comes last; only its bottom margin ends the client height.
    int clientHeight = top;
    if (!picture_->isHidden()) {
        const QSize size = picture_->sizeHint();
        picture_->setGeometry(m, top, size.width(), size.height());
        otherWidth = std::max(otherWidth, m + size.width() + m);
        clientHeight = top + size.height() + m;
    }
    minClientWidth_ = otherWidth;
    // chromeHeight_ is the height not used by the grid, and turns an available height into a grid
    // height: a client of 500 with a grid of 300 leaves 200.
    chromeHeight_ = clientHeight - fit.extent.height;
    // The client is as wide as the grid plus margins, or as the widest other widget.
    return {std::max(grid_->geometry().right() + 1 + m, otherWidth), clientHeight};
}

// Room the form may take: the MDI viewport less the frame's margins, the screen's free area less
// the window border, or the parent's size; an invalid size means unknown, and Arrange then does
// not limit.
QSize TTableForm::Room() const {
    if (QMdiSubWindow* frame = Frame()) {
        if (frame->mdiArea() == nullptr) return {};
        return frame->mdiArea()->viewport()->size().shrunkBy(frame->contentsMargins());
    }
    if (isWindow()) {
        const QScreen* shown = screen();
        if (shown == nullptr) return {};
        const QSize border = frameGeometry().size() - size();
        return shown->availableGeometry().size() - border;
    }
    return parentWidget() != nullptr ? parentWidget()->size() : QSize();
}

void TTableForm::showEvent(QShowEvent* event) {
    ChildWindow::showEvent(event);
    // The workspace is known from now on.
    ArrangeWindow();
}

void TTableForm::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    // A size the window did not choose itself is the user's: fitted once
    // the toolkit is done with it.
    if (table_ != nullptr && isVisible() && arranged_.isValid() && event->size() != arranged_) fitTimer_->start();
}

void TTableForm::FitToSize() {
    // Nothing is fitted to a maximized or minimized window or frame, or when the size is the
    // form's own.
    if (table_ == nullptr || size() == arranged_ || isMaximized() || isMinimized()) return;
    if (QMdiSubWindow* frame = Frame(); frame != nullptr && (frame->isMaximized() || frame->isMinimized())) return;
    // FitGrid picks the rows and columns that fill the user's size; the grid is kept at least as
    // wide as the other widgets. Arrange then sets the exact size for that view.
    const tables::GridFit fit = tables::FitGrid(Measure(), CurrentView(), width() - 2 * margin_,
                                                height() - chromeHeight_, minClientWidth_ - 2 * margin_);
    Arrange(fit.view);
}

bool TTableForm::CommitCell() {
    // Returns true at once when called again while a rejection is being shown, so the message's
    // focus changes do not commit the same cell twice.
    if (table_ == nullptr || committing_) return true;
    // The editor is flushed before the item's text is read below.
    grid_->Delegate().Flush();
    const int row = grid_->currentRow();
    const int column = grid_->currentColumn();
    if (!IsDataCell(row, column)) return true;
    table_->SetModified(true);
    tables::TColumn& definition = table_->VisibleColumn(column);
    if (definition.UsesControls()) return true;
    const QTableWidgetItem* item = grid_->item(row, column);
    // A cell whose text is still the one shown is not stored: a value shown as "1.23" stays
    // 1.23456 in the table.
    if (item != nullptr && item->text() == item->data(kShownRole).toString()) return true;
    const std::string text = item != nullptr ? item->text().toStdString() : std::string();
    try {
        definition.SetText(row, text);
        AnnounceEdit();
        return true;
    } catch (const std::exception& error) {
        // The typed text stays in the cell for correction.
        committing_ = true;
        // committing_ is set across the message, during which CommitCell returns true without
        // storing.
        RejectEntry(grid_, QString::fromStdString(error.what()));
        committing_ = false;
        if (QWidget* editor = grid_->Delegate().Editor()) {
            editor->setFocus();
        } else if (QTableWidgetItem* cell = grid_->item(row, column)) {
            grid_->editItem(cell);
        }
        // False tells callers the entry was refused, and they drop their action.
        return false;
    }
}

void TTableForm::MoveOnEnter() {
    if (table_ == nullptr) return;
    const int rows = grid_->rowCount();
    const int columns = grid_->columnCount();
    int row = grid_->currentRow();
    int column = grid_->currentColumn();
    if (rows == 0 || columns == 0 || !IsDataCell(row, column)) return;
    // Down the column, then to the top of the next one that can be typed in.
    for (int step = 0; step < rows * columns; ++step) {
        if (row + 1 < rows) {
            ++row;
        } else {
            row = 0;
            column = (column + 1) % columns;
        }
        if (!table_->VisibleColumn(column).UsesControls()) break;
    }
    // The move returned to the same cell, as in a one-cell grid: the cell is stored and shown in
    // its stored format instead.
    if (row == grid_->currentRow() && column == grid_->currentColumn()) {
        if (CommitCell()) {
            grid_->Delegate().Discard();
            RewriteCells();
        }
        return;
    }
    grid_->setCurrentCell(row, column);
}

void TTableForm::RestoreCell() {
    if (table_ == nullptr) return;
    // Escape drops the editor and shows the stored value again.
    grid_->Delegate().Discard();
    const int row = grid_->currentRow();
    const int column = grid_->currentColumn();
    if (!IsDataCell(row, column) || table_->VisibleColumn(column).UsesControls()) return;
    if (QTableWidgetItem* item = grid_->item(row, column)) ShowCell(*item, Q(table_->VisibleColumn(column).GetText(row)));
    grid_->setFocus();
}

void TTableForm::OpenNested(int column, int row) {
    if (table_ == nullptr || !IsDataCell(row, column)) return;
    try {
        // A modal form opens the nested table modally over itself; otherwise it opens through the
        // host. Exceptions from either are shown as messages.
        tables::TGridTable& nested = table_->VisibleColumn(column).GetTable(row);
        if (modal_) {
            EditModal(nested, this);
        } else {
            Edit(nested, host_);
        }
    } catch (const std::exception& error) {
        SharedPrompts().Inform(this, QString::fromStdString(error.what()));
    }
}

void TTableForm::ChoiceChosen(int column, int row, int choice) {
    if (table_ == nullptr || !IsDataCell(row, column)) return;
    table_->SetModified(true);
    try {
        // A new soil type replaces the row's nested table; its window closes first.
        table_->VisibleColumn(column).SetInt(row, choice);
        AnnounceEdit();
    } catch (const std::exception& error) {
        SharedPrompts().Inform(this, QString::fromStdString(error.what()));
    }
    // Runs after a failure too, so a refused choice returns to the stored value.
    UpdateControls(row);
}

void TTableForm::AddRowClick() {
    if (RowCommand(false, [this](int) {
            if (!AtMaxRows()) table_->AddRowGroup();
        })) {
        // The new row group is at the end, so the grid scrolls there when the command succeeded.
        grid_->scrollToBottom();
    }
}

void TTableForm::InsertRowClick() {
    RowCommand(true, [this](int row) {
        // The new group goes in at the current row.
        if (!AtMaxRows()) table_->InsertRowGroup(row);
    });
}

void TTableForm::DeleteRowClick() {
    RowCommand(true, [this](int row) {
        if (table_->RowCount() > table_->MinRows()) table_->DeleteRowGroup(row);
    });
}

// A maximum of zero or less means no upper limit.
bool TTableForm::AtMaxRows() const {
    return table_ != nullptr && table_->MaxRows() > 0 && table_->RowCount() >= table_->MaxRows();
}

bool TTableForm::RowCommand(bool needsDataRow, const std::function<void(int row)>& command) {
    if (table_ == nullptr || !CommitCell()) return false;
    const int row = grid_->currentRow();
    // Commands that work on the current row refuse when there is none, such as row -1.
    if (needsDataRow && (row < 0 || row >= table_->RowCount())) {
        SharedPrompts().Inform(this, QString::fromLatin1(kRowNotValid));
        return false;
    }
    const int rowsBefore = table_->RowCount();
    // The row changes run inside ChangeRows, so the grid is rebuilt once afterwards.
    const bool done = ChangeRows([&] { command(row); });
    // A command at the table's limits changes nothing and is no edit.
    if (done && table_->RowCount() != rowsBefore) {
        table_->SetModified(true);
        AnnounceEdit();
    }
    return done;
}

bool TTableForm::ChangeRows(const std::function<void()>& change) {
    if (table_ == nullptr) return false;
    // Whether all rows were shown is decided before the change.
    const bool allShown = shownRows_ == table_->RowCount();
    bool done = true;
    holdNotifications_ = true;
    try {
        change();
    } catch (const std::exception& error) {
        SharedPrompts().Inform(this, QString::fromStdString(error.what()));
        done = false;
    }
    holdNotifications_ = false;
    // New rows come into view while all rows were shown; a window the user
    // made taller than the usual rows keeps its rows.
    if (table_ != nullptr && allShown) {
        // With 3 rows all shown and 2 added, 5 of a limit of 10 come into view; a window showing 3
        // of 8 rows keeps 3.
        shownRows_ = std::max(shownRows_, std::min(table_->RowCount(), MaxShownRows()));
    }
    // The grid is rebuilt after a failed change too, to show what the table now holds.
    RefreshGrid();
    return done;
}

void TTableForm::CopyRowsClick() {
    if (table_ == nullptr || !CommitCell()) return;
    const tables::TGridTable::CopyOffer offer = table_->RowsOffer();
    // Without a source there is nothing to copy; the user must also confirm the table's question.
    if (offer.source == nullptr || !SharedPrompts().AskYesNo(this, Q(offer.question))) return;
    if (ChangeRows([&] { tables::CopyTableValues(*offer.source, *table_); })) {
        table_->SetModified(true);
        AnnounceEdit();
    }
}

void TTableForm::AnnounceEdit() {
    if (host_ != nullptr) host_->TableEdited();
}

QPushButton* TTableForm::ButtonForMnemonic(const QKeyEvent& key) const {
    // QKeySequence::mnemonic gives Alt plus the letter after "&", so "&Add Row" matches Alt+A.
    const QKeySequence pressed(key.keyCombination());
    for (QPushButton* button : RowButtons()) {
        if (button->isVisible() && QKeySequence::mnemonic(button->text()) == pressed) return button;
    }
    return nullptr;
}

bool TTableForm::eventFilter(QObject* watched, QEvent* event) {
    // Inside the main window the buttons share its shortcuts with the menu
    // bar (Alt+D is "&Delete Row" and "&Data"), and Qt activates neither of
    // two equal shortcuts. While the focus is in this window its buttons
    // win, as in a dialog; the key never reaches the cell being typed in.
    const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    // Only key events bound for the focus widget inside this form are looked at; all others pass
    // on.
    if (!key || watched != QApplication::focusWidget() || !isAncestorOf(QApplication::focusWidget())) {
        return ChildWindow::eventFilter(watched, event);
    }
    auto& keyEvent = static_cast<QKeyEvent&>(*event);
    QPushButton* button = ButtonForMnemonic(keyEvent);
    if (button == nullptr) return ChildWindow::eventFilter(watched, event);
    // Accepting the ShortcutOverride makes Qt deliver the key as a KeyPress instead of firing a
    // shortcut; the button is clicked only on the KeyPress, and the key is consumed even when the
    // button is disabled.
    keyEvent.accept();
    if (event->type() == QEvent::KeyPress && button->isEnabled()) button->click();
    return true;
}

std::vector<QPushButton*> TTableForm::RowButtons() const {
    std::vector<QPushButton*> buttons{addButton_, insertButton_, deleteButton_};
    if (copyButton_ != nullptr) buttons.push_back(copyButton_);
    return buttons;
}

// column counts every table column, hidden ones too; the grid column is the number of visible
// columns before it, so with column 0 hidden, column 2 shows in grid column 1.
void TTableForm::CellChanged(int column, int row) {
    if (table_ == nullptr) return;
    const tables::TColumn& changed = table_->Column(column);
    if (!changed.Visible()) return;
    int visibleIndex = 0;
    for (int i = 0; i < column; ++i) visibleIndex += table_->Column(i).Visible() ? 1 : 0;
    if (changed.UsesControls()) {
        UpdateControls(row);
    } else if (QTableWidgetItem* item = grid_->item(row, visibleIndex)) {
        ShowCell(*item, Q(changed.GetText(row)));
    }
    Refreshed();
}

// While ChangeRows runs, this is skipped, since ChangeRows rebuilds the grid afterwards.
void TTableForm::TableChanged() {
    if (!holdNotifications_) RefreshGrid();
}

void TTableForm::Close() {
    // The table has let go of this window already and may be on its way out:
    // nothing touches it from here on.
    table_ = nullptr;
    CloseWindow();
}

// Runs from closeEvent and again from the destructor; the second call finds no table and only
// disconnects. The table is detached only if it still names this form.
void TTableForm::Unbind() {
    disconnect(qApp, &QApplication::focusChanged, this, &TTableForm::FocusChanged);
    if (table_ == nullptr) return;
    if (table_->Editor() == this) table_->DetachEditor();
    table_ = nullptr;
}

void TTableForm::Deactivated() {
    // A non-modal window that loses activation stores its cell, and comes back to the front when
    // the text is refused.
    if (table_ != nullptr && !modal_ && !CommitCell()) BringBack();
}

void TTableForm::closeEvent(QCloseEvent* event) {
    // The window stays open while the cell's text is refused.
    if (table_ != nullptr && !CommitCell()) {
        event->ignore();
        return;
    }
    Unbind();
    event->accept();
}

void TTableForm::FocusChanged(QWidget* old, QWidget* now) {
    // Focus moves caused by the entry message are ignored.
    if (table_ == nullptr || old == nullptr || now == nullptr || EntryMessageShowing()) return;
    const bool fromGrid = old == grid_ || grid_->isAncestorOf(old);
    const bool toGrid = now == grid_ || grid_->isAncestorOf(now);
    // Leaving the grid for another control of this window; other windows
    // are handled by the deactivation.
    if (fromGrid && !toGrid && now->window() == window()) CommitCell();
}

}  // namespace torven::ui
