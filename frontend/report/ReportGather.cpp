/*
 * Builds the ReportContent for one run from its data file, plot data file and engine report.
 * SourcesFor picks the three paths from whichever file was given, and ResultsOutOfDate compares
 * their write times. GatherReport fills the content in a fixed order: the input tables from the
 * data file, or only the graphs when a plot data file stands alone; then the title block, the run
 * summary and the appendix. Every failure along the way leaves as a ReportError whose text is
 * meant for the user.
 */
#include "frontend/report/ReportGather.h"

#include <chrono>
#include <ctime>

#include "contract/engine_contract.h"
#include "contract/version.h"
#include "frontend/project/TextFile.h"
#include "frontend/run/RunPaths.h"
#include "frontend/report/BesideResults.h"
#include "frontend/report/PlotGraphs.h"
#include "frontend/report/ProjectInput.h"
#include "frontend/report/ReportError.h"
#include "frontend/report/RunSummary.h"
#include "frontend/report/TitleBlockFile.h"
#include "frontend/tables/MainTables.h"

namespace torven::report {

namespace {

namespace fs = std::filesystem;

// A path that cannot be checked counts as absent, because the error_code keeps fs::exists from
// throwing. An empty path, which is what dataFile holds for a lone plot file, is never looked up.
bool Exists(const fs::path& file) {
    std::error_code error;
    return !file.empty() && fs::exists(file, error);
}

// Reads the engine report into the governing-values table and the message list. It needs
// content.graphs already filled, because the extremes come from the plot summary. A missing report
// is not an error: the report is still made, with a note saying why the summary is thin.
void GatherRun(const ReportSources& sources, ReportContent& content) {
    if (!Exists(sources.reportFile)) {
        content.notes.push_back("There is no engine report " + sources.reportFile.filename().string() +
                                "; the summary shows no iteration or messages.");
        return;
    }
    run::ReportSummary report;
    try {
        report = run::ScanReportFile(sources.reportFile);
    } catch (const std::exception& failure) {
        // Rewrapped so that callers of GatherReport see only ReportError, carrying the scanner's
        // own message.
        throw ReportError(failure.what());
    }
    GatherRunSummary(report, results::SummarisePlot(*content.graphs), content);
}

// The local date as YYYY-MM-DD is ten characters, so the 16-byte buffer always holds it with its
// terminator.
std::string Today() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// Copies the whole engine report as text for the appendix. With no report file it adds nothing and
// leaves hasAppendix unset; the note from GatherRun already says why.
void GatherAppendix(const ReportSources& sources, ReportContent& content) {
    if (!Exists(sources.reportFile)) return;
    try {
        content.appendix = data::ReadFileText(sources.reportFile);
        content.hasAppendix = true;
    } catch (const std::exception& failure) {
        throw ReportError(failure.what());
    }
}

}  // namespace

// The extension is lowercased before it is compared with the plot extension. For a plot data file,
// the report shares its stem, and the data file is taken only if it exists, so an empty dataFile
// later means the plot file stands alone. Any other input is treated as a data file, and its
// outputs come from RunPathsFor.
ReportSources SourcesFor(const fs::path& input) {
    ReportSources sources;
    std::string extension = input.extension().string();
    for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (extension == contract::kPlotExtension) {
        sources.plotFile = input;
        sources.reportFile = fs::path(input).replace_extension(contract::kReportExtension);
        const fs::path data = fs::path(input).replace_extension(contract::kDataExtension);
        if (Exists(data)) sources.dataFile = data;
        return sources;
    }
    const run::RunPaths paths = run::RunPathsFor(input);
    sources.dataFile = paths.data;
    sources.plotFile = paths.plot;
    sources.reportFile = paths.report;
    return sources;
}

// Returns true when the data file's time cannot be read, when either output's time cannot be read,
// or when an output was written before the data file. An output written at the same instant counts
// as current.
bool ResultsOutOfDate(const ReportSources& sources) {
    std::error_code error;
    const auto data = fs::last_write_time(sources.dataFile, error);
    if (error) return true;
    for (const fs::path& output : {sources.plotFile, sources.reportFile}) {
        const auto written = fs::last_write_time(output, error);
        if (error || written < data) return true;
    }
    return false;
}

ReportContent GatherReport(const ReportSources& sources, const GatherOptions& options) {
    ReportContent content;
    // This is the file named in the title block: the data file when there is one, otherwise the
    // plot data file.
    const fs::path shown = sources.dataFile.empty() ? sources.plotFile : sources.dataFile;
    // Without a data file there is no input to show. The graphs are read straight from the plot
    // file, the title is its stem, and the case names come from the plot's block count.
    if (sources.dataFile.empty()) {
        ReadGraphs(sources.plotFile, {}, content);
        content.titleBlock.title = sources.plotFile.stem().string();
        content.notes.push_back("Only the plot data file " + sources.plotFile.filename().string() +
                                " was given and no data file lies beside it: the report has no input section.");
        content.caseNames = CaseNames(content.graphs->BlockCount, 1, false);
        content.unitCode = content.graphs->UnitCode;
    } else {
        try {
            tables::TableSet tables = tables::LoadMainTables(options.programDirectory);
            GatherProjectInput(tables, sources.dataFile, sources.plotFile, content);
        } catch (const ReportError&) {
            throw;
        } catch (const std::exception& failure) {
            throw ReportError(sources.dataFile.string() + ": " + failure.what());
        }
        content.pictures = PicturesBeside(sources.dataFile);
    }
    // These are set after the input is gathered, so they always describe this report. The title
    // block file is read after them, and it only writes the engineer, checker, job and client
    // fields it names.
    content.titleBlock.file = shown.filename().string();
    content.titleBlock.date = options.date.empty() ? Today() : options.date;
    content.titleBlock.program = std::string("TORVEN ") + contract::kVersion;
    if (options.titleBlockFile) ReadTitleBlockFile(*options.titleBlockFile, content.titleBlock);
    // Must come after the graphs are read, because GatherRun summarises content.graphs.
    GatherRun(sources, content);
    if (options.appendix) GatherAppendix(sources, content);
    content.notes.push_back("The 3-D view is left out: it needs an OpenGL display, which a report is made without.");
    return content;
}

}  // namespace torven::report
