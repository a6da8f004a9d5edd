/*
 * Implements the Active Curves dialog: a list with one row per name, each showing a yes/no flag
 * held in listed_. Row index, name index and flag index are the same throughout. Double-clicks,
 * the flip button and the all/none buttons change listed_ and then rewrite the touched rows
 * through ShowRow, so the text always shows the flags. The caller reads Listed() once exec has
 * returned.
 */
#include "frontend/results/ui/PlotActiveCurvesDialog.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

namespace torven::results {

QString TPlotActiveCurvesDialog::RowText(const QString& name, bool listed) {
    // " no  : " is padded to the width of " yes : ", so RowText("Wall", true) gives " yes :
    // Wall" and the names line up in the fixed font.
    return QString(listed ? " yes : " : " no  : ") + "   " + name;
}

TPlotActiveCurvesDialog::TPlotActiveCurvesDialog(const QStringList& names,
                                                 const std::vector<bool>& listed, QWidget* parent)
    : QDialog(parent), names_(names), listed_(listed), list_(new QListWidget) {
    setWindowTitle("Active Curves");
    setMinimumSize(190, 234);
    // Pads a short flag vector with true, or cuts a long one, so every row has a flag and
    // listed_[row] stays in range.
    listed_.resize(names_.size(), true);

    list_->setObjectName("lines");
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Fixed-pitch rows keep the yes / no column aligned.
    QFont fixed("Courier New");
    fixed.setStyleHint(QFont::TypeWriter);
    list_->setFont(fixed);
    // Rows are added in names_ order, which is what lets list_->row(item) index names_ and listed_
    // directly.
    for (int row = 0; row < names_.size(); ++row) {
        list_->addItem(QString());
        ShowRow(row);
    }
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const int row = list_->row(item);
        listed_[row] = !listed_[row];
        ShowRow(row);
    });

    auto* flip = new QPushButton("Activate/Deactivate Selected");
    auto* all = new QPushButton("Activate All");
    auto* none = new QPushButton("Deactivate All");
    auto* ok = new QPushButton("&OK");
    auto* cancel = new QPushButton("&Cancel");
    flip->setObjectName("flip");
    all->setObjectName("all");
    none->setObjectName("none");
    ok->setDefault(true);
    connect(flip, &QPushButton::clicked, this, &TPlotActiveCurvesDialog::FlipSelected);
    connect(all, &QPushButton::clicked, this, [this] { SetAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { SetAll(false); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(list_, 0, 0, 1, 2);
    layout->addWidget(flip, 1, 0, 1, 2);
    layout->addWidget(all, 2, 0);
    layout->addWidget(none, 2, 1);
    layout->addWidget(ok, 3, 0);
    layout->addWidget(cancel, 3, 1);
}

void TPlotActiveCurvesDialog::ShowRow(int row) {
    list_->item(row)->setText(RowText(names_[row], listed_[row]));
}

void TPlotActiveCurvesDialog::FlipSelected() {
    // Each selected row is toggled on its own, so a mixed selection stays mixed: yes, no becomes
    // no, yes.
    for (QListWidgetItem* item : list_->selectedItems()) {
        const int row = list_->row(item);
        listed_[row] = !listed_[row];
        ShowRow(row);
    }
}

void TPlotActiveCurvesDialog::SetAll(bool listed) {
    // Every row is set and redrawn, whether or not it is selected.
    for (int row = 0; row < names_.size(); ++row) {
        listed_[row] = listed;
        ShowRow(row);
    }
}

}  // namespace torven::results
