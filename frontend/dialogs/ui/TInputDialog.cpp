#include "frontend/dialogs/ui/TInputDialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>

#include "frontend/data/project/TProgramData.h"
#include "frontend/dialogs/DialogFields.h"
#include "frontend/tables/ui/Information.h"
#include "frontend/tables/ui/TDataEdit.h"

namespace torven::ui {

TInputDialog::TInputDialog(DialogContext context, const QString& caption, QWidget* parent)
    : ChildWindow(parent), context_(std::move(context)) {
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
}

TDataEdit* TInputDialog::Field(std::string_view name) const {
    for (const auto& [edit, field] : fields_) {
        if (field->name == name) return edit;
    }
    return nullptr;
}

TDataEdit* TInputDialog::AddField(QGridLayout& layout, int row, const dialogs::NumericField& field) {
    auto* label = new QLabel(this);
    auto* edit = new TDataEdit(this);
    edit->setObjectName(QString::fromUtf8(field.name.data(), static_cast<int>(field.name.size())));
    edit->SetCaption(QString::fromUtf8(field.caption.data(), static_cast<int>(field.caption.size())));
    edit->SetUnitsString(std::string(field.unitCode));
    edit->SetIntegerOnly(field.integerOnly);
    edit->SetMinVal(field.minVal);
    edit->SetMaxVal(field.maxVal);
    edit->SetEditLabel(label);
    layout.addWidget(label, row, 0);
    layout.addWidget(edit, row, 1);
    // Every change typed into a field marks the project modified, so Exit
    // asks before dropping it.
    connect(edit, &QLineEdit::textEdited, this, [this] { Project().SetModified(true); });
    fields_.emplace_back(edit, &field);
    return edit;
}

void TInputDialog::Load() {
    const data::TProgramData& project = Project();
    for (const auto& [edit, field] : fields_) {
        edit->SetUnits(project.Units);
        edit->SetNumber(field->load(project));
    }
}

void TInputDialog::Store() {
    data::TProgramData& project = Project();
    for (const auto& [edit, field] : fields_) field->store(project, edit->Number());
}

void TInputDialog::Reload() {
    Load();
    loaded_ = true;
}

bool TInputDialog::FocusedFieldValid() {
    auto* focused = qobject_cast<TDataEdit*>(focusWidget());
    return focused == nullptr || !focused->isVisible() || focused->Validate();
}

bool TInputDialog::CommitEdits() {
    if (!loaded_) return true;
    if (!FocusedFieldValid()) return false;
    Store();
    return true;
}

void TInputDialog::Activated() { Reload(); }

void TInputDialog::showEvent(QShowEvent* event) {
    // Shown without becoming active (a workspace whose frame is not the
    // active window), the fields still show the project.
    if (!loaded_) Reload();
    ChildWindow::showEvent(event);
}

void TInputDialog::Deactivated() {
    if (!CommitEdits()) BringBack();
}

void TInputDialog::closeEvent(QCloseEvent* event) {
    if (!CommitEdits()) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace torven::ui
