#include "frontend/project/FileCodes.h"

#include "frontend/project/ProjectTables.h"
#include "frontend/project/TProgramData.h"
#include "frontend/tables/TGridTable.h"

namespace torven::data {

ControlCodes DeriveControlCodes(const TProgramData& project, bool longTerm) {
    return {project.KEP(longTerm), project.KPY()};
}

int TProgramData::KEP(bool longTerm) const {
    if (useUserPressure_) return kUserPressure;
    if (!GenPY() && !genPressure_) return 0;
    // A long-term set never carries 3; curves generated without earth
    // pressure (a laterally loaded pile) stay without it in both sets.
    const bool none = earthPressureMode_ == kNoEarthPressure && !genPressure_;
    return longTerm && !none ? kTriangularPressure : earthPressureMode_;
}

int TProgramData::KPY() const { return GenPY() ? 2 : (UseUserPY() ? 1 : 0); }

int TProgramData::NMEI() const { return UseMEI() ? Table(tbl::kMEICurves).RowCount() : 0; }

int TProgramData::NTieback() const { return UseTiebacks() ? Table(tbl::kTiebacks).RowCount() : 0; }

void TProgramData::ApplyControlCodes(int kep, int kpy, bool longTerm) {
    ChangeBatch one(*this);
    genPressure_ = longTerm ? kep == kTriangularPressure : kep > 1;
    // Curves are generated from the soil layers with or without earth pressure.
    Set(Option::GenPY, kpy == 2);
    useUserPressure_ = kep == kUserPressure;
    Set(Option::UserPY, kpy == 1);
}

void TProgramData::ApplyUserPressureRows(bool anyRows) {
    earthPressureMode_ = kUserPressure;
    useUserPressure_ = anyRows;
    Changed();
}

}  // namespace torven::data
