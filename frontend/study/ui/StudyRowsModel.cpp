/*
 * Serves a study's results from a borrowed StudyAnswer pointer, copying nothing. Show swaps the
 * pointer inside a model reset, and every count, cell and title is then read from the answer when
 * the view asks for it. With no answer there are no rows, no columns and no headers.
 */
#include "frontend/study/ui/StudyRowsModel.h"

namespace torven::ui {

void StudyRowsModel::Show(const study::StudyAnswer* answer) {
    beginResetModel();
    answer_ = answer;
    endResetModel();
}

int StudyRowsModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return answer_ == nullptr || parent.isValid() ? 0 : int(answer_->Rows().size());
}

int StudyRowsModel::columnCount(const QModelIndex& parent) const {
    return answer_ == nullptr || parent.isValid() ? 0 : int(answer_->Header().size());
}

// The table shows a sampled value in seven digits; its tooltip holds every
// digit the analysis was run with.
QVariant StudyRowsModel::data(const QModelIndex& index, int role) const {
    if (answer_ == nullptr || (role != Qt::DisplayRole && role != Qt::ToolTipRole) || !index.isValid()) return {};
    const auto& row = answer_->Rows()[std::size_t(index.row())];
    // A row shorter than the header shows empty cells in its missing columns.
    if (std::size_t(index.column()) >= row.size()) return QString();
    const std::string& field = row[std::size_t(index.column())];
    return QString::fromStdString(role == Qt::DisplayRole ? study::ShownCell(field) : field);
}

QVariant StudyRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (answer_ == nullptr || role != Qt::DisplayRole) return {};
    // Rows are numbered from 1.
    if (orientation == Qt::Vertical) return section + 1;
    if (section < 0 || std::size_t(section) >= answer_->ColumnTitles().size()) return {};
    return QString::fromStdString(answer_->ColumnTitles()[std::size_t(section)]);
}

}  // namespace torven::ui
