/*
 * Implements the load, edit and store cycle shared by the input dialogs. AddField creates each
 * labelled TDataEdit and records it with its NumericField; typing puts that edit on the edited
 * list and marks the project modified. Showing or activating the dialog reloads the fields, unless
 * typing is still pending. Deactivating or closing commits through CommitEdits, which stores only
 * the edited fields and empties the list. When the focused field fails its check, the dialog stays
 * open or is brought back.
 */
#include "frontend/dialogs/ui/TInputDialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <algorithm>

#include "frontend/project/TProgramData.h"
#include "frontend/dialogs/DialogFields.h"
#include "frontend/widgets/Information.h"
#include "frontend/widgets/TDataEdit.h"

namespace torven::ui {

TInputDialog::TInputDialog(DialogContext context, const QString& caption, QWidget* parent)
    : ChildWindow(parent), context_(std::move(context)) {
    setWindowTitle(caption);
    // The dialog deletes itself once a close is accepted, so the ignore in closeEvent is what
    // keeps it alive while typing cannot be stored.
    setAttribute(Qt::WA_DeleteOnClose);
}

// Searches linearly by control name in the order the fields were added; the first match wins.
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
    connect(edit, &QLineEdit::textEdited, this, [this, edit] {
        MarkEdited(edit);
        Project().SetModified(true);
    });
    // Keeps a pointer to field, so the NumericField must outlive the dialog, as the static tables
    // in DialogFields do.
    fields_.emplace_back(edit, &field);
    return edit;
}

void TInputDialog::Load() {
    const data::TProgramData& project = Project();
    for (const auto& [edit, field] : fields_) {
        edit->SetUnits(project.Units());
        edit->SetNumber(field->load(project));
    }
}

void TInputDialog::Store() {
    data::TProgramData& project = Project();
    for (const auto& [edit, field] : fields_) {
        // Untouched fields write nothing, so they keep whatever the project holds now.
        if (Edited(edit)) field->store(project, edit->Number());
    }
}

bool TInputDialog::Edited(const QWidget* field) const {
    return std::find(edited_.begin(), edited_.end(), field) != edited_.end();
}

void TInputDialog::MarkEdited(const QWidget* field) {
    if (!Edited(field)) edited_.push_back(field);
}

// Clears the edited list after loading, so any typing pending before a reload is dropped. It also
// sets loaded_, so that later commits may store.
void TInputDialog::Reload() {
    Load();
    edited_.clear();
    loaded_ = true;
}

void TInputDialog::Refresh() {
    // A dialog that holds pending typing is left as it is, so a change made elsewhere does not
    // overwrite what the user typed.
    if (edited_.empty()) Reload();
}

bool TInputDialog::FocusedFieldValid() {
    auto* focused = qobject_cast<TDataEdit*>(focusWidget());
    // When no TDataEdit has focus, or the focused one is hidden, the check passes, so only a
    // visible focused numeric field can block a commit.
    return focused == nullptr || !focused->isVisible() || focused->Validate();
}

bool TInputDialog::CommitEdits() {
    // Before the first load there is nothing to store, and the commit counts as done.
    if (!loaded_) return true;
    if (!FocusedFieldValid()) return false;
    // Read before Store and the clear, so projectEdited is emitted only when something typed was
    // actually stored.
    const bool typed = !edited_.empty();
    Store();
    edited_.clear();
    if (typed) emit projectEdited();
    return true;
}

void TInputDialog::Activated() { Refresh(); }

void TInputDialog::showEvent(QShowEvent* event) {
    // Shown without becoming active (a workspace whose frame is not the
    // active window), the fields still show the project.
    if (!loaded_) Reload();
    ChildWindow::showEvent(event);
}

void TInputDialog::Deactivated() {
    // A failed check brings the dialog back, so the user can correct the focused field.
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
