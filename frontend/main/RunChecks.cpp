/*
 * Checks a project before a run and returns the first problem as a message for the user, or
 * nothing when the data passes. CheckRunData runs the Wall Stiffness node check first and the
 * backfill slope check only when that passes, so at most one message comes back. Both checks read
 * TProgramData tables through TGridTable cells.
 */
#include "frontend/main/RunChecks.h"

#include "frontend/data/GeneralFormat.h"
#include "frontend/data/project/ProjectTables.h"
#include "frontend/data/project/TProgramData.h"
#include "frontend/tables/TGridTable.h"

namespace torven::frame {

namespace {

// Soil type codes matched against each layer's type column; only layers of these two types get the
// slope check.
constexpr int kSand = 4;
constexpr int kSilt = 5;
// Stiffness rows hold their start and end node numbers in columns 0 and 1; the friction angle sits
// in row 0, column 1 of a layer's nested parameter table.
constexpr int kStartNodeColumn = 0;
constexpr int kEndNodeColumn = 1;
constexpr int kFrictionRow = 0;
constexpr int kFrictionColumn = 1;

std::string Real(long double value) { return data::FormatGeneral(value, 15); }

std::optional<std::string> CheckStiffnessRows(const data::TProgramData& p) {
    const tables::TGridTable& rows = p.Table(data::tbl::kStiffness);
    const std::string nodes = std::to_string(p.NumIncrements);
    // Node numbers are compared with NumIncrements, so a node equal to it passes. For example,
    // with NumIncrements 40 and row 3 holding 12 and 45, the message begins "End Node, 45 in row
    // 3". The start node is tested first, so when both ends are too large only the start is
    // reported.
    for (int row = 0; row < rows.RowCount(); ++row) {
        const int start = rows.Cell(kStartNodeColumn, row).GetInt();
        const int end = rows.Cell(kEndNodeColumn, row).GetInt();
        std::string which;
        if (start > p.NumIncrements) {
            which = "Initial Node, " + std::to_string(start);
        } else if (end > p.NumIncrements) {
            which = "End Node, " + std::to_string(end);
        } else {
            continue;
        }
        return which + " in row " + std::to_string(row + 1) + " of Wall Stiffness definition\n" +
               "is greater than number of nodes defined, " + nodes + ".\n" +
               "Please check on Wall Properties Windows and Wall Stiffness Table";
    }
    return std::nullopt;
}

std::optional<std::string> CheckBackfillSlope(const data::TProgramData& p) {
    // Written as a negation so a NaN slope is skipped as well as zero or a negative one.
    if (!(p.BackfillSlope > 0)) return std::nullopt;
    const tables::TGridTable& soil = p.Table(data::tbl::kSoil);
    const std::string slope = Real(p.BackfillSlope);
    for (int row = 0; row < soil.RowCount(); ++row) {
        const int type = soil.Cell(data::tbl::kSoilTypeColumn, row).GetInt();
        if (type != kSand && type != kSilt) continue;
        const tables::TGridTable& parameters = soil.Cell(data::tbl::kSoilParametersColumn, row).GetTable();
        // A layer whose nested table is too small to hold the friction cell is skipped rather than
        // read out of range.
        if (parameters.RowCount() <= kFrictionRow || parameters.ColumnCount() <= kFrictionColumn) continue;
        const long double friction = parameters.Cell(kFrictionColumn, kFrictionRow).GetFloat();
        // A friction equal to the slope passes. For example, slope 30 and friction 28 in the
        // second layer produce a message naming layer 2.
        if (!(friction < p.BackfillSlope)) continue;
        const std::string layer = std::to_string(row + 1);
        // Sand messages give units in degrees and point to two windows; the silt message has no
        // units and points only to Soil Layers.
        if (type == kSand) {
            return "Slope of the Backfill: " + slope + " deg.\nis greater than friction angle, " + Real(friction) +
                   " deg.,\nin layer " + layer + "\nPlease check on Wall Configuration and Soil Layers Windows";
        }
        return "Slope of the Backfill: " + slope + "\nis greater than friction angle, " + Real(friction) +
               ",\nin layer " + layer + "\nPlease check Soil Layers";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckRunData(const data::TProgramData& project) {
    if (auto failure = CheckStiffnessRows(project)) return failure;
    return CheckBackfillSlope(project);
}

}  // namespace torven::frame
