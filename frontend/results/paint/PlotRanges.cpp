/*
 * Builds each panel's range from its line list in turn; the first list that cannot be scaled makes
 * the whole result empty.
 */
#include "frontend/results/paint/PlotRanges.h"

namespace torven::results {

std::optional<PanelRanges> FullRanges(const TGraphPlot& graph) {
    PanelRanges ranges{};
    const LineList lists[] = {LineList::Main, LineList::Second, LineList::Third};
    for (int p = 0; p < 3; ++p) {
        const auto range = RangesOf(graph, lists[p]);
        if (!range) return std::nullopt;
        ranges[p] = *range;
    }
    return ranges;
}

}  // namespace torven::results
