/*
 * Keeps a graph's four line lists in a fixed array indexed by LineList and works on one list at a
 * time. Resizing a list or its points goes through TLine, and legend names combine the line's
 * settings with the graph's unit symbols.
 */
#include "frontend/results/TGraphPlot.h"

#include <algorithm>
#include <utility>

#include "frontend/data/GeneralFormat.h"
#include "frontend/results/UnitSymbols.h"

namespace torven::results {

namespace {
// Digits of the general number format of a line's default legend name; a
// measure (a depth in feet or metres) to the hundredth.
constexpr int kNameDigits = 15;
constexpr int kMeasureDecimals = 2;
}  // namespace

TGraphPlot::TGraphPlot(std::string identifier) : identifier_(std::move(identifier)) {}

int TGraphPlot::LineCount(LineList list) const { return static_cast<int>(Lines(list).size()); }

void TGraphPlot::SetLineCount(int count, LineList list) {
    count = std::max(count, 0);
    std::vector<TLine>& lines = Lines(list);
    if (count < LineCount(list)) {
        lines.erase(lines.begin() + count, lines.end());
        return;
    }
    const int points = PointCount(LineList::Main);
    lines.reserve(static_cast<std::size_t>(count));
    while (LineCount(list) < count) {
        lines.emplace_back(*this, static_cast<long double>(LineCount(LineList::Main) + 1));
        lines.back().SetCount(points);
    }
}

// Indexing uses at(), so a bad index throws std::out_of_range instead of reading past the list.
TLine& TGraphPlot::Line(int index, LineList list) { return Lines(list).at(static_cast<std::size_t>(index)); }

const TLine& TGraphPlot::Line(int index, LineList list) const {
    return Lines(list).at(static_cast<std::size_t>(index));
}

void TGraphPlot::SetPointCount(int count, LineList list) {
    for (TLine& line : Lines(list)) line.SetCount(count);
}

int TGraphPlot::PointCount(LineList list) const {
    const std::vector<TLine>& lines = Lines(list);
    return lines.empty() ? 0 : lines.front().Count();
}

TFloatPoint& TGraphPlot::Point(int line, int point, LineList list) {
    return Line(line, list).Points.at(static_cast<std::size_t>(point));
}

const TFloatPoint& TGraphPlot::Point(int line, int point, LineList list) const {
    return Line(line, list).Points.at(static_cast<std::size_t>(point));
}

std::string TGraphPlot::LegendName(int index) const {
    const TLine& line = Line(index);
    if (!line.Name.empty()) return line.Name;
    if (index >= 0 && static_cast<std::size_t>(index) < DefaultNames.size()) return DefaultNames[index];
    // With no unit pattern the value is a plain number in general format; otherwise it is given to
    // two decimals, followed by its unit symbol in the graph's units.
    if (ValueUnits.empty()) return CurveName + data::FormatGeneral(line.Value, kNameDigits);
    return CurveName + data::FormatFixed(line.Value, kMeasureDecimals) + " " + ValueSymbol(ValueUnits, units_);
}

void TGraphPlot::SetUnits(int units) { units_ = std::clamp(units, 1, 3); }

}  // namespace torven::results
