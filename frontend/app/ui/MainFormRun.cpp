// Run Analysis: save, check, call the engine once in a child process, tell
// the outcome and read the results back.
#include <QFileInfo>

#include "frontend/project/TProgramData.h"
#include "frontend/run/EngineRun.h"
#include "frontend/run/ReportSummary.h"
#include "frontend/run/RunChecks.h"
#include "frontend/app/ui/EngineProcess.h"
#include "frontend/app/ui/MainFormText.h"
#include "frontend/app/ui/RunInProgress.h"
#include "frontend/app/ui/TMainForm.h"
#include "frontend/results/PlotFileReader.h"
#include "frontend/results/ProjectPlotContext.h"

namespace torven::ui {

namespace {

const char* const kCompleted =
    "Computations are completed. Please, check output file for results or error messages.";
const char* const kRefused =
    "Computations can not be performed. Executable files are not consistent.\nYou may need to reinstall the program.";
const char* const kNotLoaded = "Attempt to initialize DLL failed";
const char* const kReentered = "Attempt to reinitialize DLL";
// %1 takes the data file's path and %2 the message the run result carries.
const char* const kEndedAbnormally =
    "The analysis of %1 ended abnormally (%2). Nothing it wrote was kept: the project, its data file and the "
    "earlier results are as they were.";
const char* const kStopped =
    "The analysis of %1 was stopped. Nothing it wrote was kept: the project, its data file and the earlier "
    "results are as they were.";

// The error lines of the report, for a run that stopped on an error.
QString ReportErrors(const run::RunPaths& paths) {
    // Gathers the errors printed before the first case, then each case's errors in order. It notes
    // a missing END OF ANALYSIS line, and a scan that throws gives its own message instead. An
    // empty result therefore means a clean report.
    QStringList lines;
    try {
        const run::ReportSummary summary = run::ScanReportFile(paths.report);
        for (const std::string& line : summary.errorsBeforeFirstCase) lines << FromText(line);
        for (const run::CaseSummary& c : summary.cases) {
            for (const std::string& line : c.errors) lines << FromText(line);
        }
        if (!summary.endOfAnalysis) lines << QStringLiteral("The report does not end with END OF ANALYSIS.");
    } catch (const std::exception& error) {
        lines << FromText(error.what());
    }
    return lines.join('\n');
}

}  // namespace

void TMainForm::CompRunClick() {
    // running_ is true only while the engine call below is under way; any entry during that time
    // is refused with a message and changes nothing.
    if (running_) {
        prompts_->Inform(this, QString::fromLatin1(kReentered));
        return;
    }
    // A save that is cancelled or fails ends the run: the engine never runs
    // on an older file than the one the user sees.
    if (!SaveCommand()) return;
    // CheckRunData yields failure text when the saved project cannot be run; that text is shown
    // and the engine is not started.
    if (const auto failure = frame::CheckRunData(*project_)) {
        prompts_->Warn(this, FromText(*failure));
        return;
    }

    running_ = true;
    run::EngineRunResult result;
    EngineStop stop;
    try {
        // The guard lives only inside this try block. Whether the call returns or throws, its
        // destructor re-enables the commands and restores the cursor before any outcome message is
        // shown. Escape and the stop button only set the stop request.
        const RunInProgress busy(this, [&stop] { stop.Stop(); });
        result = RunEngineInChildProcess(project_->FileName(), setup_.engineDirectory, &stop);
    } catch (const std::exception& error) {
        // A thrown error is reported as RunFileNotWritten with its text, so the switch below shows
        // it like the other file failures.
        result.status = run::RunStatus::RunFileNotWritten;
        result.message = error.what();
    }
    running_ = false;

    switch (result.status) {
        case run::RunStatus::Ok: {
            QString message = QString::fromLatin1(kCompleted);
            const QString errors = ReportErrors(result.paths);
            // A finished run may still have reported errors; they are appended under the
            // completion message.
            if (!errors.isEmpty()) message += QStringLiteral("\n\nThe report says:\n") + errors;
            prompts_->Inform(this, message);
            const QString plot = FromPath(result.paths.plot);
            // plotLoaded_ records whether the plot file was read completely; if no plot file
            // exists, the earlier value stays.
            if (QFileInfo::exists(plot)) plotLoaded_ = ReadPlotFile(plot, true);
            break;
        }
        case run::RunStatus::EntryRefused:
            prompts_->Inform(this, QString::fromLatin1(kRefused));
            break;
        case run::RunStatus::EngineNotLoadable:
            prompts_->Inform(this, QString::fromLatin1(kNotLoaded) + '\n' + FromText(result.message));
            break;
        case run::RunStatus::EndedAbnormally:
            // A run ended by the user's stop request gets its own message; any other abnormal end
            // also shows the engine's message.
            if (stop.Requested()) {
                prompts_->Inform(this, QString::fromLatin1(kStopped).arg(FromPath(result.paths.data)));
            } else {
                prompts_->Inform(this, QString::fromLatin1(kEndedAbnormally)
                                           .arg(FromPath(result.paths.data), FromText(result.message)));
            }
            break;
        case run::RunStatus::DataFileUnreadable:
        case run::RunStatus::RunFileNotWritten:
        case run::RunStatus::OutputsNotPlaced:
            prompts_->Inform(this, FromText(result.message));
            break;
    }
    // Done for every outcome: result commands follow the new files, and child windows are closed.
    UpdateResultButtons();
    CloseChildWindows();
}

bool TMainForm::ReadPlotFile(const QString& path, bool reportErrors) {
    // The plot is read into graphs_ in the project's current context.
    const auto outcome = results::ReadPlotFile(graphs_, ToPath(path), results::PlotContextOf(*project_));
    if (!outcome.complete && reportErrors) {
        prompts_->Inform(this, FromText(std::string(results::kPlotReadFailedMessage)) + '\n' + FromText(outcome.error));
    }
    // Listeners are told even when the read is incomplete, since graphs_ may have changed either
    // way.
    emit resultsChanged();
    return outcome.complete;
}

}  // namespace torven::ui
