// Rows and results the 3-D scene must not trust: each draws within the
// wall and the data at hand.
#include <gtest/gtest.h>

#include "frontend/data/UnitSystem.h"
#include "scene_fixture.h"

namespace torven::results::test {
namespace {

using data::test::SetRows;
namespace tbl = data::tbl;

// Clears every listed flag, then sets only the one named by the member pointer.
ShowSettings Only(bool ShowSettings::*setting) {
    ShowSettings show{false, false, false, false, false, false, false, false, false, false};
    show.*setting = true;
    return show;
}

// With spacing 0, a single bar and block are drawn, centred on y 0, so their corner y values
// cancel.
TEST_F(SceneTest, ATiebackSpacingOfZeroDrawsOneAnchor) {
    project->Set(data::Option::Tiebacks, true);
    SetRows(Table(tbl::kTiebacks), {{8, 1, 29000, 20, 15, 0, 0}});
    const SceneGroup& g = Model(Build(Only(&ShowSettings::tiebacks)));
    ASSERT_EQ(g.solids.size(), 2u);  // the bar and its anchor block, on the centre line
    EXPECT_NEAR(g.solids[0].corners[0].y + g.solids[0].corners[2].y, 0, 1e-12);
    // A tiny spacing is bounded too.
    SetRows(Table(tbl::kTiebacks), {{8, 1, 29000, 20, 15, 1e-12L, 0}});
    // A spacing of 1e-12 would ask for a vast anchor count; the test bounds what is drawn at 4000
    // solids.
    EXPECT_LE(Model(Build(Only(&ShowSettings::tiebacks))).solids.size(), 4000u);
}

// Each springs case lists the nodes drawn. An interpolated last row has no next row and keeps its
// end 5–6. A to-node of 2147483647 stops at tip node 40; a from-node of 70 draws node 40 alone. A
// negative to-node is raised to from-node 2.
TEST_F(SceneTest, RangesStayWithinTheWallsNodes) {
    project->Set(data::Option::Springs, true);
    project->Set(data::Option::ConcLoads, true);
    project->Set(data::Option::Restraints, true);
    struct Case {
        const char* name;
        std::vector<data::test::Row> springs;
        std::vector<int> nodes;
    } cases[] = {
        {"interpolate on the last row keeps its own end", {{1, 3, 3, 1, 0}, {2, 5, 6, 1, 0}}, {3, 5, 6}},
        {"to-node far beyond the tip", {{1, 39, 2147483647, 1, 0}}, {39, 40}},
        {"from-node beyond the tip", {{1, 70, 80, 1, 0}}, {40}},
        {"negative to-node", {{1, 2, -5, 1, 0}}, {2}},
    };
    for (const Case& c : cases) {
        SetRows(Table(tbl::kSprings), c.springs);
        const SceneGroup& g = Model(Build(Only(&ShowSettings::lateralSprings)));
        ASSERT_EQ(g.solids.size(), 20 * c.nodes.size()) << c.name;
        for (std::size_t i = 0; i < c.nodes.size(); ++i) {
            const Bounds b = BoundsOf(g.solids[i]);
            EXPECT_DOUBLE_EQ(-(b.min.z + b.max.z) / 2, c.nodes[i]) << c.name;
        }
    }
    // Nodes 0 to 3 give 4 nodes and the 45–99 row is cut to node 40, 5 in all. Only the lateral
    // value is nonzero, so there is one arrow per node per panel.
    SetRows(Table(tbl::kConcentratedLoads), {{1, 0, 3, 10, 0, 0}, {2, 45, 99, 10, 0, 0}});
    EXPECT_EQ(Model(Build(Only(&ShowSettings::concentratedLoads))).arrows.size(), 20u * 5u);
    // A restraint at node 900 is drawn at the tip, z −40.
    SetRows(Table(tbl::kRestraints), {{1, 900, 0.5, 0}});
    const SceneGroup& restraint = Model(Build(Only(&ShowSettings::boundaryConditions)));
    ASSERT_EQ(restraint.arrows.size(), 20u);
    EXPECT_DOUBLE_EQ(restraint.arrows[0].point.z, -40);
}

TEST_F(SceneTest, FewerDeflectionPointsThanNodesLendTheLastPoint) {
    ShowSettings show = Only(&ShowSettings::wall);
    show.deformedShape = true;
    // Three points for 41 nodes: the rest of the wall keeps the last offset.
    const SceneGroup& g = Model(Build(show, {{12, 6, 2.4L}, 1}));
    ASSERT_EQ(g.solids.size(), 20u * 40u);
    const Solid& bottom = g.solids[39];
    EXPECT_NEAR((bottom.corners[4].x + bottom.corners[5].x) / 2, 0.2, 1e-12);
    EXPECT_NEAR((bottom.corners[4].z + bottom.corners[5].z) / 2, -40, 1e-12);
}

TEST_F(SceneTest, DeflectionsAreDrawnInTheModelsUnit) {
    ShowSettings show = Only(&ShowSettings::wall);
    show.deformedShape = true;
    struct Case {
        int units;
        double topOffset;
    } cases[] = {{data::kEnglish, 0.5}, {data::kSI, 6}, {data::kOtherUnits, 6}};
    for (const Case& c : cases) {
        project->SetUnitSystem(c.units);
        std::vector<long double> values(41, 0);
        values[0] = 6;  // inches in English projects, the length unit otherwise
        const Solid top = Model(Build(show, {values, 1})).solids[0];
        // The same 6 at the top node is drawn as 6 / 12 = 0.5 ft in English projects and unchanged
        // in SI and other units.
        EXPECT_NEAR((top.corners[0].x + top.corners[1].x) / 2, c.topOffset, 1e-12) << c.units;
    }
}

}  // namespace
}  // namespace torven::results::test
