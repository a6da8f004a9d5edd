/*
 * Generates a case's p-y curves. It checks the wall width and the modification table, opens the
 * curve scratch file and builds the p-y profile and its report. It then writes the curve count and
 * the user curves, and goes through the layers from the top down. For each layer it builds a
 * LayerSetting, checks its parameters and writes its curves to the file. The force that each layer
 * returns is added to a running total, which the next layer receives as forceAbove, so the order
 * of the layers matters. Any failed check stops the run through refuse with a message; layer
 * failures carry the layer's name in front.
 */
#include "engine/py/py_curves.h"

#include <fstream>

#include "engine/constants.h"
#include "engine/fortran_format.h"
#include "engine/py/layer_checks.h"
#include "engine/py/layer_generation.h"
#include "engine/py/py_report.h"
#include "engine/scratch_files.h"

namespace torven::py {

namespace {

using scratch::kCurveFile;

// Widths and multipliers that every model divides by or scales with.
void checkCase(SoilContext& context) {
    const CaseData& c = context.caseData;
    // widthRatio divides by widthPY, and the negated comparison also refuses a NaN width.
    if (!(c.soil.wall.widthPY > 0.0)) refuse(context, "THE WIDTH FOR P-Y CURVES MUST BE GREATER THAN ZERO");
    const std::vector<PYModRow>& rows = c.pyMods;
    for (std::size_t j = 0; j < rows.size(); ++j) {
        // Equal depths are allowed, since PYMultipliers reads them as a step; decreasing depths
        // are refused.
        if (j > 0 && !(rows[j].depth >= rows[j - 1].depth))
            refuse(context, "THE DEPTHS OF THE P-Y MODIFICATION FACTORS MUST NOT DECREASE");
        if (!(rows[j].pMultiplier >= 0.0)) refuse(context, "THE P-MULTIPLIERS MUST NOT BE NEGATIVE");
        // Zero is allowed for p-multipliers but not for y-multipliers.
        if (!(rows[j].yMultiplier > 0.0)) refuse(context, "THE Y-MULTIPLIERS MUST BE GREATER THAN ZERO");
    }
}

Refusal layerRefusal(SoilContext& context, int layer, int soilType) {
    // The handler holds the context by reference, so it is valid only while generatePYCurves is
    // running.
    return [&context, layer, soilType](const std::string& reason) {
        refuse(context, layerName(layer, soilType) + ": " + reason);
    };
}

}  // namespace

void generatePYCurves(SoilContext& context) {
    std::ostream& warnings = context.warnings;
    warnings << " READ SOIL DATA....\n";
    const CaseData& c = context.caseData;
    const SoilWallRecord& wall = c.soil.wall;
    Report& report = context.report;
    checkCase(context);
    const std::unique_ptr<std::ostream> out = context.scratch.create(kCurveFile);
    // The stream is checked before anything is written to it.
    if (!*out) refuse(context, "THE P-Y CURVE FILE " + std::string(kCurveFile) + " CANNOT BE WRITTEN");
    // Consistent units are labelled as English ones here.
    const UnitLabels labels = UnitLabels::forUnits(c.control.units == 2 ? 2 : 1);

    const soil::PYProfile profile({c.soil.layers, wall.freeHeight, wall.waterDepthBackfill, c.wall.numIncrements,
                                   c.wall.incrementLength, c.control.units},
                                  report, warnings);
    profile.writeReport(labels);

    SoilDataFile file(*out);
    const int layers = static_cast<int>(profile.layers().size());
    // The count covers the user curves plus kCurvesPerLayer for each profile layer.
    file.countLine(c.control.nPYCurves + soil::kCurvesPerLayer * layers);
    for (const UserCurve& user : c.userCurves) file.userCurve(user);
    if (!c.pyMods.empty()) writeModificationTable(report, c.pyMods);
    report.emptyLines(2);
    report.line(fmt::X(8) + "P-Y CURVES DATA");
    report.line();

    const double ratio = widthRatio(wall);
    // The ratio is at least 1; below kContinuousWallRatio each layer is treated as a continuous
    // wall.
    const PYMultipliers multipliers(c.pyMods, ratio, wall.freeHeight);
    double force = 0.0;
    for (int layer = 0; layer < layers; ++layer) {
        const int type = profile.layers()[layer].soilType;
        // The setting holds references to the profile, the report and the warnings, so it must not
        // outlive this loop.
        const LayerSetting s{.profile = profile,
                             .layer = layer,
                             .b = wall.widthPY,
                             .continuous = ratio < k::kContinuousWallRatio,
                             .freeHeight = wall.freeHeight,
                             .sigmaVDredge = c.sigmaVDredge,
                             .forceAbove = force,
                             .report = report,
                             .labels = labels,
                             .warnings = warnings,
                             .refuse = layerRefusal(context, layer, type)};
        // Parameters are checked before any curve of the layer is written.
        checkLayerParameters(s);
        // The layer's returned force becomes forceAbove for the layer below.
        force += generateLayer(s, multipliers, file);
    }
}

}  // namespace torven::py
