#include <gtest/gtest.h>

#include <cmath>

#include "frontend/data/UnitSystem.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/scene/SideViewGeometry.h"
#include "project_fixture.h"

namespace torven::results {
namespace {

using data::test::SetRows;
using data::test::SetSoilLayer;
namespace tbl = data::tbl;

// 40 increments of 12 in: a 480 in wall, its top at y0 = 48, excavation 240 in.
class SideViewTest : public data::test::ProjectTest {
protected:
    SideViewTest() {
        data::test::SetWall(*project, "side", {40, 12, 100, 0.00001L, 240, 24, 24});
        SetRows(Table(tbl::kSoil), {});
    }
};

TEST_F(SideViewTest, LayersAreLabelledFromTheirSecondParameterRow) {
    SetSoilLayer(Table(tbl::kSoil), 0, 1, 10, {110, 500}, {115, 700});
    SetSoilLayer(Table(tbl::kSoil), 1, 4, 30, {120, 30}, {125, 32.5L});
    SetSoilLayer(Table(tbl::kSoil), 2, 5, 50, {120, 28, 200}, {122, 29, 250});
    SetSoilLayer(Table(tbl::kSoil), 3, 7, 60, {150, 1000}, {160, 1200});
    const SideViewModel m = BuildSideView(*project);
    ASSERT_EQ(m.layers.size(), 4u);
    EXPECT_EQ(m.layers[0].name, "Soft clay");
    EXPECT_EQ(m.layers[0].parameters, "c= 700 lbs/ft^2; gamma= 115 lbs/ft^3");
    EXPECT_EQ(m.layers[1].name, "Sand");
    EXPECT_EQ(m.layers[1].parameters, "\xCF\x86= 32.5\xC2\xB0; gamma= 125 lbs/ft^3");
    EXPECT_EQ(m.layers[2].parameters, "\xCF\x86= 29\xC2\xB0; c= 250 lbs/ft^2; gamma= 122 lbs/ft^3");
    EXPECT_EQ(m.layers[3].name, "Weak Rock");
    EXPECT_EQ(m.layers[3].parameters, "compressive strength= 1200 lbs/in^2; gamma= 160 lbs/ft^3");
    // Depths in feet become inches below the wall top.
    EXPECT_DOUBLE_EQ(m.layers[0].top, 48);
    EXPECT_DOUBLE_EQ(m.layers[0].bottom, 48 + 120);
    EXPECT_DOUBLE_EQ(m.layers[1].top, 48 + 120);
    // Closed across the excavation only at or below its level (48 + 240).
    EXPECT_FALSE(m.layers[0].acrossExcavation);
    EXPECT_TRUE(m.layers[1].acrossExcavation);

    // Values left by a change of units read as entered, not 800.00001.
    SetSoilLayer(Table(tbl::kSoil), 0, 1, 10, {110, 500}, {120.00000049L, 800.0000098L});
    EXPECT_EQ(BuildSideView(*project).layers[0].parameters, "c= 800 lbs/ft^2; gamma= 120 lbs/ft^3");
    SetSoilLayer(Table(tbl::kSoil), 0, 1, 10, {110, 500}, {18.850497L, 57.456316L});
    EXPECT_EQ(BuildSideView(*project).layers[0].parameters, "c= 57.456 lbs/ft^2; gamma= 18.85 lbs/ft^3");

    project->Set(data::Option::GenPY, false);  // no layers in use, none drawn
    EXPECT_TRUE(BuildSideView(*project).layers.empty());
}

TEST_F(SideViewTest, ExtentsKeepTheWallTopAndGroundInsideAndFollowTheWindowShape) {
    SetSoilLayer(Table(tbl::kSoil), 0, 1, 45, {}, {});
    const SideViewModel m = BuildSideView(*project);
    const WorldRect e = SideViewExtents(m);
    EXPECT_LE(e.ymin, 0);  // the ground line and the first labels at y0 = 48 stay in
    EXPECT_DOUBLE_EQ(e.ymax, 1.05 * (48 + 540));  // below the deepest layer
    EXPECT_DOUBLE_EQ(e.xmax, 1.05 * 6);  // half of 240 / 20
    // Twice as wide as high: x widened, the wall keeps its proportions.
    const WorldRect fitted = FitAspect(e, 800, 400);
    EXPECT_NEAR((fitted.xmax - fitted.xmin) / (fitted.ymax - fitted.ymin), 2, 1e-12);
    EXPECT_EQ(fitted.ymax, e.ymax);
    const SideViewMapping map(fitted, 800, 400);
    EXPECT_GE(map.Y(m.y0), 0);
    EXPECT_LT(map.Y(m.y0 + m.wallLength), 400);
    EXPECT_EQ(map.X(0), 400);
    // A wide window over a short model: y stretched instead.
    const WorldRect flat = FitAspect({-100, 100, 0, 10}, 100, 100);
    EXPECT_DOUBLE_EQ(flat.ymax - flat.ymin, 200);
}

TEST_F(SideViewTest, AFreeHeightOfZeroStillShowsTheWall) {
    project->Set(data::Item::FreeHeight, 0);
    const SideViewModel m = BuildSideView(*project);
    EXPECT_TRUE(m.hasWall);
    EXPECT_GT(m.thickness, 0);
    const SideViewMapping map(FitAspect(SideViewExtents(m), 640, 480), 640, 480);
    EXPECT_FALSE(map.Empty());
    EXPECT_GT(map.X(m.thickness / 2) - map.X(-m.thickness / 2), 0);
}

TEST_F(SideViewTest, AnEmptyWallKeepsTheInitialExtents) {
    project->SetNumIncrements(0);
    const SideViewModel m = BuildSideView(*project);
    EXPECT_FALSE(m.hasWall);
    const WorldRect e = SideViewExtents(m);
    EXPECT_EQ(e.xmin, -10);
    EXPECT_EQ(e.ymax, 10);
    EXPECT_TRUE(SideViewMapping({0, 0, 0, 10}, 100, 100).Empty());
}

TEST_F(SideViewTest, TheMouseReadsTheDepthBelowTheWallTop) {
    const SideViewModel m = BuildSideView(*project);
    const SideViewMapping map(FitAspect(SideViewExtents(m), 600, 600), 600, 600);
    EXPECT_EQ(DepthCaption(m, map, map.Y(m.y0)).substr(0, 9), "  Depth: ");
    const double atTop = map.WorldY(map.Y(m.y0)) - m.y0;
    EXPECT_LT(std::abs(atTop), 0.05 + (SideViewExtents(m).ymax / 600));
    // In feet (English) or metres, as the layer depths and the graphs' depth axes.
    const SideViewMapping unitPerPixel({-1, 1, 0, 600}, 600, 600);
    EXPECT_EQ(DepthCaption(m, unitPerPixel, 48), "  Depth: 0.00 ft");
    EXPECT_EQ(DepthCaption(m, unitPerPixel, 307), "  Depth: 21.58 ft");
    SideViewModel metric = m;
    metric.units = 2;
    EXPECT_EQ(DepthCaption(metric, unitPerPixel, 307), "  Depth: 259.00 m");
}

TEST_F(SideViewTest, RestraintsAndCurveLocationsFollowTheirOptions) {
    SetRows(Table(tbl::kRestraints), {{1, 10, 0, 0}, {2, 20, 0, 0}});
    data::test::SetPYCurve(Table(tbl::kPYCurves), 0, 5, 1, 1, {{0, 0}, {1, 1}});
    EXPECT_TRUE(BuildSideView(*project).restraints.empty());
    EXPECT_TRUE(BuildSideView(*project).curveSets.empty());
    project->Set(data::Option::Restraints, true);
    EXPECT_EQ(BuildSideView(*project).restraints, (std::vector<double>{48 + 120, 48 + 240}));
    EXPECT_EQ(BuildSideView(*project, 2).curveSets, std::vector<double>{48 + 60});
    project->Set(data::Option::UserPY, true);
    EXPECT_EQ(BuildSideView(*project).curveSets, std::vector<double>{48 + 60});
}

}  // namespace
}  // namespace torven::results
