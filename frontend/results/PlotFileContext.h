#pragma once
// What the plot data file reader takes from the project rather than from the
// file: the unit system its combined earth-pressure depths follow, the
// long-term option that names the two lines of a short/long-term pair, and
// the soil layers and wall drawn behind the three-panel graph.
#include <vector>

namespace torven::results {

struct PlotSoilLayer {
    int type = 0;             // 1-3 clays, 4 sand, 5 silt, 6 strong rock, 7 weak rock
    long double bottom = 0;   // depth of the layer's bottom, in feet (English) or metres
};

struct PlotFileContext {
    // Unit system of the project; 0 when there is no project: the file's own
    // unit code of the first block then decides.
    int projectUnits = 0;
    bool longTerm = false;
    std::vector<PlotSoilLayer> layers;
    // Number of increments times increment length, and the free height, in
    // the project's length unit (inches for English).
    long double wallLength = 0;
    long double freeHeight = 0;
};

}  // namespace torven::results
