/*
 * Changes the wall's length in whole increments. Each table of kNodeTables is walked: rows ending
 * at the old tip move to the new one, rows reaching below a shorter tip are clipped or deleted,
 * and rows that cannot be are reported as invalid. User pressure tables ending at the old tip are
 * extended, tieback depths are checked against the new tip, and only then is the increment count
 * set. For a staged project ApplyWallIncrements first gathers every stage's report through
 * LookAtEveryStage, then changes every stage only when no stage made the length invalid.
 * GeometryOf gathers the numbers RangeOfIncrements needs.
 */
#include "frontend/design/WallLength.h"

#include <algorithm>
#include <cmath>

#include "frontend/data/FileUnits.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/project/StageOperations.h"
#include "frontend/project/TProgramData.h"
#include "frontend/dialogs/DialogFields.h"
#include "frontend/study/NumberText.h"
#include "frontend/study/OutputUnits.h"
#include "frontend/tables/TGridTable.h"

namespace torven::design {

namespace {

using data::TProgramData;
using tables::TGridTable;

// Where a table keeps the nodes a row covers; a row of one node has end = start.
struct NodeColumns {
    std::string_view table;
    const char* what;
    int start;
    int end;
    // Whether the project switches the table on; tables not named here, such as the stiffness
    // table, always count.
    bool used(const TProgramData& p) const;
};

// The wall's own rows below its tip simply end there; the soil's and the
// supports' are told; loads there cannot be carried.
enum class BelowTip { Cut, LeftOut, Invalid };

struct NodeTable {
    NodeColumns columns;
    BelowTip below;
    bool followsTip;   // a row that ends at the old tip ends at the new one
};

bool NodeColumns::used(const TProgramData& p) const {
    if (table == data::tbl::kRestraints) return p.UseRestraints();
    if (table == data::tbl::kConcentratedLoads) return p.UseConcLoads();
    if (table == data::tbl::kSprings) return p.UseSprings();
    if (table == data::tbl::kPYCurves) return p.UseUserPY();
    if (table == data::tbl::kMEICurves) return p.UseMEI();
    return true;
}

// User p-y curves describe the soil at their depth, so they stay where they
// are; the wall's own rows follow its tip.
const NodeTable kNodeTables[] = {
    {{data::tbl::kStiffness, "wall stiffness row", 0, 1}, BelowTip::Cut, true},
    {{data::tbl::kMEICurves, "M-EI curve", 0, 1}, BelowTip::Cut, true},
    {{data::tbl::kRestraints, "restraint row", 1, 1}, BelowTip::LeftOut, true},
    {{data::tbl::kSprings, "spring row", 1, 2}, BelowTip::LeftOut, true},
    {{data::tbl::kPYCurves, "user p-y curve", 0, 0}, BelowTip::LeftOut, false},
    {{data::tbl::kConcentratedLoads, "concentrated load row", 1, 2}, BelowTip::Invalid, true},
};

std::string NodesText(int start, int end) {
    return start == end ? "node " + std::to_string(start)
                        : "nodes " + std::to_string(start) + " to " + std::to_string(end);
}

// Rows are walked from last to first so DeleteRowGroup never shifts a row not yet seen. With old
// tip 60 and new tip 50: a spring row 41 to 55 is clipped to 41 to 50 and listed; a row 52 to 58
// is deleted and listed; a restraint at node 60 moves to node 50.
void MoveRows(TProgramData& project, const NodeTable& known, int oldTip, int newTip, LengthChange& change) {
    if (!known.columns.used(project)) return;
    TGridTable& table = project.Table(known.columns.table);
    for (int row = table.RowCount() - 1; row >= 0; --row) {
        const int start = table.Cell(known.columns.start, row).GetInt();
        int end = table.Cell(known.columns.end, row).GetInt();
        if (known.followsTip && end == oldTip) {
            end = newTip;
            table.Cell(known.columns.end, row).SetInt(end);
            // A one-node row has nothing more to check once it sits at the new tip.
            if (known.columns.start == known.columns.end) continue;
        }
        if (end <= newTip) continue;
        const std::string what = std::string(known.columns.what) + " " + std::to_string(row + 1) + " (" +
                                 NodesText(start, end) + ")";
        if (known.below == BelowTip::Invalid) {
            // Only the first invalid row is reported, and such rows are left unchanged.
            if (change.invalid.empty()) change.invalid = what + " is below the tip";
            continue;
        }
        // Cut rows (stiffness, M-EI) are clipped or deleted without being listed.
        if (known.below == BelowTip::LeftOut) change.leftOut.push_back(what);
        if (start > newTip) {
            table.DeleteRowGroup(row);
        } else {
            table.Cell(known.columns.end, row).SetInt(newTip);
        }
    }
}

// Unit system 1 keeps file lengths in inches but depths in feet.
double DepthUnitFactor(const TProgramData& project) { return project.Units() == 1 ? data::kInchesPerFoot : 1; }

double TipDepth(const TProgramData& project, int increments) {
    // For 50 increments of 6 inches in unit system 1: 50 * 6 / 12 = 25 feet.
    return increments * static_cast<double>(project.IncrementLength()) / DepthUnitFactor(project);
}

// A user pressure table that runs to the old tip goes on to a longer wall's
// tip with its last pressure, so the pressures above stay as given.
void ExtendPressures(TGridTable& table, double oldTip, double newTip) {
    constexpr int kDepthColumn = 0, kPressureColumn = 1;
    const int last = table.RowCount() - 1;
    if (last < 0 || newTip <= oldTip) return;
    const double depth = static_cast<double>(table.Cell(kDepthColumn, last).GetFloat());
    // The last row must sit at the old tip within a relative tolerance (absolute below 1); with
    // old tip 25, new tip 30 and a last row (25, 400), a row (30, 400) is added.
    if (std::fabs(depth - oldTip) > 1e-9 * std::max(1.0, oldTip)) return;
    const long double pressure = table.Cell(kPressureColumn, last).GetFloat();
    table.AddRowGroup();
    table.Cell(kDepthColumn, last + 1).SetFloat(newTip);
    table.Cell(kPressureColumn, last + 1).SetFloat(pressure);
}

// Takes the limit of the wall dialog's "deNI" field, so designed lengths stay within what that
// dialog accepts; 300 when the field is not found.
int DialogMaxIncrements() {
    for (const dialogs::NumericField& field : dialogs::WallPropertiesFields()) {
        if (field.name == "deNI") return static_cast<int>(field.maxVal);
    }
    return 300;
}

}  // namespace

WallGeometry GeometryOf(const TProgramData& project) {
    WallGeometry wall;
    wall.increments = project.NumIncrements();
    wall.incrementLength = static_cast<double>(project.IncrementLength());
    wall.excavation = static_cast<double>(project.FreeHeight());
    wall.fileUnitsPerDepthUnit = DepthUnitFactor(project);
    wall.maxIncrements = DialogMaxIncrements();
    wall.depthUnit = study::DepthUnit(project.Units());
    // Only when the project generates no p-y curves but uses the user's; an empty curve table
    // gives 0.
    if (!project.GenPY() && project.UseUserPY()) {
        const TGridTable& curves = project.Table(data::tbl::kPYCurves);
        int deepest = 0;
        for (int row = 0; row < curves.RowCount(); ++row) {
            deepest = std::max(deepest, curves.Cell(data::tbl::kPYCurveNodeColumn, row).GetInt());
        }
        wall.deepestUserCurve = deepest;
    }
    return wall;
}

LengthChange SetWallIncrements(TProgramData& project, int increments) {
    LengthChange change;
    // Read before SetNumIncrements at the end, since MoveRows and TipDepth need the old count; the
    // tables are edited even when invalid gets set.
    const int oldTip = project.NumIncrements();
    for (const NodeTable& known : kNodeTables) MoveRows(project, known, oldTip, increments, change);
    if (project.UseUserPressure()) {
        ExtendPressures(project.Table(data::tbl::kDistLoad), TipDepth(project, oldTip), TipDepth(project, increments));
        if (project.LongTerm()) {
            ExtendPressures(project.Table(data::tbl::kLongDist), TipDepth(project, oldTip), TipDepth(project, increments));
        }
    }
    if (project.UseTiebacks()) {
        const TGridTable& tiebacks = project.Table(data::tbl::kTiebacks);
        const double tip = TipDepth(project, increments);
        // Stops at the first tieback deeper than the new tip, and checks none when a node table
        // already made the length invalid.
        for (int row = 0; row < tiebacks.RowCount() && change.invalid.empty(); ++row) {
            const double depth = static_cast<double>(tiebacks.Cell(0, row).GetFloat());
            if (depth > tip) {
                change.invalid = "tieback row " + std::to_string(row + 1) + " (depth " + study::NumberText(depth) + " " + study::DepthUnit(project.Units()) +
                                 ") is below the tip";
            }
        }
    }
    project.SetNumIncrements(increments);
    return change;
}

LengthChange ApplyWallIncrements(TProgramData& project, int increments) {
    // A single-stage project is changed directly inside one ChangeBatch.
    if (project.NumStages() == 1) {
        TProgramData::ChangeBatch one(project);
        return SetWallIncrements(project, increments);
    }
    LengthChange change;
    data::LookAtEveryStage(project, [&](int stage) {
        LengthChange own = SetWallIncrements(project, increments);
        const std::string prefix = "stage " + std::to_string(stage) + ": ";
        // Each stage's messages get a prefix such as "stage 2: "; only the first invalid reason is
        // kept, and all left-out rows are gathered.
        if (change.invalid.empty() && !own.invalid.empty()) change.invalid = prefix + own.invalid;
        for (const std::string& what : own.leftOut) change.leftOut.push_back(prefix + what);
    });
    if (change.invalid.empty()) data::ChangeEveryStage(project, [&](int) { SetWallIncrements(project, increments); });
    return change;
}

}  // namespace torven::design
