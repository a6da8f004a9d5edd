#pragma once
// The rows of a study's results.csv as a table model, read from the answer,
// the columns titled with their units.
#include <QAbstractTableModel>

#include "frontend/study/StudyAnswer.h"

namespace torven::ui {

class StudyRowsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Null empties the table; the answer outlives its showing.
    void Show(const study::StudyAnswer* answer);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const study::StudyAnswer* answer_ = nullptr;
};

}  // namespace torven::ui
