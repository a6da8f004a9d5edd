/*
 * Summarises the graphs that a plot read leaves behind. For each deflection line, one per block,
 * it counts the real stations and takes the point of largest magnitude over those stations from
 * the deflection, moment and shear lines, and from the reaction line when that line has enough
 * points. SummarisePlotFile reads a file into temporary graphs and summarises whatever was stored,
 * even after a failed read.
 */
#include "frontend/results/PlotSummary.h"

#include <cmath>

#include "frontend/results/PlotFileReader.h"

namespace torven::results {

namespace {

// Depths grow by h from station to station; the fictitious station N+1 is
// the first row at the line's final depth, which its copies repeat.
int StationsOf(const TLine& line) {
    // For example, depths 0, 1, 2, 3, 3, 3 stop at 4 points (the first at the final depth);
    // dropping that fictitious station leaves 3. A single point counts as 1 station.
    const auto& points = line.Points;
    if (points.empty()) return 0;
    int stations = static_cast<int>(points.size());
    while (stations > 1 && points[stations - 2].Y == points.back().Y) --stations;
    return stations > 1 ? stations - 1 : stations;
}

StationExtreme LargestOf(const TLine& line, int stations) {
    // Starts at station 0 and replaces only on a strictly larger magnitude, so a tie keeps the
    // shallower station; for example, -5 followed by 5 keeps -5. It needs stations of at least 1,
    // which the callers ensure.
    StationExtreme best{line.Points[0].X, line.Points[0].Y, 0};
    for (int j = 1; j < stations; ++j) {
        const auto& point = line.Points[j];
        if (std::fabs(point.X) > std::fabs(best.value)) best = {point.X, point.Y, j};
    }
    return best;
}

}  // namespace

PlotSummary SummarisePlot(const TResultGraphs& graphs) {
    PlotSummary summary;
    summary.unitCode = graphs.UnitCode;
    for (int s = 0; s < graphs.pltDef.LineCount(); ++s) {
        const TLine& deflection = graphs.pltDef.Line(s);
        const int stations = StationsOf(deflection);
        // A block is summarised only when the moment and shear lines cover every deflection
        // station; otherwise an empty entry keeps the later blocks at their own indices.
        const bool whole = stations > 0 && graphs.pltMom.LineCount() > s && graphs.pltShear.LineCount() > s &&
                           graphs.pltMom.Line(s).Count() >= stations && graphs.pltShear.Line(s).Count() >= stations;
        if (!whole) {
            summary.blocks.emplace_back();
            continue;
        }
        BlockExtremes extremes{LargestOf(deflection, stations), LargestOf(graphs.pltMom.Line(s), stations),
                               LargestOf(graphs.pltShear.Line(s), stations), std::nullopt};
        if (graphs.pltSoil.LineCount() > s && graphs.pltSoil.Line(s).Count() >= stations) {
            extremes.reaction = LargestOf(graphs.pltSoil.Line(s), stations);
        }
        summary.blocks.push_back(extremes);
    }
    return summary;
}

PlotSummary SummarisePlotFile(const std::filesystem::path& plot) {
    TResultGraphs graphs;
    const auto outcome = ReadPlotFile(graphs, plot);
    PlotSummary summary = SummarisePlot(graphs);
    // The summary comes from the blocks stored before any failure, together with the reader's
    // verdict.
    summary.complete = outcome.complete;
    summary.error = outcome.error;
    return summary;
}

}  // namespace torven::results
