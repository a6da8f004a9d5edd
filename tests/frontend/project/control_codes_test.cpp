/*
 * Checks that DeriveControlCodes computes the KEP and KPY codes and the soil-layer flag from a
 * project's switches, and that it changes nothing in the project. Each case first resets generated
 * pressure and p-y generation through ApplyControlCodes. It then sets the user p-y switch and the
 * earth pressure mode, and compares the codes derived with or without a long-term set.
 */
#include <gtest/gtest.h>

#include "frontend/project/FileCodes.h"
#include "frontend/project/ProjectTables.h"
#include "project_fixture.h"

namespace torven::data {
namespace {

using test::ProjectTest;

// genPY, genPressure, userPY, mode and longTerm are inputs. userPressure is asserted before
// deriving, and kep, kpy and soilLayers are the expected results.
struct CodesCase {
    const char* name;
    bool genPY, genPressure, userPressure, userPY;
    int mode;
    bool longTerm;
    int kep, kpy;
    bool soilLayers;
};

TEST_F(ProjectTest, CodesAreDerivedAsTheWriterWouldWithoutTouchingTheProject) {
    const CodesCase cases[] = {
        {"new project", true, false, false, false, 2, false, 2, 2, true},
        {"trapezoidal", true, false, false, false, 3, false, 3, 2, true},
        {"long-term set never carries 3", true, false, false, false, 3, true, 2, 2, true},
        {"user pressure wins", true, true, true, false, 1, false, 1, 2, true},
        {"generated pressure only", false, true, false, true, 3, false, 3, 1, true},
        {"user curves only", false, false, false, true, 2, false, 0, 1, false},
        {"nothing", false, false, false, false, 2, false, 0, 0, false},
        {"pile: curves without earth pressure", true, false, false, false, 0, false, 0, 2, true},
        {"pile, long-term set", true, false, false, false, 0, true, 0, 2, true},
    };
    // One concentrated load row is set once before the loop, so its row count can show after every
    // case that deriving left the table untouched.
    test::SetRows(Table(tbl::kConcentratedLoads), {{1, 2, 3, 100, 0, 0}});
    for (const CodesCase& c : cases) {
        // Generated pressure comes only from a file: its codes set it.
        project->ApplyControlCodes(c.genPressure ? 2 : 0, c.genPY ? 2 : 0, false);
        project->Set(Option::UserPY, c.userPY);
        project->SetEarthPressureMode(c.mode);
        ASSERT_EQ(project->UseUserPressure(), c.userPressure) << c.name;
        const ControlCodes codes = DeriveControlCodes(*project, c.longTerm);
        EXPECT_EQ(codes.kep, c.kep) << c.name;
        EXPECT_EQ(codes.kpy, c.kpy) << c.name;
        EXPECT_EQ(codes.UsesSoilLayers(), c.soilLayers) << c.name;
        // No writer side effects: the switches and the rows of switched-off
        // options stay.
        EXPECT_EQ(project->GenPressure(), c.genPressure) << c.name;
        EXPECT_EQ(Table(tbl::kConcentratedLoads).RowCount(), 1) << c.name;
    }
}

}  // namespace
}  // namespace torven::data
