// File > Export Calculation Report: the report torven-report writes, made by
// the same core from the saved data file and its results.
#include "frontend/app/ui/TMainForm.h"

#include "frontend/project/TProgramData.h"
#include "frontend/app/ui/MainFormText.h"
#include "frontend/report/ReportGather.h"
#include "frontend/report/paint/ReportPdf.h"

namespace torven::ui {

void TMainForm::FileExportReportClick() {
    // The report shows the saved data file and its results: a window with
    // changes, or results missing or older than the file, is run first.
    const auto stale = [this] {
        return project_->IsModified() || report::ResultsOutOfDate(report::SourcesFor(project_->FileName()));
    };
    if (stale()) {
        CompRunClick();
        if (stale()) return;   // the save or the run was refused, and said why
    }
    const QString path = prompts_->OutputFile(this, QStringLiteral("Export Calculation Report"),
                                              QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty()) return;
    try {
        report::GatherOptions options;
        options.programDirectory = setup_.programDirectory;
        report::WritePdfReport(report::GatherReport(report::SourcesFor(project_->FileName()), options), ToPath(path));
    } catch (const std::exception& error) {
        prompts_->Warn(this, FromText(error.what()));
    }
}

}  // namespace torven::ui
