/*
 * Writes the gathered report as one HTML page. The page has a header with the title block, then
 * the summary, the input and stage-change tables, the drawings and graphs, the pictures found
 * beside the data file, and the engine report as an appendix, in that order. Drawings and graphs
 * are drawn to SVG, and they and the picture files are embedded as base64 data URIs, so the page
 * stands as a single file. Every text from the content passes through Escaped.
 */
#include "frontend/report/paint/ReportHtml.h"

#include <QFile>
#include <QPainter>
#include <sstream>

#include "frontend/project/TextFile.h"
#include "frontend/report/ReportError.h"
#include "frontend/report/paint/ReportPictures.h"
#include "frontend/results/paint/PlotPictures.h"

namespace torven::report {

namespace {

constexpr int kPixelsPerInch = 96;
constexpr int kPictureWidth = 720;          // 7.5 in
constexpr int kSideViewHeight = 760;
constexpr double kPixelsPerPoint = kPixelsPerInch / 72.0;

// Replaces the four characters that matter in element text and double-quoted attributes; every
// other byte, UTF-8 included, is copied unchanged.
std::string Escaped(const std::string& text) {
    std::string html;
    for (const char c : text) {
        switch (c) {
            case '&': html += "&amp;"; break;
            case '<': html += "&lt;"; break;
            case '>': html += "&gt;"; break;
            case '"': html += "&quot;"; break;
            default: html += c;
        }
    }
    return html;
}

std::string DataUri(const QByteArray& svg) {
    return "data:image/svg+xml;base64," + svg.toBase64().toStdString();
}

// The title serves as the SVG's title, the image's alt text and the figure caption.
std::string SvgPicture(QSize size, const std::string& title,
                       const std::function<void(QPainter&, const QRect&)>& paint) {
    const QByteArray svg = results::SvgDrawing(size, kPixelsPerInch, QString::fromStdString(title), paint);
    return "<figure><img alt=\"" + Escaped(title) + "\" src=\"" + DataUri(svg) + "\"><figcaption>" + Escaped(title) +
           "</figcaption></figure>\n";
}

// Each row is written with as many cells as it holds, with no padding to the header's count.
void Table(std::ostream& html, const TextTable& table) {
    if (!table.caption.empty()) html << "<h3>" << Escaped(table.caption) << "</h3>\n";
    html << "<table>\n<tr>";
    for (const std::string& cell : table.header) html << "<th>" << Escaped(cell) << "</th>";
    html << "</tr>\n";
    for (const auto& row : table.rows) {
        html << "<tr>";
        for (const std::string& cell : row) html << "<td>" << Escaped(cell) << "</td>";
        html << "</tr>\n";
    }
    html << "</table>\n";
    for (const std::string& note : table.notes) html << "<p class=\"note\">" << Escaped(note) << "</p>\n";
}

// The governing table is left out when it has no rows, but the messages heading always appears,
// with a sentence when there are none. Each message is written as ERROR or WARNING, then where it
// arose, then its text.
void Summary(std::ostream& html, const ReportContent& content) {
    html << "<h2>Summary</h2>\n<p>Analysis: " << Escaped(content.analysisType) << "<br>Units: "
         << Escaped(content.unitSystem) << "</p>\n";
    for (const std::string& note : content.notes) html << "<p>" << Escaped(note) << "</p>\n";
    if (!content.governing.rows.empty()) Table(html, content.governing);
    html << "<h3>Engine messages</h3>\n";
    if (content.messages.empty()) html << "<p>The engine wrote no error or warning.</p>\n";
    for (const EngineMessage& m : content.messages)
        html << "<p class=\"" << (m.error ? "error" : "warning") << "\">" << (m.error ? "ERROR (" : "WARNING (")
             << Escaped(m.where) << "): " << Escaped(m.text) << "</p>\n";
}

// Nothing is written when the content has no input, as for a lone plot data file. Each stage's
// changes are headed against the stage before it, for example "Stage 3: changes from stage 2".
void Input(std::ostream& html, const ReportContent& content) {
    if (!content.hasInput) return;
    html << "<h2>Input</h2>\n";
    for (const TextTable& table : content.input) Table(html, table);
    for (const StageChanges& stage : content.stageChanges) {
        html << "<h2>Stage " << stage.stage << ": changes from stage " << stage.stage - 1 << "</h2>\n";
        for (const std::string& line : stage.lines) html << "<p>" << Escaped(line) << "</p>\n";
        for (const TextTable& table : stage.tables) Table(html, table);
    }
}

void Pictures(std::ostream& html, const ReportContent& content) {
    if (!content.sideViews.empty()) html << "<h2>Drawings</h2>\n";
    for (std::size_t s = 0; s < content.sideViews.size(); ++s) {
        const auto& model = content.sideViews[s];
        const QSize size(kPictureWidth, kSideViewHeight);
        // Stages are numbered in the title only when there is more than one side view; the scale
        // text comes from SideViewScale for this picture size.
        const std::string title = (content.sideViews.size() > 1 ? "Stage " + std::to_string(s + 1) + ": " : "") +
                                  "side view, scale " + SideViewScale(model, size, kPixelsPerInch);
        html << SvgPicture(size, title, [&model](QPainter& p, const QRect& area) {
            PaintStageSideView(p, area, model, kPixelsPerInch);
        });
    }
    if (content.graphs) {
        const auto graphs = ReportGraphs(*content.graphs);
        if (!graphs.empty()) html << "<h2>Graphs</h2>\n";
        for (const ReportGraph& graph : graphs)
            html << SvgPicture(QSize(kPictureWidth, int(graph.heightPoints * kPixelsPerPoint)), graph.caption,
                               [&graph](QPainter& p, const QRect& area) { PaintGraph(p, area, *graph.graph); });
    }
    if (!content.pictures.empty()) html << "<h2>Design and studies</h2>\n";
    for (const FilePicture& picture : content.pictures) {
        QFile file(QString::fromStdString(picture.svg.string()));
        // A picture file that cannot be opened is skipped without a note; one that opens is
        // embedded byte for byte with the SVG media type.
        if (!file.open(QIODevice::ReadOnly)) continue;
        html << "<figure><img alt=\"" << Escaped(picture.caption) << "\" src=\"" << DataUri(file.readAll())
             << "\"><figcaption>" << Escaped(picture.caption) << "</figcaption></figure>\n";
    }
}

}  // namespace

std::string ReportHtml(const ReportContent& content) {
    const TitleBlock& t = content.titleBlock;
    std::ostringstream html;
    html << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Calculation report: "
         << Escaped(t.title)
         << "</title>\n<style>body{font-family:sans-serif;font-size:10pt;max-width:60em;margin:1em auto}"
            "table{border-collapse:collapse}th,td{border-bottom:1px solid #999;padding:2px 6px;text-align:left}"
            "th{background:#e8e8e8}.note{font-size:9pt}.error{font-weight:bold}"
            "header{border:1px solid #000;padding:4px}figure img{max-width:100%}"
            "pre{font-size:8pt}</style>\n</head>\n<body>\n<header><b>"
         << Escaped(t.title) << "</b><br>File " << Escaped(t.file) << " &nbsp; Date " << Escaped(t.date) << " &nbsp; "
         << Escaped(t.program);
    // The people and job fields appear in the header only when set, in the same order as on the
    // paged title block.
    for (const auto& [label, value] : {std::pair{"Engineer", t.engineer}, std::pair{"Checker", t.checker},
                                       std::pair{"Job", t.job}, std::pair{"Client", t.client}})
        if (!value.empty()) html << " &nbsp; " << label << " " << Escaped(value);
    html << "</header>\n";
    Summary(html, content);
    Input(html, content);
    Pictures(html, content);
    if (content.hasAppendix)
        html << "<h2>Appendix: the engine's report</h2>\n<pre>" << Escaped(content.appendix) << "</pre>\n";
    html << "</body>\n</html>\n";
    return html.str();
}

std::filesystem::path WriteHtmlReport(const ReportContent& content, const std::filesystem::path& directory,
                                      const std::string& base) {
    std::error_code error;
    // An existing directory is not an error. The page is written as base + ".html" inside it, and
    // any failure in writing is rewrapped as a ReportError.
    std::filesystem::create_directories(directory, error);
    if (error) throw ReportError(directory.string() + " cannot be made: " + error.message());
    const std::filesystem::path page = directory / (base + ".html");
    try {
        data::SaveOutputFile(page, ReportHtml(content));
    } catch (const std::exception& failure) {
        throw ReportError(failure.what());
    }
    return page;
}

}  // namespace torven::report
