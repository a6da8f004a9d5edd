/*
 * Maps soil layer numbers and symbol indices to RGBA colours, with the alpha supplied by the
 * caller.
 */
#include "frontend/scene/SceneColours.h"

namespace torven::results {

Rgba LayerColour(int layer, double alpha) {
    static constexpr double kLayers[10][3] = {
        {0.8, 0.55, 0.0}, {0.55, 0.4, 0.2}, {0.4, 0.4, 0.2},  {0.4, 0.4, 0.55},  {0.0, 0.5, 0.5},
        {0.2, 0.2, 0.55}, {0.8, 0.0, 0.8},  {0.4, 0.4, 0.55}, {0.15, 0.15, 0.45}, {0.65, 0.4, 0.2},
    };
    // The double modulo keeps negative layers in range. For example, layer -1 gives ((-1 % 10) +
    // 10) % 10 = 9.
    const double* c = kLayers[((layer % 10) + 10) % 10];
    return {c[0], c[1], c[2], alpha};
}

Rgba SymbolColour(int index, double alpha) {
    switch (index) {
        case 1: return {1, 0, 0, alpha};
        case 2: return {0, 1, 0, alpha};
        case 3: return {0, 0, 1, alpha};
        case 4: return {1, 0, 1, alpha};
        case 5: return {1, 1, 0, alpha};
        case 6: return {0, 1, 1, alpha};
        // Any index outside 1 to 6 falls back to black.
        default: return {0, 0, 0, alpha};
    }
}

}  // namespace torven::results
