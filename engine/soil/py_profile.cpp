/*
 * Builds the p-y profile from the soil layers. The constructor drops the soil above the excavation
 * surface and trims the first layer that reaches below it. It then stacks layers down to xMax and
 * cuts the last one there. Each kept layer adds one PYLayer and two strength points. The
 * unit-weight distribution and the curve depths come last, because they read the finished layers_
 * and strength_.
 */
#include "engine/soil/py_profile.h"

#include "engine/constants.h"
#include "engine/soil/soil_report.h"
#include "engine/soil/soil_units.h"

namespace torven::soil {

namespace {

// Reads positions 1, 2, 3 and 5 of a layer's value array, and turns the angle at position 2 from
// degrees into radians.
StrengthPoint strengthPoint(double x, const double* values) {
    return {x, values[1], values[2] * k::kPiSingle / 180.0, values[3], values[5]};
}

}  // namespace

PYProfile::PYProfile(const PYProfileInput& in, Report& report, std::ostream& warnings)
    : freeHeight_(in.freeHeight), report_(&report), warnings_(&warnings) {
    const double h = in.incrementLength;
    // Curves reach two increments below the tip.
    const double xMax = in.numIncrements * h + 2.0 * h - in.freeHeight;
    std::vector<double> topGamma;
    double cumulative = 0.0;
    bool started = false;
    for (const SoilLayer& layer : in.layers) {
        // A layer whose thickness is zero, negative or NaN ends the list, and every layer after it
        // is ignored.
        if (!(layer.thickness > 0.0)) break;
        cumulative += layer.thickness;
        double thick = layer.thickness;
        if (!started) {
            // Layers that end at or above the excavation surface are skipped. With thicknesses 4
            // and 5 and a free height of 6, the first is skipped and the second keeps 9 - 6 = 3.
            if (!(cumulative > in.freeHeight)) continue;
            started = true;
            thick = cumulative - in.freeHeight;
        }
        // Each layer's top is the previous kept layer's bottom, so the X values run on without
        // gaps.
        const double xTop = layers_.empty() ? 0.0 : layers_.back().xBottom;
        if (!(xMax > xTop)) break;
        addLayer(layer, xTop, thick, xMax);
        topGamma.push_back(layer.top[0]);
        // Stops once a layer has reached xMax, since addLayer has already cut it there.
        if (!(layers_.back().xBottom < xMax)) break;
    }
    // fatalStop throws, so the code below always has at least one layer.
    if (layers_.empty()) fatalStop(report, "NO SOIL LAYER LIES BELOW THE EXCAVATION SURFACE WITHIN THE WALL");
    buildGammaDist(topGamma, in.waterDepthBackfill, waterUnitWeight(in.units));
    buildCurveDepths(in.units);
}

void PYProfile::addLayer(const SoilLayer& in, double xTop, double thick, double xMax) {
    PYLayer layer{xTop, xTop + thick, in.type, in.top[4]};
    StrengthPoint bottom = strengthPoint(layer.xBottom, in.bottom);
    // The bottom values are read before xBottom is cut, so the interpolation uses the full layer.
    // With a top at 10, a bottom at 18 and xMax 15, f = 5/8.
    if (layer.xBottom > xMax) {
        // The cut layer ends on the straight line between its top and bottom values.
        const StrengthPoint top = strengthPoint(xTop, in.top);
        const double f = (xMax - xTop) / (layer.xBottom - xTop);
        auto at = [f](double a, double b) { return a + (b - a) * f; };
        bottom = {xMax, at(top.strength, bottom.strength), at(top.phi, bottom.phi), at(top.eps50, bottom.eps50),
                  at(top.sixth, bottom.sixth)};
        layer.xBottom = xMax;
    }
    layers_.push_back(layer);
    // Strength points go in pairs, top then bottom, so neighbouring layers give two points at the
    // same X.
    strength_.push_back(strengthPoint(xTop, in.top));
    strength_.push_back(bottom);
}

void PYProfile::buildGammaDist(const std::vector<double>& topGamma, double waterDepth, double gammaWater) {
    const double h = freeHeight_;
    // h turns X into depth below the top of the backfill, which is where waterDepth is measured.
    // Each layer adds two points.
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const PYLayer& l = layers_[i];
        const double dry = topGamma[i];
        const double submerged = dry - gammaWater;
        // A top at the water table is submerged when the soil above ends there too.
        const bool topAtWater = h + l.xTop == waterDepth && (gamma_.empty() || h + gamma_.back().x == waterDepth);
        GammaPoint top{l.xTop, h + l.xTop > waterDepth || topAtWater ? submerged : dry};
        // Pulls a layer top that lies below the previous point back to that point. This happens
        // after a layer was split at the water table.
        if (!gamma_.empty() && top.x > gamma_.back().x) top.x = gamma_.back().x;
        gamma_.push_back(top);
        if (h + l.xTop < waterDepth && waterDepth < h + l.xBottom)
            gamma_.push_back({waterDepth - h, dry});
        else
            gamma_.push_back({l.xBottom, h + l.xBottom > waterDepth ? submerged : dry});
    }
    const GammaPoint last = gamma_.back();
    const double end = strength_.back().x;
    // If the water table split the last layer, the gamma points stop at the water depth. The
    // submerged value is then carried on to the end of the strength distribution. For example, a
    // last layer from 10 to 15 with the water at X 12 adds (12, dry-γw) and (15, dry-γw).
    if (last.x < end) {
        gamma_.push_back({last.x, last.gamma - gammaWater});
        gamma_.push_back({end, last.gamma - gammaWater});
    }
}

void PYProfile::buildCurveDepths(int units) {
    const double d = units == 2 ? k::kCurveDepthInsetSI : k::kCurveDepthInsetEnglish;
    for (const PYLayer& l : layers_) {
        const double t = l.xBottom - l.xTop;
        // Five depths per layer, matching kCurvesPerLayer: an inset d below the top, the quarter,
        // half and three-quarter points, and d above the bottom. A layer from 0 to 4 gives d, 1,
        // 2, 3 and 4-d.
        for (double x : {l.xTop + d, l.xTop + 0.25 * t, l.xTop + 0.5 * t, l.xTop + 0.75 * t, l.xBottom - d})
            curveDepths_.push_back(x);
    }
}

}  // namespace torven::soil
