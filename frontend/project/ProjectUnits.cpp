/*
 * Switches a project between English and SI units. Scalar items are multiplied by length and force
 * factors for the pair of systems, then every table switches its own units. Surcharge magnitudes,
 * whose unit depends on each row's load type, are converted last with the same factors.
 */
#include <string_view>

#include "frontend/data/UnitSystem.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/project/TProgramData.h"
#include "frontend/tables/TGridTable.h"
#include "frontend/tables/TableSet.h"

namespace torven::data {

namespace {

// Multipliers from the old system to the new; both stay 1 when nothing is to change.
struct ItemFactors {
    long double length = 1;
    long double force = 1;
};

// The project's own factors are the rounded ones the program always used,
// so items come back from a round trip multiplied by 0.0254 * 39.3701.
ItemFactors FactorsFor(int from, int to) {
    if (from == kEnglish && to == kSI) return {0.0254L, 0.004448222468060650624L};
    if (from == kSI && to == kEnglish) return {39.3701L, 224.8089L};
    // The same system on both sides gives factors of 1, so the switch leaves every value as it is.
    return {};
}

// The magnitude column's unit depends on each row's load type, so the
// table switch leaves it alone and the project converts it here.
void ConvertSurchargeMagnitudes(tables::TGridTable& surcharges, const ItemFactors& f) {
    for (int row = 0; row < surcharges.RowCount(); ++row) {
        const tables::TData magnitude = surcharges.Cell(tbl::kSurchargeMagnitudeColumn, row);
        switch (surcharges.Cell(tbl::kSurchargeTypeColumn, row).GetInt()) {
            case tbl::kPointLoad: magnitude.SetFloat(magnitude.GetFloat() * f.force); break;
            // Example, English to SI: a line load of 100 becomes 100 × 0.0044482 / 0.0254 ≈ 17.51.
            case tbl::kLineLoad: magnitude.SetFloat(magnitude.GetFloat() * f.force / f.length); break;
            case tbl::kStripLoad:
                magnitude.SetFloat(magnitude.GetFloat() * f.force / (f.length * f.length));
                break;
            default: break;
        }
    }
}

}  // namespace

void TProgramData::SetUnitSystem(int system) {
    ChangeBatch one(*this);
    // Clamped first so the factors and the stored system agree.
    system = ClampUnitSystem(system);
    const ItemFactors f = FactorsFor(units_, system);
    const long double perArea = f.force / (f.length * f.length);
    for (const Item length : {Item::IncrementLength, Item::MaxDeflection, Item::DeflTolerance, Item::FreeHeight,
                              Item::WidthActive, Item::WidthPY, Item::WaterDepthBackfill, Item::WaterDepthExcavation,
                              Item::LegacyDistance, Item::LegacyStripWidth}) {
        items_[static_cast<std::size_t>(length)] *= f.length;
    }
    items_[static_cast<std::size_t>(Item::LegacyPointLoad)] *= f.force;
    items_[static_cast<std::size_t>(Item::LegacyLineLoad)] *= f.force / f.length;
    items_[static_cast<std::size_t>(Item::LegacyStripLoad)] *= perArea;
    items_[static_cast<std::size_t>(Item::UniformSurcharge)] *= perArea;
    // Stored only after scaling, since FactorsFor needed the old system still in units_.
    units_ = system;
    Changed();

    for (int i = 0; i < Tables().Count(); ++i) Tables().At(i).SetTableUnits(system);
    callbacks_.RefreshUnitFields();
    if (tables::TGridTable* surcharges = Tables().Find(tbl::kSurcharges); surcharges != nullptr) {
        ConvertSurchargeMagnitudes(*surcharges, f);
    }
}

}  // namespace torven::data
