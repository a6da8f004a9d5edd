#pragma once
// A numeric field: a line edit whose text is an expression, checked when the
// user leaves it or presses Enter, with its label showing caption and unit.
#include <string>

#include <QLineEdit>
#include <QPointer>

#include "frontend/data/NumericEntry.h"

#include <QLabel>

namespace torven::ui {

class TDataEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TDataEdit(QWidget* parent = nullptr);

    bool IntegerOnly() const { return rules_.integerOnly; }
    // Applies the bounds again so that they fit 32-bit integers.
    void SetIntegerOnly(bool integerOnly);
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    QLabel* EditLabel() const { return label_; }
    // The label shows caption and unit and gives its mnemonic to the field.
    void SetEditLabel(QLabel* label);
    bool Hex() const { return rules_.hex; }
    void SetHex(bool hex);
    long double MinVal() const { return rules_.minVal; }
    long double MaxVal() const { return rules_.maxVal; }
    // A bound beyond the other becomes the other; the value follows.
    void SetMinVal(long double value);
    void SetMaxVal(long double value);
    // The current text evaluated; the last value shown when it does not evaluate.
    long double Number() const;
    // Clamped into the bounds, then shown in the display format.
    void SetNumber(long double value);
    const std::string& UnitsString() const { return unitsString_; }
    void SetUnitsString(std::string code);
    int Units() const { return units_; }
    // Clamped to 1..3.
    void SetUnits(int system);

    bool Valid() const { return valid_; }
    // Runs the exit check now.
    bool Validate();

signals:
    // A check succeeded and the value shown may have changed.
    void Accepted();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool RunCheck();
    void Show(long double value);
    void Relabel();

    data::NumericRules rules_;
    QString caption_;
    QPointer<QLabel> label_;
    std::string unitsString_;
    int units_ = 1;
    long double shown_ = 0;
    bool valid_ = true;
};

}  // namespace torven::ui
