#pragma once
// The criteria of a length design as numeric fields of the program's kind
// (expressions, limits, the focus kept on a bad entry): the factor of
// safety, the limits that take part (each switched on by its box) and the
// range of lengths, each with its unit in the project's unit system.
#include <QGroupBox>
#include <array>
#include <optional>

#include "frontend/design/DesignCriteria.h"

class QCheckBox;
class QGridLayout;
class QLabel;

namespace torven::ui {

class TDataEdit;

class DesignCriteriaFields : public QGroupBox {
    Q_OBJECT

public:
    explicit DesignCriteriaFields(QWidget* parent = nullptr);

    // Units named in the captions; the range fields show `defaultRange`.
    void ShowUnits(int unitSystem, std::optional<std::pair<double, double>> defaultRange);

    // The criteria typed, or none when a field fails its check (its message
    // shown, the focus kept on it).
    std::optional<design::DesignCriteria> Criteria();

    TDataEdit* FactorField() const { return factor_; }
    // In the order deflection, moment, shear, tieback force.
    QCheckBox* LimitBox(int limit) const { return limits_[limit].box; }
    TDataEdit* LimitField(int limit) const { return limits_[limit].field; }
    QCheckBox* RangeBox() const { return rangeBox_; }
    TDataEdit* FromField() const { return from_; }
    TDataEdit* ToField() const { return to_; }

private:
    struct Limit {
        QCheckBox* box = nullptr;
        TDataEdit* field = nullptr;
    };
    TDataEdit* AddField(QGridLayout& layout, int row, int column, long double minimum, long double value);

    TDataEdit* factor_ = nullptr;
    std::array<Limit, 4> limits_;
    QCheckBox* rangeBox_ = nullptr;
    QLabel* toLabel_ = nullptr;
    TDataEdit* from_ = nullptr;
    TDataEdit* to_ = nullptr;
};

}  // namespace torven::ui
