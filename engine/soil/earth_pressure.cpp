/*
 * Runs the earth-pressure generator for a case. It checks the case, builds the layer profile and
 * echoes it, then computes the vertical stress, the Rankine coefficients, the layer and water
 * resultants and the net-pressure check, writing each to the report in that order. Last it builds
 * the depth table and writes it to the pressure scratch file. A trapezoidal case (kep 3) has its
 * rows above the dredge line replaced by the apparent-pressure diagram. The generator also updates
 * the case: it copies the dredge-line vertical stress and takes the wall code that the water
 * resultants return.
 */
#include "engine/soil/earth_pressure.h"

#include <fstream>

#include "contract/engine_contract.h"
#include "engine/scratch_files.h"
#include "engine/soil/coefficients.h"
#include "engine/soil/ep_profile.h"
#include "engine/soil/ep_profile_report.h"
#include "engine/soil/pressure_table.h"
#include "engine/soil/resultants.h"
#include "engine/soil/soil_units.h"
#include "engine/soil/surcharge.h"
#include "engine/soil/wall_surcharge_echo.h"

namespace torven::soil {

namespace {

using contract::kDebugFile;
using scratch::kPressureFile;
// Far beyond any wall; keeps a mistyped thickness from exhausting memory.
constexpr long long kMaxRows = 200000;

// Wall length is increments times increment length, e.g. 40 × 0.5 = 20.
double wallLength(const CaseData& c) { return c.wall.numIncrements * c.wall.incrementLength; }

// The surcharge formulas divide by the free height.
void requireFreeHeightForSurcharges(SoilContext& context) {
    const SoilRecord& soil = context.caseData.soil;
    // `!(x > 0.0)` also catches a NaN free height.
    if (!soil.surcharges.empty() && !(soil.wall.freeHeight > 0.0))
        refuse(context, "SURCHARGE LOADS NEED A FREE HEIGHT GREATER THAN ZERO");
}

void checkCase(SoilContext& context) {
    const CaseData& c = context.caseData;
    // The trapezoidal diagram is shaped by the supports.
    if (c.control.kep == 3 && c.nSpring + c.control.nTieback == 0)
        refuse(context, "TRAPEZOIDAL EARTH PRESSURE (KEP = 3) NEEDS A SPRING OR A TIEBACK");
    requireFreeHeightForSurcharges(context);
    int number = 0;
    for (const SoilLayer& layer : c.soil.layers) {
        ++number;
        // The layer list ends at the first layer whose thickness is not positive; types are
        // checked only up to there, and `number` is the 1-based position used in the message.
        if (!(layer.thickness > 0.0)) break;
        if (layer.type < 1 || layer.type > 7)
            refuse(context,
                   "SOIL LAYER " + std::to_string(number) + " HAS THE UNKNOWN SOIL TYPE " + std::to_string(layer.type));
    }
}

}  // namespace

void generateEarthPressure(SoilContext& context) {
    checkCase(context);
    CaseData& c = context.caseData;
    SoilRecord& soil = c.soil;
    SoilWallRecord& w = soil.wall;
    Report& report = context.report;
    const int units = c.control.units;
    const double gammaWater = waterUnitWeight(units);
    // The returned stream is dropped at once, which leaves the debug file empty for this run, both
    // on disk and in memory.
    context.scratch.create(kDebugFile);

    EPProfile profile = buildEPProfile(soil.layers, w.freeHeight, w.waterDepthBackfill, w.activeFactor);
    echoWallAndSurcharges(report, soil, gammaWater, context.labels);
    echoSoilInformation(report, profile, units, w.freeHeight);

    // The vertical stress has to be ready before the overburden report, the resultants and the
    // table use the profile's stresses.
    computeVerticalStress(profile, soil.uniformSurcharge, w.waterDepthBackfill, gammaWater);
    c.sigmaVDredge = profile.sigmaVDredge;
    writeOverburdenStress(report, profile, context.labels);
    const std::vector<Coefficients> coefficients =
        computeCoefficients(profile, w.backfillSlope, w.freeHeight, report, context.monitor);

    const ResultantInputs in{.profile = profile,
                             .coefficients = coefficients,
                             .legacy = legacySurcharge(soil),
                             .freeHeight = w.freeHeight,
                             .waterDepthBackfill = w.waterDepthBackfill,
                             .gammaWater = gammaWater};
    std::vector<LayerResultants> results = computeLayerResultants(in, report, context.labels);
    // The wall code returned here, possibly changed, is the one the table uses below.
    w.wallCode = computeWaterResultants(in, w.wallCode, results, report);
    checkNetPressure(profile, results, report, context.warnings);

    // Summed from layer thicknesses before building, so that an oversized profile is refused
    // before the rows take memory.
    if (plannedRows(profile, units) > kMaxRows)
        refuse(context, "THE SOIL LAYERS GIVE MORE THAN " + std::to_string(kMaxRows) + " EARTH PRESSURE ROWS");
    const PressureTable computed = buildPressureTable({.profile = profile,
                                                       .coefficients = coefficients,
                                                       .surcharges = soil.surcharges,
                                                       .uniformSurcharge = soil.uniformSurcharge,
                                                       .freeHeight = w.freeHeight,
                                                       .waterDepthBackfill = w.waterDepthBackfill,
                                                       .waterDepthExcavation = w.waterDepthExcavation,
                                                       .gammaWater = gammaWater,
                                                       .wallCode = w.wallCode,
                                                       .units = units,
                                                       .wallLength = wallLength(c)});
    // The support count for the trapezoid is springs plus tiebacks, which `checkCase` requires to
    // be at least one for kep 3. The first and last support depths come from the context.
    if (c.control.kep == 3) {
        const Supports supports{c.nSpring + c.control.nTieback, context.supports.first, context.supports.last};
        // The temporary stream is destroyed at the end of the statement, so an in-memory pressure
        // file is complete from then on. The count written is the rows down to the wall tip, held
        // to the rows actually written.
        writePressureFile(*context.scratch.create(kPressureFile), apparentPressureRows(computed, supports, w.freeHeight), computed.count);
    } else {
        writePressureFile(*context.scratch.create(kPressureFile), computed.rows, computed.count);
    }
}

double casePressureFromSurcharges(SoilContext& context, double depth) {
    // Checked here too, since this path divides by the free height without going through
    // `generateEarthPressure`.
    requireFreeHeightForSurcharges(context);
    const CaseData& c = context.caseData;
    return surchargePressureAt(c.soil.surcharges, depth, c.soil.wall.freeHeight, wallLength(c));
}

}  // namespace torven::soil
