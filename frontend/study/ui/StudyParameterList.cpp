/*
 * Lists a project's variable items in groups, each child showing its name, current value and unit,
 * with a tick box in the name column. Show rebuilds the tree from GroupParameters and then
 * reapplies the current filter, which hides items and groups that do not match. Ticks made by the
 * user emit tickChanged, while ticks set by Show or SetTicked are silenced through filling_.
 */
#include "frontend/study/ui/StudyParameterList.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "frontend/study/NumberText.h"
#include "frontend/study/ParameterGroups.h"

namespace torven::ui {

namespace {

enum Column { kName, kValue, kUnit };

QString FromText(const std::string& text) { return QString::fromStdString(text); }

// An item with no getter shows an empty value, and a getter that throws shows "?" so that one bad
// item does not stop the list.
QString ValueText(const study::ProjectParameter& parameter) {
    if (!parameter.get) return {};
    try {
        return FromText(study::NumberText(parameter.get()));
    } catch (const std::exception&) {
        return QStringLiteral("?");
    }
}

}  // namespace

StudyParameterList::StudyParameterList(QWidget* parent) : QWidget(parent) {
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("StudyFilter"));
    filter_->setPlaceholderText(tr("Part of a name"));
    filter_->setClearButtonEnabled(true);
    auto* filterLabel = new QLabel(tr("Fi&lter"), this);
    filterLabel->setBuddy(filter_);
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("StudyParameters"));
    tree_->setColumnCount(3);
    tree_->setHeaderLabels({tr("Parameter"), tr("Current value"), tr("Unit")});
    tree_->header()->setSectionResizeMode(kName, QHeaderView::Stretch);
    tree_->header()->setSectionResizeMode(kValue, QHeaderView::ResizeToContents);
    tree_->header()->setSectionResizeMode(kUnit, QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(false);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(filter_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(filterRow);
    layout->addWidget(tree_, 1);
    connect(filter_, &QLineEdit::textChanged, this, &StudyParameterList::ApplyFilter);
    // Only user changes to a child's tick reach tickChanged; group rows, other columns and changes
    // made while filling_ is set are ignored.
    connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (filling_ || column != kName || item->parent() == nullptr) return;
        emit tickChanged(item->text(kName).toStdString(), item->checkState(kName) == Qt::Checked);
    });
}

void StudyParameterList::Show(const std::vector<study::ProjectParameter>& parameters,
                              const std::vector<std::string>& ticked) {
    filling_ = true;
    tree_->clear();
    for (const study::ParameterGroup& group : study::GroupParameters(parameters)) {
        auto* groupItem = new QTreeWidgetItem(tree_, {FromText(group.title)});
        // Group rows can be neither selected nor ticked.
        groupItem->setFlags(Qt::ItemIsEnabled);
        for (const std::size_t index : group.members) {
            const study::ProjectParameter& parameter = parameters[index];
            auto* item = new QTreeWidgetItem(groupItem, {FromText(parameter.name), ValueText(parameter),
                                                         FromText(parameter.unit)});
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            // A name is ticked when it appears anywhere in ticked; duplicates there change
            // nothing.
            const bool on = std::find(ticked.begin(), ticked.end(), parameter.name) != ticked.end();
            item->setCheckState(kName, on ? Qt::Checked : Qt::Unchecked);
        }
    }
    tree_->expandAll();
    filling_ = false;
    // Runs after filling, so the text already in the filter box applies to the new items.
    ApplyFilter(filter_->text());
}

QTreeWidgetItem* StudyParameterList::Item(const std::string& name) const {
    // The search is recursive, so a group titled like a parameter also matches; only a child is
    // returned.
    const QList<QTreeWidgetItem*> found =
        tree_->findItems(FromText(name), Qt::MatchExactly | Qt::MatchRecursive, kName);
    for (QTreeWidgetItem* item : found) {
        if (item->parent() != nullptr) return item;
    }
    return nullptr;
}

void StudyParameterList::SetTicked(const std::string& name, bool ticked) {
    QTreeWidgetItem* item = Item(name);
    if (item == nullptr) return;
    // filling_ keeps this programmatic tick from being reported back as a request from the user.
    filling_ = true;
    item->setCheckState(kName, ticked ? Qt::Checked : Qt::Unchecked);
    filling_ = false;
}

void StudyParameterList::ApplyFilter(const QString& text) {
    const QString wanted = text.trimmed();
    QTreeWidgetItem* first = nullptr;
    for (int g = 0; g < tree_->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = tree_->topLevelItem(g);
        const bool groupMatches = group->text(kName).contains(wanted, Qt::CaseInsensitive);
        int shown = 0;
        for (int i = 0; i < group->childCount(); ++i) {
            QTreeWidgetItem* item = group->child(i);
            // An empty filter shows everything, and a group whose title contains the text shows
            // all its children. With filter "top", a non-matching group shows only children whose
            // names contain "top" in any case.
            const bool show = wanted.isEmpty() || groupMatches || item->text(kName).contains(wanted, Qt::CaseInsensitive);
            item->setHidden(!show);
            if (show) {
                ++shown;
                if (first == nullptr) first = item;
            }
        }
        // A group with no visible child is hidden, and so is a group with no children at all.
        group->setHidden(shown == 0);
    }
    // The first match is current, so Tab and Space tick it.
    if (first != nullptr && !wanted.isEmpty()) tree_->setCurrentItem(first);
}

}  // namespace torven::ui
