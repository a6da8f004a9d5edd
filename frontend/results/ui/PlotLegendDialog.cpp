/*
 * Lists the line names and copies the selected one into an edit field tinted with that line's
 * colour. An edit is written back to names_ and to its list item when editing finishes or OK is
 * pressed. Names() returns this local copy, so Cancel leaves the caller's names as they were.
 */
#include "frontend/results/ui/PlotLegendDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace torven::results {

TPlotLegendDialog::TPlotLegendDialog(const QStringList& names, const std::vector<QColor>& colours,
                                     QWidget* parent)
    : QDialog(parent), names_(names), colours_(colours), list_(new QListWidget),
      edit_(new QLineEdit) {
    setWindowTitle("Legend");
    setMinimumSize(195, 167);
    // The default warning is an information box titled like the dialog; the public warn member can
    // be replaced.
    warn = [this](const QString& text) { QMessageBox::information(this, windowTitle(), text); };

    list_->setObjectName("lines");
    list_->addItems(names_);
    edit_->setObjectName("name");

    auto* listLabel = new QLabel("Select line to modify:");
    listLabel->setBuddy(list_);
    auto* editLabel = new QLabel("Type new legend below:");
    editLabel->setBuddy(edit_);

    auto* ok = new QPushButton("&OK");
    auto* cancel = new QPushButton("&Cancel");
    // Enter in the name field stores the name; it must not close the dialog.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    // Storing first keeps a name that was typed when OK is pressed without leaving the field.
    connect(ok, &QPushButton::clicked, this, [this] {
        StoreEdit();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::currentRowChanged, this, &TPlotLegendDialog::SelectLine);
    connect(edit_, &QLineEdit::editingFinished, this, &TPlotLegendDialog::StoreEdit);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listLabel);
    layout->addWidget(list_, 1);
    layout->addWidget(editLabel);
    layout->addWidget(edit_);
    layout->addLayout(buttons);

    // Setting the current row emits currentRowChanged, which fills the edit field through
    // SelectLine.
    if (!names_.isEmpty()) list_->setCurrentRow(0);
}

void TPlotLegendDialog::SelectLine(int row) {
    selected_ = row;
    // An out-of-range row, such as -1 when nothing is current, clears the field and leaves
    // selected_ invalid, so StoreEdit ignores it.
    if (row < 0 || row >= names_.size()) {
        edit_->clear();
        return;
    }
    QPalette palette = edit_->palette();
    // colours may be shorter than names; a line without a colour is shown in black.
    palette.setColor(QPalette::Text, row < int(colours_.size()) ? colours_[row] : QColor(Qt::black));
    edit_->setPalette(palette);
    edit_->setText(names_[row]);
}

void TPlotLegendDialog::StoreEdit() {
    if (selected_ < 0 || selected_ >= names_.size()) return;
    const QString text = edit_->text();
    if (text.isEmpty()) {
        // Restore first: the message box takes the focus, which ends the edit again.
        edit_->setText(names_[selected_]);
        if (warn) warn("The line must have a name!");
        return;
    }
    names_[selected_] = text;
    // The list was filled from names_ and rows are only renamed, never added or removed, so
    // item(selected_) exists.
    list_->item(selected_)->setText(text);
}

}  // namespace torven::results
