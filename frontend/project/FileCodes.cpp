#include "frontend/project/FileCodes.h"

#include "frontend/project/ProjectTables.h"
#include "frontend/project/TProgramData.h"
#include "frontend/tables/TGridTable.h"

namespace torven::data {

namespace {
constexpr int kGeneratedTriangular = 2;
}

void EmptyUnlessUsed(TProgramData& project, bool used, std::string_view table) {
    if (!used) project.Table(table).SetRowCount(0);
}

ControlCodes DeriveControlCodes(const TProgramData& p, bool longTerm) {
    ControlCodes codes;
    if (p.UseUserPressure) {
        codes.kep = 1;
    } else if (p.GenPY || p.GenPressure) {
        // A long-term set never carries 3; curves generated without earth
        // pressure (a laterally loaded pile) stay without it in both sets.
        const bool none = p.EarthPressureMode == 0 && !p.GenPressure;
        codes.kep = longTerm && !none ? kGeneratedTriangular : p.EarthPressureMode;
    }
    codes.kpy = p.GenPY ? 2 : (p.UseUserPY ? 1 : 0);
    return codes;
}

void PrepareDataSet(TProgramData& p, bool longTerm) {
    EmptyUnlessUsed(p, p.UseConcLoads, tbl::kConcentratedLoads);
    EmptyUnlessUsed(p, p.UseRestraints, tbl::kRestraints);
    EmptyUnlessUsed(p, p.UseUserPY, tbl::kPYCurves);

    const ControlCodes codes = DeriveControlCodes(p, longTerm);
    p.KEP = codes.kep;
    p.KPY = codes.kpy;
    if (p.UseUserPressure) p.GenPressure = false;
    p.NMEI = p.UseMEI ? p.Table(tbl::kMEICurves).RowCount() : 0;
    p.NTieback = p.UseTiebacks ? p.Table(tbl::kTiebacks).RowCount() : 0;
    EmptyUnlessUsed(p, p.UsePYMod, tbl::kPYModifiers);
}

void ApplyControlCodes(TProgramData& p, int kep, int kpy, bool longTerm) {
    p.KEP = kep;
    p.KPY = kpy;
    p.GenPressure = longTerm ? kep == kGeneratedTriangular : kep > 1;
    // Curves are generated from the soil layers with or without earth pressure.
    p.GenPY = kpy == 2;
    p.UseUserPressure = kep == 1;
    p.UseUserPY = kpy == 1;
}

}  // namespace torven::data
