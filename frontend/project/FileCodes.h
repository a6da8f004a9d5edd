#pragma once
// The codes of the control record and the option switches they stand for.
#include <string_view>

namespace torven::data {

class TProgramData;

// The earth-pressure and soil-resistance codes of the control record.
struct ControlCodes {
    int kep = 0;
    int kpy = 0;
    // Generated pressure or generated p-y curves: the soil layers are used.
    bool UsesSoilLayers() const { return kep >= 2 || kpy == 2; }
};

// KEP and KPY as the writer would derive them, leaving the project as it is;
// the drawings use it to show the layers of a project never saved.
ControlCodes DeriveControlCodes(const TProgramData& project, bool longTerm);

// Before a data set is written: empties the tables of switched-off options
// and derives KEP, KPY, NMEI and NTieback. A long-term set carries 2 where
// the short-term set carries the chosen generated distribution; curves
// generated without earth pressure carry KEP 0 in both.
void PrepareDataSet(TProgramData& project, bool longTerm);

// After KEP and KPY are read: the switches they imply. KPY 2 always means
// generated curves, so the soil layers of a file with KEP 0 are kept.
void ApplyControlCodes(TProgramData& project, int kep, int kpy, bool longTerm);

// Empties the table of a record whose option is off, so it is written with
// a count of 0.
void EmptyUnlessUsed(TProgramData& project, bool used, std::string_view table);

}  // namespace torven::data
