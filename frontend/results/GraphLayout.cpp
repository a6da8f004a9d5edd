/*
 * Places a graph's plot rectangle, soil strip and panels inside the client area, working from the
 * text height and pixels per inch. It also maps values linearly to pixels between two edges and
 * back. Room is carved out in turn for the axis numbers, the title, the strip and the gaps between
 * three panels. LayOut has no state. ToPixel clamps far values and sends a zero or non-finite span
 * to the first edge.
 */
#include "frontend/results/GraphLayout.h"

#include <cmath>

namespace torven::results {

GraphLayout LayOut(const LayoutInput& in) {
    const int h = in.textHeight;
    const int px = in.px;
    const int py = in.py;
    GraphLayout out;
    // The rectangles are still computed when the area is under an inch; only the flag records
    // that.
    out.paintable = in.width >= px && in.height >= py;

    PixelRect& plot = out.plot;
    // With no label width, e.g. h = 16 and px = 96: left = 32 + 12 + 2 = 46.
    plot.left = in.yLabelWidth > 0 ? h + px / 8 + in.yLabelWidth : 2 * h + px / 8 + h / 8;
    plot.right = in.width - px / 4 - h / 2;
    if (in.rightAxis) plot.right = in.width - 2 * h - px / 8 - h / 8;
    if (in.xOnTop) {
        plot.top = 2 * h + py / 8 + h / 8;
        plot.bottom = in.height - py / 4 - h / 2;
    } else {
        plot.top = h / 2 + py / 4;
        plot.bottom = in.height - 2 * h - py / 8 - h / 8;
    }
    if (in.title == TitlePlace::Top) plot.top += in.printedPage ? py / 4 : h / 8 + h;
    if (in.title == TitlePlace::Bottom) plot.bottom -= in.printedPage ? py / 2 : h;
    if (in.showLayers) {
        const int strip = in.stripWidth > 0 ? in.stripWidth : px;
        // The strip starts a fifth of its room in from the room's left edge, which leaves a gap
        // beside the plot.
        out.strip = {plot.right - strip + strip / 5, plot.top, plot.right, plot.bottom};
        plot.right -= strip;
    }

    out.panels.fill(plot);
    if (in.showThree) {
        // Two gaps of 2h + px/4 total 4h + px/2, so three equal widths remain. E.g. plot 46..846
        // with h = 16 and px = 96: width 229 and gap 56 give panels 46..275, 331..560 and
        // 616..846. The last panel takes any remainder from the integer division.
        const int width = (plot.right - plot.left - 4 * h - px / 2) / 3;
        const int gap = 2 * h + px / 4;
        out.panels[0].right = plot.left + width;
        out.panels[1].left = out.panels[0].right + gap;
        out.panels[1].right = out.panels[1].left + width;
        out.panels[2].left = out.panels[1].right + gap;
        out.panels[2].right = plot.right;
    }
    return out;
}

int ToPixel(long double value, AxisRange range, int a, int b) {
    const long double span = range.Span();
    if (!(span != 0) || !std::isfinite(span)) return a;
    const long double offset = std::round((value - range.min) / span * (b - a));
    // Far outside values are clipped by the painter; keep them in int range.
    constexpr long double kLimit = 1e8L;
    return a + static_cast<int>(std::fmax(-kLimit, std::fmin(kLimit, offset)));
}

long double FromPixel(int pixel, AxisRange range, int a, int b) {
    // Equal edges would divide by zero, so min is returned.
    if (a == b) return range.min;
    return range.min + static_cast<long double>(pixel - a) / (b - a) * range.Span();
}

int XPixel(long double x, AxisRange range, const PixelRect& r) { return ToPixel(x, range, r.left, r.right); }

int YPixel(long double y, AxisRange range, const PixelRect& r, bool xOnTop) {
    // With x on top, depth grows downward, so min maps to the top edge; otherwise min maps to the
    // bottom edge.
    return xOnTop ? ToPixel(y, range, r.top, r.bottom) : ToPixel(y, range, r.bottom, r.top);
}

}  // namespace torven::results
