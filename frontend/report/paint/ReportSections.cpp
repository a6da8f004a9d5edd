/*
 * Lays the report out through a PageFlow as a fixed series of sections, each returning early when
 * the content lacks its part. Each picture goes to the flow as a callback that paints into
 * whatever rectangle the flow hands it. That is why LayOutReport can serve both ReportPdf's
 * counting pass and its painting pass. Before each picture, KeepRoom asks for the picture's height
 * plus a caption's room, so a subheading is not stranded apart from its picture.
 */
#include "frontend/report/paint/ReportSections.h"

#include "frontend/report/paint/PageFlow.h"
#include "frontend/report/paint/ReportPictures.h"

namespace torven::report {

namespace {

// Picture heights are in points; the flow converts them to device units with Points.
constexpr double kSideViewPoints = 480;
constexpr double kStudyPicturePoints = 300;
constexpr double kCaptionPoints = 24;   // a subheading above a picture
constexpr const char* kSideViewLegend =
    "Legend: the wall (grey bar) from its head to its tip; the ground surface on the backfill side (left, with "
    "ground marks) and the excavation level (right); soil layer boundaries with each layer's type and parameters; "
    "arrows left of the wall at the nodes of p-y curve sets, arrows right of the wall at restraints; top right, the "
    "wall seen from above at its widths for active pressure and p-y resistance.";

void Summary(PageFlow& flow, const ReportContent& content) {
    flow.Heading("Summary");
    TextTable about;
    about.header = {"Project", ""};
    // Empty analysis type or unit system strings are replaced by wording that says why they are
    // missing.
    about.rows = {{"Title", content.titleBlock.title}, {"Analysis", content.analysisType.empty() ? "not known (no data file)" : content.analysisType},
                  {"Units", content.unitSystem.empty() ? "as the plot data file gives them" : content.unitSystem}};
    flow.Table(about);
    for (const std::string& note : content.notes) flow.Paragraph(note);
    if (!content.governing.rows.empty()) flow.Table(content.governing);
    flow.Subheading("Engine messages");
    if (content.messages.empty()) flow.Paragraph("The engine wrote no error or warning.");
    // Errors are set in the bold font and warnings in the body font; each line reads e.g. "ERROR
    // (where): text".
    for (const EngineMessage& message : content.messages)
        flow.Paragraph((message.error ? "ERROR (" : "WARNING (") + message.where + "): " + message.text,
                       message.error ? flow.Fonts().bold : flow.Fonts().body);
}

void Input(PageFlow& flow, const ReportContent& content) {
    if (!content.hasInput) return;
    flow.Heading(content.stageChanges.empty() ? "Input" : "Input (stage 1, then what each stage changes)");
    for (const TextTable& table : content.input) flow.Table(table);
    for (const StageChanges& stage : content.stageChanges) {
        // The previous stage is taken as stage - 1, so stage 3 reads "Stage 3: changes from stage
        // 2".
        flow.Subheading("Stage " + std::to_string(stage.stage) + ": changes from stage " +
                        std::to_string(stage.stage - 1));
        if (stage.lines.empty()) flow.Paragraph("No input changes.");
        for (const std::string& line : stage.lines) flow.Paragraph(line);
        for (const TextTable& table : stage.tables) flow.Table(table);
    }
}

void Drawings(PageFlow& flow, const ReportContent& content) {
    if (content.sideViews.empty()) return;
    flow.Heading("Drawings");
    for (std::size_t s = 0; s < content.sideViews.size(); ++s) {
        const results::SideViewModel& model = content.sideViews[s];
        flow.KeepRoom(kSideViewPoints + kCaptionPoints);
        // The stage prefix appears only with two or more side views, numbered from 1 by position.
        const std::string stage = content.sideViews.size() > 1 ? "Stage " + std::to_string(s + 1) + ": " : "";
        // The scale is worked out before painting from the content width and picture height in
        // device units, so it can go into the subheading above the drawing.
        const QSize size(int(flow.ContentWidth()), int(flow.Points(kSideViewPoints)));
        // 72 points are one inch, so Points(72) is the device's dots per inch.
        const std::string scale = SideViewScale(model, size, flow.Points(72));
        flow.Subheading(stage + "side view" + (scale.empty() ? "" : ", scale " + scale));
        // The callback holds model and flow by reference, so it must not be kept past this loop
        // iteration.
        flow.Picture(kSideViewPoints, [&model, &flow](QPainter& painter, const QRect& area) {
            PaintStageSideView(painter, area, model, flow.Points(72));
        });
        flow.Paragraph(kSideViewLegend, flow.Fonts().small);
    }
}

void Graphs(PageFlow& flow, const ReportContent& content) {
    if (!content.graphs) return;
    const std::vector<ReportGraph> graphs = ReportGraphs(*content.graphs);
    if (graphs.empty()) return;
    flow.Heading("Graphs");
    for (const ReportGraph& graph : graphs) {
        flow.KeepRoom(graph.heightPoints + kCaptionPoints);
        flow.Subheading(graph.caption);
        flow.Picture(graph.heightPoints,
                     [&graph](QPainter& painter, const QRect& area) { PaintGraph(painter, area, *graph.graph); });
    }
}

void Studies(PageFlow& flow, const ReportContent& content) {
    if (content.pictures.empty()) return;
    flow.Heading("Design and studies");
    for (const FilePicture& picture : content.pictures) {
        flow.KeepRoom(kStudyPicturePoints + kCaptionPoints);
        flow.Subheading(picture.caption);
        flow.Picture(kStudyPicturePoints, [&picture](QPainter& painter, const QRect& area) {
            // An unreadable SVG file likewise leaves its area empty.
            PaintSvgFile(painter, area, picture.svg);
        });
    }
}

void Appendix(PageFlow& flow, const ReportContent& content) {
    if (!content.hasAppendix) return;
    flow.Heading("Appendix: the engine's report");
    // The whole engine report goes in as one paragraph in the monospace font.
    flow.Paragraph(content.appendix, flow.Fonts().mono);
}

}  // namespace

// The sections' order here is the order they appear in the report.
void LayOutReport(PageFlow& flow, const ReportContent& content) {
    Summary(flow, content);
    Input(flow, content);
    Drawings(flow, content);
    Graphs(flow, content);
    Studies(flow, content);
    Appendix(flow, content);
}

}  // namespace torven::report
