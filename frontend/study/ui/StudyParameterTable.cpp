/*
 * Keeps the study's parameter rows inside a scroll area and mirrors them in rowList_, which every
 * lookup, the names and the entries read in the order the rows were added. The rows sit in a
 * vertical layout whose last item is a stretch, so they gather at the top. Each new row takes the
 * method last given to SetMethod. Add and Remove emit edited; Clear does not.
 */
#include "frontend/study/ui/StudyParameterTable.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "frontend/study/ui/StudyParameterRow.h"

namespace torven::ui {

StudyParameterTable::StudyParameterTable(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("StudyTable"));
    rowsHolder_ = new QWidget(this);
    rows_ = new QVBoxLayout(rowsHolder_);
    // The stretch stays last: Add inserts at count() - 1, so with two rows (count 3) a new row
    // goes to index 2, above the stretch.
    rows_->addStretch(1);
    setWidget(rowsHolder_);
    setWidgetResizable(true);
}

void StudyParameterTable::Add(const study::ProjectParameter& parameter, const study::ParameterEntry& entry) {
    // A name already in the table is ignored, so each name has at most one row.
    if (Row(parameter.name) != nullptr) return;
    auto* row = new StudyParameterRow(parameter, entry, rowsHolder_);
    row->SetMethod(method_);
    rows_->insertWidget(rows_->count() - 1, row);
    rowList_.push_back(row);
    connect(row, &StudyParameterRow::edited, this, &StudyParameterTable::edited);
    emit edited();
}

void StudyParameterTable::Remove(const std::string& name) {
    StudyParameterRow* row = Row(name);
    if (row == nullptr) return;
    // Row found the row in rowList_, so this find always succeeds.
    rowList_.erase(std::find(rowList_.begin(), rowList_.end(), row));
    // The row is freed once control returns to the event loop; hiding it takes it off the screen
    // at once.
    row->deleteLater();
    row->hide();
    emit edited();
}

void StudyParameterTable::Clear() {
    for (StudyParameterRow* row : rowList_) {
        row->hide();
        row->deleteLater();
    }
    rowList_.clear();
}

void StudyParameterTable::SetMethod(study::Method method) {
    method_ = method;
    for (StudyParameterRow* row : rowList_) row->SetMethod(method);
}

std::vector<std::string> StudyParameterTable::Names() const {
    std::vector<std::string> names;
    for (const StudyParameterRow* row : rowList_) names.push_back(row->Name());
    return names;
}

StudyParameterRow* StudyParameterTable::Row(const std::string& name) const {
    const auto found = std::find_if(rowList_.begin(), rowList_.end(), [&](auto* row) { return row->Name() == name; });
    return found == rowList_.end() ? nullptr : *found;
}

std::optional<std::vector<study::ParameterEntry>> StudyParameterTable::Entries() {
    std::vector<study::ParameterEntry> entries;
    for (StudyParameterRow* row : rowList_) {
        std::optional<study::ParameterEntry> entry = row->Entry();
        // Stops at the first row that fails its check, so later rows are not checked.
        if (!entry) return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

}  // namespace torven::ui
