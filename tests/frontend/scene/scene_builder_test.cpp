/*
 * Tests that MeasureScene derives the scene's extents from the fixture wall, and that BuildScene
 * turns each part of the project into primitives. Build passes show settings and optional
 * deflections to BuildScene. The scene holds soil groups for layers and water, model group 0 for
 * opaque primitives and, with surcharges, model group 1 for translucent boxes. Each test switches
 * on options, writes rows, builds with chosen parts shown, and checks counts, bounding boxes from
 * BoundsOf, and colours.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/data/UnitSystem.h"
#include "frontend/scene/SceneColours.h"
#include "scene_fixture.h"

namespace torven::results::test {
namespace {

using data::test::SetRows;
using data::test::SetSoilLayer;
namespace tbl = data::tbl;

// Every listed flag is off, so a test switches on only the part it checks; a default ShowSettings
// draws all the parts tested here.
ShowSettings Nothing() {
    ShowSettings show;
    show = {false, false, false, false, false, false, false, false, false, false};
    return show;
}

// Fixture wall: L 40 ft, increment h 12 in = 1 ft, free height H 240 in = 20 ft, panel width W 24
// in = 2 ft. Without surcharges xmax is 12.5 W = 25.
TEST_F(SceneTest, DimensionsFollowTheWallInFeetWithTheirFallbacks) {
    SceneDimensions d = MeasureScene(*project);
    EXPECT_DOUBLE_EQ(d.L, 40);
    EXPECT_DOUBLE_EQ(d.h, 1);
    EXPECT_DOUBLE_EQ(d.H, 20);
    EXPECT_DOUBLE_EQ(d.W, 2);
    EXPECT_DOUBLE_EQ(d.t, 0.2);
    EXPECT_DOUBLE_EQ(d.xmax, 25);
    EXPECT_DOUBLE_EQ(d.ymax, 10);
    EXPECT_DOUBLE_EQ(d.zmax, 40);
    EXPECT_DOUBLE_EQ(d.maxDim, 80);
    EXPECT_DOUBLE_EQ(d.minRange, 20);

    SetSoilLayer(Table(tbl::kSoil), 0, 4, 55, {}, {});
    // Both width items are zeroed so that neither can supply W.
    project->Set(data::Item::WidthActive, 0);
    project->Set(data::Item::WidthPY, 0);
    d = MeasureScene(*project);
    EXPECT_DOUBLE_EQ(d.zmax, 55);  // the deepest layer reaches below the tip
    EXPECT_DOUBLE_EQ(d.W, 4);      // 0.1 L
    EXPECT_DOUBLE_EQ(d.t, 0.4);    // 0.01 L
}

// xmax is 0.9 times the far edge of the type-3 row, its distance plus half its width. In English
// 600 + 60 in = 55 ft; in SI 40000 + 4000 mm = 44 m. The second row, at distance 10 with no width,
// reaches less far.
TEST_F(SceneTest, SurchargeDistancesWidenTheSceneInEachUnitSystem) {
    struct Case {
        int units;
        long double distance, width;
        double xmax;
    } cases[] = {
        {data::kEnglish, 600, 120, 0.9 * 55},   // inches: 50 ft + 5 ft
        {data::kSI, 40000, 8000, 0.9 * 44},     // millimetres
        {data::kOtherUnits, 40000, 8000, 0.9 * 44},  // L1 taken as thousandths
    };
    project->Set(data::Option::Surcharge, true);
    project->Set(data::Item::WidthActive, 0.24L);  // panels too narrow to set the extent
    for (const Case& c : cases) {
        project->SetUnitSystem(c.units);
        SetRows(Table(tbl::kSurcharges), {{3, 100, static_cast<double>(c.distance), static_cast<double>(c.width)},
                                          {1, 100, 10, 0}});
        EXPECT_NEAR(MeasureScene(*project).xmax, c.xmax, 1e-9) << c.units;
    }
    project->Set(data::Option::Surcharge, false);
    // With surcharges off the extent falls back to 12.5 W, here 12.5 × 0.02 ft from the 0.24 in
    // width.
    EXPECT_DOUBLE_EQ(MeasureScene(*project).xmax, 12.5 * MeasureScene(*project).W);
}

// Blocks split where a layer crosses the excavation at 20 ft and the tip at 40 ft. Above the
// excavation, soil lies only on the retained side, negative x. Between excavation and tip it lies
// on both sides, outside the wall's half-thickness ±0.1. Below the tip the two sides meet at x 0.
TEST_F(SceneTest, LayersAreCutAtTheExcavationAndTheTip) {
    SetSoilLayer(Table(tbl::kSoil), 0, 1, 10, {}, {});  // wholly above the excavation (20 ft)
    SetSoilLayer(Table(tbl::kSoil), 1, 4, 30, {}, {});  // straddles it
    SetSoilLayer(Table(tbl::kSoil), 2, 5, 50, {}, {});  // reaches below the tip (40 ft)
    ShowSettings show = Nothing();
    show.soilLayers = true;
    const Scene scene = Build(show);
    ASSERT_EQ(scene.soil.size(), 1u);
    // All layers share one blended group, with half-transparent faces, opaque edges and each block
    // coloured by its layer index.
    EXPECT_TRUE(scene.soil[0].blended);
    const auto& blocks = scene.soil[0].solids;
    // Layer 0 gives one block; layer 1 gives 10–20 plus two 20–30 blocks; layer 2 gives two 30–40
    // and two 40–50 blocks: 1 + 3 + 4.
    ASSERT_EQ(blocks.size(), 1u + 3u + 4u);
    struct Expected {
        double x0, x1, top, bottom;
        int layer;
    } expected[] = {
        {-50, -0.1, 0, 10, 0},  {-50, -0.1, 10, 20, 1}, {-50, -0.1, 20, 30, 1}, {0.1, 50, 20, 30, 1},
        {-50, -0.1, 30, 40, 2}, {0.1, 50, 30, 40, 2},   {-50, 0, 40, 50, 2},    {0, 50, 40, 50, 2},
    };
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Bounds b = BoundsOf(blocks[i]);
        EXPECT_NEAR(b.min.x, expected[i].x0, 1e-12) << i;
        EXPECT_NEAR(b.max.x, expected[i].x1, 1e-12) << i;
        EXPECT_DOUBLE_EQ(b.max.z, -expected[i].top) << i;
        EXPECT_DOUBLE_EQ(b.min.z, -expected[i].bottom) << i;
        // Blocks span y −20 to 20, the 40 ft across twenty panels of 2 ft.
        EXPECT_DOUBLE_EQ(b.min.y, -20) << i;
        EXPECT_DOUBLE_EQ(b.max.y, 20) << i;
        const Rgba colour = LayerColour(expected[i].layer, 1);
        EXPECT_EQ(blocks[i].edge.r, colour.r);
        EXPECT_EQ(blocks[i].edge.a, 1);
        EXPECT_EQ(blocks[i].face.g, colour.g);
        EXPECT_EQ(blocks[i].face.a, 0.5);
    }
    // Layer colours repeat: index 13 gets the same blue as index 3.
    EXPECT_EQ(LayerColour(13, 1).b, LayerColour(3, 1).b);
}

TEST_F(SceneTest, SoilAndWaterFollowTheCodesTheProjectWouldDerive) {
    SetSoilLayer(Table(tbl::kSoil), 0, 1, 10, {}, {});
    struct Case {
        bool genPY, genPressure, userPY;
        bool drawn;
    } cases[] = {
        {true, false, false, true},   // a new project, never saved
        {false, true, false, true},   // generated pressure alone
        {false, false, true, false},  // external curves only: no layers in use
    };
    for (const Case& c : cases) {
        // Generated pressure comes only from a file: its codes set it.
        project->ApplyControlCodes(c.genPressure ? 2 : 0, c.genPY ? 2 : (c.userPY ? 1 : 0), false);
        EXPECT_EQ(Build().soil.size(), c.drawn ? 2u : 0u) << c.genPY << c.genPressure;
    }
}

// Backfill water at 120 in = 10 ft, and excavation water at the wall top. Rect 0 covers the
// retained side from −50 to 0 at z −10; rect 1 the excavation side up to 50 at z 0.
TEST_F(SceneTest, WaterLevelsLieAtTheirDepthsWithTheirMarkers) {
    project->Set(data::Item::WaterDepthBackfill, 120);  // 10 ft
    project->Set(data::Item::WaterDepthExcavation, 0);  // at the wall top
    ShowSettings show = Nothing();
    show.waterLevel = true;
    const Scene scene = Build(show);
    ASSERT_EQ(scene.soil.size(), 1u);
    const SceneGroup& water = scene.soil[0];
    ASSERT_EQ(water.rects.size(), 2u);
    EXPECT_EQ(water.rects[0].z, -10);
    EXPECT_EQ(water.rects[0].x0, -50);
    EXPECT_EQ(water.rects[0].x1, 0);
    EXPECT_EQ(water.rects[1].z, 0);
    EXPECT_EQ(water.rects[1].x1, 50);
    EXPECT_EQ(water.rects[0].face.a, 0.75);
    // Twenty-five markers per level: the first 25 at the backfill level, the next 25 at the
    // excavation level with other transparency.
    ASSERT_EQ(water.pyramids.size(), 50u);
    double xmin = 1e9, xmax = -1e9;
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(water.pyramids[i].apex.z, -10);
        EXPECT_EQ(water.pyramids[i].size, 4);  // 4 h
        EXPECT_EQ(water.pyramids[i].face.a, 0.5);
        EXPECT_EQ(water.pyramids[25 + i].face.a, 0.75);
        xmin = std::min(xmin, water.pyramids[i].apex.x);
        xmax = std::max(xmax, water.pyramids[i].apex.x);
    }
    // With Xmax 25 and margin m = 4h = 4, markers start at −50 + 4 = −46 and step by (50 − 8) / 4
    // = 10.5, ending at −4.
    EXPECT_DOUBLE_EQ(xmin, -46);  // -2 Xmax + m
    EXPECT_DOUBLE_EQ(xmax, -4);   // steps of (2 Xmax - 2m) / 4
}

// Twenty panels of W = 2 ft lie across y from −20 to 20. Each is a flat rect plus a solid of
// thickness t = 0.2 centred on x 0 and reaching from the top to −40. The first panel lies at y 0
// to 2, so the lowest y is searched over all panels.
TEST_F(SceneTest, StraightWallIsTwentyPanels) {
    ShowSettings show = Nothing();
    show.wall = true;
    const SceneGroup& wall = Model(Build(show));
    ASSERT_EQ(wall.rects.size(), 20u);
    ASSERT_EQ(wall.solids.size(), 20u);
    const Bounds first = BoundsOf(wall.solids[0]);
    EXPECT_DOUBLE_EQ(first.min.x, -0.1);
    EXPECT_DOUBLE_EQ(first.max.x, 0.1);
    EXPECT_DOUBLE_EQ(first.min.y, 0);
    EXPECT_DOUBLE_EQ(first.max.y, 2);
    EXPECT_DOUBLE_EQ(first.min.z, -40);
    EXPECT_DOUBLE_EQ(first.max.z, 0);
    EXPECT_EQ(wall.rects[0].face.r, 0.25);
    EXPECT_EQ(wall.rects[0].edge.g, 0.5);
    EXPECT_EQ(wall.solids[0].face.r, 0.75);
    EXPECT_EQ(wall.solids[0].edge.r, 0.9);
    double lowest = 0;
    for (const Solid& s : wall.solids) lowest = std::min(lowest, BoundsOf(s).min.y);
    EXPECT_DOUBLE_EQ(lowest, -20);
}

TEST_F(SceneTest, DeformedWallFollowsTheDeflectionsWithSharedCorners) {
    project->SetNumIncrements(2);
    project->Set(data::Item::IncrementLength, 120);  // nodes at 0, 10 and 20 ft
    ShowSettings show = Nothing();
    show.wall = true;
    show.deformedShape = true;
    // Inches, drawn in feet and exaggerated 10 times: 1, 0.5 and 0 ft.
    const Deflections deflections{{1.2L, 0.6L, 0}, 10};
    const SceneGroup& wall = Model(Build(show, deflections));
    ASSERT_EQ(wall.solids.size(), 40u);  // 2 segments at 20 panel positions
    EXPECT_TRUE(wall.rects.empty());
    const Solid& upper = wall.solids[0];
    const Solid& lower = wall.solids[1];
    const double t = MeasureScene(*project).t;
    // The top end lies t/2 off the node along the first segment's normal.
    const double nx = 10 / std::hypot(0.5, 10), nz = -0.5 / std::hypot(0.5, 10);
    EXPECT_NEAR(upper.corners[1].x, 1 + t / 2 * nx, 1e-12);
    EXPECT_NEAR(upper.corners[1].z, t / 2 * nz, 1e-12);
    EXPECT_NEAR(upper.corners[0].x, 1 - t / 2 * nx, 1e-12);
    // The upper segment's bottom corners 4 to 7 equal the lower one's top corners 0 to 3, so the
    // bent wall has no gap at the node.
    for (int c = 0; c < 4; ++c) {
        EXPECT_DOUBLE_EQ(upper.corners[4 + c].x, lower.corners[c].x) << c;
        EXPECT_DOUBLE_EQ(upper.corners[4 + c].z, lower.corners[c].z) << c;
    }
    EXPECT_NEAR(BoundsOf(upper).max.y - BoundsOf(upper).min.y, t, 1e-12);

    // The undeformed model adds 20 outline-only solids after the 40 deformed ones.
    show.undeformedModel = true;
    const SceneGroup& both = Model(Build(show, deflections));
    ASSERT_EQ(both.solids.size(), 60u);
    EXPECT_FALSE(both.solids.back().faces);
    EXPECT_EQ(both.solids.back().edge.b, 0);
    // Without a deflection line the straight wall stands.
    EXPECT_EQ(Model(Build(show)).rects.size(), 20u);
}

// Every part gets a row; each case then hides one part and compares the primitive count over all
// groups with the full scene.
TEST_F(SceneTest, EveryShowSettingRemovesItsPart) {
    SetSoilLayer(Table(tbl::kSoil), 0, 1, 45, {}, {});
    project->Set(data::Option::Springs, true);
    project->Set(data::Option::ConcLoads, true);
    project->Set(data::Option::Restraints, true);
    project->Set(data::Option::Tiebacks, true);
    project->Set(data::Option::Surcharge, true);
    SetRows(Table(tbl::kSprings), {{1, 5, 5, 100, 0}});
    SetRows(Table(tbl::kConcentratedLoads), {{1, 0, 0, 0, 0, 50}});
    SetRows(Table(tbl::kRestraints), {{2, 10, 0, 0.01}});
    SetRows(Table(tbl::kTiebacks), {{8, 1, 29000, 20, 15, 20, 0}});
    SetRows(Table(tbl::kSurcharges), {{1, 1000, 60, 0}});
    const Scene all = Build();
    const auto count = [](const Scene& scene) {
        std::size_t n = 0;
        for (const auto* groups : {&scene.soil, &scene.model}) {
            for (const SceneGroup& g : *groups) {
                n += g.solids.size() + g.rects.size() + g.pyramids.size() + g.arrows.size() + g.turns.size() +
                     g.segments.size();
            }
        }
        return n;
    };
    // Expected removals: wall 20 rects + 20 solids; the layer to 45 ft gives 0–20, two 20–40 and
    // two 40–45 blocks, 5; water 2 rects + 50 markers. Each single-node row draws one primitive
    // per panel, 20.
    struct Case {
        bool ShowSettings::*setting;
        std::size_t removed;
    } cases[] = {
        {&ShowSettings::wall, 40},
        {&ShowSettings::soilLayers, 5},
        {&ShowSettings::waterLevel, 52},
        {&ShowSettings::lateralSprings, 20},
        {&ShowSettings::concentratedLoads, 20},
        {&ShowSettings::boundaryConditions, 20},
        {&ShowSettings::tiebacks, 4},  // one pair of anchors, each bar and block
        {&ShowSettings::surcharge, 20},
    };
    for (const Case& c : cases) {
        ShowSettings show;
        // Starting from a default ShowSettings, only this part is hidden.
        show.*(c.setting) = false;
        EXPECT_EQ(count(all) - count(Build(show)), c.removed);
    }
    // Switched-off options draw nothing although their rows stay.
    project->Set(data::Option::Springs, false);
    project->Set(data::Option::ConcLoads, false);
    project->Set(data::Option::Restraints, false);
    project->Set(data::Option::Tiebacks, false);
    project->Set(data::Option::Surcharge, false);
    // Only the five optional parts go, 84 primitives; wall, soil and water still count as in the
    // full scene.
    EXPECT_EQ(count(all) - count(Build()), 20u + 20u + 20u + 4u + 20u);
}

TEST_F(SceneTest, ConcentratedLoadsAndRestraintsCarryTheirSymbols) {
    project->Set(data::Option::ConcLoads, true);
    project->Set(data::Option::Restraints, true);
    SetRows(Table(tbl::kConcentratedLoads), {{1, 4, 4, -300, 200, 50}});
    // The node 6 row with −0.5 gives the deflection arrow and the node 7 row with 0.01 the slope
    // turn. The zeroed node 8 row adds no arrow, as the count of 60 shows.
    SetRows(Table(tbl::kRestraints), {{1, 6, -0.5, 0}, {2, 7, 0, 0.01}, {1, 8, 0, 0}});
    ShowSettings show = Nothing();
    show.concentratedLoads = show.boundaryConditions = true;
    const SceneGroup& g = Model(Build(show));
    ASSERT_EQ(g.arrows.size(), 60u);  // lateral, axial and one prescribed deflection per panel
    ASSERT_EQ(g.turns.size(), 40u);   // moment and slope per panel
    const Arrow& lateral = g.arrows[0];
    EXPECT_EQ(lateral.axis, Axis::X);
    EXPECT_TRUE(lateral.negative);
    // Arrows at node 4 sit at z −4 and mid-panel y 1. Lateral and axial arrows come in pairs per
    // panel within the first 40; prescribed deflections follow from index 40, slopes from turn 20.
    EXPECT_DOUBLE_EQ(lateral.size, 8.0 / 3);
    EXPECT_DOUBLE_EQ(lateral.point.z, -4);
    EXPECT_DOUBLE_EQ(lateral.point.y, 1);
    EXPECT_EQ(lateral.colour.b, 1);
    const Arrow& axial = g.arrows[1];
    EXPECT_EQ(axial.axis, Axis::Z);
    EXPECT_TRUE(axial.negative);  // drawn as minus the axial load: downwards
    EXPECT_EQ(axial.colour.r, 1);
    EXPECT_DOUBLE_EQ(g.turns[0].size, 8);
    EXPECT_EQ(g.turns[0].colour.g, 1);
    const Arrow& deflection = g.arrows[40];
    EXPECT_TRUE(deflection.tailAtPoint);
    EXPECT_DOUBLE_EQ(deflection.point.z, -6);
    EXPECT_DOUBLE_EQ(deflection.size, 4.0 / 3);
    const Turn& slope = g.turns[20];
    EXPECT_DOUBLE_EQ(slope.point.z, -7);
    EXPECT_DOUBLE_EQ(slope.size, 4);
}

TEST_F(SceneTest, AnInterpolatedRowReachesToTheNextRowsEndNode) {
    project->Set(data::Option::Springs, true);
    // The interpolated row at nodes 2–3 is drawn on to the next row's end node 6, covering nodes 2
    // to 6; that next row adds no node of its own. The last row's to-node 8 lies below its
    // from-node 9.
    SetRows(Table(tbl::kSprings), {{2, 2, 3, 100, 0}, {1, 30, 6, 200, 0}, {1, 9, 8, 100, 0}});
    ShowSettings show = Nothing();
    show.lateralSprings = true;
    const SceneGroup& g = Model(Build(show));
    // Nodes 2 ... 6 from the pair, node 9 alone (its to-node 8 raised to 9).
    ASSERT_EQ(g.solids.size(), 20u * 6u);
    std::vector<double> depths;
    // Each bar's depth is the mid z of its box, negated.
    for (int i = 0; i < 6; ++i) depths.push_back(-(BoundsOf(g.solids[i]).min.z + BoundsOf(g.solids[i]).max.z) / 2);
    EXPECT_EQ(depths, (std::vector<double>{2, 3, 4, 5, 6, 9}));
    const Bounds bar = BoundsOf(g.solids[0]);
    EXPECT_DOUBLE_EQ(bar.min.x, -12.5);  // Xmax / 2 into the retained side
    EXPECT_DOUBLE_EQ(bar.max.x, 0);
    EXPECT_DOUBLE_EQ(bar.max.z - bar.min.z, 0.5);  // h / 2
    EXPECT_NEAR(bar.max.y - bar.min.y, 0.2, 1e-12);  // t
}

TEST_F(SceneTest, TiebacksRunIntoTheRetainedSideAtTheirAngle) {
    project->Set(data::Option::Tiebacks, true);
    // Depth 8 ft, 4 in² of steel, 20 ft unbonded, 30 degrees, spacing 8 ft:
    // n = round(10 x 2 / 8) = 2 (2.5 rounds to even).
    SetRows(Table(tbl::kTiebacks), {{8, 4, 29000, 20, 30, 8, 0}, {9, 4, 29000, 20, 30, 40, 0}});
    ShowSettings show = Nothing();
    show.tiebacks = true;
    const SceneGroup& g = Model(Build(show));
    ASSERT_EQ(g.solids.size(), 2u * 2u * 2u);  // second row: 10 W / s rounds to 0
    const Solid& bar = g.solids[0];
    const double b = 2.0 / 12;  // sqrt(4 in²) in feet
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    // Midpoints of opposite corners give the bar's axis at its wall end and at its far end.
    const Vec3 start{(bar.corners[0].x + bar.corners[2].x) / 2, (bar.corners[0].y + bar.corners[2].y) / 2,
                     (bar.corners[0].z + bar.corners[2].z) / 2};
    const Vec3 end{(bar.corners[4].x + bar.corners[6].x) / 2, 0, (bar.corners[4].z + bar.corners[6].z) / 2};
    EXPECT_NEAR(start.x, 0, 1e-12);
    // The first anchor sits half a spacing off the centre line, y 4; the next at 1.5 spacings, y
    // 12. Each has a mirror at negative y.
    EXPECT_NEAR(start.y, 8 * 0.5, 1e-12);
    EXPECT_NEAR(start.z, -8, 1e-12);
    // The far end lies 20 ft along the 30° line, into negative x and downwards: z = −8 − 20 × 0.5
    // = −18.
    EXPECT_NEAR(end.x, -20 * c, 1e-12);
    EXPECT_NEAR(end.z, -8 - 20 * s, 1e-12);
    EXPECT_NEAR(bar.corners[2].y - bar.corners[0].y, b, 1e-12);
    const Solid& block = g.solids[1];
    EXPECT_NEAR(block.corners[2].y - block.corners[0].y, 4 * b, 1e-12);
    EXPECT_NEAR(block.corners[4].x - block.corners[0].x, -2.5 * c, 1e-12);  // an eighth of 20 ft
    EXPECT_DOUBLE_EQ(g.solids[2].corners[0].y, -g.solids[0].corners[2].y);
    EXPECT_NEAR(g.solids[4].corners[0].y + b / 2, 8 * 1.5, 1e-12);

    // SI: mm² to m²; other units: the area as stored.
    project->SetUnitSystem(data::kSI);
    // 2500 mm² is 0.0025 m², a bar width of 0.05 m; with other units the square root of the stored
    // 2500 is 50.
    SetRows(Table(tbl::kTiebacks), {{8, 2500, 29000, 20, 0, 8, 0}});
    EXPECT_NEAR(Model(Build(show)).solids[0].corners[2].y - Model(Build(show)).solids[0].corners[0].y, 0.05, 1e-12);
    project->SetUnitSystem(data::kOtherUnits);
    EXPECT_NEAR(Model(Build(show)).solids[0].corners[2].y - Model(Build(show)).solids[0].corners[0].y, 50, 1e-9);
}

TEST_F(SceneTest, SurchargesStandOnTheGroundBehindTheWall) {
    project->Set(data::Option::Surcharge, true);
    // Distances and widths in inches: 5 ft, 4 ft wide.
    SetRows(Table(tbl::kSurcharges), {{1, 1000, 60, 0}, {2, 200, 60, 0}, {3, 50, 60, 48}, {3, 0, 60, 48}});
    ShowSettings show = Nothing();
    show.surcharge = true;
    const Scene scene = Build(show);
    const SceneGroup& g = Model(scene);
    // Arrow counts: 20 for the type-1 row, 21 for the type-2 row, and 63 = 3 × 21 for the 4 ft
    // strip. The strip spans x −7 to −3 around its 5 ft distance.
    ASSERT_EQ(g.arrows.size(), 20u + 21u + 63u);  // a zero load draws nothing
    for (const Arrow& a : g.arrows) {
        EXPECT_EQ(a.axis, Axis::Z);
        EXPECT_TRUE(a.negative);
        EXPECT_EQ(a.point.z, 0);
    }
    EXPECT_DOUBLE_EQ(g.arrows[0].point.x, -5);
    EXPECT_DOUBLE_EQ(g.arrows[0].size, 8.0 / 3);
    EXPECT_DOUBLE_EQ(g.arrows[20].size, 2);
    EXPECT_EQ(g.arrows[20].colour.g, 1);
    EXPECT_DOUBLE_EQ(g.arrows[41].point.x, -7);
    EXPECT_DOUBLE_EQ(g.arrows[43].point.x, -3);
    EXPECT_EQ(g.arrows[41].colour.r, 1);
    ASSERT_EQ(g.segments.size(), 2u);
    EXPECT_DOUBLE_EQ(g.segments[1].from.z, 2);  // the arrow tails, W above the ground
    EXPECT_DOUBLE_EQ(g.segments[1].to.y - g.segments[1].from.y, 40);
    // The strip also gets one translucent box per panel in model group 1.
    const SceneGroup& boxes = scene.model.at(1);
    EXPECT_TRUE(boxes.blended);
    ASSERT_EQ(boxes.solids.size(), 20u);
    const Bounds box = BoundsOf(boxes.solids[0]);
    EXPECT_DOUBLE_EQ(box.min.x, -7);
    EXPECT_DOUBLE_EQ(box.max.x, -3);
    EXPECT_DOUBLE_EQ(box.max.z, 4.0 / 3);
    EXPECT_EQ(boxes.solids[0].face.a, 0.25);
}

}  // namespace
}  // namespace torven::results::test
