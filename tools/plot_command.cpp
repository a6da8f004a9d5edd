/*
 * Implements torven-plot. Parse turns the arguments into a PlotRequest. RunPlotCommand first
 * analyses a data file quietly, or takes a plot data file as it is. It then reads the plot data
 * into TResultGraphs, using the project beside it as context when one loads without messages,
 * makes the output directory, and lets WriteOutputs write one workbook, one PDF, or one picture
 * per graph. The exit status is that of the writing when it failed, otherwise that of the
 * analysis.
 */
#include "tools/plot_command.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <algorithm>
#include <charconv>
#include <optional>

#include "contract/engine_contract.h"
#include "frontend/project/FileLayout.h"
#include "frontend/project/TProgramData.h"
#include "frontend/results/PlotFileReader.h"
#include "frontend/results/ProjectPlotContext.h"
#include "frontend/results/ResultGraphs.h"
#include "frontend/results/paint/PictureSize.h"
#include "frontend/results/paint/PlotPictures.h"
#include "frontend/results/paint/PlotRanges.h"
#include "frontend/results/workbook/WorkbookGraphs.h"
#include "frontend/tables/MainTables.h"
#include "tools/quiet_analysis.h"
#include "tools/run_arguments.h"
#include "tools/run_outcome.h"
#include "tools/terminal_text.h"

namespace torven::cli {

namespace fs = std::filesystem;
using results::TGraphPlot;

namespace {

// Defaults used when --size or --dpi is not given.
constexpr int kDefaultWidth = 1200;
constexpr int kDefaultHeight = 900;
constexpr int kDefaultDpi = 150;
// Lower bound for each edge given with --size; --dpi must lie within kMinDpi to kMaxDpi inclusive.
constexpr int kMinEdge = 100;
constexpr int kMinDpi = 10;
constexpr int kMaxDpi = 2400;

// Filled by Parse; format and outDir stay empty until given, and Parse refuses the request while
// they are.
struct PlotRequest {
    fs::path input;
    std::string format;
    fs::path outDir;
    QSize size{kDefaultWidth, kDefaultHeight};
    int dpi = kDefaultDpi;
};

// from_chars must consume the whole text, so "12px", "" and " 12" give nullopt, as does a value
// beyond int. A leading minus is accepted here and only refused by the range checks of the
// callers.
std::optional<int> Integer(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// WxH in pixels.
std::optional<QSize> Size(const std::string& text) {
    // Splits at the first 'x': "1600x1200" gives 1600 by 1200. "1600X1200" has no 'x', and
    // "1600x1200x2" fails because "1200x2" is not consumed whole.
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto w = Integer(std::string_view(text).substr(0, x));
    const auto h = Integer(std::string_view(text).substr(x + 1));
    if (!w || !h) return std::nullopt;
    return QSize(*w, *h);
}

// Options may come in any order and a later one overrides an earlier one; on failure problem holds
// the message and nullopt is returned.
std::optional<PlotRequest> Parse(const std::vector<std::string>& args, std::string& problem) {
    PlotRequest request;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Advancing i here keeps an option's value from being taken as the file argument.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (arg == "--format" || arg == "--out" || arg == "--size" || arg == "--dpi") {
            const auto text = value();
            if (!text) {
                problem = arg + " needs a value";
                return std::nullopt;
            }
            if (arg == "--format") {
                request.format = *text;
            } else if (arg == "--out") {
                request.outDir = *text;
            } else if (arg == "--size") {
                const auto size = Size(*text);
                if (!size || size->width() < kMinEdge || size->height() < kMinEdge) {
                    problem = "--size takes WxH in pixels, each at least " + std::to_string(kMinEdge);
                    return std::nullopt;
                }
                request.size = *size;
            } else {
                const auto dpi = Integer(*text);
                if (!dpi || *dpi < kMinDpi || *dpi > kMaxDpi) {
                    problem = "--dpi takes a whole number from " + std::to_string(kMinDpi) + " to " +
                              std::to_string(kMaxDpi);
                    return std::nullopt;
                }
                request.dpi = *dpi;
            }
        } else if (!TakeFileArgument(arg, request.input, problem, "only one data or plot file may be given")) {
            return std::nullopt;
        }
    }
    // Checked in this order, and only the first failure is reported. The format is compared
    // case-sensitively, so "PNG" is refused. The size is also tried with results::PicturePixels
    // before any analysis runs, and a failure there is reported as kNotEnoughMemory.
    if (request.input.empty()) problem = "a data or plot file is needed";
    else if (request.format != "png" && request.format != "svg" && request.format != "pdf" && request.format != "xlsx")
        problem = "--format must be png, svg, pdf or xlsx";
    else if (request.outDir.empty())
        problem = "--out names the directory to write to";
    else if (!results::PicturePixels(request.size.width(), request.size.height(), 1))
        problem = results::kNotEnoughMemory;
    if (!problem.empty()) return std::nullopt;
    return request;
}

bool IsPlotFile(const fs::path& file) {
    std::string extension = file.extension().string();
    // The extension is lowercased before comparing, so "FILE.TV5P" and "file.tv5p" are treated
    // alike.
    std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
    return extension == contract::kPlotExtension;
}

// The project beside the results names the layers, the long-term pair and
// the unit system; without one the plot file alone decides.
results::PlotFileContext ContextFor(const fs::path& dataFile, const fs::path& programDirectory,
                                    std::ostream& err) {
    // With no data file beside the results, the empty context is returned without a message.
    if (!fs::exists(dataFile)) return {};
    try {
        tables::TableSet tables = tables::LoadMainTables(programDirectory);
        std::vector<std::string> messages;
        data::ProjectCallbacks callbacks;
        callbacks.inform = [&messages](const std::string& message) { messages.push_back(message); };
        const auto project = data::TProgramData::CreateFromFile(tables, dataFile, data::VariantForFile(dataFile),
                                                                callbacks);
        // The project is used only when loading it informed of nothing. Otherwise the first
        // message, or an exception's text, is printed and the empty context is returned, so
        // plotting goes on.
        if (messages.empty()) return results::PlotContextOf(*project);
        err << "torven-plot: " << dataFile.string() << ": " << messages.front()
            << "; the graphs are drawn without its soil layers\n";
    } catch (const std::exception& error) {
        err << "torven-plot: " << dataFile.string() << ": " << error.what()
            << "; the graphs are drawn without its soil layers\n";
    }
    return {};
}

QString Path(const fs::path& path) { return QString::fromStdString(path.string()); }

// drawn keeps only graphs with data, in the order of graphs.All(). error is shared with the
// savers, which fill it on failure, and the wrote lambda prints it.
int WriteOutputs(const PlotRequest& request, const results::TResultGraphs& graphs, const std::string& base,
                 std::ostream& out, std::ostream& err) {
    std::vector<const TGraphPlot*> drawn;
    for (const TGraphPlot* graph : graphs.All())
        if (graph->HasData()) drawn.push_back(graph);
    QString error;
    auto wrote = [&](const fs::path& file, bool ok) {
        if (ok) out << "wrote " << file.string() << "\n";
        else err << "torven-plot: " << error.toStdString() << "\n";
        return ok;
    };
    const fs::path dir = request.outDir;
    if (request.format == "xlsx") {
        std::vector<results::WorkbookGraph> sheets;
        // The workbook takes its graphs from ExportableGraphs rather than drawn, again only those
        // with data.
        for (const TGraphPlot* graph : results::ExportableGraphs(graphs))
            if (graph->HasData()) sheets.push_back(results::WorkbookGraphOf(*graph));
        const fs::path file = dir / (base + ".xlsx");
        try {
            results::WriteWorkbook(file, sheets);
        } catch (const results::WorkbookError& failure) {
            error = QString::fromStdString(failure.what());
            // wrote(file, false) is false, so this always prints the workbook error and returns
            // kExitFileProblem.
            return wrote(file, false) ? kExitOk : kExitFileProblem;
        }
        return wrote(file, true) ? kExitOk : kExitFileProblem;
    }
    if (request.format == "pdf") {
        const fs::path file = dir / (base + ".pdf");
        // The PDF is a single file for all drawn graphs, written by one SavePdf call.
        return wrote(file, results::SavePdf(drawn, request.size, request.dpi, Path(file), &error)) ? kExitOk
                                                                                                   : kExitFileProblem;
    }
    for (const TGraphPlot* graph : drawn) {
        // One file per graph, named BASE-IDENTIFIER.FORMAT, for example "pile-pltDef.png" for base
        // "pile".
        const fs::path file = dir / (base + "-" + graph->Identifier() + "." + request.format);
        const auto ranges = results::FullRanges(*graph);
        // A graph whose value ranges cannot be found is skipped with a message and does not change
        // the exit status.
        if (!ranges) {
            err << "torven-plot: " << graph->Caption << ": the values cannot be scaled; not drawn\n";
            continue;
        }
        bool ok;
        if (request.format == "svg") {
            ok = results::SaveSvg(*graph, *ranges, request.size, request.dpi, Path(file), &error);
        } else {
            const QImage picture = results::RenderPicture(*graph, *ranges, request.size, request.dpi);
            // A null image is reported as kNotEnoughMemory and is not saved.
            if (picture.isNull()) error = results::kNotEnoughMemory;
            ok = !picture.isNull() && results::SavePicture(picture, Path(file), "png", &error);
        }
        // The first file that fails stops the loop, and files already written stay.
        if (!wrote(file, ok)) return kExitFileProblem;
    }
    return kExitOk;
}

}  // namespace

void PrintPlotUsage(std::ostream& out) {
    out << "Usage: torven-plot FILE.tv5d|FILE.tv5p --format png|svg|pdf|xlsx --out DIR\n"
           "                  [--size WxH] [--dpi N]\n"
           "       torven-plot --help\n"
           "\n"
           "Draws every result graph that has data, with the drawing of the desktop\n"
           "program's graph windows: p-y curves, deflection, bending moment, shear,\n"
           "net soil reaction, earth pressure, earth pressure by source, and the\n"
           "deflection, moment and shear diagrams side by side.\n"
           "\n"
           "A data file (.tv5d, or an older layout) is analysed first, as torven-run\n"
           "does, which writes the report and plot data beside it; a plot data file\n"
           "(.tv5p) is drawn as it is. The data file beside a plot data file, when\n"
           "there is one, supplies the soil layers, the unit system and the\n"
           "short-term / long-term line names.\n"
           "\n"
           "Written into DIR (created when missing), under the input's base name:\n"
           "  png   BASE-GRAPH.png per graph, GRAPH being pltPY, pltDef, pltMom,\n"
           "        pltShear, pltSoil, pltLD, PltCombine or pltDMS\n"
           "  svg   BASE-GRAPH.svg per graph\n"
           "  pdf   BASE.pdf with one page per graph\n"
           "  xlsx  BASE.xlsx: a Legend sheet, and per graph a data sheet Page_k and a\n"
           "        chart sheet Plot_k (the desktop program's Export Plots To Excel)\n"
           "Each file is written whole or not at all; a link at its name is replaced,\n"
           "never written through. Data and plot data files are read only from\n"
           "regular files of at most 64 MB.\n"
           "\n"
           "--size WxH  picture size in pixels (default 1200x900; a PDF page has\n"
           "            the same size in inches at --dpi)\n"
           "--dpi N     pixels per inch, which sets the size of text and markers\n"
           "            (default 150)\n"
           "\n"
           "Exit status: 0 written; 1 written, but the analysis reported a problem;\n"
           "2 a file cannot be read or written, or the command line is wrong;\n"
           "3 the engine cannot be loaded or refuses the call.\n";
}

int RunPlotCommand(const std::vector<std::string>& args, const fs::path& programDirectory,
                   std::ostream& terminalOut, std::ostream& terminalErr) {
    // Messages echo file names and words from the files.
    VisibleStream out(terminalOut), err(terminalErr);
    // Command-line problems print the message and the usage, and give kExitFileProblem.
    std::string problem;
    const auto request = Parse(args, problem);
    if (!request) {
        err << "torven-plot: " << problem << "\n\n";
        PrintPlotUsage(err);
        return kExitFileProblem;
    }
    int status = kExitOk;
    fs::path plotFile = request->input;
    fs::path dataFile = request->input;
    if (IsPlotFile(request->input)) {
        // For a plot data file, dataFile is the same path with the data extension; it is used only
        // to find the project context.
        dataFile.replace_extension(contract::kDataExtension);
    } else {
        const FileOutcome outcome = AnalyseFileQuietly(request->input, programDirectory, err);
        // Statuses at kExitFileProblem or above end the command. A lower one, such as 1 when the
        // analysis reported a problem, is kept and returned if the writing succeeds.
        if (outcome.exitStatus >= kExitFileProblem) {
            err << "torven-plot: " << request->input.string() << ": " << outcome.run.message << "\n";
            return outcome.exitStatus;
        }
        status = outcome.exitStatus;
        plotFile = outcome.run.paths.plot;
    }
    results::TResultGraphs graphs;
    // ReadPlotFile receives the context built from dataFile, which is empty when no usable project
    // lies beside the results.
    const auto read = results::ReadPlotFile(graphs, plotFile, ContextFor(dataFile, programDirectory, err));
    if (!read.complete) {
        err << "torven-plot: " << plotFile.string() << " cannot be read: " << read.error << "\n";
        return kExitFileProblem;
    }
    std::error_code made;
    // create_directories reports no error when the directory already exists.
    fs::create_directories(request->outDir, made);
    if (made) {
        err << "torven-plot: " << request->outDir.string() << " cannot be made: " << made.message() << "\n";
        return kExitFileProblem;
    }
    const int written = WriteOutputs(*request, graphs, request->input.stem().string(), out, err);
    // A write failure overrides the analysis status; otherwise the analysis status, 0 or 1, is
    // returned.
    return written != kExitOk ? written : status;
}

}  // namespace torven::cli
