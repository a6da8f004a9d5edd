#pragma once
// One parameter of the study table: its name and unit, whether its numbers
// are values, factors or offsets, and the numeric fields of the method (and
// distribution) chosen, each captioned with its unit. The fields of the
// other methods keep what was typed in them.
#include <QWidget>
#include <array>
#include <optional>

#include "frontend/study/ParameterCatalog.h"
#include "frontend/study/ParameterEntry.h"

class QComboBox;
class QLabel;

namespace torven::ui {

class TDataEdit;

class StudyParameterRow : public QWidget {
    Q_OBJECT

public:
    // The fields in the order they stand.
    enum Field { From, To, Steps, Low, High, Mean, Cov, Min, Mode, Max, FieldCount };

    StudyParameterRow(const study::ProjectParameter& parameter, const study::ParameterEntry& entry,
                      QWidget* parent = nullptr);

    const std::string& Name() const { return parameter_.name; }
    // The item as the project now has it: its unit and range.
    void SetParameter(const study::ProjectParameter& parameter);
    void SetMethod(study::Method method);

    // The row as typed, or none when a shown field fails its check (its
    // message shown, the focus kept on it).
    std::optional<study::ParameterEntry> Entry();

    TDataEdit* FieldEdit(Field field) const { return fields_[field].edit; }
    QComboBox* AsBox() const { return as_; }
    QComboBox* DistributionBox() const { return distribution_; }

signals:
    // Its kind of numbers or its distribution changed.
    void edited();

private:
    struct Numeric {
        QLabel* label = nullptr;
        TDataEdit* edit = nullptr;
    };
    void Relabel();
    void ShowFields();
    study::ValueSpec::Kind As() const;
    study::DistributionKind Distribution() const;

    study::ProjectParameter parameter_;
    study::Method method_ = study::Method::OneAtATime;
    QLabel* name_ = nullptr;
    QComboBox* as_ = nullptr;
    QComboBox* distribution_ = nullptr;
    std::array<Numeric, FieldCount> fields_;
};

}  // namespace torven::ui
