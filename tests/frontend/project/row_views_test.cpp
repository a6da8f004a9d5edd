// The row views read the columns their accessors name: each is checked
// against the column's caption in the main window's table definitions.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frontend/project/NodeRangeRow.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/project/RestraintRow.h"
#include "frontend/project/SoilLayerRow.h"
#include "frontend/project/SurchargeRow.h"
#include "frontend/project/TiebackRow.h"
#include "frontend/project/WallStiffnessRow.h"
#include "frontend/tables/TColumn.h"
#include "project_fixture.h"

namespace torven::data {
namespace {

using tables::TGridTable;

// One accessor to check: the table, the prefix its column's first caption line must start with,
// and a function reading the accessor from row 0.
struct ViewCase {
    std::string_view table;
    // The first caption line of the column the accessor reads.
    std::string caption;
    std::function<long double(const TGridTable&)> read;
};

// Returns the first column whose first caption line begins with caption (rfind at position 0 is a
// prefix test), or -1 when none does. With a prefix match, the first matching column wins, so a
// caption shared by two columns picks the earlier.
int ColumnCaptioned(const TGridTable& table, const std::string& caption) {
    for (int c = 0; c < table.ColumnCount(); ++c) {
        const auto& captions = table.Column(c).Captions();
        if (!captions.empty() && captions.front().rfind(caption, 0) == 0) return c;
    }
    return -1;
}

// The fixture's tables come from the main window's definitions, so the captions checked are the
// real ones.
class RowViewTest : public test::ProjectTest {};

TEST_F(RowViewTest, EveryAccessorReadsTheColumnOfItsName) {
    const ViewCase cases[] = {
        {tbl::kRestraints, "Nodal No.", [](const TGridTable& t) { return RestraintRow(t, 0).Node(); }},
        {tbl::kRestraints, "Deflection", [](const TGridTable& t) { return RestraintRow(t, 0).Deflection(); }},
        {tbl::kRestraints, "Slope", [](const TGridTable& t) { return RestraintRow(t, 0).Slope(); }},
        {tbl::kConcentratedLoads, "From Node No.", [](const TGridTable& t) { return NodeRangeRow(t, 0).StartNode(); }},
        {tbl::kConcentratedLoads, "To Node No.", [](const TGridTable& t) { return NodeRangeRow(t, 0).EndNode(); }},
        {tbl::kConcentratedLoads, "Lateral Load",
         [](const TGridTable& t) { return ConcentratedLoadRow(t, 0).LateralLoad(); }},
        {tbl::kConcentratedLoads, "Moment", [](const TGridTable& t) { return ConcentratedLoadRow(t, 0).Moment(); }},
        {tbl::kConcentratedLoads, "Axial Load",
         [](const TGridTable& t) { return ConcentratedLoadRow(t, 0).AxialLoad(); }},
        {tbl::kSprings, "From Node No.", [](const TGridTable& t) { return NodeRangeRow(t, 0).StartNode(); }},
        {tbl::kSprings, "To Node No.", [](const TGridTable& t) { return NodeRangeRow(t, 0).EndNode(); }},
        {tbl::kTiebacks, "Depth from top", [](const TGridTable& t) { return TiebackRow(t, 0).Depth(); }},
        {tbl::kTiebacks, "Cross sectional area", [](const TGridTable& t) { return TiebackRow(t, 0).RodArea(); }},
        {tbl::kTiebacks, "Unbonded anchor", [](const TGridTable& t) { return TiebackRow(t, 0).UnbondedLength(); }},
        {tbl::kTiebacks, "Angle from", [](const TGridTable& t) { return TiebackRow(t, 0).Angle(); }},
        {tbl::kTiebacks, "Anchor spacing", [](const TGridTable& t) { return TiebackRow(t, 0).Spacing(); }},
        {tbl::kStiffness, "From Node No.", [](const TGridTable& t) { return WallStiffnessRow(t, 0).StartNode(); }},
        {tbl::kStiffness, "To Node No.", [](const TGridTable& t) { return WallStiffnessRow(t, 0).EndNode(); }},
        {tbl::kSurcharges, "Load Magnitude", [](const TGridTable& t) { return SurchargeRow(t, 0).Magnitude(); }},
        {tbl::kSurcharges, "Distance", [](const TGridTable& t) { return SurchargeRow(t, 0).Distance(); }},
        {tbl::kSurcharges, "Width of Strip", [](const TGridTable& t) { return SurchargeRow(t, 0).Width(); }},
        {tbl::kSoil, "Depth at Bottom", [](const TGridTable& t) { return SoilLayerRow(t, 0).BottomDepth(); }},
    };
    // Each case fills row 0 so that every plain cell names its own column; the accessor must then
    // return that column's number plus one. For example, if Slope is column 2 of the restraint
    // table, Slope() must read 3.
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(std::string(c.table) + ": " + c.caption);
        TGridTable& table = Table(c.table);
        const int column = ColumnCaptioned(table, c.caption);
        // -1 means no column has the caption, so the accessor cannot be checked.
        ASSERT_GE(column, 0);
        // Every value cell holds its column number plus one, choices 1.
        test::Row values;
        for (int k = 0; k < table.ColumnCount(); ++k) {
            // Choice cells get 1 rather than their column number.
            const bool choice = table.Column(k).Key() == tables::ColumnKey::Enum;
            const bool nested = table.Column(k).Key() == tables::ColumnKey::Table;
            // Filling stops at the first nested-table column; no cell from it onward gets a value.
            if (nested) break;
            values.push_back(choice ? 1 : k + 1);
        }
        test::SetRows(table, {values});
        // Only row 0 is read, through the accessor under test.
        EXPECT_EQ(c.read(table), column + 1);
    }
}

TEST_F(RowViewTest, ChoicesAndNestedValuesReadAsTheirMeaning) {
    TGridTable& restraints = Table(tbl::kRestraints);
    // The first restraint cell chooses what is specified: 1 reads as Deflection, 2 as Slope.
    test::SetRows(restraints, {{1, 5, 0.5, 0}, {2, 7, 0, 0.01}});
    EXPECT_EQ(RestraintRow(restraints, 0).What(), RestraintRow::Specified::Deflection);
    EXPECT_EQ(RestraintRow(restraints, 1).What(), RestraintRow::Specified::Slope);

    TGridTable& loads = Table(tbl::kConcentratedLoads);
    // In the concentrated load table, a first cell of 2 marks a row that interpolates to the next
    // row and 1 one that does not.
    test::SetRows(loads, {{1, 1, 3, 10, 0, 0}, {2, 4, 6, 10, 0, 0}});
    EXPECT_FALSE(NodeRangeRow(loads, 0).InterpolatesToNextRow());
    EXPECT_TRUE(NodeRangeRow(loads, 1).InterpolatesToNextRow());

    TGridTable& surcharges = Table(tbl::kSurcharges);
    // The load type reads back as the same constant it was set with.
    test::SetRows(surcharges, {{tbl::kStripLoad, 100, 5, 2}});
    EXPECT_EQ(SurchargeRow(surcharges, 0).LoadType(), tbl::kStripLoad);

    // Sand (type 4) keeps its friction angle in the second parameter column.
    TGridTable& soil = Table(tbl::kSoil);
    // Both layers hold their values in the same parameter columns, so the friction angle depends
    // only on the soil type.
    test::SetSoilLayer(soil, 0, SoilLayerRow::kSand, 120, {110, 32, 90}, {110, 32, 90});
    test::SetSoilLayer(soil, 1, 1, 240, {100, 500, 0.02}, {100, 500, 0.02});
    EXPECT_EQ(SoilLayerRow(soil, 0).SoilType(), SoilLayerRow::kSand);
    // Sand returns the 32 in its second parameter column.
    EXPECT_EQ(SoilLayerRow(soil, 0).FrictionAngle(), 32.0L);
    // Type 1 has 500 in that column, yet gives no friction angle.
    EXPECT_EQ(SoilLayerRow(soil, 1).FrictionAngle(), std::nullopt);
}

}  // namespace
}  // namespace torven::data
