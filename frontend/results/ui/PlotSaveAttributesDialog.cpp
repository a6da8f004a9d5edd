/*
 * Asks for the height and width of a saved picture in inches, defaulting to 4 by 6, and its pixels
 * per inch, defaulting to 72. The accessors read the fields' current values whatever the dialog's
 * result, so the caller checks exec first.
 */
#include "frontend/results/ui/PlotSaveAttributesDialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>

namespace torven::results {

namespace {

// Generous upper limits: an absurd size is refused later with the memory
// message rather than by the field.
QDoubleSpinBox* InchField(double value) {
    auto* field = new QDoubleSpinBox;
    // The C locale always uses '.' as the decimal separator, whatever the system locale is.
    field->setLocale(QLocale::c());
    field->setDecimals(2);
    // From 2 to 1000 inches with two decimals; the value is set after the range, so it is not
    // clamped to the old range.
    field->setRange(2.0, 1000.0);
    field->setValue(value);
    return field;
}

}  // namespace

TPlotSaveAttributesDialog::TPlotSaveAttributesDialog(QWidget* parent)
    : QDialog(parent), height_(InchField(4.0)), width_(InchField(6.0)), ppi_(new QSpinBox) {
    setWindowTitle("Save Attributes");
    height_->setObjectName("height");
    width_->setObjectName("width");
    ppi_->setObjectName("ppi");
    // From 10 to 100000 pixels per inch.
    ppi_->setRange(10, 100000);
    ppi_->setValue(72);

    auto* form = new QFormLayout(this);
    // Making the label the field's buddy lets its & mnemonic, such as Alt+H, move focus to the
    // field.
    auto addRow = [form](const QString& text, QWidget* field) {
        auto* label = new QLabel(text);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    addRow("&Height (in)", height_);
    addRow("&Width (in)", width_);
    addRow("&Pixels Per Inch", ppi_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

double TPlotSaveAttributesDialog::HeightInches() const { return height_->value(); }
double TPlotSaveAttributesDialog::WidthInches() const { return width_->value(); }
int TPlotSaveAttributesDialog::PixelsPerInch() const { return ppi_->value(); }

}  // namespace torven::results
