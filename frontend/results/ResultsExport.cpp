/*
 * Writes the exported result graphs either as one CSV file per graph or as a single JSON document,
 * leaving out graphs whose lines have no points. Every number goes through the round-trip
 * formatter, and each axis title joins the caption, the units and the graph's unit system.
 * ExportResults creates the target directory first and throws a FileError when that fails.
 */
#include "frontend/results/ResultsExport.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "frontend/data/GeneralFormat.h"
#include "frontend/project/TextFile.h"
#include "frontend/results/UnitSymbols.h"

namespace torven::results {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLineEnd = "\n";

// Round-trip formatting, so a value read back from the export compares equal to the stored one.
std::string Number(long double value) { return data::FormatRoundTrip(value); }

std::string XTitle(const TGraphPlot& graph) { return AxisTitle(graph.XCaption, graph.XUnits, graph.Units()); }
std::string YTitle(const TGraphPlot& graph) { return AxisTitle(graph.YCaption, graph.YUnits, graph.Units()); }

// Wraps the text in quotes and doubles each quote inside it: a"b becomes "a""b".
std::string CsvQuoted(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

// One object per graph holding its identifier, caption, axis titles and the points of each main
// line as [x, y] pairs, with lines named by their legend names.
std::string JsonGraph(const TGraphPlot& graph) {
    std::string out = "    {\"id\": " + JsonString(graph.Identifier()) + ", \"title\": " + JsonString(graph.Caption) +
                      ", \"xTitle\": " + JsonString(XTitle(graph)) + ", \"yTitle\": " + JsonString(YTitle(graph)) +
                      ",\n     \"lines\": [";
    for (int i = 0; i < graph.LineCount(); ++i) {
        out += i == 0 ? "\n" : ",\n";
        out += "      {\"name\": " + JsonString(graph.LegendName(i)) + ", \"points\": [";
        const std::vector<TFloatPoint>& points = graph.Line(i).Points;
        for (std::size_t k = 0; k < points.size(); ++k) {
            if (k > 0) out += ", ";
            out.append("[").append(Number(points[k].X)).append(", ").append(Number(points[k].Y)).append("]");
        }
        out += "]}";
    }
    return out + "]}";
}

}  // namespace

std::optional<ExportFormat> ExportFormatNamed(std::string_view name) {
    if (name == "csv") return ExportFormat::Csv;
    if (name == "json") return ExportFormat::Json;
    return std::nullopt;
}

// True when any main line has at least one point; both export formats leave out graphs for which
// this is false.
bool HasPoints(const TGraphPlot& graph) {
    const auto& lines = graph.Lines();
    return std::any_of(lines.begin(), lines.end(), [](const TLine& line) { return line.Count() > 0; });
}

// The header has two columns per line, each named by the legend name and the axis title. The rows
// run to the longest line, and a shorter line leaves both of its fields empty. For example, lines
// of 3 and 5 points give 5 rows, and in rows 3 and 4 the first line's fields are empty.
std::string GraphCsv(const TGraphPlot& graph) {
    std::string out;
    const std::string x = XTitle(graph);
    const std::string y = YTitle(graph);
    int rows = 0;
    for (int i = 0; i < graph.LineCount(); ++i) {
        const std::string name = graph.LegendName(i);
        if (i > 0) out += ",";
        out += CsvQuoted(name + ": " + x) + "," + CsvQuoted(name + ": " + y);
        rows = std::max(rows, graph.Line(i).Count());
    }
    out += kLineEnd;
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < graph.LineCount(); ++i) {
            if (i > 0) out += ",";
            const TLine& line = graph.Line(i);
            if (row < line.Count()) out += Number(line.Points[row].X) + "," + Number(line.Points[row].Y);
            else out += ",";
        }
        out += kLineEnd;
    }
    return out;
}

std::string ResultsJson(const TResultGraphs& graphs) {
    // The file's unit code from the last read, with 0 when nothing was read.
    std::string out = "{\"units\": " + std::to_string(graphs.UnitCode) + ",\n \"graphs\": [";
    bool first = true;
    for (const TGraphPlot* graph : graphs.Exported()) {
        if (!HasPoints(*graph)) continue;
        out += first ? "\n" : ",\n";
        first = false;
        out += JsonGraph(*graph);
    }
    return out + "]}\n";
}

std::vector<fs::path> ExportResults(const TResultGraphs& graphs, ExportFormat format, const fs::path& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    // Failure to create the directory is raised as a FileError before any file is written.
    if (error) throw data::FileError("Cannot create the directory " + directory.string() + ": " + error.message());
    std::vector<fs::path> written;
    if (format == ExportFormat::Json) {
        // Always writes results.json, even when no graph has points.
        written.push_back(directory / "results.json");
        data::SaveOutputFile(written.back(), ResultsJson(graphs));
        return written;
    }
    for (const TGraphPlot* graph : graphs.Exported()) {
        if (!HasPoints(*graph)) continue;
        // Each file is named after the graph's identifier, for example pltDef.csv.
        written.push_back(directory / (graph->Identifier() + ".csv"));
        data::SaveOutputFile(written.back(), GraphCsv(*graph));
    }
    return written;
}

}  // namespace torven::results
