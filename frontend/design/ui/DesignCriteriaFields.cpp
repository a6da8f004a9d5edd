/*
 * Builds a grid of TDataEdit fields: the factor of safety on row 0, four limits with their boxes
 * on rows 1 to 4, and the range box with its from field on row 5 and its to field on row 6. Each
 * box enables its fields when toggled, and Criteria reads only the fields whose box is ticked,
 * validating each before use. ShowUnits rewrites the captions for a unit system and refills the
 * range fields unless the range is ticked.
 */
#include "frontend/design/ui/DesignCriteriaFields.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include "frontend/design/DesignOutputs.h"
#include "frontend/widgets/TDataEdit.h"

namespace torven::ui {

namespace {

// Captions with their mnemonics, none on a letter of the main menu bar;
// the unit is added in brackets.
constexpr std::array<const char*, 4> kLimitCaptions = {"Maximum d&eflection", "&Moment capacity",
                                                       "Shear ca&pacity", "&Tieback capacity"};
// Index i of kLimitCaptions, kLimitMembers, limits_ and the unit array in ShowUnits names the same
// limit, so all four must keep one order.
constexpr std::array<std::optional<double> design::DesignCriteria::*, 4> kLimitMembers = {
    &design::DesignCriteria::maxDeflection, &design::DesignCriteria::momentCapacity,
    &design::DesignCriteria::shearCapacity, &design::DesignCriteria::tiebackCapacity};

// A limit must be above zero: the smallest positive value a field accepts.
constexpr long double kAboveZero = 1e-12L;

// "&Moment capacity" with "in-kips" becomes "&Moment capacity (in-kips)".
QString WithUnit(const char* caption, const std::string& unit) {
    return QString::fromLatin1(caption) + QStringLiteral(" (") + QString::fromStdString(unit) + QStringLiteral(")");
}

}  // namespace

DesignCriteriaFields::DesignCriteriaFields(QWidget* parent) : QGroupBox(tr("Criteria"), parent) {
    auto* grid = new QGridLayout(this);
    auto* factorLabel = new QLabel(tr("Factor of safet&y on soil strength"), this);
    grid->addWidget(factorLabel, 0, 0);
    // The factor must be at least 1 and starts at 1.5.
    factor_ = AddField(*grid, 0, 1, 1, 1.5L);
    factor_->setObjectName(QStringLiteral("DesignFactor"));
    factorLabel->setBuddy(factor_);
    for (std::size_t i = 0; i < limits_.size(); ++i) {
        Limit& limit = limits_[i];
        const int row = static_cast<int>(i) + 1;
        limit.box = new QCheckBox(this);
        grid->addWidget(limit.box, row, 0);
        limit.field = AddField(*grid, row, 1, kAboveZero, 1);
        // Disabled to match the unticked box; the toggled connection keeps them in step
        // afterwards.
        limit.field->setEnabled(false);
        connect(limit.box, &QCheckBox::toggled, limit.field, &QWidget::setEnabled);
    }
    rangeBox_ = new QCheckBox(this);
    grid->addWidget(rangeBox_, 5, 0);
    // Minimum 0 and value 0 until ShowUnits fills or clears them.
    from_ = AddField(*grid, 5, 1, 0, 0);
    to_ = AddField(*grid, 6, 1, 0, 0);
    toLabel_ = new QLabel(this);
    toLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    toLabel_->setBuddy(to_);
    grid->addWidget(toLabel_, 6, 0);
    for (TDataEdit* end : {from_, to_}) {
        end->setEnabled(false);
        connect(rangeBox_, &QCheckBox::toggled, end, &QWidget::setEnabled);
    }
    grid->setColumnStretch(1, 1);
    // Captions carry units from the start; unit system 1 with no default range leaves the range
    // fields empty.
    ShowUnits(1, std::nullopt);
}

TDataEdit* DesignCriteriaFields::AddField(QGridLayout& layout, int row, int column, long double minimum,
                                          long double value) {
    auto* field = new TDataEdit(this);
    field->SetMinVal(minimum);
    field->SetNumber(value);
    layout.addWidget(field, row, column);
    return field;
}

void DesignCriteriaFields::ShowUnits(int unitSystem, std::optional<std::pair<double, double>> defaultRange) {
    const design::DesignUnits units = design::DesignUnitsOf(unitSystem);
    const std::array<const std::string*, 4> limitUnits = {&units.deflection, &units.moment, &units.shear, &units.force};
    for (std::size_t i = 0; i < limits_.size(); ++i) limits_[i].box->setText(WithUnit(kLimitCaptions[i], *limitUnits[i]));
    rangeBox_->setText(WithUnit("Wall &lengths from", units.length));
    toLabel_->setText(WithUnit("to", units.length));
    // A ticked range keeps what the user typed; only an unticked one follows the project's
    // default.
    if (rangeBox_->isChecked()) return;
    if (defaultRange) {
        from_->SetNumber(defaultRange->first);
        to_->SetNumber(defaultRange->second);
    } else {
        from_->clear();
        to_->clear();
    }
}

std::optional<design::DesignCriteria> DesignCriteriaFields::Criteria() {
    // A field whose entry was just refused (its message shown as the focus
    // left it for the button) holds the focus again: one message is enough.
    if (const auto* focused = qobject_cast<TDataEdit*>(QApplication::focusWidget()); focused != nullptr && !focused->Valid()) {
        return std::nullopt;
    }
    design::DesignCriteria criteria;
    // Checked in order (factor, ticked limits from top to bottom, from, to), and the first failure
    // ends the call, so only one message shows.
    if (!factor_->Validate()) return std::nullopt;
    criteria.factor = static_cast<double>(factor_->Number());
    for (std::size_t i = 0; i < limits_.size(); ++i) {
        // An unticked limit leaves its member as DesignCriteria sets it.
        if (!limits_[i].box->isChecked()) continue;
        if (!limits_[i].field->Validate()) return std::nullopt;
        criteria.*kLimitMembers[i] = static_cast<double>(limits_[i].field->Number());
    }
    // The range is set only when ticked.
    if (rangeBox_->isChecked()) {
        if (!from_->Validate() || !to_->Validate()) return std::nullopt;
        criteria.range = std::pair(static_cast<double>(from_->Number()), static_cast<double>(to_->Number()));
    }
    return criteria;
}

}  // namespace torven::ui
