// Feeds arbitrary bytes to the plot data file reader, with a project view
// chosen by the first byte, then draws nothing but computes everything a
// graph window and the export compute from what was read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "frontend/results/GraphRanges.h"
#include "frontend/results/GraphStyle.h"
#include "frontend/results/PlotFileReader.h"
#include "frontend/results/ResultsExport.h"

namespace {

using namespace torven::results;

PlotFileContext ContextOf(std::uint8_t code) {
    PlotFileContext context;
    context.projectUnits = code % 4;
    context.longTerm = (code & 4) != 0;
    for (int i = 0; i < (code >> 3) % 4; ++i) context.layers.push_back({i * 3 - 1, 10.0L * (i + 1)});
    context.wallLength = 420;
    context.freeHeight = 180;
    return context;
}

// Lines of one list always have the same number of points after a full read.
void CheckEvenLists(const TGraphPlot& graph) {
    for (LineList list : {LineList::Main, LineList::Second, LineList::Third}) {
        for (const TLine& line : graph.Lines(list)) {
            if (line.Count() != graph.PointCount(list)) std::abort();
        }
    }
}

void Exercise(const TGraphPlot& graph) {
    for (LineList list : {LineList::Main, LineList::Second, LineList::Third}) {
        const auto ranges = RangesOf(graph, list);
        if (!ranges) continue;
        for (const AxisRange& axis : {ranges->x, ranges->y}) {
            if (const auto steps = StepsFor(axis, 700, 14)) {
                for (const Tick& tick : TicksOf(axis, *steps)) {
                    if (tick.major) TickLabel(tick.value);
                }
            }
        }
    }
    for (int i = 0; i < graph.LineCount(); ++i) {
        graph.LegendName(i);
        MarkerStations(graph.Line(i).Count(), graph.Markers);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    TResultGraphs graphs;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const PlotReadOutcome outcome = ReadPlotText(graphs, text, ContextOf(data[0]));
    for (const TGraphPlot* graph : graphs.All()) {
        if (outcome.complete) CheckEvenLists(*graph);
        Exercise(*graph);
    }
    if (outcome.complete) ResultsJson(graphs);
    return 0;
}
