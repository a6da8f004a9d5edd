#pragma once
// One line of a result graph: its points, its legend name and whether it is
// drawn and offered in the legend.
#include <string>
#include <vector>

#include "frontend/results/TFloatPoint.h"

namespace torven::results {

class TGraphPlot;

// A polyline through the points with the graph's markers, one without
// markers, or bars: each pair of points (x0, y) and (x1, y) a filled bar
// from x0 to x1, BarWidth high in y's units.
enum class LineStyle { Polyline, Unmarked, Bars };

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
    LineStyle Style = LineStyle::Polyline;
    long double BarWidth = 0;
    bool OnRightAxis = false;  // y on the graph's right axis
    std::string Label;         // written beside the line's last point
};

}  // namespace torven::results
