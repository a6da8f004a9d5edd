/*
 * Builds the text of one data set by appending records to a FileText in the order DataSetReader
 * consumes them: title, control record, wall record, then the row blocks. Each block is guarded by
 * the same option or code the control record announced, and counts pass through UsedRows, so a
 * switched-off option's table is announced as 0 and its rows are skipped, keeping counts and rows
 * in agreement. The project is only read; the constant last stiffness row exists in the text, not
 * in the table.
 */
#include "frontend/project/DataSetWriter.h"

#include "frontend/project/FileCodes.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/project/RecordText.h"
#include "frontend/project/SoilRecords.h"
#include "frontend/project/TProgramData.h"
#include "frontend/project/TableRecords.h"
#include "frontend/tables/TGridTable.h"

namespace torven::data {

namespace {

using tables::TGridTable;

// One record for each row, in table order.
void WriteRows(const TGridTable& table, RowLayout layout, FileText& out) {
    for (int row = 0; row < table.RowCount(); ++row) out.Add(RowRecord(table, row, layout));
}

// A switched-off option's table is written as empty, whatever rows it keeps.
int UsedRows(bool used, const TGridTable& table) { return used ? table.RowCount() : 0; }

// The count record always comes before the rows, and is 0 when the option is off.
void WriteCountedRows(const TGridTable& table, RowLayout layout, FileText& out, bool used = true) {
    out.Add(IntText(UsedRows(used, table)));
    if (used) WriteRows(table, layout, out);
}

// The last stiffness row is always written as constant.
void WriteStiffness(const TGridTable& stiffness, FileText& out) {
    // For an empty table last is -1, so the loop writes nothing and the return below follows.
    const int last = stiffness.RowCount() - 1;
    for (int row = 0; row < last; ++row) out.Add(RowRecord(stiffness, row, rows::kStiffness));
    // With three rows, rows 0 and 1 are written as they are and row 2 gets the constant choice.
    if (last < 0) return;
    // The first field opens the record; every other field follows a tab.
    Record record(FieldText(stiffness, last, rows::kStiffness.front()));
    for (const Field& field : rows::kStiffness.subspan(1)) {
        // Only the choice column is replaced; every other field of the last row is written as
        // stored.
        record.Tab(field.column == tbl::kStiffnessChoiceColumn ? IntText(tbl::kConstantStiffness)
                                                               : FieldText(stiffness, last, field));
    }
    out.Add(record);
}

void WriteControlRecord(const TProgramData& p, bool longTerm, FileText& out) {
    // The stiffness count is never gated by an option, and NumStages, NMEI and NTieback are always
    // written, which is the current layout.
    out.Add(Record(IntText(p.Units()))
                .Space(IntText(UsedRows(p.UseRestraints(), p.Table(tbl::kRestraints))))
                .Tab(IntText(p.Table(tbl::kStiffness).RowCount()))
                .Tab(IntText(UsedRows(p.UsePYMod(), p.Table(tbl::kPYModifiers))))
                .Tab(IntText(p.KEP(longTerm)))
                .Tab(IntText(p.KPY()))
                .Space(IntText(UsedRows(p.UseUserPY(), p.Table(tbl::kPYCurves))))
                .Space(IntText(p.NumStages()))
                .Space(IntText(p.NMEI()))
                .Space(IntText(p.NTieback())));
}

void WriteWallRecord(const TProgramData& p, FileText& out) {
    // WidthActive is always written here, though readers of layouts without a tieback count never
    // read it.
    out.Add(Record(IntText(p.NumIncrements()))
                .Space(RealText(p.IncrementLength()))
                .Tab(RealText(p.MaxDeflection()))
                .Tab(RealText(p.DeflTolerance()))
                .Tab(RealText(p.FreeHeight()))
                .Tab(RealText(p.WidthActive())));
}

void WriteSoilRecord(const TProgramData& p, bool longTerm, FileText& out) {
    // The soil record spans two lines; the legacy surcharge values are written as stored in the
    // second.
    out.Add(Record(RealText(p.FreeHeight()))
                .Tab(RealText(p.WidthActive()))
                .Tab(RealText(p.WidthPY()))
                .Tab(RealText(p.WaterDepthBackfill()))
                .Tab(RealText(p.WaterDepthExcavation()))
                .Tab(RealText(p.ActiveFactor()))
                .Tab(IntText(p.WallCode()))
                .Tab(RealText(p.BackfillSlope())));
    const LegacySurcharge legacy = p.Legacy();
    out.Add(Record(RealText(p.UniformSurcharge()))
                .Tab(RealText(legacy.distance))
                .Tab(RealText(legacy.pointLoad))
                .Tab(RealText(legacy.lineLoad))
                .Tab(RealText(legacy.stripLoad))
                .Tab(RealText(legacy.stripWidth)));
    // The surcharge table travels with the soil record, gated by its option.
    WriteCountedRows(p.Table(tbl::kSurcharges), rows::kSurcharge, out, p.UseSurcharge());
    WriteSoilLayers(p.Table(longTerm ? tbl::kLongSoil : tbl::kSoil), longTerm, out);
}

void WritePYCurves(const TGridTable& sets, FileText& out) {
    for (int row = 0; row < sets.RowCount(); ++row) {
        const TGridTable& curve = sets.Cell(tbl::kPYCurvePointsColumn, row).GetTable();
        // Node, point count and both multipliers, then the points, as ReadPYCurves expects them.
        out.Add(Record(FieldText(sets, row, {tbl::kPYCurveNodeColumn}))
                    .Tab(IntText(curve.RowCount()))
                    .Tab(FieldText(sets, row, {tbl::kPYCurvePMultiplierColumn}))
                    .Tab(FieldText(sets, row, {tbl::kPYCurveYMultiplierColumn})));
        WriteRows(curve, rows::kCurvePoint, out);
    }
}

void WriteMEICurves(const TGridTable& curves, FileText& out) {
    for (int row = 0; row < curves.RowCount(); ++row) {
        const TGridTable& points = curves.Cell(tbl::kMEIPointsColumn, row).GetTable();
        // Columns 0 and 1, then the point count, then the points.
        out.Add(Record(FieldText(curves, row, {0})).Tab(FieldText(curves, row, {1})).Tab(IntText(points.RowCount())));
        WriteRows(points, rows::kCurvePoint, out);
    }
}

}  // namespace

void WriteDataSet(const TProgramData& p, std::string_view title, bool longTerm, FileText& out) {
    out.Add(title);
    WriteControlRecord(p, longTerm, out);
    WriteWallRecord(p, out);
    // Analysis type 0 ends the data set after the wall record.
    if (p.AnalysisType() == 0) return;

    const TGridTable& restraints = p.Table(tbl::kRestraints);
    // Restraint rows have no count record here; the count went into the control record.
    if (p.UseRestraints() && restraints.RowCount() > 0) WriteRows(restraints, rows::kRestraint, out);
    WriteStiffness(p.Table(tbl::kStiffness), out);
    WriteCountedRows(p.Table(tbl::kConcentratedLoads), rows::kConcentratedLoad, out, p.UseConcLoads());
    WriteCountedRows(p.Table(tbl::kSprings), rows::kSpring, out, p.UseSprings());
    // Tieback rows likewise rely on NTieback in the control record, gated by the same option.
    if (p.UseTiebacks()) WriteRows(p.Table(tbl::kTiebacks), rows::kTieback, out);

    if (p.UsePYMod()) WriteRows(p.Table(tbl::kPYModifiers), rows::kPYModifier, out);
    // Derived the same way the control record wrote KEP and KPY, so the blocks match the codes in
    // the file.
    const ControlCodes codes = DeriveControlCodes(p, longTerm);
    if (codes.kep == 1) WriteCountedRows(p.Table(longTerm ? tbl::kLongDist : tbl::kDistLoad), rows::kDistributedLoad, out);
    if (codes.UsesSoilLayers()) WriteSoilRecord(p, longTerm, out);

    const TGridTable& pyCurves = p.Table(tbl::kPYCurves);
    if (p.UseUserPY() && pyCurves.RowCount() > 0) WritePYCurves(pyCurves, out);
    // NMEI is positive only when the MEI option is on and the table has rows.
    if (p.NMEI() > 0) WriteMEICurves(p.Table(tbl::kMEICurves), out);
}

}  // namespace torven::data
