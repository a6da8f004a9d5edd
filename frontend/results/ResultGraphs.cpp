/*
 * Gives each of the eight result graphs its default caption, curve name, axis titles and units. It
 * also provides fixed-order views over the graphs for iteration, lookup by identifier, clearing
 * and export.
 */
#include "frontend/results/ResultGraphs.h"

namespace torven::results {

namespace {

// One graph's defaults, in the order in which Apply copies them onto the graph.
struct GraphDefaults {
    const char* caption;
    const char* curveName;
    const char* xCaption;
    const char* xUnits;
    const char* yCaption;
    const char* yUnits;
    bool xOnTop;
};

void Apply(TGraphPlot& graph, const GraphDefaults& d) {
    graph.Caption = d.caption;
    graph.CurveName = d.curveName;
    graph.XCaption = d.xCaption;
    graph.XUnits = d.xUnits;
    graph.YCaption = d.yCaption;
    graph.YUnits = d.yUnits;
    graph.XOnTop = d.xOnTop;
}

}  // namespace

TResultGraphs::TResultGraphs() {
    Apply(pltPY, {"p-y Curves", "Depth ", "y", "L", "p", "F/L", false});
    // A curve's depth in the depth axes' unit: feet or metres.
    pltPY.ValueUnits = "L2";
    Apply(pltDef, {"Deflection vs Depth", "Load #", "Deflection", "L", "Depth", "", true});
    Apply(pltMom, {"Moment vs Depth", "Load #", "Bending Moment", "", "Depth", "", true});
    Apply(pltShear, {"Shear vs Depth", "Load #", "Shear", "", "Depth", "", true});
    Apply(pltSoil, {"Net Reaction vs Depth", "Load #", "Reaction", "F", "Depth", "", true});
    Apply(pltDMS, {"Deflection, Moment, Shear vs Depth", "Curve #", "Deflection", "L", "Depth", "", true});
    Apply(pltLD, {"Earth Pressure Distribution", "Curve #", "Distributed load", "F/L", "Depth", "", true});
    Apply(PltCombine, {"Earth Pressure Combined", "Curve #", "Distributed Load", "F/L", "Depth", "L2", true});
}

std::array<TGraphPlot*, 8> TResultGraphs::All() {
    return {&pltLD, &PltCombine, &pltPY, &pltDef, &pltMom, &pltShear, &pltSoil, &pltDMS};
}

std::array<const TGraphPlot*, 8> TResultGraphs::All() const {
    return {&pltLD, &PltCombine, &pltPY, &pltDef, &pltMom, &pltShear, &pltSoil, &pltDMS};
}

// Linear search over the eight graphs; the first graph whose identifier matches is returned.
TGraphPlot* TResultGraphs::Find(std::string_view identifier) {
    for (TGraphPlot* graph : All()) {
        if (graph->Identifier() == identifier) return graph;
    }
    return nullptr;
}

const TGraphPlot* TResultGraphs::Find(std::string_view identifier) const {
    // Reuses the non-const search; the cast only allows that call, and the result is returned as
    // const again.
    return const_cast<TResultGraphs*>(this)->Find(identifier);
}

std::array<const TGraphPlot*, 7> TResultGraphs::Exported() const {
    // The same graphs in export order, with pltDMS left out.
    return {&pltDef, &pltMom, &pltShear, &pltSoil, &pltLD, &PltCombine, &pltPY};
}

// Only the Main, Second and Third lists are emptied line by line, so their line counts stay; the
// Layer list is shrunk to no lines.
void TResultGraphs::Clear() {
    for (TGraphPlot* graph : All()) {
        for (LineList list : {LineList::Main, LineList::Second, LineList::Third}) {
            for (TLine& line : graph->Lines(list)) {
                line.Points.clear();
                line.Name.clear();
            }
        }
        graph->SetLineCount(0, LineList::Layer);
        graph->WallLineCount = 0;
    }
    // Reset so that a failed read leaves no counts from an earlier file.
    UnitCode = 0;
    BlockCount = 0;
    MaxEarthPressureRows = 0;
}

}  // namespace torven::results
