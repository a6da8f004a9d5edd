/*
 * Resizes a line's points: SetCount treats a negative count as zero, and ExtendTo pads with copies
 * of the last point.
 */
#include "frontend/results/TLine.h"

#include <algorithm>

namespace torven::results {

void TLine::SetCount(int count) { Points.resize(static_cast<std::size_t>(std::max(count, 0))); }

void TLine::ExtendTo(int count) {
    if (count <= Count()) return;
    const TFloatPoint last = Points.empty() ? TFloatPoint{} : Points.back();
    Points.resize(static_cast<std::size_t>(count), last);
}

}  // namespace torven::results
