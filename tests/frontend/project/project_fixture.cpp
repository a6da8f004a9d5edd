/*
 * Test helpers that fill a project's wall items and grid tables from plain numbers, and that write
 * a whole project out as text for comparison. SetRows and the layer and curve setters all go
 * through SetRow, which stores each value according to its column's key. Describe prints the
 * title, items, switches and thirteen named tables in a fixed order, and uses DescribeTable to
 * recurse into nested tables. Floats print through Seven, so differences beyond seven digits and
 * negative zero do not show.
 */
#include "project_fixture.h"

#include <cstdio>
#include <sstream>

#include "frontend/project/ProjectTables.h"

namespace torven::data::test {

namespace {

using tables::ColumnKey;
using tables::TGridTable;

// Prints seven significant digits, for example 2.5400000001 as 2.54 and 1e-5 as 1e-05. Zero is
// replaced by positive zero, so -0 prints as 0.
std::string Seven(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.7Lg", value == 0 ? 0.0L : value);
    return text;
}

// Each row prints its non-table cells on one line, floats through Seven and other keys as text.
// Nested tables follow beneath the row, indented two more spaces, so the whole tree reads as one
// text.
void DescribeTable(const TGridTable& table, const std::string& indent, std::ostringstream& out) {
    out << indent << "rows " << table.RowCount() << ", system " << table.UnitSystem() << "\n";
    for (int row = 0; row < table.RowCount(); ++row) {
        out << indent << row + 1 << ":";
        for (int column = 0; column < table.ColumnCount(); ++column) {
            const tables::TData cell = table.Cell(column, row);
            switch (table.Column(column).Key()) {
                case ColumnKey::Float: out << " " << Seven(cell.GetFloat()); break;
                case ColumnKey::Table: break;
                default: out << " " << cell.GetText(); break;
            }
        }
        out << "\n";
        for (int column = 0; column < table.ColumnCount(); ++column) {
            if (table.Column(column).Key() == ColumnKey::Table) {
                DescribeTable(table.Cell(column, row).GetTable(), indent + "  ", out);
            }
        }
    }
}

}  // namespace

void SetWall(TProgramData& p, const std::string& title, const Wall& wall) {
    p.SetTitle(title);
    p.SetNumIncrements(wall.increments);
    p.Set(data::Item::IncrementLength, wall.incrementLength);
    p.Set(data::Item::MaxDeflection, wall.maxDeflection);
    p.Set(data::Item::DeflTolerance, wall.tolerance);
    p.Set(data::Item::FreeHeight, wall.freeHeight);
    p.Set(data::Item::WidthActive, wall.widthActive);
    p.Set(data::Item::WidthPY, wall.widthPY);
    p.Set(data::Item::WaterDepthBackfill, wall.waterBackfill);
    p.Set(data::Item::WaterDepthExcavation, wall.waterExcavation);
}

// Writes values into columns from 0 upward, as many as the vector holds, and leaves later columns
// as they are. Float columns get the value itself. Every other key gets it truncated to int, so
// 2.9 becomes 2.
void SetRow(TGridTable& table, int row, const Row& values) {
    for (int column = 0; column < static_cast<int>(values.size()); ++column) {
        const tables::TData cell = table.Cell(column, row);
        if (table.Column(column).Key() == ColumnKey::Float) {
            cell.SetFloat(values[column]);
        } else {
            cell.SetInt(static_cast<int>(values[column]));
        }
    }
}

// Resizes first, so the table ends with exactly as many rows as given, and none for an empty list.
void SetRows(TGridTable& table, const std::vector<Row>& rows) {
    table.SetRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < table.RowCount(); ++row) SetRow(table, row, rows[row]);
}

void SetSoilLayer(TGridTable& soil, int row, int type, long double depth, const Row& top, const Row& bottom) {
    // Grows the table when the row lies beyond it but never shrinks it, so layers can be set in
    // any order. Row 3 on a one-row table gives four rows.
    if (soil.RowCount() <= row) soil.SetRowCount(row + 1);
    SetRow(soil, row, {static_cast<long double>(type), depth});
    // The layer's nested parameter table gets exactly two rows: top, then bottom.
    SetRows(soil.Cell(tbl::kSoilParametersColumn, row).GetTable(), {top, bottom});
}

void SetPYCurve(TGridTable& sets, int row, int node, long double pMultiplier, long double yMultiplier,
                const std::vector<Row>& points) {
    if (sets.RowCount() <= row) sets.SetRowCount(row + 1);
    // Node and multipliers are written by named columns, and the points go into the same row's
    // nested table.
    sets.Cell(tbl::kPYCurveNodeColumn, row).SetInt(node);
    sets.Cell(tbl::kPYCurvePMultiplierColumn, row).SetFloat(pMultiplier);
    sets.Cell(tbl::kPYCurveYMultiplierColumn, row).SetFloat(yMultiplier);
    SetRows(sets.Cell(tbl::kPYCurvePointsColumn, row).GetTable(), points);
}

void SetMEICurve(TGridTable& curves, int row, int from, int to, const std::vector<Row>& points) {
    if (curves.RowCount() <= row) curves.SetRowCount(row + 1);
    // From and to go into columns 0 and 1 as a two-value row.
    SetRow(curves, row, {static_cast<long double>(from), static_cast<long double>(to)});
    SetRows(curves.Cell(tbl::kMEIPointsColumn, row).GetTable(), points);
}

std::string Describe(const TProgramData& p) {
    std::ostringstream out;
    out << "Title " << p.Title() << "\nUnits " << p.Units() << "\nNumIncrements " << p.NumIncrements() << "\n";
    const std::pair<const char*, long double> reals[] = {
        {"IncrementLength", p.IncrementLength()}, {"MaxDeflection", p.MaxDeflection()},
        {"DeflTolerance", p.DeflTolerance()},     {"FreeHeight", p.FreeHeight()},
        {"WidthActive", p.WidthActive()},         {"WidthPY", p.WidthPY()},
        {"WaterDepthBackfill", p.WaterDepthBackfill()}, {"WaterDepthExcavation", p.WaterDepthExcavation()},
        {"ActiveFactor", p.ActiveFactor()},       {"BackfillSlope", p.BackfillSlope()},
        {"UniformSurcharge", p.UniformSurcharge()}, {"Legacy.distance", p.Legacy().distance},
        {"Legacy.pointLoad", p.Legacy().pointLoad}, {"Legacy.lineLoad", p.Legacy().lineLoad},
        {"Legacy.stripLoad", p.Legacy().stripLoad}, {"Legacy.stripWidth", p.Legacy().stripWidth}};
    for (const auto& [name, value] : reals) out << name << " " << Seven(value) << "\n";
    out << "WallCode " << p.WallCode() << "\nEarthPressureMode " << p.EarthPressureMode() << "\nNumStages "
        << p.NumStages() << "\n";
    const std::pair<const char*, bool> switches[] = {
        {"GenPY", p.GenPY()},           {"GenPressure", p.GenPressure()},   {"UseUserPressure", p.UseUserPressure()},
        {"UseRestraints", p.UseRestraints()}, {"UseConcLoads", p.UseConcLoads()}, {"UseSprings", p.UseSprings()},
        {"UseTiebacks", p.UseTiebacks()}, {"UsePYMod", p.UsePYMod()},       {"UseUserPY", p.UseUserPY()},
        {"UseMEI", p.UseMEI()},         {"UseSurcharge", p.UseSurcharge()}, {"LongTerm", p.LongTerm()}};
    for (const auto& [name, on] : switches) out << name << " " << (on ? "on" : "off") << "\n";
    // Every switch prints even when off, and each table prints whatever its option, so the text
    // shows rows that switched-off options keep.
    for (std::string_view name : {tbl::kRestraints, tbl::kStiffness, tbl::kConcentratedLoads, tbl::kSprings,
                                  tbl::kTiebacks, tbl::kPYModifiers, tbl::kDistLoad, tbl::kLongDist, tbl::kSurcharges,
                                  tbl::kSoil, tbl::kLongSoil, tbl::kPYCurves, tbl::kMEICurves}) {
        out << name << "\n";
        DescribeTable(p.Table(name), "  ", out);
    }
    return out.str();
}

}  // namespace torven::data::test
