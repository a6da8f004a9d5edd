// The project as the design varies it: the wall lengthened and shortened at
// its tip, the soil's strength divided by the factor, and a staged project
// varied without a file beside the user's.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <tuple>
#include <numbers>
#include <string>

#include "frontend/project/ProjectFiles.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/project/StageOperations.h"
#include "frontend/project/TProgramData.h"
#include "frontend/design/DesignError.h"
#include "frontend/design/DesignOutputs.h"
#include "frontend/design/DesignProject.h"
#include "frontend/design/LengthDesign.h"
#include "frontend/design/StrengthReduction.h"
#include "frontend/design/WallLength.h"
#include "frontend/study/NumberText.h"
#include "frontend/study/ParameterCatalog.h"
#include "frontend/tables/MainTables.h"
#include "frontend/tables/TGridTable.h"
#include "tests/frontend/run/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace torven;
using test::TempDir;

tables::TableSet Tables() {
    // Table definitions are read from the source tree on each call, so each test gets its own
    // TableSet.
    return tables::LoadMainTables(fs::path(TORVEN_SOURCE_DIR) / "frontend/tables/definitions");
}

// A 20 ft wall of 40 increments of 6 in, excavated to 10 ft in silt: a
// restraint at node 38, a lateral load at node `loadNode`, springs from
// node 30 to the tip and from 36 to 38, and a tieback at `tiebackDepth` ft.
std::string Wall(int loadNode, double tiebackDepth) {
    // Lines end in CR LF; only the load node and the tieback depth vary between calls.
    return "Test wall\r\n"
           "1 1\t1\t0\t2\t2 0 1 0 1\r\n"
           "40 6\t6\t0.0001\t120\t12\r\n"
           "1\t38\t0\t0\r\n"
           "0\t40\t1\t5340000000\r\n"
           "1\r\n1\t" + std::to_string(loadNode) + "\t" + std::to_string(loadNode) + "\t1000\t0\t0\r\n"
           "2\r\n30\t40\t1\t100\t0\r\n36\t38\t1\t50\t0\r\n" +
           torven::study::NumberText(tiebackDepth) + "\t1\t29000000\t25\t15\t8\t20000\r\n"
           "120\t12\t12\t1000\t1000\t1\t1\t0\r\n"
           "0\t0\t0\t0\t0\t0\r\n"
           "0\r\n1\r\n5 600 \r\n0.066550926 1.3888889 28 0.01 60 0 \r\n0.066550926 1.3888889 28 0.01 60 0 \r\n"
           "0\r\n";
}

std::string Nodes(const tables::TGridTable& table, int start, int end) {
    // Each row gives start-end from the two columns, with rows joined by spaces, so the spring
    // table reads as 30-40 36-38.
    std::string text;
    for (int row = 0; row < table.RowCount(); ++row) {
        text += (text.empty() ? "" : " ") + std::to_string(table.Cell(start, row).GetInt()) + "-" +
                std::to_string(table.Cell(end, row).GetInt());
    }
    return text;
}

TEST(WallLength, RowsAtTheTipFollowItAndWhatLiesBelowAShortenedTipIsLeftOutOrRefused) {
    TempDir dir;
    auto tables = Tables();
    struct Case {
        int loadNode;
        double tiebackDepth;
        int increments;
        const char* stiffness;
        const char* springs;
        const char* restraints;
        std::vector<std::string> leftOut;
        const char* invalid;
    } cases[] = {
        {0, 5, 60, "0-60", "30-60 36-38", "38-38", {}, ""},
        {0, 5, 37, "0-37", "30-37 36-37", "", {"restraint row 1 (node 38)", "spring row 2 (nodes 36 to 38)"}, ""},
        {0, 5, 35, "0-35", "30-35", "", {"restraint row 1 (node 38)", "spring row 2 (nodes 36 to 38)"}, ""},
        {38, 5, 35, "0-35", "30-35", "", {"restraint row 1 (node 38)", "spring row 2 (nodes 36 to 38)"},
         "concentrated load row 1 (node 38) is below the tip"},
        {0, 19, 36, "0-36", "30-36 36-36", "", {"restraint row 1 (node 38)", "spring row 2 (nodes 36 to 38)"},
         "tieback row 1 (depth 19 ft) is below the tip"},
    };
    // At 60 increments the rows that end at the tip, stiffness 0-40 and spring 30-40, follow it to
    // 60 while 36-38 stays. At 37 the restraint at node 38 goes and the 36-38 spring is cut to
    // 36-37; at 35 that spring goes entirely, and both are listed as left out. A load at node 38,
    // or a tieback at 19 ft below the 18 ft tip of 36 increments, cannot be left out and is given
    // in invalid.
    for (const Case& c : cases) {
        // The file is written afresh and opened for each case, so no case sees another's change.
        const fs::path file = dir.Write("wall.tv5d", Wall(c.loadNode, c.tiebackDepth));
        auto project = data::TProgramData::CreateFromFile(tables, file, 1);
        const design::LengthChange change = design::SetWallIncrements(*project, c.increments);
        const std::string what = "to " + std::to_string(c.increments) + " increments";
        // Even when invalid is set, the new count and the cut tables are expected, so
        // SetWallIncrements reports a row it cannot leave out and keeps the new length.
        EXPECT_EQ(project->NumIncrements(), c.increments) << what;
        EXPECT_EQ(Nodes(project->Table(data::tbl::kStiffness), 0, 1), c.stiffness) << what;
        EXPECT_EQ(Nodes(project->Table(data::tbl::kSprings), 1, 2), c.springs) << what;
        EXPECT_EQ(Nodes(project->Table(data::tbl::kRestraints), 1, 1), c.restraints) << what;
        EXPECT_EQ(change.leftOut, c.leftOut) << what;
        EXPECT_EQ(change.invalid, c.invalid) << what;
    }
}

TEST(WallLength, AUserPressureTableEndingAtTheTipGoesOnWithItsLastPressure) {
    auto tables = Tables();
    auto project = data::TProgramData::CreateFromFile(tables, fs::path(TORVEN_SOURCE_DIR) / "examples/anchored-wall.tv5d", 1);
    // At 70 increments the table keeps 4 rows: the last is expected at depth 35 with the pressure
    // of the row before it, and the rows above keep their depths.
    design::SetWallIncrements(*project, 70);
    const tables::TGridTable& pressures = project->Table(data::tbl::kDistLoad);
    ASSERT_EQ(pressures.RowCount(), 4);
    EXPECT_EQ(pressures.Cell(0, 2).GetFloat(), 30) << "rows above stay";
    EXPECT_EQ(pressures.Cell(0, 3).GetFloat(), 35);
    EXPECT_EQ(pressures.Cell(1, 3).GetFloat(), pressures.Cell(1, 2).GetFloat());
    // Shortening to 50 keeps all 4 rows.
    design::SetWallIncrements(*project, 50);
    EXPECT_EQ(pressures.RowCount(), 4) << "a shorter wall reads the pressures it reaches";
}

double Value(data::TProgramData& project, const std::string& name) {
    // Reads a value through the parameter catalog by its dotted name, such as
    // soil[1].cohesion.top.
    return study::ParameterCatalog(project).Find(name).get();
}

TEST(StrengthReduction, DividesCohesionTanPhiAndRockStrengthAndNothingElse) {
    auto tables = Tables();
    const fs::path examples = fs::path(TORVEN_SOURCE_DIR) / "examples";
    constexpr double kFactor = 1.5;
    const auto reduced = [](double v) { return v / kFactor; };
    const auto same = [](double v) { return v; };
    // The friction angle is reduced through its tangent: 30 degrees has a tangent of 0.577, which
    // divided by 1.5 is 0.385, an angle of about 21.05 degrees.
    const auto angle = [](double degrees) {
        return std::atan(std::tan(degrees * std::numbers::pi / 180) / kFactor) * 180 / std::numbers::pi;
    };
    const std::tuple<const char*, const char*, std::function<double(double)>> cases[] = {
        {"sheet-pile-silt.tv5d", "soil[1].cohesion.top", reduced},
        {"sheet-pile-silt.tv5d", "soil[1].friction_angle.bottom", angle},
        {"sheet-pile-silt.tv5d", "soil[1].e50.top", same},
        {"sheet-pile-silt.tv5d", "soil[1].unit_weight.bottom", same},
        {"soldier-pile-weak-rock.tv5d", "soil[1].friction_angle.top", angle},
        {"soldier-pile-weak-rock.tv5d", "soil[2].uniaxial_compressive_strength.bottom", reduced},
        {"soldier-pile-weak-rock.tv5d", "soil[2].elastic_modulus.top", same},
    };
    // Each case opens its example afresh, so the reduction is applied once to the given values;
    // e50, unit weight and elastic modulus must come out unchanged.
    for (const auto& [file, name, expected] : cases) {
        auto project = data::TProgramData::CreateFromFile(tables, examples / file, 1);
        const double given = Value(*project, name);
        design::ReduceStrength(*project, kFactor);
        // The tolerance scales with the given value: one part in a billion.
        EXPECT_NEAR(Value(*project, name), expected(given), 1e-9 * std::fabs(given)) << file << " " << name;
    }
}

TEST(DesignProject, AStagedProjectGetsTheWallInEveryStageAndNoFileBesideTheUsers) {
    TempDir dir;
    const fs::path file = dir.path() / "staged.tv5d";
    fs::copy_file(fs::path(TORVEN_SOURCE_DIR) / "examples/staged-anchored-wall.tv5d", file);
    auto tables = Tables();
    design::DesignProject project(tables, file);
    EXPECT_EQ(project.StageCount(), 3);
    // The variant's text is searched for wall lines of 60 increments of 6; three of them mean each
    // stage got the length.
    const design::ProjectVariant variant = project.Variant({60, 1, std::nullopt});
    std::size_t walls = 0;
    for (std::size_t at = variant.text.find("\n60 6\t"); at != std::string::npos; at = variant.text.find("\n60 6\t", at + 1)) {
        ++walls;
    }
    EXPECT_EQ(walls, 3u) << variant.text;
    // Only the copied file is in the folder, so building the variant wrote no stage or other file
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// The staged example opened as the desktop program opens it (its stage
// files beside a copy), with the announcements counted.
struct OpenedStaged {
    TempDir dir;
    tables::TableSet tables = Tables();
    int announced = 0;
    std::unique_ptr<data::TProgramData> project;

    OpenedStaged() {
        const fs::path file = dir.path() / "staged.tv5d";
        fs::copy_file(fs::path(TORVEN_SOURCE_DIR) / "examples/staged-anchored-wall.tv5d", file);
        // The changed callback counts each announcement the project makes.
        data::ProjectCallbacks callbacks;
        callbacks.changed = [this] { ++announced; };
        project = data::OpenProject(tables, file, 1, callbacks).project;
        // Stage 2 is shown; the modified flag and the counter are cleared after opening and
        // switching, so the tests see only their own changes.
        data::SwitchStage(*project, 2);
        project->SetModified(false);
        announced = 0;
    }
    // Each stage's increments and the ends of its stiffness rows, as read from its stage file.
    std::string Walls() {
        std::string text;
        // LookAtEveryStage calls back once per stage with that stage's data in the project, so
        // NumIncrements and Table read that stage.
        data::LookAtEveryStage(*project, [&](int stage) {
            text += "stage " + std::to_string(stage) + ": " + std::to_string(project->NumIncrements()) + " " +
                    Nodes(project->Table(data::tbl::kStiffness), 0, 1) + "; ";
        });
        return text;
    }
};

TEST(WallLength, ApplyingALengthToAStagedProjectSetsEveryStageWithOneAnnouncement) {
    OpenedStaged staged;
    // The saved text is taken before the change; the file on disk must stay byte for byte the
    // same.
    const std::string file = test::ReadText(staged.project->FileName());
    const design::LengthChange change = design::ApplyWallIncrements(*staged.project, 57);
    EXPECT_TRUE(change.invalid.empty()) << change.invalid;
    EXPECT_EQ(staged.Walls(), "stage 1: 57 0-57; stage 2: 57 0-57; stage 3: 57 0-57; ");
    // All three stages change under a single announcement, and stage 2 stays current.
    EXPECT_EQ(staged.announced, 1);
    EXPECT_TRUE(staged.project->IsModified());
    EXPECT_EQ(staged.project->CurrentStage(), 2);
    EXPECT_EQ(staged.project->NumIncrements(), 57);
    EXPECT_EQ(test::ReadText(staged.project->FileName()), file) << "kept until saved";
}

TEST(WallLength, ALengthOneStageCannotHaveLeavesEveryStageAsItWas) {
    OpenedStaged staged;
    const std::string before = staged.Walls();
    // A 4 ft wall: stage 2's tieback at 5 ft lies below its tip.
    const design::LengthChange change = design::ApplyWallIncrements(*staged.project, 8);
    // rfind from position 0 checks that invalid starts with the message that names its stage.
    EXPECT_EQ(change.invalid.rfind("stage 2: tieback row 1 (depth 5 ft) is below the tip", 0), 0u) << change.invalid;
    // One stage refusing the length leaves every stage, the announcement count and the modified
    // flag as they were.
    EXPECT_EQ(staged.Walls(), before);
    EXPECT_EQ(staged.announced, 0);
    EXPECT_FALSE(staged.project->IsModified());
    EXPECT_EQ(staged.project->CurrentStage(), 2);
}

// Rows made up from each data file's increments: every wall closes, the
// deflection is 10/N in, and the analysis at 30 increments crashes.
std::vector<study::AnalysisRow> MadeUpRows(const std::vector<std::string>& texts) {
    std::vector<study::AnalysisRow> rows;
    for (const std::string& text : texts) {
        // The increment count starts the third line of a data file: the index past the second
        // newline is its first character, and stoi reads the leading number.
        const std::size_t wall = text.find('\n', text.find('\n') + 1) + 1;
        const int n = std::stoi(text.substr(wall));
        study::AnalysisRow row;
        // Row indices are 1-based, in the order of the texts.
        row.index = rows.size() + 1;
        if (n == 30) {
            row.status = study::kStatusCrashed;
            row.messages.push_back("the analysis ended abnormally: signal 6 (Aborted)");
        } else {
            row.status = study::kStatusOk;
            study::CaseOutputs outputs;
            outputs.closed = true;
            // A deflection of 10 / n meets a 0.4 limit from n = 25, where 10 / 25 = 0.4.
            outputs.deflection = study::Extreme{10.0 / n, 0};
            outputs.moment = outputs.shear = study::Extreme{1, 0};
            row.cases.push_back(outputs);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

TEST(LengthDesign, AnAnalysisThatCrashesIsToldAtItsLengthAndTheDesignGoesOn) {
    auto tables = Tables();
    design::DesignProject project(tables, fs::path(TORVEN_SOURCE_DIR) / "examples/sheet-pile-silt.tv5d");
    design::DesignCriteria criteria;
    criteria.maxDeflection = 0.4;   // met from 25 increments on
    // DesignLength gets its rows from MadeUpRows, which reads each variant's data text, instead of
    // from analyses.
    const design::DesignResult result = design::DesignLength(project, criteria, std::nullopt, MadeUpRows);
    const design::SectionDesign& design = result.designs.front();
    ASSERT_TRUE(design.answer.length);
    // The lengths from 25 hold, but the crash at 30 breaks the run, so the shortest length that
    // holds for good is 31.
    EXPECT_EQ(design.lengths[*design.answer.length].outcome.increments, 31) << "a crash is no length that holds";
    const std::string csv = design::DesignCsvText(result);
    // The CSV row for 30 increments and 15 ft marks the crash and carries its message.
    EXPECT_NE(csv.find("\n30,15,yes,crashed,crashed,no,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("signal 6 (Aborted)"), std::string::npos);
}

}  // namespace
