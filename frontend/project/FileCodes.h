#pragma once
// The codes of the control record and the option switches they stand for.

namespace torven::data {

class TProgramData;

// The earth-pressure and soil-resistance codes of the control record.
struct ControlCodes {
    int kep = 0;
    int kpy = 0;
    // Generated pressure or generated p-y curves: the soil layers are used.
    bool UsesSoilLayers() const { return kep >= 2 || kpy == 2; }
};

// KEP and KPY of one data set as the writer writes them; the drawings use it
// to show the layers of a project never saved.
ControlCodes DeriveControlCodes(const TProgramData& project, bool longTerm);

}  // namespace torven::data
