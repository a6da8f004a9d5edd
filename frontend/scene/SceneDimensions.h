#pragma once
// The model's measures in the units of the 3-D view: feet in English
// projects (values stored in inches divided by 12), the stored length unit
// otherwise; lengths of the unit category L1 (inches or millimetres) are
// divided by 12 or 1000.
#include <vector>

#include "frontend/data/FileUnits.h"

namespace torven::data {
class TProgramData;
}

namespace torven::results {

class ModelUnits {
public:
    explicit ModelUnits(int unitSystem) : english_(unitSystem == 1), system_(unitSystem) {}
    // A length stored in inches (English) or the length unit L.
    double Length(long double stored) const {
        return static_cast<double>(english_ ? stored / data::kInchesPerFoot : stored);
    }
    // A length of category L1: inches or millimetres.
    double Small(long double stored) const;
    // The side of a square bar of the given steel area (in², mm² or L²).
    double BarSide(long double area) const;
    bool English() const { return english_; }

private:
    bool english_;
    int system_;
};

struct SceneDimensions {
    int n = 0;         // increments
    double h = 0;      // increment length
    double L = 0;      // wall length
    double t = 0;      // drawn wall thickness
    double W = 0;      // panel width
    double H = 0;      // excavation depth (free height)
    double waterBackfill = 0, waterExcavation = 0;
    // Half extents of the scene and the derived sizes of the view.
    double xmax = 0, ymax = 0, zmax = 0;
    double maxDim = 0, minRange = 0;
};

SceneDimensions MeasureScene(const data::TProgramData& project);

// The 20 panel centres along the wall: +-W (i + 1/2), i = 0 ... 9.
std::vector<double> PanelCentres(double W);

}  // namespace torven::results
