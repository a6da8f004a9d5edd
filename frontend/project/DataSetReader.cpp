/*
 * Reads one data set from the word stream into the project, in the order DataSetWriter writes it.
 * ReadDataSet reads the control record first, because its counts size the tables and switch the
 * options on, and its KEP and KPY codes decide which later blocks exist at all. Each later block
 * is read only when that option or code says it is present, and each row loop runs over the row
 * count already set. FileLayout flags say which counts and fields an older layout carries; missing
 * ones leave tables at zero rows or values at defaults. The long-term flag sends distributed loads
 * and soil layers to the long-term tables.
 */
#include "frontend/project/DataSetReader.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "frontend/data/FileUnits.h"
#include "frontend/data/UnitSystem.h"
#include "frontend/project/FileCodes.h"
#include "frontend/project/FileLayout.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/project/SoilRecords.h"
#include "frontend/project/TProgramData.h"
#include "frontend/project/TWordReader.h"
#include "frontend/project/TableRecords.h"
#include "frontend/tables/TFloatColumn.h"
#include "frontend/tables/TGridTable.h"

namespace torven::data {

namespace {

using tables::TGridTable;

// The first six tieback fields are on every row; a seventh word, when present, is the prestressing
// force.
constexpr int kTiebackValuesWithoutForce = 6;
// Used both as an index into rows::kTieback and as the table column, so the two must stay aligned.
constexpr int kPrestressColumn = 6;

// Sizes the table from the next count and returns the resulting row count, so callers can test it
// against 0 to switch an option on.
int ReadCountInto(TWordReader& in, TGridTable& table) {
    table.SetRowCount(ReadCount(in));
    return table.RowCount();
}

// Reads as many rows as the table already holds, so the count must have been set beforehand.
void ReadRows(TWordReader& in, TGridTable& table, RowLayout layout) {
    for (int row = 0; row < table.RowCount(); ++row) ReadRow(in, table, row, layout);
}

// The codes the rest of the data set depends on.
ControlCodes ReadControlRecord(TWordReader& in, TProgramData& p, const FileLayout& layout, bool longTerm) {
    // The unit system is the first word of the control record.
    p.SetUnitSystem(in.ReadInteger());
    p.Set(Option::Restraints, ReadCountInto(in, p.Table(tbl::kRestraints)) > 0);
    // Reset here and switched on again only if the concentrated-load count, read later by
    // ReadCountedRows, is positive.
    p.Set(Option::ConcLoads, false);
    ReadCountInto(in, p.Table(tbl::kStiffness));
    const int pyModifiers = ReadCountInto(in, p.Table(tbl::kPYModifiers));
    // A braced list evaluates left to right, so KEP is always read before KPY.
    const ControlCodes codes{in.ReadInteger(), in.ReadInteger()};
    // A long-term set always says 2; the short-term set holds the choice.
    if (!longTerm) p.SetEarthPressureMode(codes.kep);
    // Sets the generated-pressure, generated-curve, user-pressure and user-curve switches from the
    // two codes, so options set below may only add to them.
    p.ApplyControlCodes(codes.kep, codes.kpy, longTerm);
    p.Set(Option::PYMod, pyModifiers > 0);
    // Only switches UserPY on; a KPY of 1 may already have done so even with a zero count.
    if (ReadCountInto(in, p.Table(tbl::kPYCurves)) > 0) p.Set(Option::UserPY, true);
    if (layout.numStages) {
        const int stages = ReadCount(in);
        // Stages beyond those a project holds would be dropped by the next save.
        if (stages > kMaxStages) in.RejectLastWord(reading::kStageCountExpected);
        // A count of 0 or less still gives one stage, e.g. 0 becomes 1.
        p.SetNumStages(std::max(stages, 1));
    }
    // Counts a layout lacks are 0.
    const int meiCurves = layout.meiCount ? ReadCountInto(in, p.Table(tbl::kMEICurves)) : 0;
    // Emptied explicitly so rows left from an earlier read don't survive into a layout that has no
    // such count.
    if (!layout.meiCount) p.Table(tbl::kMEICurves).SetRowCount(0);
    p.Set(Option::MEI, meiCurves > 0);
    const int tiebacks = layout.tiebackCount ? ReadCountInto(in, p.Table(tbl::kTiebacks)) : 0;
    if (!layout.tiebackCount) p.Table(tbl::kTiebacks).SetRowCount(0);
    p.Set(Option::Tiebacks, tiebacks > 0);
    return codes;
}

void ReadItems(TWordReader& in, TProgramData& p, std::initializer_list<Item> items) {
    // One float per item, taken in the listed order.
    for (const Item item : items) p.Set(item, in.ReadFloat());
}

void ReadWallRecord(TWordReader& in, TProgramData& p, const FileLayout& layout) {
    p.SetNumIncrements(in.ReadInteger());
    ReadItems(in, p, {Item::IncrementLength, Item::MaxDeflection, Item::DeflTolerance, Item::FreeHeight});
    // The soil record repeats WidthActive and wins when present; without it
    // this is the only place the file keeps the width the tiebacks use.
    if (layout.tiebackCount) ReadItems(in, p, {Item::WidthActive});
}

void ReadCountedRows(TWordReader& in, TProgramData& p, std::string_view table, RowLayout layout, Option option) {
    // The option is only switched on here; a zero count leaves it as it was and the row loop reads
    // nothing.
    if (ReadCountInto(in, p.Table(table)) > 0) p.Set(option, true);
    ReadRows(in, p.Table(table), layout);
}

// Rows without the prestressing force keep the column's default.
void ReadTiebacks(TWordReader& in, TGridTable& tiebacks) {
    for (int row = 0; row < tiebacks.RowCount(); ++row) {
        // rows::kTieback gives the column of each of the first six values.
        for (int i = 0; i < kTiebackValuesWithoutForce; ++i) ReadField(in, tiebacks, row, rows::kTieback[i]);
        // With six words the row keeps the default force, with seven the force is read.
        if (in.WordCount() > kTiebackValuesWithoutForce) {
            ReadField(in, tiebacks, row, rows::kTieback[kPrestressColumn]);
        } else {
            // A reference dynamic_cast throws std::bad_cast if the column is not a TFloatColumn.
            const auto& force = dynamic_cast<const tables::TFloatColumn&>(tiebacks.Column(kPrestressColumn));
            tiebacks.Cell(kPrestressColumn, row).SetFloat(force.Default());
        }
    }
}

// Older layouts hold one surcharge in R11b; it becomes a point, a line and a
// strip load row. Its distance and width are in file units, metres in SI,
// while the table shows millimetres there.
void SurchargeRowsFromLegacy(TProgramData& p) {
    const LegacySurcharge legacy = p.Legacy();
    // A distance of 0 or less means the file holds no legacy surcharge; the table is left as it
    // is.
    if (legacy.distance <= 0) return;
    TGridTable& surcharges = p.Table(tbl::kSurcharges);
    // In SI a distance of 2.5 metres becomes 2.5 times kMillimetresPerMetre in the cell; in other
    // systems it is copied unchanged.
    const long double toCell = surcharges.UnitSystem() == kSI ? kMillimetresPerMetre : 1.0L;
    const long double magnitudes[] = {legacy.pointLoad, legacy.lineLoad, legacy.stripLoad};
    surcharges.SetRowCount(3);
    for (int row = 0; row < 3; ++row) {
        // The type codes are taken as consecutive from kPointLoad: row 0 point, row 1 line, row 2
        // strip.
        surcharges.Cell(tbl::kSurchargeTypeColumn, row).SetInt(tbl::kPointLoad + row);
        surcharges.Cell(tbl::kSurchargeMagnitudeColumn, row).SetFloat(magnitudes[row]);
        // All three rows share the same distance and strip width.
        surcharges.Cell(2, row).SetFloat(legacy.distance * toCell);
        surcharges.Cell(3, row).SetFloat(legacy.stripWidth * toCell);
    }
    p.Set(Option::Surcharge, true);
}

void ReadSoilRecord(TWordReader& in, TProgramData& p, const FileLayout& layout, bool longTerm) {
    ReadItems(in, p, {Item::FreeHeight, Item::WidthActive, Item::WidthPY, Item::WaterDepthBackfill,
                      Item::WaterDepthExcavation, Item::ActiveFactor});
    // Older files stored a default of 0.036 where 1.0 is meant.
    if (p.ActiveFactor() == 0.036L) p.Set(Item::ActiveFactor, 1.0L);
    // The wall code sits between the six floats above and the slope and surcharge floats below.
    p.SetWallCode(in.ReadInteger());
    ReadItems(in, p, {Item::BackfillSlope, Item::UniformSurcharge, Item::LegacyDistance, Item::LegacyPointLoad,
                      Item::LegacyLineLoad, Item::LegacyStripLoad, Item::LegacyStripWidth});
    // Only layouts with the MEI count carry a counted surcharge table; others rebuild it from the
    // legacy values just read.
    if (layout.meiCount) {
        ReadCountedRows(in, p, tbl::kSurcharges, rows::kSurcharge, Option::Surcharge);
    } else {
        SurchargeRowsFromLegacy(p);
    }
    // The layer form depends on the layout, and the target table on the data set.
    ReadSoilLayers(in, p.Table(longTerm ? tbl::kLongSoil : tbl::kSoil), longTerm, layout.oldSoilForm);
}

void ReadPYCurves(TWordReader& in, TGridTable& sets, const FileLayout& layout) {
    for (int row = 0; row < sets.RowCount(); ++row) {
        // Each curve set holds its node, then the count of its points.
        ReadField(in, sets, row, {tbl::kPYCurveNodeColumn});
        TGridTable& curve = sets.Cell(tbl::kPYCurvePointsColumn, row).GetTable();
        curve.SetRowCount(ReadCount(in));
        curve.SetCaptionNumber(row + 1);
        // Layouts without multipliers keep 1.0.
        sets.Cell(tbl::kPYCurvePMultiplierColumn, row).SetFloat(1.0L);
        sets.Cell(tbl::kPYCurveYMultiplierColumn, row).SetFloat(1.0L);
        if (layout.meiCount) {
            ReadField(in, sets, row, {tbl::kPYCurvePMultiplierColumn});
            ReadField(in, sets, row, {tbl::kPYCurveYMultiplierColumn});
        }
        // The points follow the multipliers, as WritePYCurves writes them.
        ReadRows(in, curve, rows::kCurvePoint);
    }
}

void ReadMEICurves(TWordReader& in, TGridTable& curves) {
    for (int row = 0; row < curves.RowCount(); ++row) {
        // Columns 0 and 1 come before the point count.
        ReadField(in, curves, row, {0});
        ReadField(in, curves, row, {1});
        TGridTable& points = curves.Cell(tbl::kMEIPointsColumn, row).GetTable();
        points.SetRowCount(ReadCount(in));
        points.SetCaptionNumber(row + 1);
        ReadRows(in, points, rows::kCurvePoint);
    }
}

}  // namespace

// Every guard below uses an option or code set by the control record, so the blocks consumed
// always match the counts that record announced.
void ReadDataSet(TWordReader& in, TProgramData& p, const FileLayout& layout, bool longTerm) {
    const ControlCodes codes = ReadControlRecord(in, p, layout, longTerm);
    ReadWallRecord(in, p, layout);

    // Restraint rows have no count of their own; it came in the control record.
    if (p.UseRestraints()) ReadRows(in, p.Table(tbl::kRestraints), rows::kRestraint);
    ReadRows(in, p.Table(tbl::kStiffness), rows::kStiffness);
    // Concentrated loads and springs carry their count in front of their rows.
    ReadCountedRows(in, p, tbl::kConcentratedLoads, rows::kConcentratedLoad, Option::ConcLoads);
    ReadCountedRows(in, p, tbl::kSprings, rows::kSpring, Option::Springs);
    // In layouts without a tieback count the table was emptied, so nothing is read.
    ReadTiebacks(in, p.Table(tbl::kTiebacks));
    if (p.UsePYMod()) ReadRows(in, p.Table(tbl::kPYModifiers), rows::kPYModifier);
    // KEP 1 means user-given pressure: its own count, then rows, then the switch follows whether
    // any row exists.
    if (codes.kep == 1) {
        TGridTable& pressures = p.Table(longTerm ? tbl::kLongDist : tbl::kDistLoad);
        ReadCountInto(in, pressures);
        ReadRows(in, pressures, rows::kDistributedLoad);
        p.ApplyUserPressureRows(pressures.RowCount() > 0);
    }
    // True when KEP is 2 or more or KPY is 2.
    if (codes.UsesSoilLayers()) ReadSoilRecord(in, p, layout, longTerm);
    if (p.UseUserPY()) {
        ReadPYCurves(in, p.Table(tbl::kPYCurves), layout);
        // KPY = 1 with no curve sets: the option goes off rather than padding the table.
        p.Set(Option::UserPY, p.Table(tbl::kPYCurves).RowCount() > 0);
    }
    // Only when a positive MEI count switched the option on.
    if (p.UseMEI()) ReadMEICurves(in, p.Table(tbl::kMEICurves));
}

}  // namespace torven::data
