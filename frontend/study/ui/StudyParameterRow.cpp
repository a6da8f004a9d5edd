/*
 * Edits one study parameter's entry in a single row: how its numbers apply to the project's value,
 * a distribution for sampled methods, and numeric fields of which the method and distribution
 * choose those that show. The fields sit in the fixed order of kCaptions, and kMembers maps each
 * of them to its ParameterEntry member. Relabel sets units and ranges from the kind of numbers,
 * ShowFields sets visibility from the method, and Entry reads the row back, validating only the
 * fields in view.
 */
#include "frontend/study/ui/StudyParameterRow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QApplication>
#include <cfloat>

#include "frontend/data/DecimalText.h"
#include "frontend/study/NumberText.h"
#include "frontend/widgets/TDataEdit.h"

namespace torven::ui {

namespace {

using study::DistributionKind;
using study::Method;
using Kind = study::ValueSpec::Kind;

constexpr std::array<const char*, StudyParameterRow::FieldCount> kCaptions = {
    "From", "To", "Steps", "Low", "High", "Mean", "CoV", "Min", "Mode", "Max"};
// Combo box order: an index into as_ or distribution_ is an index into these arrays, matching the
// items added in the constructor.
constexpr std::array<Kind, 3> kKinds = {Kind::Absolute, Kind::Scale, Kind::Shift};
constexpr std::array<DistributionKind, 4> kDistributions = {DistributionKind::Normal, DistributionKind::Lognormal,
                                                            DistributionKind::Uniform, DistributionKind::Triangular};
// CoV's least value, so a zero or negative coefficient of variation cannot be typed.
constexpr long double kAboveZero = 1e-12L;
constexpr int kMostSteps = 10000;

using F = StudyParameterRow::Field;
// Steps is an int in the entry, so its slot is null, and Entry and the constructor handle it
// separately.
constexpr std::array<double study::ParameterEntry::*, StudyParameterRow::FieldCount> kMembers = {
    &study::ParameterEntry::from, &study::ParameterEntry::to,  nullptr, &study::ParameterEntry::low,
    &study::ParameterEntry::high, &study::ParameterEntry::mean, &study::ParameterEntry::cov, &study::ParameterEntry::min,
    &study::ParameterEntry::mode, &study::ParameterEntry::max};

// A study's double as the field's long double of the same decimal text, so
// that 534.6 shows as 534.6, not as the double's 534.60000000000002.
long double AsTyped(double value) { return data::ReadDecimal(study::NumberText(value)).value; }

// Grid uses From, To and Steps, and one-at-a-time uses Low and High. Sampled methods use Mean and
// CoV for normal or lognormal, otherwise Min and Max, plus Mode for triangular. Cases uses none.
bool Shown(F field, Method method, DistributionKind distribution) {
    switch (method) {
    case Method::Grid: return field == F::From || field == F::To || field == F::Steps;
    case Method::OneAtATime: return field == F::Low || field == F::High;
    case Method::MonteCarlo:
    case Method::LatinHypercube:
        if (distribution == DistributionKind::Normal || distribution == DistributionKind::Lognormal) {
            return field == F::Mean || field == F::Cov;
        }
        return field == F::Min || field == F::Max || (field == F::Mode && distribution == DistributionKind::Triangular);
    case Method::Cases: break;
    }
    return false;
}

}  // namespace

StudyParameterRow::StudyParameterRow(const study::ProjectParameter& parameter, const study::ParameterEntry& entry,
                                     QWidget* parent)
    : QWidget(parent), parameter_(parameter) {
    setObjectName(QString::fromStdString(parameter.name));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    name_ = new QLabel(QString::fromStdString(parameter.name), this);
    // The name label is kept at least as wide as this sample text, so rows with typical names line
    // up.
    name_->setMinimumWidth(name_->fontMetrics().horizontalAdvance(QStringLiteral("soil[10].friction_angle.bottom")));
    layout->addWidget(name_);
    as_ = new QComboBox(this);
    as_->addItems({tr("values"), tr("factors"), tr("offsets")});
    as_->setToolTip(tr("The numbers are values, factors on the project's value or offsets from it"));
    // The index is the position of entry.as in kKinds.
    as_->setCurrentIndex(static_cast<int>(std::find(kKinds.begin(), kKinds.end(), entry.as) - kKinds.begin()));
    layout->addWidget(as_);
    distribution_ = new QComboBox(this);
    distribution_->addItems({tr("normal"), tr("lognormal"), tr("uniform"), tr("triangular")});
    distribution_->setCurrentIndex(static_cast<int>(
        std::find(kDistributions.begin(), kDistributions.end(), entry.distribution) - kDistributions.begin()));
    layout->addWidget(distribution_);
    for (int f = 0; f < FieldCount; ++f) {
        Numeric& numeric = fields_[f];
        numeric.label = new QLabel(this);
        numeric.edit = new TDataEdit(this);
        numeric.edit->setObjectName(QString::fromLatin1(kCaptions[f]));
        numeric.label->setBuddy(numeric.edit);
        numeric.edit->setMinimumWidth(numeric.edit->fontMetrics().horizontalAdvance(QStringLiteral("-0.000000E-00")));
        layout->addWidget(numeric.label);
        layout->addWidget(numeric.edit);
    }
    layout->addStretch(1);
    TDataEdit* steps = fields_[Steps].edit;
    steps->SetIntegerOnly(true);
    steps->SetMaxVal(kMostSteps);
    // Steps are whole numbers from 2 to kMostSteps.
    steps->SetMinVal(2);
    steps->SetNumber(entry.steps);
    fields_[Cov].edit->SetMinVal(kAboveZero);
    // Relabel sets each field's range before the entry's numbers go in.
    Relabel();
    for (int f = 0; f < FieldCount; ++f) {
        // Steps was set above; the other fields take the entry's numbers through AsTyped.
        if (kMembers[f] != nullptr) fields_[f].edit->SetNumber(AsTyped(entry.*kMembers[f]));
    }
    connect(as_, &QComboBox::currentIndexChanged, this, [this] {
        Relabel();
        emit edited();
    });
    connect(distribution_, &QComboBox::currentIndexChanged, this, [this] {
        ShowFields();
        emit edited();
    });
    ShowFields();
}

// An index of -1 falls back to the first kind.
Kind StudyParameterRow::As() const { return kKinds[std::max(0, as_->currentIndex())]; }

DistributionKind StudyParameterRow::Distribution() const {
    return kDistributions[std::max(0, distribution_->currentIndex())];
}

void StudyParameterRow::Relabel() {
    // Factors have no unit; values and offsets have the item's. Values keep
    // to the item's range as typed entry does.
    const Kind as = As();
    const QString unit = as == Kind::Scale || parameter_.unit.empty()
                             ? QString()
                             : QStringLiteral(" (") + QString::fromStdString(parameter_.unit) + QStringLiteral(")");
    for (int f = 0; f < FieldCount; ++f) {
        // Steps and CoV carry no unit and keep the ranges set in the constructor.
        if (f == Steps || f == Cov) {
            fields_[f].label->setText(QString::fromLatin1(kCaptions[f]));
            continue;
        }
        fields_[f].label->setText(QString::fromLatin1(kCaptions[f]) + unit);
        TDataEdit& edit = *fields_[f].edit;
        // The minimum is opened first, so the previous kind's lower bound never sits above the new
        // maximum while the range changes.
        edit.SetMinVal(-LDBL_MAX);
        edit.SetMaxVal(as == Kind::Absolute ? parameter_.high : LDBL_MAX);
        edit.SetMinVal(as == Kind::Absolute ? parameter_.low : -LDBL_MAX);
    }
}

void StudyParameterRow::SetParameter(const study::ProjectParameter& parameter) {
    parameter_ = parameter;
    // Only Relabel runs, since a new item changes units and range but not which fields show.
    Relabel();
}

void StudyParameterRow::SetMethod(Method method) {
    method_ = method;
    ShowFields();
}

void StudyParameterRow::ShowFields() {
    const bool sampled = method_ == Method::MonteCarlo || method_ == Method::LatinHypercube;
    // The distribution is offered only for Monte Carlo and Latin hypercube.
    distribution_->setVisible(sampled);
    for (int f = 0; f < FieldCount; ++f) {
        const bool show = Shown(static_cast<F>(f), method_, Distribution());
        fields_[f].label->setVisible(show);
        fields_[f].edit->setVisible(show);
    }
}

std::optional<study::ParameterEntry> StudyParameterRow::Entry() {
    study::ParameterEntry entry;
    entry.name = parameter_.name;
    entry.as = As();
    entry.distribution = Distribution();
    for (int f = 0; f < FieldCount; ++f) {
        TDataEdit& edit = *fields_[f].edit;
        // A hidden field is not validated, but its number is still copied, so the entry keeps the
        // values used by other methods.
        if (Shown(static_cast<F>(f), method_, entry.distribution) && !edit.Validate()) return std::nullopt;
        const double number = static_cast<double>(edit.Number());
        if (f == Steps) {
            // The steps edit takes whole numbers only, and the cast truncates.
            entry.steps = static_cast<int>(number);
        } else {
            entry.*kMembers[f] = number;
        }
    }
    return entry;
}

}  // namespace torven::ui
