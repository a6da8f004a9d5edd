#pragma once
// The legend of printed pages and pictures: which lines it lists, the box it
// takes and the size of its text. A legend never leaves the output area: on
// a small picture or at a low resolution its text gets smaller, down to a
// floor, and names that are still too long are shortened.
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

class QPaintDevice;

namespace torven::results {

class TGraphPlot;

inline constexpr double kSmallestLegendPoints = 6;

struct PageLegend {
    QRect box;  // empty: nothing to show
    QFont font;
    int rowHeight = 0;
    int markerRoom = 0;  // width before the names, for the line and its marker
    int pad = 0;
    std::vector<int> lines;       // the listed active lines, one row each
    std::vector<QString> names;   // their names as written
};

// font: the graph's text font. The box's top-left corner sits at legendAt
// (fractions of the area) when given, else in the plot's corner that the
// graph names; either way it is moved inside the area.
PageLegend LayOutPageLegend(const TGraphPlot& graph, const QPaintDevice& device, QSize area, const QRect& plot,
                            std::optional<QPointF> legendAt, const QFont& font);

}  // namespace torven::results
