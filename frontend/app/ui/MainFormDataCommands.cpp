// The Data menu: each entry opens its input dialog or table editor as a
// single-instance child window (ShowChild), or brings it to the front.
#include <QMdiSubWindow>

#include "frontend/project/ProjectTables.h"
#include "frontend/project/TProgramData.h"
#include "frontend/dialogs/ui/InputDialogs.h"
#include "frontend/app/ui/TMainForm.h"
#include "frontend/tables/TGridTable.h"
#include "frontend/tables/ui/TableWindows.h"

namespace torven::ui {

namespace {

// Table editors go into the workspace under a key of their own.
class WorkspaceTableHost : public TableWindowHost {
public:
    // Adapts the main form to TableWindowHost: table windows become workspace children, and their
    // edits are reported to the project.
    explicit WorkspaceTableHost(TMainForm& form) : form_(form) {}
    void ShowChild(QWidget* window) override {
        // The window's address forms the key, so each table window gets a workspace slot of its
        // own. The factory only returns the window that was already built.
        form_.ShowChild(QStringLiteral("table-%1").arg(reinterpret_cast<quintptr>(window)),
                        [window] { return window; });
    }
    // Edits go to whichever project Project() returns at the time of the edit.
    void TableEdited() override { form_.Project().TableEdited(); }

private:
    TMainForm& form_;
};

}  // namespace

void TMainForm::EditTable(std::string_view name) {
    Guarded([this, name] {
        // The host is made on first use and kept in tableHost_, so every table editor shares one
        // host that lives as long as the form.
        if (tableHost_ == nullptr) tableHost_ = std::make_unique<WorkspaceTableHost>(*this);
        Edit(project_->Table(name), tableHost_.get());
    });
}

template <class Dialog>
void TMainForm::ShowDialog(const QString& key) {
    Guarded([this, &key] {
        // The context fetches the project through a getter at each use rather than holding it, so
        // the dialog follows a project that is replaced later. Its table requests go through
        // EditTable.
        ShowChild(key, [this] {
            DialogContext context{[this]() -> data::TProgramData& { return Project(); },
                                  [this](std::string_view table) { EditTable(table); }};
            auto* dialog = new Dialog(std::move(context));
            // A change of units reloads the dialog, and a project change refreshes it. The
            // dialog's own edits are sent back out as projectChanged, which refreshes every open
            // dialog, including the one that made the edit.
            connect(this, &TMainForm::unitsChanged, dialog, &TInputDialog::Reload);
            connect(this, &TMainForm::projectChanged, dialog, &TInputDialog::Refresh);
            connect(dialog, &TInputDialog::projectEdited, this, &TMainForm::projectChanged);
            return dialog;
        });
    });
}

// The key is the name the dialog is kept under. Entries backed by a table go to EditTable instead
// of opening a dialog.
void TMainForm::DataTitleClick() { ShowDialog<TdlgTitle>(QStringLiteral("dlgTitle")); }
void TMainForm::DataWallPropClick() { ShowDialog<TDlgProp>(QStringLiteral("DlgProp")); }
void TMainForm::DataWallConfigClick() { ShowDialog<TdlgCSD>(QStringLiteral("dlgCSD")); }
// The soil entries open the layer table, and the long-term entry opens a table of its own.
void TMainForm::DataSoilClick() { EditTable(data::tbl::kSoil); }
void TMainForm::DataSoilLongClick() { EditTable(data::tbl::kLongSoil); }
void TMainForm::DataDistLoadClick() { EditTable(data::tbl::kDistLoad); }
void TMainForm::DataDistLongClick() { EditTable(data::tbl::kLongDist); }
void TMainForm::DataSurchargeClick() { ShowDialog<TDlgSurcharge>(QStringLiteral("DlgSurcharge")); }
void TMainForm::DataConcLoadsClick() { ShowDialog<TDlgConLoads>(QStringLiteral("DlgConLoads")); }
void TMainForm::DataTiebackClick() { ShowDialog<TDlgTieback>(QStringLiteral("DlgTieback")); }
void TMainForm::DataRestraintsClick() { EditTable(data::tbl::kRestraints); }
void TMainForm::DataPYModClick() { EditTable(data::tbl::kPYModifiers); }
void TMainForm::DataPYCurvesClick() { EditTable(data::tbl::kPYCurves); }
void TMainForm::DataSpringsClick() { ShowDialog<TDlgSpring>(QStringLiteral("DlgSpring")); }
void TMainForm::DataMEIClick() { EditTable(data::tbl::kMEICurves); }

}  // namespace torven::ui
