/*
 * Checks a project before a run and returns the message for the first failure. First, each
 * wall-stiffness row's start and end node is checked against the number of increments. Then each
 * soil layer's friction angle is checked against a positive backfill slope.
 */
#include "frontend/run/RunChecks.h"

#include "frontend/data/GeneralFormat.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/project/SoilLayerRow.h"
#include "frontend/project/TProgramData.h"
#include "frontend/project/WallStiffnessRow.h"
#include "frontend/tables/TGridTable.h"

namespace torven::frame {

namespace {

std::string Real(long double value) { return data::FormatGeneral(value, 15); }

std::optional<std::string> CheckStiffnessRows(const data::TProgramData& p) {
    const tables::TGridTable& rows = p.Table(data::tbl::kStiffness);
    const std::string nodes = std::to_string(p.NumIncrements());
    for (int row = 0; row < rows.RowCount(); ++row) {
        const data::WallStiffnessRow section(rows, row);
        const int start = section.StartNode();
        const int end = section.EndNode();
        std::string which;
        // The start node is tested first, so a row with both nodes out of range reports only the
        // start. Rows are numbered from 1 in the message.
        if (start > p.NumIncrements()) {
            which = "Initial Node, " + std::to_string(start);
        } else if (end > p.NumIncrements()) {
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
    // A slope of zero or below, or one that is not a number, skips the check.
    if (!(p.BackfillSlope() > 0)) return std::nullopt;
    const tables::TGridTable& soil = p.Table(data::tbl::kSoil);
    const std::string slope = Real(p.BackfillSlope());
    for (int row = 0; row < soil.RowCount(); ++row) {
        const data::SoilLayerRow layerRow(soil, row);
        const std::optional<long double> angle = layerRow.FrictionAngle();
        // Layers without a friction angle are skipped, and a friction angle equal to the slope
        // passes.
        if (!angle) continue;
        const long double friction = *angle;
        if (!(friction < p.BackfillSlope())) continue;
        const std::string layer = std::to_string(row + 1);
        // Sand layers get a message in degrees that points to two windows; any other soil type
        // gets the shorter message.
        if (layerRow.SoilType() == data::SoilLayerRow::kSand) {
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
    // Stiffness rows are checked before the backfill slope, and only one message is returned.
    if (auto failure = CheckStiffnessRows(project)) return failure;
    return CheckBackfillSlope(project);
}

}  // namespace torven::frame
