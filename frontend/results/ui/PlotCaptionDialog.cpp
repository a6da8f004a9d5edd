/*
 * Builds the Graph Caption dialog: a line edit holding the current title and a Top/Bottom radio
 * pair, one of them checked from atTop. There is only an OK button; the caller reads Title() and
 * AtTop() once exec has returned.
 */
#include "frontend/results/ui/PlotCaptionDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace torven::results {

TPlotCaptionDialog::TPlotCaptionDialog(const QString& title, bool atTop, QWidget* parent)
    : QDialog(parent), title_(new QLineEdit(title)), top_(new QRadioButton("Top")),
      bottom_(new QRadioButton("Bottom")) {
    setWindowTitle("Graph Caption");
    auto* label = new QLabel("Enter Graph Caption");
    label->setBuddy(title_);
    title_->setObjectName("caption");
    top_->setObjectName("top");
    bottom_->setObjectName("bottom");
    (atTop ? top_ : bottom_)->setChecked(true);

    auto* location = new QGroupBox("Caption Location");
    auto* locationLayout = new QHBoxLayout(location);
    locationLayout->addWidget(top_);
    locationLayout->addWidget(bottom_);

    auto* ok = new QPushButton("&OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(title_);
    layout->addWidget(location);
    layout->addWidget(ok, 0, Qt::AlignRight);
    title_->setMinimumWidth(260);
}

QString TPlotCaptionDialog::Title() const { return title_->text(); }

// False means the Bottom button is checked.
bool TPlotCaptionDialog::AtTop() const { return top_->isChecked(); }

}  // namespace torven::results
