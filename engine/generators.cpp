// The soil generators a run uses unless a caller puts others in their place.
#include "engine/engine_run.h"
#include "engine/py/py_curves.h"
#include "engine/soil/earth_pressure.h"

namespace torven {

Generators defaultGenerators() {
    Generators g;
    g.earthPressure = soil::generateEarthPressure;
    g.surchargePressureAt = soil::casePressureFromSurcharges;
    g.pyCurves = py::generatePYCurves;
    return g;
}

}  // namespace torven
