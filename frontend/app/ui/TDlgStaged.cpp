/*
 * Builds the Staged Construction Options dialog and keeps its check box and stage field in step. A
 * ticked box enables the field and its arrows and forces at least 2 stages; clearing it writes 1.
 * The field accepts 1 to 5, while the arrows step only within 2 to 5. ShowStored reloads the
 * project's count only when it changes, and accept refuses an unchecked field.
 */
#include "frontend/app/ui/TDlgStaged.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "frontend/widgets/TDataEdit.h"

namespace torven::ui {

namespace {

// kMinStaged is the smallest staged count the box and arrows give; the field itself still accepts
// 1 (SetMinVal(1)), which ends staging.
constexpr int kMinStaged = 2;
constexpr int kMaxStages = 5;

const char* const kNote =
    "The staged-construction analysis is a simplified approach. Each stage is analysed on its own, from the "
    "earth pressures, restraints and p-y curves of that stage, without the stress history of the stages before "
    "it. The p-y curves are generated again for each stage from its excavation depth, wall height and water "
    "table.\n\nUse the results as a guide, together with your own engineering judgement.";

}  // namespace

TDlgStaged::TDlgStaged(int numStages, QWidget* parent) : QDialog(parent) {
    setObjectName("DlgStaged");
    setWindowTitle(QStringLiteral("Staged Construction Options"));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QPlainTextEdit(QString::fromLatin1(kNote), this);
    note->setReadOnly(true);
    note->setMinimumSize(420, 120);
    layout->addWidget(note);

    auto* group = new QGroupBox(this);
    auto* groupLayout = new QVBoxLayout(group);
    staged_ = new QCheckBox(QStringLiteral("Conduct &Staged-Construction Analysis"), group);
    staged_->setObjectName("StagedBox");
    groupLayout->addWidget(staged_);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(group);
    deStage_ = new TDataEdit(group);
    deStage_->setObjectName("deStage");
    deStage_->SetIntegerOnly(true);
    deStage_->SetMinVal(1);
    deStage_->SetMaxVal(kMaxStages);
    deStage_->SetCaption(QStringLiteral("Enter the total number of stages (Max. = 5, Min =2)"));
    deStage_->SetEditLabel(label);
    deStage_->setMaximumWidth(50);
    up_ = new QToolButton(group);
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(group);
    down_->setArrowType(Qt::DownArrow);
    row->addWidget(label);
    row->addWidget(deStage_);
    row->addWidget(up_);
    row->addWidget(down_);
    row->addStretch();
    groupLayout->addLayout(row);
    layout->addWidget(group);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(staged_, &QCheckBox::toggled, this, &TDlgStaged::StagedToggled);

    // stored_ starts at 0 and every clamped count is at least 1, so this first call always fills
    // the field and the box.
    ShowStored(numStages);
}

void TDlgStaged::ShowStored(int numStages) {
    // Out-of-range counts are pulled in first: 0 shows as 1 with the box clear, 7 shows as 5.
    const int count = std::clamp(numStages, 1, kMaxStages);
    if (count == stored_) return;
    stored_ = count;
    deStage_->SetNumber(count);
    staged_->setChecked(count > 1);
    // setChecked emits toggled only on a change, so the direct call is still needed. In the
    // constructor, for example, the box starts clear and a count of 1 leaves it clear.
    StagedToggled(count > 1);
}

int TDlgStaged::StageCount() const {
    // The field holds a real number; lround then clamp gives the count, so 3.6 reads as 4 and 0 as
    // 1.
    return std::clamp(static_cast<int>(std::lround(deStage_->Number())), 1, kMaxStages);
}

void TDlgStaged::accept() {
    // A field clamped to its bound stays not valid until it is left again;
    // a text typed but not yet checked is checked now.
    if (!deStage_->Valid() || !deStage_->Validate()) return;
    QDialog::accept();
}

void TDlgStaged::StagedToggled(bool checked) {
    // Ticking the box with 1 in the field moves it to 2; clearing the box always writes 1, so a
    // single-stage project never shows a larger count.
    if (checked && StageCount() == 1) deStage_->SetNumber(kMinStaged);
    if (!checked) deStage_->SetNumber(1);
    deStage_->setEnabled(checked);
    up_->setEnabled(checked);
    down_->setEnabled(checked);
}

void TDlgStaged::Step(int delta) {
    // The result is held to 2..5: at 5, Up stays at 5, and a 1 typed while the box is ticked goes
    // to 2 with Down (clamp(0, 2, 5)).
    deStage_->SetNumber(std::clamp(StageCount() + delta, kMinStaged, kMaxStages));
}

}  // namespace torven::ui
