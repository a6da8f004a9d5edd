/*
 * Implements a numeric line edit whose text is an expression evaluated by data::Evaluate. rules_
 * holds the bounds, hex display and integer-only flag; the setters keep the bounds ordered and in
 * range, and data::CheckEntry applies them when the user presses Enter or leaves the field. Show
 * writes a value in the display format and records it in shown_, which Number falls back to when
 * the text does not evaluate. Relabel keeps the buddy label's text (caption plus unit) and its
 * enabled state in step with the field.
 */
#include "frontend/widgets/TDataEdit.h"

#include <algorithm>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>

#include "frontend/data/AssignError.h"
#include "frontend/data/Evaluator.h"
#include "frontend/data/UnitLabel.h"
#include "frontend/data/UnitSystem.h"
#include "frontend/widgets/Information.h"

namespace torven::ui {

// Matches the initial shown_ of 0, so Number and the text agree from the start.
TDataEdit::TDataEdit(QWidget* parent) : QLineEdit(parent) { setText(QStringLiteral("0")); }

void TDataEdit::SetIntegerOnly(bool integerOnly) {
    rules_.integerOnly = integerOnly;
    if (!integerOnly) return;
    // Reapplying the bounds passes each through ClampToInt32; a max of 1e12 set earlier is brought
    // into 32-bit range here.
    SetMinVal(rules_.minVal);
    SetMaxVal(rules_.maxVal);
}

void TDataEdit::SetCaption(const QString& caption) {
    caption_ = caption;
    Relabel();
}

void TDataEdit::SetEditLabel(QLabel* label) {
    label_ = label;
    if (label_ != nullptr) label_->setBuddy(this);
    Relabel();
}

void TDataEdit::SetHex(bool hex) {
    rules_.hex = hex;
    Show(shown_);
}

void TDataEdit::SetMinVal(long double value) {
    // The minimum cannot exceed the current maximum: SetMinVal(50) with a max of 10 stores 10.
    value = std::min(value, rules_.maxVal);
    if (rules_.integerOnly) value = data::ClampToInt32(value);
    rules_.minVal = value;
    // Number evaluates the text as typed, so even an unchecked entry below the new bound is
    // replaced by the bound; valid_ is left unchanged.
    if (Number() < value) Show(value);
}

void TDataEdit::SetMaxVal(long double value) {
    value = std::max(value, rules_.minVal);
    if (rules_.integerOnly) value = data::ClampToInt32(value);
    rules_.maxVal = value;
    if (Number() > value) Show(value);
}

long double TDataEdit::Number() const {
    try {
        // Only AssignError is caught; any other exception from the evaluator reaches the caller.
        return data::Evaluate(text().toStdString());
    } catch (const data::AssignError&) {
        return shown_;
    }
}

void TDataEdit::SetNumber(long double value) {
    // The setters keep minVal <= maxVal, which std::clamp requires; the value is inside the
    // bounds, so the field counts as valid.
    Show(std::clamp(value, rules_.minVal, rules_.maxVal));
    valid_ = true;
}

void TDataEdit::SetUnitsString(std::string code) {
    unitsString_ = std::move(code);
    Relabel();
}

void TDataEdit::SetUnits(int system) {
    units_ = data::ClampUnitSystem(system);
    Relabel();
}

bool TDataEdit::Validate() { return RunCheck(); }

bool TDataEdit::RunCheck() {
    // Cleared first so a rejected entry leaves Valid() false.
    valid_ = false;
    const data::EntryCheck check = data::CheckEntry(text().toStdString(), rules_);
    // The check may hand back a value to show even when it rejects; it is written before the
    // message is raised.
    if (check.showValue) Show(check.value);
    if (!check.valid) {
        RejectEntry(this, QString::fromStdString(check.message));
        return false;
    }
    valid_ = true;
    emit Accepted();
    return true;
}

void TDataEdit::Show(long double value) {
    // Recorded so Number can fall back to it while the text does not evaluate.
    shown_ = value;
    setText(QString::fromStdString(data::DisplayText(value, rules_.hex)));
}

void TDataEdit::Relabel() {
    // label_ is a QPointer, so a deleted label reads as null here and is skipped.
    if (label_ == nullptr) return;
    label_->setEnabled(isEnabled());
    QString text = caption_;
    // The unit appears in parentheses only when a units code is set, e.g. "Depth (unit label)".
    if (!unitsString_.empty()) {
        text += QStringLiteral(" (") + QString::fromStdString(data::FieldUnitLabel(unitsString_, units_)) +
                QStringLiteral(")");
    }
    label_->setText(text);
}

void TDataEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Switching windows or opening a menu is not leaving the field.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    // While a rejection message is up, focus has moved to it; checking again would raise a second
    // message. Read-only fields are never checked.
    if (EntryMessageShowing() || isReadOnly()) return;
    RunCheck();
}

void TDataEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        RunCheck();
        // Selecting all lets the next key replace the value, or extend it with an operator.
        selectAll();
        // The key is not passed on to QLineEdit.
        event->accept();
        return;
    }
    // Typed after Enter, an operator extends the shown value: *2 doubles it.
    static const QString operators = QStringLiteral("+-/*^=%!");
    const QString typed = event->text();
    if (typed.size() == 1 && operators.contains(typed[0]) && hasSelectedText() && selectedText() == text()) {
        // Moving to the end clears the selection, so the operator is appended instead of replacing
        // the text: "12" selected, then "*", gives "12*".
        end(false);
    }
    QLineEdit::keyPressEvent(event);
}

void TDataEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    // Mirrors a change of the field's enabled state to its label.
    if (event->type() == QEvent::EnabledChange) Relabel();
}

}  // namespace torven::ui
