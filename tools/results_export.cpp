/*
 * Implements torven-run --export. AsksForExport detects the option, and RunExportCommand handles
 * the whole request. A plot data file is exported directly with an empty context. A data file is
 * first analysed quietly and its summary printed. Only after a successful run is the project
 * context loaded and the new plot data exported. The result is the higher of the analysis and
 * export statuses.
 */
#include "tools/results_export.h"

#include <algorithm>
#include <optional>

#include "contract/engine_contract.h"
#include "frontend/project/FileLayout.h"
#include "frontend/project/TProgramData.h"
#include "frontend/project/TextFile.h"
#include "frontend/results/PlotFileReader.h"
#include "frontend/results/ProjectPlotContext.h"
#include "frontend/results/ResultsExport.h"
#include "frontend/tables/MainTables.h"
#include "frontend/tables/StreamReadError.h"
#include "tools/quiet_analysis.h"
#include "tools/run_outcome.h"
#include "tools/summary_printer.h"
#include "tools/terminal_text.h"

namespace torven::cli {

namespace {

namespace fs = std::filesystem;
using results::ExportFormat;

constexpr std::string_view kExportOption = "--export";

// format is set by Parse, which also sets file and directory.
struct ExportRequest {
    fs::path file;
    ExportFormat format = ExportFormat::Csv;
    fs::path directory;
};

// --export must be followed by FORMAT and DIR, and exactly one other argument must remain as the
// file. For example, {"pile.tv5d", "--export", "csv", "out"} gives file pile.tv5d and directory
// out. When --export is absent, option is args.end(), the distance is 0 and the same message is
// given.
std::optional<ExportRequest> Parse(const std::vector<std::string>& args, std::string& problem) {
    const auto option = std::find(args.begin(), args.end(), kExportOption);
    if (args.end() - option < 3) {
        problem = "--export needs a FORMAT (csv or json) and a DIR";
        return std::nullopt;
    }
    const auto format = results::ExportFormatNamed(option[1]);
    if (!format) {
        problem = "--export FORMAT is csv or json, not " + option[1];
        return std::nullopt;
    }
    std::vector<std::string> files(args.begin(), option);
    files.insert(files.end(), option + 3, args.end());
    // Any other option left over, such as a second file or "--quiet", makes the count or the "--"
    // test fail.
    if (files.size() != 1 || files[0].starts_with("--")) {
        problem = "--export takes exactly one FILE (.tv5d, or a .tv5p plot data file)";
        return std::nullopt;
    }
    return ExportRequest{files[0], *format, option[2]};
}

bool IsPlotFile(const fs::path& file) {
    std::string extension = file.extension().string();
    // The extension is lowercased before comparing, so upper-case extensions are recognised too.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == contract::kPlotExtension;
}

// The project's layers, unit system and long-term names; without them the
// file's own unit code and default names are used, and the user is told.
results::PlotFileContext ContextOf(const fs::path& dataFile, const fs::path& programDirectory, std::ostream& err) {
    // Every path that reaches the message below has added one, so messages.front() always has an
    // element there. Exceptions of other types are not caught here.
    std::vector<std::string> messages;
    try {
        tables::TableSet tables = tables::LoadMainTables(programDirectory);
        data::ProjectCallbacks callbacks;
        callbacks.inform = [&messages](const std::string& message) { messages.push_back(message); };
        auto project =
            data::TProgramData::CreateFromFile(tables, dataFile, data::VariantForFile(dataFile), callbacks);
        // The project is used only when loading it informed of nothing; an inform message means
        // the empty context is returned after the message is printed.
        if (messages.empty()) return results::PlotContextOf(*project);
    } catch (const data::FileError& error) {
        messages.push_back(error.what());
    } catch (const tables::StreamReadError& error) {
        messages.push_back(std::string("the table definitions cannot be read: ") + error.what());
    }
    err << "torven-run: " << dataFile.string() << ": " << messages.front()
        << "\ntorven-run: the export names its lines without the project\n";
    return {};
}

int Export(const ExportRequest& request, const fs::path& plotFile, const results::PlotFileContext& context,
           std::ostream& out, std::ostream& err) {
    results::TResultGraphs graphs;
    const results::PlotReadOutcome read = results::ReadPlotFile(graphs, plotFile, context);
    if (!read.complete) {
        err << "torven-run: " << plotFile.string() << ": " << read.error << "\ntorven-run: nothing exported\n";
        return kExitFileProblem;
    }
    try {
        // ExportResults returns the paths written; the message counts them, "1 file" or "N files",
        // and lists their names.
        const auto written = results::ExportResults(graphs, request.format, request.directory);
        out << "exported " << written.size() << (written.size() == 1 ? " file" : " files") << " to "
            << request.directory.string() << ":";
        for (const fs::path& file : written) out << " " << file.filename().string();
        out << "\n";
        return kExitOk;
    } catch (const data::FileError& error) {
        err << "torven-run: " << error.what() << "\n";
        return kExitFileProblem;
    }
}

}  // namespace

bool AsksForExport(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), kExportOption) != args.end();
}

int RunExportCommand(const std::vector<std::string>& args, const fs::path& programDirectory,
                     std::ostream& terminalOut, std::ostream& terminalErr) {
    // The summary escapes its own text; everything else goes through these.
    VisibleStream out(terminalOut), err(terminalErr);
    std::string problem;
    const auto request = Parse(args, problem);
    if (!request) {
        err << "torven-run: " << problem << " (see torven-run --help)\n";
        return kExitFileProblem;
    }
    // A plot data file given directly is exported with the empty context, without loading any data
    // file beside it.
    if (IsPlotFile(request->file)) return Export(*request, request->file, {}, out, err);

    const FileOutcome outcome = AnalyseFileQuietly(request->file, programDirectory, err);
    // The summary goes to the raw terminal stream, not to out.
    PrintSummary(terminalOut, outcome);
    // A run that is not Ok returns its own exit status and exports nothing.
    if (outcome.run.status != run::RunStatus::Ok) return outcome.exitStatus;
    const auto context = ContextOf(request->file, programDirectory, err);
    // For example, analysis status 1 with a successful export gives 1, and a failed export gives
    // 2.
    return std::max(outcome.exitStatus, Export(*request, outcome.run.paths.plot, context, out, err));
}

}  // namespace torven::cli
