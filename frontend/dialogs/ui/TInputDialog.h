#pragma once
// The common rule of the input dialogs: fields are loaded from the project
// when the dialog becomes active and stored when it stops being active or
// closes, unless the focused numeric field fails its check. Only what the
// user typed is stored: an untouched field never writes back what it showed,
// so a dialog left open while the project changes elsewhere (another stage,
// an option switched in a menu) cannot undo that change.
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/widgets/ChildWindow.h"
#include "frontend/widgets/EditCommitter.h"

class QGridLayout;
class QLabel;

namespace torven::data {
class TProgramData;
}
namespace torven::dialogs {
struct NumericField;
}

namespace torven::ui {

class TDataEdit;

// What the dialogs work on; the project is asked for each time, as File New
// and File Open replace it.
struct DialogContext {
    std::function<data::TProgramData&()> project;
    // Opens (or brings forward) the edit window of a table of the project.
    std::function<void(std::string_view table)> editTable;
};

class TInputDialog : public ChildWindow, public EditCommitter {
    Q_OBJECT

public:
    TInputDialog(DialogContext context, const QString& caption, QWidget* parent = nullptr);

    // The field of a numeric item by its control name, or nullptr.
    TDataEdit* Field(std::string_view name) const;

    // Stores the fields the user typed into, unless the focused field fails
    // its check.
    bool CommitEdits() override;

public slots:
    // Loads every field again (after a change of the unit system).
    void Reload();
    // The project changed elsewhere: shows it, unless the dialog still holds
    // typing that could not be stored (it stays for the user to mend).
    void Refresh();

signals:
    // The dialog changed the project (typing stored, a switch flipped):
    // windows that draw it must follow.
    void projectEdited();

protected:
    virtual void Load();
    // Stores the fields marked edited.
    virtual void Store();
    // The user typed into the field since it was loaded or stored.
    bool Edited(const QWidget* field) const;
    void MarkEdited(const QWidget* field);
    data::TProgramData& Project() const { return context_.project(); }
    const DialogContext& Context() const { return context_; }

    // A labelled numeric field in two cells of layout; changes typed into it
    // mark the project modified.
    TDataEdit* AddField(QGridLayout& layout, int row, const dialogs::NumericField& field);

    void Activated() override;
    void Deactivated() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool FocusedFieldValid();

    // Nothing is stored before the fields have been loaded once: a dialog
    // that was never shown must not write its empty fields into the project.
    bool loaded_ = false;

    DialogContext context_;
    std::vector<std::pair<TDataEdit*, const dialogs::NumericField*>> fields_;
    std::vector<const QWidget*> edited_;
};

}  // namespace torven::ui
