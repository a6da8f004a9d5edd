/*
 * Runs a tool dialog that edits the deformed-shape settings of a TDlgBlock view. The dialog holds
 * the view by reference, and the view keeps the state: each control writes through a view_ setter,
 * and Activate reads the view back into the controls at construction and on every show. The
 * deformed-shape check box enables or disables the other inputs through UpdateEnabling. The factor
 * takes effect while it is typed if it parses, is checked when editing ends, and is stepped by the
 * arrow buttons. ShowCase refreshes the case buttons and the label that names the shown results.
 */
#include "frontend/scene/ui/DeformedShapeDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "frontend/data/DecimalText.h"
#include "frontend/data/GeneralFormat.h"
#include "frontend/scene/DeformedShapeFactor.h"
#include "frontend/scene/ui/View3DWindow.h"

namespace torven::results::ui {

namespace {
constexpr int kFactorDigits = 15;
}

// Parented to the view as a Qt::Tool window; the dialog deletes itself when closed.
TDlgDeformedShape::TDlgDeformedShape(TDlgBlock& view)
    : QDialog(&view, Qt::Tool),
      view_(view),
      deformed_(new QCheckBox("Show Deformed Shape", this)),
      undeformed_(new QCheckBox("Show Undeformed Model", this)),
      factor_(new QLineEdit(this)),
      up_(new QToolButton(this)),
      down_(new QToolButton(this)),
      shortTerm_(new QRadioButton("Short-Term", this)),
      longTerm_(new QRadioButton("Long-Term", this)),
      shownCase_(new QLabel(this)) {
    setObjectName("TDlgDeformedShape");
    setWindowTitle("Deformed Shape");
    setAttribute(Qt::WA_DeleteOnClose);
    deformed_->setObjectName("CheckBoxDeformedShape");
    undeformed_->setObjectName("CheckBoxUndeformedModel");
    factor_->setObjectName("EditDefFactor");
    up_->setObjectName("UpDownDefFactorUp");
    down_->setObjectName("UpDownDefFactorDown");
    shortTerm_->setObjectName("RadioShortTerm");
    longTerm_->setObjectName("RadioLongTerm");
    shownCase_->setObjectName("LabelShownCase");
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    auto* close = new QPushButton("Close", this);
    close->setObjectName("CloseButton");
    // Enter ends a factor entry as Tab does; only this button closes.
    close->setAutoDefault(false);
    close->setDefault(false);

    // The up and down buttons are stacked with no spacing, to the right of the factor edit.
    auto* steps = new QVBoxLayout;
    steps->setSpacing(0);
    steps->addWidget(up_);
    steps->addWidget(down_);
    auto* factorRow = new QHBoxLayout;
    factorRow->addWidget(factor_);
    factorRow->addLayout(steps);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(deformed_);
    layout->addWidget(undeformed_);
    layout->addWidget(new QLabel("Deformed Shape Factor", this));
    layout->addLayout(factorRow);
    auto* caseRow = new QHBoxLayout;
    caseRow->addWidget(shortTerm_);
    caseRow->addWidget(longTerm_);
    layout->addLayout(caseRow);
    layout->addWidget(shownCase_);
    layout->addWidget(close, 0, Qt::AlignRight);

    // Uses clicked rather than toggled, because setChecked in Activate does not emit clicked and
    // so does not write back to the view.
    connect(deformed_, &QCheckBox::clicked, this, [this](bool checked) {
        view_.SetDeformedShape(checked);
        UpdateEnabling();
    });
    connect(undeformed_, &QCheckBox::clicked, this, [this](bool checked) { view_.SetUndeformedModel(checked); });
    // textEdited is emitted only for user typing, not for setText, so Activate and the step
    // buttons do not re-enter EditChanged.
    connect(factor_, &QLineEdit::textEdited, this, &TDlgDeformedShape::EditChanged);
    connect(factor_, &QLineEdit::editingFinished, this, &TDlgDeformedShape::EditFinished);
    connect(up_, &QToolButton::clicked, this, [this] { UpDownDefFactorClick(true); });
    connect(down_, &QToolButton::clicked, this, [this] { UpDownDefFactorClick(false); });
    // Only the long-term button is connected: as auto-exclusive siblings, choosing short-term
    // toggles it off. toggled also fires from setChecked in Activate, which writes the view's own
    // choice back.
    connect(longTerm_, &QRadioButton::toggled, this, [this](bool on) {
        view_.SetLongTermChosen(on);
        ShowCase();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Fills the controls from the view before the dialog is first shown.
    Activate();
}

void TDlgDeformedShape::showEvent(QShowEvent* event) {
    // Refilled on every show, so the controls match the view's current state.
    Activate();
    QDialog::showEvent(event);
}

void TDlgDeformedShape::Activate() {
    factor_->setText(QString::fromStdString(data::FormatGeneral(view_.DeformFactor(), kFactorDigits)));
    deformed_->setChecked(view_.Settings().deformedShape);
    undeformed_->setChecked(view_.Settings().undeformedModel);
    // An auto-exclusive button that is checked cannot be unchecked directly, so the
    // setChecked(true) call of this pair is the one that moves the choice.
    longTerm_->setChecked(view_.LongTermChosen());
    shortTerm_->setChecked(!view_.LongTermChosen());
    UpdateEnabling();
    ShowCase();
}

// Which results the wall is drawn with, and none rather than another stage's.
void TDlgDeformedShape::ShowCase() {
    // The radio buttons appear only when the view offers a long-term case.
    const bool offered = view_.OffersLongTerm();
    shortTerm_->setVisible(offered);
    longTerm_->setVisible(offered);
    QString text;
    // When deflections exist but the case name is empty, the text stays empty and the label is
    // hidden.
    if (view_.ShownDeflections().empty()) {
        text = "No results of this stage or case: run the analysis.";
    } else if (const std::string name = view_.ShownCaseName(); !name.empty()) {
        text = "Results: " + QString::fromStdString(name);
    }
    shownCase_->setText(text);
    shownCase_->setVisible(!text.isEmpty());
    // The width is fixed at 231 and the height at least 198, growing with the size hint, so the
    // dialog resizes as rows are hidden or shown.
    setFixedSize(231, std::max(198, sizeHint().height()));
}

void TDlgDeformedShape::UpdateEnabling() {
    // Every input follows the deformed-shape box; the Close button stays enabled.
    const bool on = deformed_->isChecked();
    undeformed_->setEnabled(on);
    shortTerm_->setEnabled(on);
    longTerm_->setEnabled(on);
    factor_->setEnabled(on);
    up_->setEnabled(on);
    down_->setEnabled(on);
}

// A number takes effect as it is typed; anything else waits for the end of
// the entry, where it is reported and the factor stays.
void TDlgDeformedShape::EditChanged(const QString& text) {
    if (text.isEmpty()) return;
    // Text that does not parse leaves the view's factor as it was.
    const data::DecimalResult read = data::ReadDecimal(text.trimmed().toStdString());
    if (read.status == data::DecimalStatus::Ok) view_.SetDeformFactor(static_cast<double>(read.value));
}

void TDlgDeformedShape::EditFinished() {
    const QString text = factor_->text().trimmed();
    // Empty text is neither reported nor replaced. A call that arrives while the message box is up
    // returns at once.
    if (text.isEmpty() || reporting_) return;
    if (data::ReadDecimal(text.toStdString()).status != data::DecimalStatus::Ok) {
        // The message box takes the focus and would end the entry again.
        reporting_ = true;
        QMessageBox::critical(this, windowTitle(), QString("'%1' is not a valid floating point value").arg(text));
        // After the message, the field shows the view's factor again, formatted to 15 digits.
        factor_->setText(QString::fromStdString(data::FormatGeneral(view_.DeformFactor(), kFactorDigits)));
        reporting_ = false;
    }
}

void TDlgDeformedShape::UpDownDefFactorClick(bool up) {
    // Steps from the view's factor, not from the field's text, then rewrites the field, since
    // setText raises no textEdited.
    view_.SetDeformFactor(StepDeformFactor(view_.DeformFactor(), up));
    factor_->setText(QString::fromStdString(data::FormatGeneral(view_.DeformFactor(), kFactorDigits)));
}

}  // namespace torven::results::ui
