/*
 * Checks how a TProgramData becomes the text of its input file: CRLF lines, words separated by
 * tabs or single spaces, numbers in a short exponent form, unit conversions, and control codes
 * such as KEP and KPY that follow the option switches. ProjectTest supplies a new project, and
 * FullProjectTest fills every table with every option on so each record appears. InputFileText
 * alone leaves the project as it is. A save by WriteInputFile writes the same text and then drops
 * rows of switched-off options.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <locale>
#include <string>
#include <vector>

#include "frontend/data/UnitSystem.h"
#include "frontend/project/InputFileWriter.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/project/TextFile.h"
#include "frontend/run/temp_dir.h"
#include "project_fixture.h"

namespace torven::data {
namespace {

using tables::TGridTable;
using test::ProjectTest;

// Joins expected records with CRLF after each one, the last included, as the writer ends its text.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

TEST_F(ProjectTest, ANewProjectWritesGeneratedPressureAndCurvesWithAnEmptySurchargeTable) {
    const std::string text = InputFileText(*project);
    EXPECT_EQ(text, Lines({"New Wall", "1 0\t1\t0\t2\t2 0 1 0 0", "0 0\t100\t0.00001\t0\t0", "0\t1\t1\t0", "0", "0",
                           "0\t0\t0\t0\t0\t1\t1\t0", "0\t0\t0\t0\t0\t0", "0", "1", "1 0 ",
                           "0 0 0.0  0 0 0 ", "0 0 0.0  0 0 0 ", "0"}));
    // KEP and KPY are checked after the text is written.
    EXPECT_EQ(project->KEP(), 2);
    EXPECT_EQ(project->KPY(), 2);
}

// Every record of the layout with every option on, English units, and the
// long-term set.
class FullProjectTest : public ProjectTest {
protected:
    // Depths 10, 16 and 40 set here appear in the text as 120, 192 and 480, twelve times the table
    // value.
    FullProjectTest() {
        TProgramData& p = *project;
        test::SetWall(p, "Anchored wall", {60, 6, 6, 0.0001L, 180, 12, 12, 60, 120});
        for (int option = 0; option < data::kOptionCount; ++option) p.Set(static_cast<data::Option>(option), true);
        p.SetLongTerm(true);
        p.SetEarthPressureMode(1);
        test::SetRows(Table(tbl::kRestraints), {{1, 0, 0.000001L, 0}});
        test::SetRows(Table(tbl::kStiffness), {{0, 30, 2, 123456789}, {30, 60, 2, 5e9}});
        test::SetRows(Table(tbl::kConcentratedLoads), {{1, 0, 0, 1000, 0, 500}});
        test::SetRows(Table(tbl::kSprings), {{2, 5, 10, 100, 0}});
        test::SetRows(Table(tbl::kTiebacks), {{5, 1.5L, 29000000, 20, 15, 8, 20000}});
        test::SetRows(Table(tbl::kPYModifiers), {{0, 1, 1}, {10, 0.5L, 0.8L}});
        test::SetRows(Table(tbl::kDistLoad), {{0, 0}, {15, 594}});
        test::SetRows(Table(tbl::kLongDist), {{0, 0}, {15, 300}});
        test::SetRows(Table(tbl::kSurcharges), {{3, 1.7361111L, 48, 48}});
        test::SetSoilLayer(Table(tbl::kSoil), 0, 4, 16, {115, 32, 60, 0.3L}, {115, 32, 60, 0.3L});
        const test::Row weakRock = {140, 1000, 0.0005L, 50000, 80};
        test::SetSoilLayer(Table(tbl::kSoil), 1, 7, 40, weakRock, weakRock);
        test::SetSoilLayer(Table(tbl::kLongSoil), 0, 4, 16, {120, 30, 40, 0.4L}, {120, 30, 40, 0.4L});
        test::SetPYCurve(Table(tbl::kPYCurves), 0, 32, 1, 1, {{-1, 5}, {1, -5}});
        test::SetMEICurve(Table(tbl::kMEICurves), 0, 0, 60, {{0, 5e9}, {1000000, 4e9}});
    }
};

TEST_F(FullProjectTest, EveryRecordWithItsSeparatorsConversionsAndNumberFormat) {
    const std::vector<std::string> commonStart = {
        "1 1\t2\t2\t1\t2 1 1 1 1",  "60 6\t6\t0.0001\t180\t12", "1\t0\t1E-6\t0", "0\t30\t2\t1.2345679E8",
        "30\t60\t1\t5E9",           "1",                        "1\t0\t0\t1000\t0\t500", "1", "5\t10\t2\t100\t0",
        "5\t1.5\t29000000\t20\t15\t8\t20000", "0\t1\t1",        "120\t0.5\t0.8",  "2",     "0\t0"};
    const std::vector<std::string> soilRecord = {"180\t12\t12\t60\t120\t1\t1\t0", "0\t0\t0\t0\t0\t0", "1",
                                                 "3\t1.7361111\t48\t48"};
    const std::vector<std::string> curves = {"32\t2\t1\t1", "-1\t5", "1\t-5", "0\t60\t2", "0\t5E9", "1000000\t4E9"};
    std::vector<std::string> expected = {"Anchored wall"};
    auto append = [&expected](const std::vector<std::string>& lines) {
        expected.insert(expected.end(), lines.begin(), lines.end());
    };
    append(commonStart);
    append({"180\t49.5"});
    append(soilRecord);
    append({"2", "4 192 ", "0.066550926 0.0  32 0.0  60 0.3 ", "0.066550926 0.0  32 0.0  60 0.3 ", "7 480 ",
            "0.081018519 1000 0.0  0.0005 50000 80 ", "0.081018519 1000 0.0  0.0005 50000 80 "});
    append(curves);
    // The long-term set follows the code 9, which LongTermCode also returns, and repeats the title
    // and common records with its own values.
    append({"9", "Anchored wall"});
    append(commonStart);
    append({"180\t25"});
    append(soilRecord);
    // The long-term set has no earth-pressure coefficient.
    append({"1", "4 192 ", "0.069444444 0.0  30 0.0  40 0.0  ", "0.069444444 0.0  30 0.0  40 0.0  "});
    append(curves);
    append({"0"});

    EXPECT_EQ(InputFileText(*project), Lines(expected));
    EXPECT_EQ(project->LongTermCode(), 9);
}

// Switching an option off keeps its rows until the next save, which writes
// the option's records empty and drops the rows, so that the saved project
// holds what its file holds (as reopening it would give).
TEST_F(FullProjectTest, ASaveWritesSwitchedOffListsEmptyAndThenDropsTheirRows) {
    TProgramData& p = *project;
    for (int option = 0; option < kOptionCount; ++option) {
        // Every option except GenPY is switched off, along with the long-term set.
        if (static_cast<Option>(option) != Option::GenPY) p.Set(static_cast<Option>(option), false);
    }
    p.SetLongTerm(false);
    const std::vector<std::string_view> switchedOff = {tbl::kRestraints,  tbl::kConcentratedLoads, tbl::kSprings,
                                                       tbl::kTiebacks,    tbl::kPYModifiers,        tbl::kSurcharges,
                                                       tbl::kPYCurves};
    // Row counts are taken first to show that producing the text removes no rows.
    std::vector<int> rowsBefore;
    for (std::string_view name : switchedOff) rowsBefore.push_back(Table(name).RowCount());
    TGridTable& stiffness = Table(tbl::kStiffness);

    const std::string text = InputFileText(p);
    const std::vector<std::string> lines = SplitLines(text);
    EXPECT_EQ(lines[1], "1 0\t2\t0\t1\t2 0 1 0 0");
    EXPECT_EQ(lines[4], "30\t60\t1\t5E9");  // the last stiffness row is written constant
    // Stiffness, then the empty load and spring records, then the pressure table.
    EXPECT_EQ(lines[5], "0");
    EXPECT_EQ(lines[6], "0");
    EXPECT_EQ(lines[7], "2");
    EXPECT_EQ(lines[12], "0");  // no surcharge rows
    EXPECT_EQ(lines.back(), "0");
    // Writing the text leaves the project as it is.
    for (std::size_t i = 0; i < switchedOff.size(); ++i) {
        EXPECT_EQ(Table(switchedOff[i]).RowCount(), rowsBefore[i]) << switchedOff[i];
    }
    EXPECT_EQ(stiffness.Cell(tbl::kStiffnessChoiceColumn, 1).GetInt(), 2);
    EXPECT_EQ(InputFileText(p), text);

    torven::test::TempDir dir;
    p.SetFileName(dir.path() / "wall.tv5d");
    p.WriteInputFile();
    EXPECT_EQ(torven::test::ReadText(dir.path() / "wall.tv5d"), text);
    for (std::string_view name : switchedOff) EXPECT_EQ(Table(name).RowCount(), 0) << name;
    EXPECT_EQ(stiffness.Cell(tbl::kStiffnessChoiceColumn, 1).GetInt(), 1);
    EXPECT_EQ(InputFileText(p), text);
}

// Each case sets the generation codes as a file would, then the user switches and pressure mode.
// It checks the KEP and KPY written and whether the soil record appears. The same project is
// reused, so every case sets all the switches itself.
TEST_F(FullProjectTest, CodesFollowTheSwitches) {
    struct Case {
        bool userPressure, genPY, genPressure, userPY;
        int mode;
        int kep, kpy;
        bool soilRecord;
    };
    const Case cases[] = {
        {true, true, true, true, 3, 1, 2, true},      // user pressure wins over generation
        {false, true, false, false, 3, 3, 2, true},   // generated trapezoidal
        {false, false, true, true, 2, 2, 1, true},    // pressure generated without p-y generation
        {false, false, false, true, 2, 0, 1, false},  // user curves only: no soil record
        {false, false, false, false, 2, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "KEP " << c.kep << " KPY " << c.kpy);
        TProgramData& p = *project;
        p.SetLongTerm(false);
        // Generated pressure comes only from a file: its codes set it.
        p.ApplyControlCodes(c.genPressure ? 2 : 0, c.genPY ? 2 : (c.userPY ? 1 : 0), false);
        p.Set(data::Option::UserPY, c.userPY);
        // Mode 1 stands for user pressure, and otherwise the case's mode is used.
        p.SetEarthPressureMode(c.userPressure ? 1 : c.mode);
        test::SetPYCurve(Table(tbl::kPYCurves), 0, 32, 1, 1, {{-1, 5}, {1, -5}});
        const std::string text = InputFileText(p);
        EXPECT_EQ(p.KEP(), c.kep);
        EXPECT_EQ(p.KPY(), c.kpy);
        EXPECT_EQ(text.find("180\t12\t12\t60\t120\t1\t1\t0") != std::string::npos, c.soilRecord);
        // A save drops generated pressure that the user's pressure overrides.
        p.PrepareForSave();
        EXPECT_EQ(p.GenPressure(), c.genPressure && !c.userPressure);
    }
}

// With pressure mode 3, the main control record writes KEP 3 but the long-term set's control
// record, two lines after the code 9, writes 2.
TEST_F(FullProjectTest, ALongTermSetCarriesGeneratedTriangularPressure) {
    project->SetEarthPressureMode(3);
    const std::vector<std::string> lines = SplitLines(InputFileText(*project));
    EXPECT_EQ(lines[1], "1 1\t2\t2\t3\t2 1 1 1 1");
    const auto longSet = std::find(lines.begin(), lines.end(), "9");
    ASSERT_NE(longSet, lines.end());
    EXPECT_EQ(*(longSet + 2), "1 1\t2\t2\t2\t2 1 1 1 1");
}

// Under SI the first control word is 2. A tieback area of 1500 is written as 0.0015, and a soil
// row {18.5,15,25,…} is written "18.5 25 15", its second and third values swapped.
TEST_F(ProjectTest, SIValuesAreWrittenAsShownButTiebackAreasInSquareMetres) {
    project->SetUnitSystem(kSI);
    project->Set(data::Option::Tiebacks, true);
    project->Set(data::Option::PYMod, true);
    test::SetRows(Table(tbl::kTiebacks), {{1.5L, 1500, 200000000, 6, 15, 2.4L, 90}});
    test::SetRows(Table(tbl::kPYModifiers), {{0, 1, 1}, {3.5L, 0.5L, 1}});
    test::SetSoilLayer(Table(tbl::kSoil), 0, 5, 4.5L, {18.5L, 15, 25, 0.01L, 20000, 0}, {19, 20, 25, 0.01L, 20000, 0});
    const std::vector<std::string> lines = SplitLines(InputFileText(*project));
    EXPECT_EQ(lines[1], "2 0\t1\t2\t2\t2 0 1 0 1");
    EXPECT_EQ(lines[6], "1.5\t0.0015\t2E8\t6\t15\t2.4\t90");
    EXPECT_EQ(lines[8], "3.5\t0.5\t1");
    EXPECT_EQ(lines[13], "5 4.5 ");
    EXPECT_EQ(lines[14], "18.5 25 15 0.01 20000 0 ");
}

// Both the C locale and the C++ global locale switch to the first installed comma-decimal locale,
// or the test is skipped. Both are restored to the classic locale before the comparison, so later
// tests run unaffected.
TEST_F(FullProjectTest, WritingUnderACommaLocaleStillWritesPoints) {
    const std::string expected = InputFileText(*project);
    const char* found = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE", "fr_FR"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            found = name;
            break;
        }
    }
    if (found == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
    std::locale::global(std::locale(found));
    const std::string text = InputFileText(*project);
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace torven::data
