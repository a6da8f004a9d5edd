#include <gtest/gtest.h>

#include "frontend/project/FileCodes.h"
#include "frontend/project/ProjectTables.h"
#include "project_fixture.h"

namespace torven::data {
namespace {

using test::ProjectTest;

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
    test::SetRows(Table(tbl::kConcentratedLoads), {{1, 2, 3, 100, 0, 0}});
    for (const CodesCase& c : cases) {
        project->GenPY = c.genPY;
        project->GenPressure = c.genPressure;
        project->UseUserPressure = c.userPressure;
        project->UseUserPY = c.userPY;
        project->EarthPressureMode = c.mode;
        const ControlCodes codes = DeriveControlCodes(*project, c.longTerm);
        EXPECT_EQ(codes.kep, c.kep) << c.name;
        EXPECT_EQ(codes.kpy, c.kpy) << c.name;
        EXPECT_EQ(codes.UsesSoilLayers(), c.soilLayers) << c.name;
        // No writer side effects: the stored codes, switches and the rows of
        // switched-off options stay.
        EXPECT_EQ(project->KEP, 0) << c.name;
        EXPECT_EQ(project->KPY, 0) << c.name;
        EXPECT_EQ(project->GenPressure, c.genPressure) << c.name;
        EXPECT_EQ(Table(tbl::kConcentratedLoads).RowCount(), 1) << c.name;
    }
}

TEST_F(ProjectTest, TheWriterStoresTheDerivedCodes) {
    project->GenPY = false;
    project->GenPressure = true;
    project->EarthPressureMode = 3;
    PrepareDataSet(*project, false);
    EXPECT_EQ(project->KEP, 3);
    EXPECT_EQ(project->KPY, 0);
    project->UseUserPressure = true;
    PrepareDataSet(*project, false);
    EXPECT_EQ(project->KEP, 1);
    EXPECT_FALSE(project->GenPressure);
}

}  // namespace
}  // namespace torven::data
