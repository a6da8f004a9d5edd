#include "frontend/study/ui/StudyRowsModel.h"

namespace torven::ui {

void StudyRowsModel::Show(const study::StudyAnswer* answer) {
    beginResetModel();
    answer_ = answer;
    endResetModel();
}

int StudyRowsModel::rowCount(const QModelIndex& parent) const {
    return answer_ == nullptr || parent.isValid() ? 0 : int(answer_->Rows().size());
}

int StudyRowsModel::columnCount(const QModelIndex& parent) const {
    return answer_ == nullptr || parent.isValid() ? 0 : int(answer_->Header().size());
}

QVariant StudyRowsModel::data(const QModelIndex& index, int role) const {
    if (answer_ == nullptr || role != Qt::DisplayRole || !index.isValid()) return {};
    const auto& row = answer_->Rows()[std::size_t(index.row())];
    return std::size_t(index.column()) < row.size() ? QString::fromStdString(row[std::size_t(index.column())]) : QString();
}

QVariant StudyRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (answer_ == nullptr || role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    if (section < 0 || std::size_t(section) >= answer_->ColumnTitles().size()) return {};
    return QString::fromStdString(answer_->ColumnTitles()[std::size_t(section)]);
}

}  // namespace torven::ui
