/*
 * Implements torven-report. After parsing, the input must be a regular file. SourcesFor finds the
 * data, plot and report files, and no output may be one of them. A data-file input is analysed
 * again when its results are out of date. GatherReport then builds the content, which is written
 * as a PDF, an HTML page, or both. A ReportError thrown while gathering or writing ends with
 * kExitFileProblem.
 */
#include "tools/report_command.h"

#include <optional>

#include "contract/engine_contract.h"
#include "frontend/report/ReportError.h"
#include "frontend/report/ReportGather.h"
#include "frontend/report/paint/ReportHtml.h"
#include "frontend/report/paint/ReportPdf.h"
#include "tools/quiet_analysis.h"
#include "tools/run_arguments.h"
#include "tools/run_outcome.h"

namespace torven::cli {

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgram = "torven-report: ";

// pdf and htmlDir are each set only when asked for; Parse fills pdf with a default when neither is
// given.
struct ReportRequest {
    fs::path input;
    std::optional<fs::path> pdf;
    std::optional<fs::path> htmlDir;
    std::optional<fs::path> titleBlock;
    bool appendix = true;
};

std::string Lower(std::string text) {
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::optional<ReportRequest> Parse(const std::vector<std::string>& args, std::string& problem) {
    ReportRequest request;
    // A later --out, --html or --title-block replaces an earlier one.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--out" || arg == "--html" || arg == "--title-block") {
            if (i + 1 >= args.size()) {
                problem = arg + " needs a value";
                return std::nullopt;
            }
            const fs::path value = args[++i];
            (arg == "--out" ? request.pdf : arg == "--html" ? request.htmlDir : request.titleBlock) = value;
        } else if (arg == "--no-appendix") {
            request.appendix = false;
        } else if (!TakeFileArgument(arg, request.input, problem, "only one data or plot data file may be given")) {
            return std::nullopt;
        }
    }
    if (request.input.empty()) {
        problem = "a data file (.tv5d) or plot data file (.tv5p) is needed";
        return std::nullopt;
    }
    // The extension check ignores case, so "REPORT.PDF" is accepted.
    if (request.pdf && Lower(request.pdf->extension().string()) != ".pdf") {
        problem = "--out names a .pdf file";
        return std::nullopt;
    }
    // With neither output given, "runs/pile.tv5d" gives "runs/pile-report.pdf":
    // replace_extension() with no argument removes the extension.
    if (!request.pdf && !request.htmlDir) {
        request.pdf = fs::path(request.input).replace_extension().concat("-report.pdf");
    }
    return request;
}

// A report written over one of the files it is made from would lose it.
std::optional<std::string> OverwritesSource(const fs::path& output, const report::ReportSources& sources) {
    // Error codes are ignored here; a check that fails only fails to find a clash.
    std::error_code error;
    for (const fs::path& source : {sources.dataFile, sources.plotFile, sources.reportFile}) {
        if (source.empty()) continue;
        // The lexical comparison catches two spellings of the same path, even when the output does
        // not exist yet. fs::equivalent also catches a link to a source, but only when both files
        // exist.
        if (fs::absolute(output, error).lexically_normal() == fs::absolute(source, error).lexically_normal() ||
            fs::equivalent(output, source, error))
            return output.string() + " is one of the files the report is made from; choose another name";
    }
    return std::nullopt;
}

}  // namespace

void PrintReportUsage(std::ostream& out) {
    out << "Usage: torven-report FILE.tv5d|FILE.tv5p [--out REPORT.pdf] [--html DIR]\n"
           "                    [--title-block FILE.json] [--no-appendix]\n"
           "       torven-report --help\n"
           "\n"
           "Writes the calculation report of a project: a title block on every page,\n"
           "the summary of governing values per case or stage with every error and\n"
           "warning of the engine, the input tables, what each stage changes, the side\n"
           "view of each stage to scale, the result graphs, the pictures of a study or\n"
           "design in a results folder beside the project, and the engine's report as\n"
           "an appendix.\n"
           "\n"
           "A data file is analysed first when its report or plot data file is missing\n"
           "or older than it. A plot data file is reported as it is; without the data\n"
           "file of the same name beside it the report has no input section.\n"
           "\n"
           "--out REPORT.pdf     the PDF file (default FILE-report.pdf beside FILE, when\n"
           "                     --html is not given)\n"
           "--html DIR           also one HTML page with SVG pictures, DIR/FILE.html\n"
           "                     (DIR is created when missing)\n"
           "--title-block FILE   a JSON object with the optional fields engineer,\n"
           "                     checker, job and client\n"
           "--no-appendix        leave out the engine's report\n"
           "\n"
           "Each file is written whole or not at all; a link at its name is replaced,\n"
           "never written through.\n"
           "Exit status: 0 written; 1 written, and the engine reported a problem; 2 a\n"
           "file problem, nothing written; 3 the engine cannot run.\n";
}

int RunReportCommand(const std::vector<std::string>& args, const fs::path& programDirectory, std::ostream& out,
                     std::ostream& err) {
    std::string problem;
    const auto request = Parse(args, problem);
    if (!request) {
        err << kProgram << problem << "\n";
        PrintReportUsage(err);
        return kExitFileProblem;
    }
    std::error_code error;
    if (!fs::is_regular_file(request->input, error)) {
        err << kProgram << request->input.string() << " is not a readable file\n";
        return kExitFileProblem;
    }
    const report::ReportSources sources = report::SourcesFor(request->input);
    // The HTML candidate is htmlDir/STEM.html; every output given is checked before anything is
    // analysed or written.
    for (const auto& output : {request->pdf, request->htmlDir ? std::optional(*request->htmlDir /
                                                                               request->input.stem().concat(".html"))
                                                              : std::nullopt}) {
        if (!output) continue;
        if (const auto clash = OverwritesSource(*output, sources)) {
            err << kProgram << *clash << "\n";
            return kExitFileProblem;
        }
    }
    int status = kExitOk;
    // SourcesFor names the input as plotFile only when a plot data file was given, so this is true
    // for a data-file input.
    const bool dataInput = sources.plotFile != request->input;
    if (dataInput && report::ResultsOutOfDate(sources)) {
        const FileOutcome outcome = AnalyseFileQuietly(sources.dataFile, programDirectory, err);
        // An analysis status of kExitFileProblem or above ends the command before anything is
        // written.
        if (outcome.exitStatus >= kExitFileProblem) {
            err << kProgram << sources.dataFile.string() << ": " << outcome.run.message << "\n";
            return outcome.exitStatus;
        }
        status = outcome.exitStatus;
    }
    try {
        report::GatherOptions options;
        options.programDirectory = programDirectory;
        options.titleBlockFile = request->titleBlock;
        options.appendix = request->appendix;
        report::ReportContent content = report::GatherReport(sources, options);
        if (!dataInput && sources.dataFile.empty())
            err << kProgram << "no data file beside " << request->input.string()
                << ": the report is written without its input section\n";
        // A plot data file given is reported as it is, even when stale.
        if (!dataInput && !sources.dataFile.empty() && report::ResultsOutOfDate(sources))
            content.notes.push_back("The results are older than the data file " +
                                    sources.dataFile.filename().string() + " beside them: analyse it again.");
        // Any engine message flagged as an error raises the status to at least
        // kExitAnalysisProblem; std::max never lowers a higher status from the analysis.
        if (std::any_of(content.messages.begin(), content.messages.end(), [](const auto& m) { return m.error; }))
            status = std::max(status, int(kExitAnalysisProblem));
        // The PDF is written before the HTML page, so a ReportError from the HTML step returns
        // kExitFileProblem after the PDF has already been written.
        if (request->pdf) {
            report::WritePdfReport(content, *request->pdf);
            out << "wrote " << request->pdf->string() << "\n";
        }
        if (request->htmlDir) {
            const fs::path page = report::WriteHtmlReport(content, *request->htmlDir, request->input.stem().string());
            out << "wrote " << page.string() << "\n";
        }
    } catch (const report::ReportError& failure) {
        err << kProgram << failure.what() << "\n";
        return kExitFileProblem;
    }
    return status;
}

}  // namespace torven::cli
