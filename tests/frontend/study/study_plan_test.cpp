// Parameters by name on a real project, and the runs' values of each method.
#include <gtest/gtest.h>

#include <set>

#include "frontend/project/ProjectTables.h"
#include "frontend/project/TProgramData.h"
#include "frontend/study/ParameterCatalog.h"
#include "frontend/study/StudyError.h"
#include "frontend/study/StudyPlan.h"
#include "frontend/tables/MainTables.h"
#include "frontend/tables/TGridTable.h"

namespace {

using namespace torven;
using study::ParseStudy;
using study::StudyError;

class StudyPlanTest : public ::testing::Test {
protected:
    StudyPlanTest()
        : tables_(tables::LoadMainTables(std::filesystem::path(TORVEN_SOURCE_DIR) / "frontend/tables/definitions")),
          project_(data::TProgramData::CreateFromFile(
              tables_, std::filesystem::path(TORVEN_SOURCE_DIR) / "examples/cantilever-sand-over-clay.tv5d", 1)),
          catalog_(*project_) {}

    // PlanError parses the text, then checks every run against the project. It returns the
    // message, or "no error".
    std::string PlanError(const std::string& text) {
        try {
            const auto definition = ParseStudy(text, "s.json");
            study::StudyPlan(definition, catalog_).CheckAllRuns();
        } catch (const StudyError& error) {
            return error.what();
        }
        return "no error";
    }

    tables::TableSet tables_;
    std::unique_ptr<data::TProgramData> project_;
    study::ParameterCatalog catalog_;
};

TEST_F(StudyPlanTest, NamesReachTheProjectInShownUnits) {
    const auto& height = catalog_.Find("wall.free_height");
    // The height reads 10 in the shown feet, while the project stores inches. Setting 16 stores 16
    // × 12 = 192.
    EXPECT_EQ(height.get(), 10);   // feet shown, inches kept
    height.set(16);
    EXPECT_EQ(project_->FreeHeight(), 192);
    const auto& angle = catalog_.Find("soil[1].friction_angle");
    // The bare name sets both rows of layer 1's parameter table. The .bottom name changes only the
    // second row.
    angle.set(35);
    const auto& layer = project_->Table(data::tbl::kSoil).Column(data::tbl::kSoilParametersColumn).GetTable(0);
    EXPECT_EQ(layer.Column(1).GetFloat(0), 35);
    EXPECT_EQ(layer.Column(1).GetFloat(1), 35);
    catalog_.Find("soil[1].friction_angle.bottom").set(30);
    EXPECT_EQ(layer.Column(1).GetFloat(0), 35);
    EXPECT_EQ(layer.Column(1).GetFloat(1), 30);
    // Typed entry's limits hold.
    EXPECT_THROW(catalog_.Find("backfill.slope").set(50), StudyError);
}

TEST_F(StudyPlanTest, UnknownNamesGetTheClosestNames) {
    // Parameter names are matched only against the project, so the mistyped name surfaces when the
    // plan is checked.
    const std::string error = PlanError(
        R"({"project": "w", "method": "grid", "parameters": [{"name": "soil[1].friction_angel", "values": [30]}]})");
    EXPECT_NE(error.find("unknown parameter \"soil[1].friction_angel\"; closest: \"soil[1].friction_angle\""),
              std::string::npos)
        << error;
}

TEST_F(StudyPlanTest, OutOfRangeValuesAreRefusedWithTheRunOrHandledByTheRule) {
    // A mean of 85 with an sd of 10 over 200 seeded runs is sure to draw past the 0 to 90 range.
    // The %s slot takes an optional out_of_range key, written with its trailing comma.
    const char* sampled = R"({"project": "w", "method": "monte-carlo", "runs": 200, "seed": 3, %s
        "parameters": [{"name": "soil[1].friction_angle", "distribution": "normal", "mean": 85, "sd": 10}]})";
    auto with = [&](const char* rule) {
        char text[512];
        std::snprintf(text, sizeof text, sampled, rule);
        return std::string(text);
    };
    EXPECT_NE(PlanError(with("")).find("outside its range [0, 90]"), std::string::npos);
    // With no rule, the refusal message starts with the run that failed.
    EXPECT_EQ(PlanError(with("")).rfind("run ", 0), 0u) << PlanError(with(""));
    for (const char* rule : {R"("out_of_range": "truncate",)", R"("out_of_range": "resample",)"}) {
        const auto definition = ParseStudy(with(rule), "s.json");
        const study::StudyPlan plan(definition, catalog_);
        double highest = 0;
        // Runs are numbered from 1. Under either rule the largest value stays at or below 90 yet
        // comes within 1 of it.
        for (std::size_t run = 1; run <= plan.RunCount(); ++run) highest = std::max(highest, plan.Values(run)[0]);
        EXPECT_LE(highest, 90) << rule;
        EXPECT_GT(highest, 89) << rule;
    }
}

TEST_F(StudyPlanTest, MethodsLayOutTheirRuns) {
    const auto grid = ParseStudy(R"({"project": "w", "method": "grid", "parameters": [
        {"name": "wall.free_height", "values": [9, 10, 11]}, {"name": "backfill.slope", "values": [0, 5]}]})", "s");
    const study::StudyPlan gridPlan(grid, catalog_);
    // The grid crosses 3 heights with 2 slopes to make 6 runs. The last parameter changes fastest:
    // run 2 is {9, 5} and run 6 is {11, 5}.
    ASSERT_EQ(gridPlan.RunCount(), 6u);
    EXPECT_EQ(gridPlan.Values(1), (std::vector<double>{9, 0}));
    EXPECT_EQ(gridPlan.Values(2), (std::vector<double>{9, 5}));
    EXPECT_EQ(gridPlan.Values(6), (std::vector<double>{11, 5}));

    const auto tornado = ParseStudy(R"({"project": "w", "method": "one-at-a-time", "parameters": [
        {"name": "wall.free_height", "low": {"scale": 0.9}, "high": {"scale": 1.1}},
        {"name": "backfill.slope", "values": [-5, 5]}]})", "s");
    const study::StudyPlan tornadoPlan(tornado, catalog_);
    // Run 1 keeps the project's own values, 10 ft and a slope of 0. Each parameter then gets a low
    // run and a high run: 0.9 × 10 = 9, then 11, then slopes −5 and 5. That makes 1 + 2 × 2 = 5
    // runs.
    ASSERT_EQ(tornadoPlan.RunCount(), 5u);
    EXPECT_EQ(tornadoPlan.Values(1), (std::vector<double>{10, 0}));
    EXPECT_EQ(tornadoPlan.Values(2), (std::vector<double>{9, 0}));
    EXPECT_EQ(tornadoPlan.Values(3), (std::vector<double>{11, 0}));
    EXPECT_EQ(tornadoPlan.Values(5), (std::vector<double>{10, 5}));

    // Each of n Latin-hypercube runs falls in its own n-th of the range.
    const auto cube = ParseStudy(R"({"project": "w", "method": "latin-hypercube", "runs": 50, "parameters": [
        {"name": "backfill.slope", "distribution": "uniform", "min": 0, "max": 10}]})", "s");
    const study::StudyPlan cubePlan(cube, catalog_);
    std::set<int> strata;
    // Fifty runs over 0 to 10 make strata 0.2 wide. Dividing each value by 0.2 gives its stratum
    // index, and 50 distinct indices mean one run per stratum.
    for (std::size_t run = 1; run <= 50; ++run) strata.insert(static_cast<int>(cubePlan.Values(run)[0] / 0.2));
    EXPECT_EQ(strata.size(), 50u);
}

}  // namespace

namespace {

// The bundled studies name parameters the bundled example has.
TEST(BundledStudies, ReadAndPlanAgainstTheirExample) {
    const std::filesystem::path studies = std::filesystem::path(TORVEN_SOURCE_DIR) / "examples/studies";
    int found = 0;
    // Only .json files are read. Each study's project path resolves from the study file, and a
    // fresh table set is loaded for each.
    for (const auto& entry : std::filesystem::directory_iterator(studies)) {
        if (entry.path().extension() != ".json") continue;
        ++found;
        const auto definition = torven::study::ReadStudyFile(entry.path());
        auto tables = torven::tables::LoadMainTables(std::filesystem::path(TORVEN_SOURCE_DIR) / "frontend/tables/definitions");
        const auto project = torven::data::TProgramData::CreateFromFile(tables, definition.project, 1);
        const torven::study::ParameterCatalog catalog(*project);
        EXPECT_NO_THROW(torven::study::StudyPlan(definition, catalog).CheckAllRuns()) << entry.path();
    }
    // Requiring at least one study keeps the test from passing when the folder holds none.
    EXPECT_GT(found, 0);
}

}  // namespace
