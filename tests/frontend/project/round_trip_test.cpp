/*
 * Writes projects to files, reads them back and checks that nothing changed. Fill sets every item,
 * option and table in the unit system the test is instantiated with; Describe captures the project
 * before writing and after reading, and InputFileText produces the file text again so the reread
 * project can be compared with the saved file byte for byte. CodedDataSet builds hand-written
 * files for each combination of earth-pressure and p-y codes, and shorter tests cover switched-off
 * options, user curves without curve sets, a missing soil record and a second copy of the tables.
 */
#include <gtest/gtest.h>

#include "frontend/data/UnitSystem.h"
#include "frontend/project/InputFileWriter.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/run/temp_dir.h"
#include "project_fixture.h"

namespace torven::data {
namespace {

using test::ProjectTest;

// Every table and option filled; values in the unit system of the project.
class RoundTripTest : public test::ProjectTest, public testing::WithParamInterface<int> {
protected:
    void Fill() {
        TProgramData& p = *project;
        // Set first, so every value after it is taken in this unit system.
        p.SetUnitSystem(GetParam());
        // In Wall order: 80 increments of 4.5, maximum deflection 5, tolerance 0.000025, free
        // height 144, active width 12, p-y width 10.5 and water levels 60 and 150.
        test::SetWall(p, "Round trip: every table", {80, 4.5L, 5, 0.000025L, 144, 12, 10.5L, 60, 150});
        p.Set(data::Item::ActiveFactor, 0.9L);
        p.Set(data::Item::BackfillSlope, 10);
        p.Set(data::Item::UniformSurcharge, 1.25L);
        p.SetWallCode(2);
        p.SetLegacy({24, 1000, 50, 2, 36});
        // Every option on, so every table is written and read.
        for (int option = 0; option < data::kOptionCount; ++option) p.Set(static_cast<data::Option>(option), true);
        p.SetLongTerm(true);
        p.SetEarthPressureMode(1);
        test::SetRows(Table(tbl::kRestraints), {{1, 0, 0.25L, 0}, {2, 80, 0, 0.001L}});
        test::SetRows(Table(tbl::kStiffness), {{0, 40, 2, 5.34e9L}, {40, 60, 1, 4e9}, {60, 80, 1, 3.5e9L}});
        test::SetRows(Table(tbl::kConcentratedLoads), {{1, 0, 0, 1500, -200, 300}, {2, 10, 12, 250, 0, 0}});
        test::SetRows(Table(tbl::kSprings), {{1, 5, 5, 1200, 35}, {2, 20, 30, 800, 0}});
        test::SetRows(Table(tbl::kTiebacks),
                      {{5, 1.5L, 29000000, 20, 15, 8, 20000}, {12, 2.25L, 29000000, 25, 20, 8, 0}});
        test::SetRows(Table(tbl::kPYModifiers), {{0, 1, 1}, {10, 0.5L, 0.8L}, {20, 0.75L, 1}});
        test::SetRows(Table(tbl::kDistLoad), {{0, 0}, {12, 480}, {30, 480}});
        test::SetRows(Table(tbl::kLongDist), {{0, 0}, {12, 600}});
        test::SetRows(Table(tbl::kSurcharges), {{1, 5000, 36, 0}, {2, 100, 48, 0}, {3, 1.75L, 60, 24}});
        const test::Row clay = {110, 800, 0.007L, 500, 0.45L}, sand = {115, 32, 60, 0.3L};
        const test::Row silt = {118, 30, 400, 0.005L, 250, 0.35L}, strongRock = {150, 5000};
        const test::Row weakRock = {140, 1000, 0.0005L, 50000, 80};
        const std::vector<std::pair<int, test::Row>> layers = {
            {1, clay}, {2, clay}, {3, clay}, {4, sand}, {5, silt}, {6, strongRock}, {7, weakRock}};
        // Both soil tables get the same seven layers, one of each type 1 to 7, with bottom depths
        // 6, 12 and so on up to 42.
        for (std::string_view name : {tbl::kSoil, tbl::kLongSoil}) {
            for (int i = 0; i < static_cast<int>(layers.size()); ++i) {
                test::Row top = layers[i].second;
                // The long-term set carries no earth-pressure coefficient.
                if (name == tbl::kLongSoil && layers[i].first <= 5) top.back() = 0;
                test::Row bottom = top;
                // The bottom row differs from the top only in its first parameter, 5 more, so
                // swapped rows would show in Describe.
                bottom[0] += 5;
                test::SetSoilLayer(Table(name), i, layers[i].first, 6 * (i + 1), top, bottom);
            }
        }
        // Curve sets at nodes 32 and 60 with three and two points; the moment-EI curves below
        // cover nodes 0 to 40 and 41 to 80, the whole 80-increment wall.
        test::SetPYCurve(Table(tbl::kPYCurves), 0, 32, 1.25L, 0.8L, {{-3, 42.1875L}, {0, 0}, {3, -42.1875L}});
        test::SetPYCurve(Table(tbl::kPYCurves), 1, 60, 1, 1, {{-1, 562.5L}, {1, -562.5L}});
        test::SetMEICurve(Table(tbl::kMEICurves), 0, 0, 40, {{0, 5.34e9L}, {2e6, 4.5e9L}, {4e6, 3e9}});
        test::SetMEICurve(Table(tbl::kMEICurves), 1, 41, 80, {{0, 4e9}, {1e6, 3e9}});
    }

    torven::test::TempDir dir;
};

TEST_P(RoundTripTest, EveryTableAndOptionComesBack) {
    Fill();
    // WriteInputFile writes to the project's file name, so one is given in the temporary
    // directory.
    project->SetFileName(dir.path() / "wall.tv5d");
    // The writer settles what it changes (the last stiffness row, derived codes).
    project->WriteInputFile();
    // Taken after writing, since the writer may change the project.
    const std::string written = test::Describe(*project);
    const std::string text = torven::test::ReadText(project->FileName());

    Open(dir.path() / "wall.tv5d");

    // messages.front() is streamed only when the expectation fails, that is when a message exists.
    EXPECT_TRUE(messages.empty()) << messages.front();
    // The long-term set is read last: its tables hold the long-term values,
    // the others the values both sets share.
    EXPECT_EQ(test::Describe(*project), written);
    EXPECT_FALSE(project->IsModified());
    // Writing again gives the same file, to the digit.
    EXPECT_EQ(InputFileText(*project), text);
}

TEST_P(RoundTripTest, GeneratedTrapezoidalPressureSurvivesTheLongTermSet) {
    Fill();
    // Mode 3 is the trapezoidal pressure; it must survive the long-term set being read last.
    project->SetEarthPressureMode(3);
    project->SetFileName(dir.path() / "wall.tv5d");
    project->WriteInputFile();
    Open(dir.path() / "wall.tv5d");
    EXPECT_EQ(project->EarthPressureMode(), 3);
    // Pressure and p-y generation and the long-term set stay on, and user pressure stays off.
    EXPECT_TRUE(project->GenPY() && project->GenPressure() && project->LongTerm());
    EXPECT_FALSE(project->UseUserPressure());
}

// Each test runs once per unit system; the name generator labels the runs English, SI and Other.
INSTANTIATE_TEST_SUITE_P(UnitSystems, RoundTripTest, testing::Values(kEnglish, kSI, kOtherUnits),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == kEnglish ? "English" : info.param == kSI ? "SI" : "Other";
                         });

// A data set in the writer's own format with the given codes and one sand layer.
std::string CodedDataSet(int kep, int kpy, bool longTerm) {
    // The control record carries kep at item 5 and kpy at item 6, then come a 40-increment wall
    // record, one stiffness row and zero concentrated loads and springs. For example kep 0 with
    // kpy 2 adds only the soil part with one sand layer, kep 1 with kpy 2 adds two user pressure
    // rows and the soil part, and kep 2 with kpy 0 adds only the soil part.
    std::string text = "1 0\t1\t0\t" + std::to_string(kep) + "\t" + std::to_string(kpy) +
                       " 0 1 0 0\r\n40 6\t2\t0.0001\t120\t12\r\n0\t40\t1\t5E9\r\n0\r\n0\r\n";
    if (kep == 1) text += "2\r\n0\t0\r\n120\t100\r\n";
    if (kep >= 2 || kpy == 2) {
        // The long-term set writes its last parameter as 0.0 and the other set as 0, spaced as the
        // writer spaces them, since the test below compares the saved text exactly.
        const std::string sand = std::string("0.066550926 0.0  32 0.0  60 ") + (longTerm ? "0.0  " : "0 ") + "\r\n";
        text += "120\t12\t12\t60\t120\t1\t1\t0\r\n0\t0\t0\t0\t0\t0\r\n0\r\n1\r\n4 240 \r\n" + sand + sand;
    }
    return text;
}

// Opening and saving changes nothing, whatever the codes: generated curves
// without earth pressure (a laterally loaded pile) keep their soil layers.
TEST_F(ProjectTest, EveryCombinationOfCodesSurvivesOpenAndSave) {
    struct Case {
        const char* name;
        int kep, kpy;
        // Earth-pressure code of the long-term set; its kpy is the same as the main set's.
        int longTermKep;  // -1: no long-term set
    };
    const Case cases[] = {
        {"pile: curves without earth pressure", 0, 2, -1},
        {"pile with a long-term set", 0, 2, 0},
        {"generated pressure and curves", 2, 2, 2},
        {"trapezoidal pressure", 3, 2, 2},
        {"generated pressure only", 2, 0, -1},
        {"user pressure, generated curves", 1, 2, -1},
    };
    torven::test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The title comes first, then one data set.
        std::string text = "Coded wall\r\n" + CodedDataSet(c.kep, c.kpy, false);
        // A 0 line ends the file; otherwise a 9 line, the title again and the long-term data set
        // come before the closing 0.
        if (c.longTermKep < 0) {
            text += "0\r\n";
        } else {
            text += "9\r\nCoded wall\r\n" + CodedDataSet(c.longTermKep, c.kpy, true) + "0\r\n";
        }
        messages.clear();
        Open(dir.Write("coded.tv5d", text));
        ASSERT_TRUE(messages.empty()) << messages.front();
        // The flags follow the codes: p-y generation only for kpy 2, pressure generation for kep 2
        // or 3, and the mode is kep itself.
        EXPECT_EQ(project->GenPY(), c.kpy == 2);
        EXPECT_EQ(project->GenPressure(), c.kep >= 2);
        EXPECT_EQ(project->EarthPressureMode(), c.kep);
        // Equal byte for byte, spacing and line endings included.
        EXPECT_EQ(InputFileText(*project), text);
    }
}

TEST_F(ProjectTest, SwitchedOffOptionsReopenAtTheirMinimumRows) {
    torven::test::TempDir dir;
    // Two rows are set, then the option is switched off before saving.
    test::SetRows(Table(tbl::kConcentratedLoads), {{1, 0, 0, 1500, 0, 0}, {1, 3, 3, 10, 0, 0}});
    project->Set(data::Option::ConcLoads, false);
    project->SetFileName(dir.path() / "wall.tv5d");
    project->WriteInputFile();
    Open(project->FileName());
    // One row comes back, its column 3 at 0, instead of the two that were set.
    EXPECT_EQ(Table(tbl::kConcentratedLoads).RowCount(), 1);
    EXPECT_EQ(Table(tbl::kConcentratedLoads).Cell(3, 0).GetFloat(), 0);
    EXPECT_FALSE(project->UseConcLoads());
}

TEST_F(ProjectTest, UserCurvesWithoutCurveSetsReopenSwitchedOff) {
    torven::test::TempDir dir;
    // kep 0 and kpy 1 (user curves) with no curve sets at item 7, then a 10-increment wall and one
    // stiffness row.
    const auto file = dir.Write("wall.tv5d",
                                "Wall\n1 0\t1\t0\t0\t1 0 1 0 0\n10 6\t10\t1E-5\t60\t12\n0\t10\t1\t1E8\n0\n0\n0\n");
    Open(file);
    ASSERT_TRUE(messages.empty()) << messages.front();
    EXPECT_FALSE(project->UseUserPY());
    // Saving again must not invent curve sets the file never had.
    project->WriteInputFile();
    const std::string written = torven::test::ReadText(file);
    // The saved control record has kpy 0 at item 6, and still no curve sets.
    EXPECT_NE(written.find("\r\n1 0\t1\t0\t0\t0 0 1 0 0\r\n"), std::string::npos) << written;
}

TEST_F(ProjectTest, WithoutASoilRecordTheWidthComesFromTheWallRecord) {
    torven::test::TempDir dir;
    // No p-y generation and user pressure (mode 1): the codes for which CodedDataSet writes no
    // soil record, leaving the wall record as the only source of the width.
    project->Set(data::Option::GenPY, false);
    project->SetEarthPressureMode(1);
    project->Set(data::Item::WidthActive, 12);
    project->SetFileName(dir.path() / "wall.tv5d");
    project->WriteInputFile();
    Open(project->FileName());
    EXPECT_EQ(project->WidthActive(), 12);
}

// A report or a design reads its own copy of the tables and drops it; the
// soil layers of both sets must still read into their parameter tables.
TEST_F(ProjectTest, ANewLongTermProjectReopensAfterAnotherCopyOfTheTablesCameAndWent) {
    torven::test::TempDir dir;
    project->SetLongTerm(true);
    project->SetFileName(dir.path() / "wall.tv5d");
    project->WriteInputFile();
    const std::string text = torven::test::ReadText(project->FileName());
    { const tables::TableSet copy = tables::LoadMainTables(TORVEN_SOURCE_DIR "/frontend/tables/definitions"); }
    Open(project->FileName());
    EXPECT_TRUE(messages.empty()) << messages.front();
    // The reopened project must write exactly the text saved before the copy existed.
    EXPECT_EQ(InputFileText(*project), text);
}

}  // namespace
}  // namespace torven::data
