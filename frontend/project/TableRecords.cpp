/*
 * Writes table rows as file records and reads them back, using a layout for each table. Each Field
 * names a grid column and a unit conversion, and a RowLayout lists the fields in file order.
 * Writing turns each cell into text, converting float columns to file units. Reading takes words
 * from a TWordReader in the same order: integers for non-float columns, converted reals for float
 * ones. A conversion applies only in the unit system its Scale names.
 */
#include "frontend/project/TableRecords.h"

#include <array>

#include "frontend/data/FileUnits.h"
#include "frontend/data/UnitSystem.h"
#include "frontend/project/TWordReader.h"
#include "frontend/tables/TGridTable.h"

namespace torven::data {

namespace {

// Cell times multiply over divide gives the file value.
struct Scale {
    int system;
    long double multiply;
    long double divide;
};

// Example: FeetToInches in an English table writes a 2.5 ft cell as 30, at 12 inches to the foot;
// in any other system the value passes unchanged.
Scale ScaleOf(Conversion conversion) {
    switch (conversion) {
        case Conversion::FeetToInches: return {kEnglish, kInchesPerFoot, 1};
        case Conversion::PerFootToPerInch: return {kEnglish, 1, kInchesPerFoot};
        case Conversion::SquareMetres: return {kSI, 1, kSquareMillimetresPerSquareMetre};
        case Conversion::UnitWeight: return {kEnglish, 1, kCubicInchesPerCubicFoot};
        case Conversion::Cohesion: return {kEnglish, 1, kSquareInchesPerSquareFoot};
        case Conversion::None: break;
    }
    // Multiply and divide are both 1, so the value stays the same whatever the system.
    return {0, 1, 1};
}

bool IsFloat(const tables::TGridTable& table, int column) {
    return table.Column(column).Key() == tables::ColumnKey::Float;
}

constexpr std::array<Field, 4> kRestraintFields{{{0}, {1}, {2}, {3}}};
constexpr std::array<Field, 4> kStiffnessFields{{{0}, {1}, {2}, {3}}};
constexpr std::array<Field, 6> kConcentratedLoadFields{{{0}, {1}, {2}, {3}, {4}, {5}}};
// Spring records hold columns 1 and 2 before column 0, so their file order differs from their grid
// order.
constexpr std::array<Field, 5> kSpringFields{{{1}, {2}, {0}, {3}, {4}}};
constexpr std::array<Field, 7> kTiebackFields{
    {{0}, {1, Conversion::SquareMetres}, {2}, {3}, {4}, {5}, {6}}};
constexpr std::array<Field, 3> kPYModifierFields{{{0, Conversion::FeetToInches}, {1}, {2}}};
constexpr std::array<Field, 2> kDistributedLoadFields{
    {{0, Conversion::FeetToInches}, {1, Conversion::PerFootToPerInch}}};
constexpr std::array<Field, 4> kSurchargeFields{{{0}, {1}, {2}, {3}}};
constexpr std::array<Field, 2> kCurvePointFields{{{0}, {1}}};

}  // namespace

long double ToFile(long double cell, Conversion conversion, int system) {
    const Scale scale = ScaleOf(conversion);
    return system == scale.system ? cell * scale.multiply / scale.divide : cell;
}

// The inverse of ToFile: in a matching system, value times divide over multiply gives the cell
// back.
long double FromFile(long double value, Conversion conversion, int system) {
    const Scale scale = ScaleOf(conversion);
    return system == scale.system ? value * scale.divide / scale.multiply : value;
}

namespace rows {
const RowLayout kRestraint = kRestraintFields;
const RowLayout kStiffness = kStiffnessFields;
const RowLayout kConcentratedLoad = kConcentratedLoadFields;
const RowLayout kSpring = kSpringFields;
const RowLayout kTieback = kTiebackFields;
const RowLayout kPYModifier = kPYModifierFields;
const RowLayout kDistributedLoad = kDistributedLoadFields;
const RowLayout kSurcharge = kSurchargeFields;
const RowLayout kCurvePoint = kCurvePointFields;
}  // namespace rows

std::string FieldText(const tables::TGridTable& table, int row, const Field& field) {
    const tables::TData cell = table.Cell(field.column, row);
    // Non-float cells are written as their text.
    if (!IsFloat(table, field.column)) return cell.GetText();
    return RealText(ToFile(cell.GetFloat(), field.conversion, table.UnitSystem()));
}

void ReadField(TWordReader& in, tables::TGridTable& table, int row, const Field& field) {
    const tables::TData cell = table.Cell(field.column, row);
    if (!IsFloat(table, field.column)) {
        // A non-float column takes an integer, so a word with a fraction is rejected here.
        cell.SetInt(in.ReadInteger());
        return;
    }
    cell.SetFloat(FromFile(in.ReadFloat(), field.conversion, table.UnitSystem()));
}

int ReadCount(TWordReader& in) {
    const int count = in.ReadInteger();
    // Taken as none, a negative count would shift every record after it.
    if (count < 0) in.RejectLastWord(reading::kCountExpected);
    // Every row of these layouts takes at least one word, so a count above the words left cannot
    // be met. It fails before any row is read: a count of 500 with 40 words left fails at once.
    if (static_cast<std::size_t>(count) > in.RemainingWords()) in.RejectShortFile();
    return count;
}

Record RowRecord(const tables::TGridTable& table, int row, RowLayout layout) {
    // The layout must not be empty: front() starts the record, and each later field follows a tab.
    Record record(FieldText(table, row, layout.front()));
    for (const Field& field : layout.subspan(1)) record.Tab(FieldText(table, row, field));
    return record;
}

void ReadRow(TWordReader& in, tables::TGridTable& table, int row, RowLayout layout) {
    // Fields are read in the same layout order that RowRecord writes them.
    for (const Field& field : layout) ReadField(in, table, row, field);
}

}  // namespace torven::data
