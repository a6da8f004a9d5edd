#include "frontend/results/GraphZoom.h"

#include <algorithm>

namespace torven::results {

namespace {

// The largest zoom: a twentieth of the full span.
constexpr long double kZoomLimit = 20;

// The range centre ± halfWidth moved to lie inside full.
AxisRange Inside(AxisRange full, long double centre, long double halfWidth) {
    centre = std::clamp(centre, full.min + halfWidth, std::max(full.min + halfWidth, full.max - halfWidth));
    return {centre - halfWidth, centre + halfWidth};
}

}  // namespace

AxisRange ZoomIn(AxisRange full, long double a, long double b) {
    const AxisRange dragged{std::min(a, b), std::max(a, b)};
    if (!(full.Span() > kZoomLimit * dragged.Span())) return dragged;
    const long double centre = (dragged.min + dragged.max) / 2;
    return Inside(full, centre, full.Span() / kZoomLimit / 2);
}

AxisRange ZoomOut(AxisRange full, AxisRange current, long double clicked) {
    const long double halfWidth = std::min(current.Span(), full.Span() / 2);
    return Inside(full, clicked, halfWidth);
}

}  // namespace torven::results
