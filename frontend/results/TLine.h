#pragma once
// One line of a result graph: its points, its legend name and whether it is
// drawn and offered in the legend.
#include <string>
#include <vector>

#include "frontend/results/TFloatPoint.h"

namespace torven::results {

class TGraphPlot;

class TLine {
public:
    // value: the graph sets it to its number of main lines plus one, so main
    // lines are numbered from 1 in their default legend names.
    TLine(TGraphPlot& graph, long double value) : graph_(&graph), Value(value) {}

    TGraphPlot& Graph() const { return *graph_; }

    int Count() const { return static_cast<int>(Points.size()); }
    // Grows with (0, 0) points or drops points from the end.
    void SetCount(int count);
    // Grows to count by repeating the last point ((0, 0) when there is none);
    // never shortens.
    void ExtendTo(int count);

private:
    TGraphPlot* graph_;

public:
    std::vector<TFloatPoint> Points;
    long double Value;
    std::string Name;    // empty: the graph's default legend name applies
    bool Active = true;  // drawn
    bool Listed = true;  // offered in the legend and the window's menu
};

}  // namespace torven::results
