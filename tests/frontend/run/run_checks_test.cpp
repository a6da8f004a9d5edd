// The checks before a run name the first wall-stiffness row past the wall's
// last node, or the first sand or silt layer flatter than the backfill.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "frontend/project/ProjectTables.h"
#include "frontend/run/RunChecks.h"
#include "project_fixture.h"

namespace torven::frame {
namespace {

using data::test::SetRows;
using data::test::SetSoilLayer;

// Soil type codes for SetSoilLayer. Sand and silt have their second strength value compared with
// the backfill slope; clay does not.
constexpr int kSoftClay = 1;
constexpr int kSand = 4;
constexpr int kSilt = 5;

class RunChecksTest : public data::test::ProjectTest {
protected:
    // Sound data: 40 increments, one stiffness row over nodes 0 to 40 and one soft clay layer, so
    // each case starts runnable and changes one thing.
    RunChecksTest() {
        project->SetNumIncrements(40);
        SetRows(Table(data::tbl::kStiffness), {{0, 40, 1, 1e6}});
        SetSoilLayer(Table(data::tbl::kSoil), 0, kSoftClay, 240, {110, 500, 0.02}, {110, 500, 0.02});
    }
    // Writes row index 1, reported as layer 2, at depth 480 with the same friction value in both
    // parameter sets.
    void Layer(int type, long double friction) {
        SetSoilLayer(Table(data::tbl::kSoil), 1, type, 480, {110, friction, 90}, {110, friction, 90});
    }
};

TEST_F(RunChecksTest, NamesTheFirstRowThatCannotRun) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::optional<std::string> message;
    };
    const Case cases[] = {
        {"sound data", [] {}, std::nullopt},
        {"start node past the wall",
         [this] {
             // Row 2 starts at node 41, one past the last node 40, while row 1 stays valid, so the
             // message must name row 2.
             SetRows(Table(data::tbl::kStiffness), {{0, 40, 1, 1e6}, {41, 40, 1, 1e6}});
         },
         "Initial Node, 41 in row 2 of Wall Stiffness definition\nis greater than number of nodes defined, 40.\n"
         "Please check on Wall Properties Windows and Wall Stiffness Table"},
        {"end node past the wall",
         [this] {
             SetRows(Table(data::tbl::kStiffness), {{0, 42, 1, 1e6}});
         },
         "End Node, 42 in row 1 of Wall Stiffness definition\nis greater than number of nodes defined, 40.\n"
         "Please check on Wall Properties Windows and Wall Stiffness Table"},
        {"sand flatter than the backfill",
         [this] {
             project->Set(data::Item::BackfillSlope, 35);
             Layer(kSand, 32);
         },
         "Slope of the Backfill: 35 deg.\nis greater than friction angle, 32 deg.,\nin layer 2\n"
         "Please check on Wall Configuration and Soil Layers Windows"},
        {"silt flatter than the backfill",
         [this] {
             // The silt message carries no degree units, so both wordings are pinned exactly.
             project->Set(data::Item::BackfillSlope, 35);
             Layer(kSilt, 30);
         },
         "Slope of the Backfill: 35\nis greater than friction angle, 30,\nin layer 2\nPlease check Soil Layers"},
        {"sand steeper than the backfill",
         [this] {
             project->Set(data::Item::BackfillSlope, 35);
             Layer(kSand, 38);
         },
         std::nullopt},
        // A clay's second parameter is its cohesion, not a friction angle.
        {"clay under a steep backfill", [this] { project->Set(data::Item::BackfillSlope, 60); }, std::nullopt},
    };
    // Cases share one fixture, so the loop restores the sound data after each. SetRowCount(1)
    // drops the layer written by Layer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup();
        EXPECT_EQ(CheckRunData(*project), c.message);
        // Back to the sound data for the next case.
        project->Set(data::Item::BackfillSlope, 0);
        SetRows(Table(data::tbl::kStiffness), {{0, 40, 1, 1e6}});
        Table(data::tbl::kSoil).SetRowCount(1);
    }
}

}  // namespace
}  // namespace torven::frame
