// The Options menu, the stage commands, the text editor and the help documents.
#include <QAction>
#include <QFileInfo>
#include <QUrl>

#include "contract/version.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/project/StageOperations.h"
#include "frontend/project/TProgramData.h"
#include "frontend/app/ui/ControlOptionsForm.h"
#include "frontend/app/ui/MainFormText.h"
#include "frontend/app/ui/TDlgStaged.h"
#include "frontend/app/ui/TMainForm.h"
#include "frontend/tables/TGridTable.h"

namespace torven::ui {

namespace fs = std::filesystem;

namespace {

// Switching an option off closes its table's editor; the rows stay in the
// table until the next save.
struct SwitchRule {
    // This is the option whose switching-off triggers the rule.
    data::Option option;
    // This is the name that tables_.Find looks up.
    std::string_view table;
};

// Options with no row here, such as Tiebacks, close no editor when switched off.
const SwitchRule kSwitchRules[] = {
    {data::Option::GenPY, "TipRes"},
    {data::Option::ConcLoads, data::tbl::kConcentratedLoads},
    {data::Option::Restraints, data::tbl::kRestraints},
    {data::Option::UserPY, data::tbl::kPYCurves},
    {data::Option::Springs, data::tbl::kSprings},
    {data::Option::PYMod, data::tbl::kPYModifiers},
    {data::Option::Surcharge, data::tbl::kSurcharges},
    {data::Option::MEI, data::tbl::kMEICurves},
};

}  // namespace

void TMainForm::OptionsUnitsClick(int system) {
    Guarded([this, system] {
        // Choosing the system already in use changes nothing and leaves the modified flag alone.
        if (system == project_->Units()) return;
        project_->SetUnitSystem(system);
        project_->SetModified(true);
    });
}

void TMainForm::OptionsEarthPressureClick(int mode) {
    Guarded([this, mode] {
        // Unlike the units, the mode is set and the project is marked modified even when the mode
        // is unchanged.
        project_->SetEarthPressureMode(mode);
        project_->SetModified(true);
    });
}

void TMainForm::OptionsSwitchClick(data::Option option) {
    Guarded([this, option] {
        project_->Toggle(option);
        project_->SetModified(true);
        // Uses is checked after Toggle, so the early return means the option was just switched on.
        if (project_->Uses(option)) return;
        // The loop visits every rule, so if an option had several rows, all of their editors would
        // close.
        for (const SwitchRule& rule : kSwitchRules) {
            if (rule.option != option) continue;
            // A table that Find does not return is skipped.
            if (tables::TGridTable* table = tables_.Find(rule.table)) table->CloseEditor();
        }
    });
}

void TMainForm::OptionsLongTermClick() {
    Guarded([this] {
        // The long-term switch is refused while the project has more than one stage.
        if (project_->NumStages() > 1) return;
        project_->SetLongTerm(!project_->LongTerm());
        project_->SetModified(true);
        ApplyLongTermLayout();
    });
}

void TMainForm::OptionsStagedClick(bool modal) {
    // The reverse rule holds here: no staged dialog opens while long-term analysis is on.
    if (project_->LongTerm()) return;
    const auto apply = [this](int count) { Guarded([this, count] { data::ChangeStageCount(*project_, count); }); };
    if (modal) {
        TDlgStaged dialog(project_->NumStages(), this);
        // The stage count changes only when the dialog is accepted.
        if (dialog.exec() == QDialog::Accepted) apply(dialog.StageCount());
        return;
    }
    // At most one modeless dialog exists. A second press brings the existing dialog to the front
    // instead of opening another.
    if (stagedDialog_) {
        stagedDialog_->raise();
        stagedDialog_->activateWindow();
        return;
    }
    stagedDialog_ = new TDlgStaged(project_->NumStages(), this);
    stagedDialog_->setAttribute(Qt::WA_DeleteOnClose);
    // Keeping the open dialog's count in step with the project covers both edits and a project
    // that is loaded or replaced.
    const auto showStored = [this] { stagedDialog_->ShowStored(project_->NumStages()); };
    connect(this, &TMainForm::projectChanged, stagedDialog_, showStored);
    connect(this, &TMainForm::projectReplaced, stagedDialog_, showStored);
    connect(stagedDialog_, &QDialog::accepted, this, [this, apply] { apply(stagedDialog_->StageCount()); });
    stagedDialog_->show();
}

void TMainForm::OptionsEditorClick() {
    ShowChild(QStringLiteral("ControlOptions"), [this] {
        auto* form = new ControlOptionsForm(editorPath_, *prompts_);
        connect(form, &ControlOptionsForm::editorChanged, this, [this](const QString& path) { editorPath_ = path; });
        return form;
    });
}

// --- Stages ----------------------------------------------------------------------

void TMainForm::StageClick(int stage) {
    // An entry that fails its check stays where it was typed: switching now
    // would drop it or carry it into another stage.
    if (!CommitChildEdits()) {
        // A stage button pressed down goes up again.
        RefreshCommands();
        return;
    }
    // A stage beyond the stored count is ignored. For example, pressing Stage 4 in a three-stage
    // project does nothing.
    Guarded([this, stage] {
        if (stage <= project_->NumStages()) data::SwitchStage(*project_, stage);
    });
}

void TMainForm::StageCopyPreviousClick() {
    Guarded([this] {
        // Stage 1 has no previous stage to copy.
        if (project_->CurrentStage() > 1) data::CopyPreviousStage(*project_);
    });
}

void TMainForm::StageUpdateCurrentClick() {
    Guarded([this] {
        // The flag is saved and restored, so whatever SaveCurrentStage does to it, the project's
        // modified state is unchanged.
        const bool modified = project_->IsModified();
        data::SaveCurrentStage(*project_);
        project_->SetModified(modified);
    });
}

// --- Text editor and help ----------------------------------------------------

void TMainForm::OpenProjectFile(const char* extension) {
    // An unsaved project has no file name to derive the sibling file's name from, so nothing
    // opens.
    if (!hasFileName_) return;
    OpenInEditor(FromPath(fs::path(project_->FileName()).replace_extension(extension)));
}

void TMainForm::OpenInEditor(const QString& file) {
    // The file is one argument of its own: no command line to split.
    const bool started = editorPath_.isEmpty() ? prompts_->OpenUrl(QUrl::fromLocalFile(file))
                                               : prompts_->StartProgram(editorPath_, {file});
    if (!started) prompts_->Inform(this, QStringLiteral("An error occurred in running the Word Processor"));
}

void TMainForm::OpenHelpDocument(const char* name) {
    const QString path = FromPath(setup_.documentDirectory / name);
    // The existence check comes first so the user is told which document is missing, rather than
    // seeing a generic launch failure.
    if (!QFileInfo::exists(path)) {
        prompts_->Inform(this, QStringLiteral("The document %1 is not installed.").arg(path));
        return;
    }
    if (!prompts_->OpenUrl(QUrl::fromLocalFile(path))) {
        prompts_->Inform(this, QStringLiteral("No program to show %1 was found.").arg(path));
    }
}

QString TMainForm::UpdateAddress() {
#ifdef TORVEN_UPDATE_URL
    return QStringLiteral(TORVEN_UPDATE_URL);
#else
    return {};
#endif
}

void TMainForm::HelpUpdatesClick() {
    const QString address = UpdateAddress();
    // With no address, the command quietly does nothing.
    if (address.isEmpty()) return;
    QUrl url(address);
    // The query joins the product tag, the version from contract::kVersion and a fixed third
    // field, separated by semicolons.
    url.setQuery(QStringLiteral("TORVEN;%1;07/24/17").arg(QLatin1String(contract::kVersion)));
    if (!prompts_->OpenUrl(url)) prompts_->Inform(this, QStringLiteral("No web browser could be started."));
}

}  // namespace torven::ui
