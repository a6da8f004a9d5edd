#pragma once
// The eight result graphs of the main window, with their captions, axis
// titles and default names, and what the last read of a plot data file left
// besides the lines. The main window holds one; graph windows, the
// spreadsheet export, the deformed shape and the runner's export read it.
#include <array>
#include <string_view>

#include "frontend/results/TGraphPlot.h"

namespace torven::results {

class TResultGraphs {
public:
    TResultGraphs();
    TResultGraphs(const TResultGraphs&) = delete;
    TResultGraphs& operator=(const TResultGraphs&) = delete;

    TGraphPlot pltLD{"pltLD"};            // earth pressure, one line per block
    TGraphPlot PltCombine{"PltCombine"};  // block 1's earth pressure by source
    TGraphPlot pltPY{"pltPY"};            // p-y curves of the last block
    TGraphPlot pltDef{"pltDef"};          // deflection, one line per block
    TGraphPlot pltMom{"pltMom"};          // bending moment
    TGraphPlot pltShear{"pltShear"};      // shear
    TGraphPlot pltSoil{"pltSoil"};        // net soil reaction
    TGraphPlot pltDMS{"pltDMS"};          // the three above side by side, with layers

    // All eight, in the order above.
    std::array<TGraphPlot*, 8> All();
    std::array<const TGraphPlot*, 8> All() const;
    // nullptr for an unknown identifier.
    TGraphPlot* Find(std::string_view identifier);
    const TGraphPlot* Find(std::string_view identifier) const;

    // The graphs a results export writes, in its order (pltDMS repeats three
    // of them and is left out).
    std::array<const TGraphPlot*, 7> Exported() const;

    // Every line of every list loses its points and its name; the layer lines
    // go. Settings and the lines' Active and Listed flags stay.
    void Clear();

    // Left by the last read: the unit code of the file (1 English), the
    // number of blocks, and the largest earth-pressure row count of all blocks.
    int UnitCode = 0;
    int BlockCount = 0;
    int MaxEarthPressureRows = 0;
};

}  // namespace torven::results
