/*
 * Reads a study's results table and builds one graph for each output column. The study's method
 * picks the graph: a tornado for one-at-a-time, a sweep for a grid, and a histogram for Monte
 * Carlo, Latin hypercube and case studies. Each graph is rendered to a PNG and an SVG under
 * folder/pictures. An output whose graph has no lines gets no files. A picture that fails is
 * reported and the loop goes on, so the result is false when any picture failed.
 */
#include "tools/study_pictures.h"

#include <QImage>
#include <QString>

#include "frontend/results/paint/PlotPictures.h"
#include "frontend/results/paint/PlotRanges.h"
#include "frontend/study/StudyGraphs.h"

namespace torven::cli {

namespace {

namespace fs = std::filesystem;

// A picture of 1200 x 800 pixels at 150 pixels per inch: 8 by 5.3 inches.
const QSize kPixels(1200, 800);
constexpr int kPixelsPerInch = 150;

// Keeps letters, digits, '.', '-' and '_' and turns every other byte into '_'. For example "max
// moment/ft" becomes "max_moment_ft", which is a single file name with no folder separator in it.
std::string FileNameOf(const std::string& identifier) {
    std::string name = identifier;
    for (char& c : name) {
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
        if (!plain) c = '_';
    }
    return name;
}

bool Write(const study::StudyPicture& drawing, const fs::path& folder, std::ostream& err) {
    const results::TGraphPlot& graph = *drawing.graph;
    // The same value range is given to all three panels of the picture.
    const results::PanelRanges ranges = {drawing.ranges, drawing.ranges, drawing.ranges};
    const fs::path base = folder / FileNameOf(graph.Identifier());
    QString error;
    const QImage picture = results::RenderPicture(graph, ranges, kPixels, kPixelsPerInch);
    const QString png = QString::fromStdString(fs::path(base).concat(".png").string());
    const QString svg = QString::fromStdString(fs::path(base).concat(".svg").string());
    // Both formats must succeed. The PNG is saved before the SVG is drawn, so a failed SVG can
    // leave the PNG on disk.
    if (picture.isNull() || !results::SavePicture(picture, png, "png", &error) ||
        !results::SaveSvg(graph, ranges, kPixels, kPixelsPerInch, svg, &error)) {
        err << "torven-study: cannot write " << base.string() << ".png/.svg: " << error.toStdString() << "\n";
        return false;
    }
    return true;
}

}  // namespace

bool WriteStudyPictures(const study::StudyDefinition& study, std::istream& results, int unitSystem,
                        const std::vector<std::string>& parameterUnits, const fs::path& folder, std::ostream& err) {
    const study::ResultsTable table = study::ReadResults(study, results, unitSystem, parameterUnits);
    const fs::path pictures = folder / "pictures";
    fs::create_directories(pictures);
    bool ok = true;
    for (const study::ResultColumn& output : table.outputs) {
        std::optional<double> limit;
        // When the same output is named more than once among the limits, the last one wins.
        for (const auto& [name, value] : study.limits) {
            if (name == output.output) limit = value;
        }
        std::optional<study::StudyPicture> graph;
        switch (study.method) {
        case study::Method::OneAtATime:
            graph = study::TornadoGraph(study, table, output);
            break;
        case study::Method::Grid:
            graph = study::SweepGraph(table, output, limit);
            break;
        case study::Method::MonteCarlo:
        case study::Method::LatinHypercube:
        case study::Method::Cases:
            graph = study::HistogramGraph(output, limit);
            break;
        }
        // `ok` stands to the right of Write, so every later picture is still written after one
        // fails.
        if (graph && graph->graph->LineCount() > 0) ok = Write(*graph, pictures, err) && ok;
    }
    return ok;
}

}  // namespace torven::cli
