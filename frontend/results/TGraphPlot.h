#pragma once
// The data of one result diagram and its display settings. A graph holds four
// ordered line lists: the main lines (one per block, curve or source), the
// layer lines of the soil strip, and the lines of the second and third panels
// of the three-panel (deflection, moment, shear) mode. Windows draw from it and
// store the settings the user changes in it; they hold no data of their own.
//
// Lines live in vectors: a reference to a line or point stays valid only
// until the line count of its list changes.
#include <array>
#include <string>
#include <vector>

#include "frontend/results/TLine.h"

namespace torven::results {

enum class LineList { Main = 0, Layer = 1, Second = 2, Third = 3 };

// The plot's corner that a page's or picture's legend sits in.
enum class LegendCorner { BottomRight, TopLeft, TopRight };

// A name written at a value of an axis, in place of the axis's numbers.
struct AxisLabel {
    long double value = 0;
    std::string text;
};

class TGraphPlot {
public:
    // identifier: the component name ("pltDef"), used for export file names.
    explicit TGraphPlot(std::string identifier = {});
    TGraphPlot(const TGraphPlot&) = delete;
    TGraphPlot& operator=(const TGraphPlot&) = delete;

    const std::string& Identifier() const { return identifier_; }

    // Line lists. A new line is appended with as many (0, 0) points as main
    // line 0 has and Value = main line count + 1; removal is from the end.
    int LineCount(LineList list = LineList::Main) const;
    void SetLineCount(int count, LineList list = LineList::Main);
    TLine& Line(int index, LineList list = LineList::Main);
    const TLine& Line(int index, LineList list = LineList::Main) const;
    std::vector<TLine>& Lines(LineList list = LineList::Main) { return lists_[Index(list)]; }
    const std::vector<TLine>& Lines(LineList list = LineList::Main) const { return lists_[Index(list)]; }
    // Every line of the list gets count points: (0, 0) added or points dropped
    // at the end.
    void SetPointCount(int count, LineList list = LineList::Main);
    // The point count of the list's line 0 (0 without lines).
    int PointCount(LineList list = LineList::Main) const;
    // A graph has data when it has a line and its line 0 more than one point.
    bool HasData() const { return LineCount() > 0 && PointCount() > 1; }
    TFloatPoint& Point(int line, int point, LineList list = LineList::Main);
    const TFloatPoint& Point(int line, int point, LineList list = LineList::Main) const;

    // What the legend and the window's line menu show for main line index:
    // Name; else the default-name entry at that position; else CurveName and
    // Value in general format ("Load #2"), with the unit of ValueUnits when
    // set, Value then given to two decimals ("Depth 15.01 ft").
    std::string LegendName(int index) const;

    // Unit system for the unit symbols of the axis titles, clamped to 1..3.
    int Units() const { return units_; }
    void SetUnits(int units);

    // Settings, with the defaults of a new graph.
    std::string CurveName = "Curve #";  // prefix of a line's default legend name
    std::string ValueUnits;             // unit pattern of Value ("L2"), empty: a number
    std::string Caption;                // window caption and export name
    bool ShowLegend = true;
    bool ShowLayers = false;            // soil-layer strip
    bool ShowWall = false;              // wall drawn in the soil strip
    bool ShowThree = false;             // deflection, moment, shear side by side
    bool ShowFontWidth = true;          // font size and line width menus offered
    int WallLineCount = 0;              // soil layer lines before the two wall lines
    int Markers = 1;                    // 0 none, n: every n-th point
    int SizeFont = 10;                  // text size in tenths of the default
    int LegendFont = 11;                // legend font size at the default text size
    int WidthLine = 1;                  // line width factor
    std::string XCaption, YCaption;     // axis titles of the first panel
    std::string XUnits, YUnits;         // unit patterns ("F/L"), see UnitSymbols
    bool XOnTop = true;                 // x axis at the top, y growing downwards
    std::string XCaption2, YCaption2, XUnits2, YUnits2;
    std::string XCaption3, YCaption3, XUnits3, YUnits3;

    // Names across the y axis instead of its numbers (a tornado's parameters).
    std::vector<AxisLabel> YLabels;
    // A second y axis on the right for the lines drawn on it; none without a caption.
    std::string YCaptionRight;
    long double RightMin = 0, RightMax = 100;
    LegendCorner PageLegendCorner = LegendCorner::BottomRight;
    bool RoundSteps = false;   // grid steps of 1, 2 or 5 times a power of ten

    // Further state.
    std::vector<std::string> DefaultNames;  // per main-line position; empty here
    std::string Title;                      // graph title text
    bool TitleAtTop = true;
    bool LegendFirst20 = true;              // only the first 20 lines listed

private:
    static std::size_t Index(LineList list) { return static_cast<std::size_t>(list); }

    std::string identifier_;
    int units_ = 1;
    std::array<std::vector<TLine>, 4> lists_;
};

}  // namespace torven::results
