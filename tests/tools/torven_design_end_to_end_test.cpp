// torven-study design as a process: its answer against separate torven-run
// analyses at the answer's length and one increment shorter, the lightest
// passing section, and bad input refused before anything runs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "frontend/project/InputFileWriter.h"
#include "frontend/project/ProjectFiles.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/project/StageOperations.h"
#include "frontend/project/TProgramData.h"
#include "frontend/project/TextFile.h"
#include "frontend/run/ReportSummary.h"
#include "frontend/study/ParameterCatalog.h"
#include "frontend/tables/MainTables.h"
#include "frontend/tables/TGridTable.h"
#include "runner_process.h"
#include "tests/frontend/run/temp_dir.h"
#include "frontend/results/PlotSummary.h"

namespace {

namespace fs = std::filesystem;
using torven::test::Quoted;
using torven::test::ReadText;
using torven::test::TempDir;

// The study tool sits beside torven-run in the build's binary folder, and the examples are the
// bundled data files under the source tree.
const fs::path kStudyTool = fs::path(TORVEN_BIN_DIR) / "torven-study";
const fs::path kExamples = fs::path(TORVEN_SOURCE_DIR) / "examples";

// Returns the exit status of torven-study design. All its output goes to out.txt in dir, and each
// call overwrites that file.
int Design(const std::string& args, const TempDir& dir) {
    return torven::test::RunRunner(kStudyTool, "design " + args, dir.path() / "out.txt");
}

// Criteria as passed to the design tool: the analysis must still close with strengths reduced by
// factor, and an empty limit is not checked. When stiffness is set, it replaces the EI of every
// stiffness row, as a section taken from a table would.
struct Limits {
    double factor = 1.5;
    std::optional<double> deflection, moment, shear, tieback;
    std::optional<double> stiffness;   // a section's EI
};

// What a separate torven-run says about the wall at n increments.
struct Verdict {
    // Whether the analysis with strengths reduced by the factor ran to exit status 0; meetsLimits
    // says whether the full-strength run stayed within every given limit.
    bool closesWithFactor = false;
    bool meetsLimits = false;
};

// The design's change made by hand on one stage: the tip moved with the
// stiffness row that runs to it, the strength of every layer divided by the
// factor.
void ChangeByHand(torven::data::TProgramData& project, int n, double factor, const Limits& limits) {
    auto& stiffness = project.Table(torven::data::tbl::kStiffness);
    // The row whose end station in column 1 equals the current increment count runs to the tip, so
    // it is stretched to n. SetNumIncrements comes after this loop because the comparison needs
    // the old count.
    for (int row = 0; row < stiffness.RowCount(); ++row) {
        if (stiffness.Cell(1, row).GetInt() == project.NumIncrements()) stiffness.Cell(1, row).SetInt(n);
        // A section's EI replaces column 3 of every row, not just the row that reaches the tip.
        if (limits.stiffness) stiffness.Cell(3, row).SetFloat(*limits.stiffness);
    }
    project.SetNumIncrements(n);
    // Only per-row parameters ending in .top or .bottom are reduced, so a layer's value at its top
    // and its value at its bottom are each divided.
    const torven::study::ParameterCatalog catalog(project);
    for (const auto& parameter : catalog.Parameters()) {
        const std::string& p = parameter.name;
        const bool perRow = p.ends_with(".top") || p.ends_with(".bottom");
        if (!perRow) continue;
        if (p.find(".cohesion.") != std::string::npos) parameter.set(parameter.get() / factor);
        // A friction angle is reduced through its tangent: with factor 1.5, 30 degrees becomes
        // atan(0.5774 / 1.5) = atan(0.3849) ≈ 21.05 degrees, not 20.
        if (p.find(".friction_angle.") != std::string::npos) {
            const double radians = parameter.get() * std::numbers::pi / 180;
            parameter.set(std::atan(std::tan(radians) / factor) * 180 / std::numbers::pi);
        }
    }
}

// Every stage of a staged project changed alike, its data file the stages' texts one after another.
fs::path ByHand(const fs::path& example, int n, double factor, const Limits& limits, const TempDir& dir,
                const std::string& name) {
    // Each call reloads the table definitions and opens its own copy of the example, so the
    // changes made for one file never carry into the next.
    auto tables = torven::tables::LoadMainTables(fs::path(TORVEN_SOURCE_DIR) / "frontend/tables/definitions");
    const fs::path source = dir.path() / ("source-" + name + ".tv5d");
    fs::copy_file(example, source, fs::copy_options::overwrite_existing);
    auto opened = torven::data::OpenProject(tables, source, 1);
    auto& project = *opened.project;
    const int stages = project.NumStages();
    std::string text;
    // In a staged project each stage is made current and loaded before ChangeByHand edits it, and
    // the stage texts are joined in stage order. A single-stage project is written as one ordinary
    // input file.
    for (int stage = 1; stage <= stages; ++stage) {
        if (stages > 1) {
            project.SetCurrentStage(stage);
            EXPECT_FALSE(torven::data::LoadCurrentStage(project)) << "stage " << stage;
        }
        ChangeByHand(project, n, factor, limits);
        text += stages > 1 ? torven::data::StageFileText(project) : torven::data::InputFileText(project);
    }
    return dir.Write(name + ".tv5d", text);
}

// Only exit status 0 counts, so a run that reports an analysis problem fails a length just as a
// run that did not exit does.
bool Runs(const fs::path& file, const TempDir& dir) {
    return torven::test::RunRunner(torven::test::kRunner, Quoted(file), dir.path() / "run.txt") == 0;
}

// Checks one length with two separate analyses. The factor-reduced run only has to finish with
// status 0. The full-strength service run supplies the plot extremes and tieback forces that are
// compared with the limits. If the service run fails, meetsLimits stays false.
Verdict Check(const fs::path& example, int n, const Limits& limits, const TempDir& dir) {
    Verdict verdict;
    const std::string at = std::to_string(n);
    // Files are named after their length, so the checks at n and at n - 1 in the same folder keep
    // their outputs apart.
    verdict.closesWithFactor = Runs(ByHand(example, n, limits.factor, limits, dir, "reduced-" + at), dir);
    const fs::path service = ByHand(example, n, 1, limits, dir, "service-" + at);
    if (!Runs(service, dir)) return verdict;
    const auto plot = torven::results::SummarisePlotFile(fs::path(service).replace_extension(".tv5p"));
    const auto report = torven::run::ScanReportFile(fs::path(service).replace_extension(".tv5o"));
    // An unset limit always passes. Otherwise the magnitude is compared, so a moment of -240 fails
    // a limit of 235 just as +240 would.
    const auto within = [](const std::optional<double>& limit, long double value) {
        return !limit || std::fabs(static_cast<double>(value)) <= *limit;
    };
    // Every stage or case must hold.
    verdict.meetsLimits = !plot.blocks.empty() && !report.cases.empty();
    for (const auto& block : plot.blocks) {
        verdict.meetsLimits = verdict.meetsLimits && block && within(limits.deflection, block->deflection.value) &&
                              within(limits.moment, block->moment.value) && within(limits.shear, block->shear.value);
    }
    for (const auto& ended : report.cases) {
        verdict.meetsLimits = verdict.meetsLimits && ended.results;
        if (!ended.results) continue;
        for (const auto& tieback : ended.results->tiebacks) {
            verdict.meetsLimits = verdict.meetsLimits && within(limits.tieback, tieback.perTieback.value);
        }
    }
    return verdict;
}

// std::to_string prints six decimals, so the tool receives 1.5 as 1.500000 and 0.1 as 0.100000.
std::string Options(const Limits& limits) {
    std::string options = "--factor " + std::to_string(limits.factor);
    if (limits.deflection) options += " --max-deflection " + std::to_string(*limits.deflection);
    if (limits.moment) options += " --moment-capacity " + std::to_string(*limits.moment);
    if (limits.shear) options += " --shear-capacity " + std::to_string(*limits.shear);
    if (limits.tieback) options += " --tieback-capacity " + std::to_string(*limits.tieback);
    return options;
}

// The answer n must be the shortest wall that holds: n must pass both checks, and n - 1 must fail
// at least one of them.
void ExpectAnswerHoldsAndOneShorterFails(const fs::path& example, int n, const Limits& limits, const TempDir& dir) {
    const Verdict answer = Check(example, n, limits, dir);
    EXPECT_TRUE(answer.closesWithFactor && answer.meetsLimits) << example << " at " << n;
    const Verdict shorter = Check(example, n - 1, limits, dir);
    EXPECT_FALSE(shorter.closesWithFactor && shorter.meetsLimits) << example << " at " << n - 1;
}

// Each case names the criterion the tool must report as governing. For closure, no limit binds
// first, so the length is set by the factor-reduced analysis starting to close.
TEST(TorvenDesign, AnswerMeetsEveryCriterionInSeparateRunsAndOneIncrementShorterDoesNot) {
    struct Case {
        const char* example;
        Limits limits;
        const char* governing;
    } cases[] = {
        {"sheet-pile-silt.tv5d", {1.5, 0.1, 30.0, std::nullopt, std::nullopt}, "deflection"},
        {"anchored-wall-soft-clay.tv5d", {1.5, 1.0, std::nullopt, std::nullopt, 9410.0}, "tieback_force"},
        {"anchored-wall-soft-clay.tv5d", {1.3, 1.0, std::nullopt, std::nullopt, std::nullopt}, "closure"},
        // Staged: every stage must hold; the cantilevered first stage governs
        // the deflection, the deepest excavation the moment.
        {"staged-anchored-wall.tv5d", {1.5, 0.72, std::nullopt, std::nullopt, std::nullopt}, "deflection"},
        {"staged-anchored-wall.tv5d", {1.5, 1.0, 235.0, std::nullopt, std::nullopt}, "moment"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const fs::path example = kExamples / c.example;
        // With -j 2 the tool runs analyses side by side, yet its answer must agree with torven-run
        // checks made one at a time.
        ASSERT_EQ(Design(Quoted(example) + " " + Options(c.limits) + " -j 2 --out " + Quoted(dir.path() / "d"), dir), 0)
            << ReadText(dir.path() / "out.txt");
        const auto answer = nlohmann::json::parse(ReadText(dir.path() / "d/design.json"));
        EXPECT_EQ(answer.at("governing"), c.governing) << c.example;
        const int n = answer.at("num_increments").get<int>();
        // At 6 in per increment, n = 40 gives a length of 20 ft.
        EXPECT_DOUBLE_EQ(answer.at("length").get<double>(), n * 0.5) << "increments of 6 in";
        ExpectAnswerHoldsAndOneShorterFails(example, n, c.limits, dir);
        // Besides the JSON answer, the results folder must hold a table, the redesigned data file,
        // and a chart in each image format.
        for (const char* file : {"design.csv", "designed.tv5d", "design-deflection.png", "design-closure.svg",
                                 "design-chart.pdf"}) {
            EXPECT_TRUE(fs::exists(dir.path() / "d" / file)) << file;
        }
    }
}

// A bundled example moved to SI units by the program's own conversion.
fs::path InSIUnits(const fs::path& example, const TempDir& dir) {
    auto tables = torven::tables::LoadMainTables(fs::path(TORVEN_SOURCE_DIR) / "frontend/tables/definitions");
    // SetUnitSystem(2) converts the loaded project before it is written again, so the design tool
    // reads an SI data file.
    auto project = torven::data::TProgramData::CreateFromFile(tables, example, 1);
    project->SetUnitSystem(2);
    return dir.Write("si-" + example.filename().string(), torven::data::InputFileText(*project));
}

// The criteria in the project's units: deflection in m, moment in m-kN,
// tieback force in kN.
TEST(TorvenDesign, AnSIProjectIsDesignedWithItsCriteriaInItsUnits) {
    struct Case {
        Limits limits;
        const char* governing;
    } cases[] = {
        {{1.0, 0.02, std::nullopt, std::nullopt, std::nullopt}, "deflection"},
        {{1.5, std::nullopt, 10.9, std::nullopt, 41.6}, "moment"},
    };
    TempDir dir;
    const fs::path example = InSIUnits(kExamples / "anchored-wall-soft-clay.tv5d", dir);
    for (const Case& c : cases) {
        ASSERT_EQ(Design(Quoted(example) + " " + Options(c.limits) + " -j 2 --out " + Quoted(dir.path() / "d"), dir), 0)
            << ReadText(dir.path() / "out.txt");
        const auto answer = nlohmann::json::parse(ReadText(dir.path() / "d/design.json"));
        // The folder is removed once its answer has been read, so the next case starts with no
        // folder at d.
        fs::remove_all(dir.path() / "d");
        EXPECT_EQ(answer.at("governing"), c.governing);
        EXPECT_EQ(answer.at("units").at("moment"), "m-kN");
        const int n = answer.at("num_increments").get<int>();
        // 6 in is 0.1524 m, so 40 increments give 6.096 m.
        EXPECT_NEAR(answer.at("length").get<double>(), n * 0.1524, 1e-9) << "increments of 6 in in m";
        ExpectAnswerHoldsAndOneShorterFails(example, n, c.limits, dir);
    }
}

TEST(TorvenDesign, TiebackForceMetLostAndMetAgainHoldsFromWhereItStaysMetAndAStudyFileSaysTheSame) {
    TempDir dir;
    ASSERT_EQ(Design(Quoted(kExamples / "anchored-wall-soft-clay.tv5d") + " --tieback-capacity 9410 --out " +
                         Quoted(dir.path() / "d"), dir), 0);
    const auto answer = nlohmann::json::parse(ReadText(dir.path() / "d/design.json"));
    // With this capacity the tieback force is met, lost at a greater length, then met again, and
    // the notes say where it is met.
    EXPECT_TRUE(answer.at("criteria").at("tieback_force").at("met_lost_and_met_again").get<bool>());
    EXPECT_NE(answer.at("notes").dump().find("tieback_force is met at"), std::string::npos) << answer.dump();

    fs::copy_file(kExamples / "anchored-wall-soft-clay.tv5d", dir.path() / "wall.tv5d");
    // A study file with method design-length and the same capacity must give a byte-identical
    // design.json, written to a design folder beside the study file.
    const fs::path study = dir.Write("design.json", R"({"project": "wall.tv5d", "method": "design-length",
                                                        "tieback_capacity": 9410})");
    ASSERT_EQ(torven::test::RunRunner(kStudyTool, Quoted(study) + " -j 2", dir.path() / "out.txt"), 0)
        << ReadText(dir.path() / "out.txt");
    EXPECT_EQ(ReadText(dir.path() / "design/design.json"), ReadText(dir.path() / "d/design.json"));
}

TEST(TorvenDesign, SectionTablePicksTheLightestPassingWall) {
    TempDir dir;
    const fs::path example = kExamples / "anchored-wall-soft-clay.tv5d";
    ASSERT_EQ(Design(Quoted(example) + " --max-deflection 1 --sections " +
                         Quoted(kExamples / "sections-illustrative.csv") + " --out " + Quoted(dir.path() / "d"), dir), 0)
        << ReadText(dir.path() / "out.txt");
    const auto answer = nlohmann::json::parse(ReadText(dir.path() / "d/design.json"));
    const std::string chosen = answer.at("section");
    double lightest = INFINITY;
    bool someFail = false;
    for (const auto& section : answer.at("sections")) {
        // A section that cannot pass has a null wall_weight. The chosen section must be the
        // lightest of the others.
        if (section.at("wall_weight").is_null()) {
            someFail = true;
            continue;
        }
        lightest = std::min(lightest, section.at("wall_weight").get<double>());
    }
    EXPECT_TRUE(someFail) << "the illustrative table holds a section that fails";
    // EI and capacities of the chosen section, as the table gives them.
    Limits limits;
    limits.deflection = 1;
    // The chosen section's row starts with its name and a comma. The values after the commas are
    // EI, moment capacity, shear capacity and weight per square foot, in the order of the header
    // shown in the bad table below.
    for (const std::string& line : torven::data::SplitLines(ReadText(kExamples / "sections-illustrative.csv"))) {
        if (line.rfind(chosen + ",", 0) != 0) continue;
        std::vector<double> values;
        for (std::size_t at = line.find(','); at != std::string::npos; at = line.find(',', at + 1)) {
            values.push_back(std::stod(line.substr(at + 1)));
        }
        limits.stiffness = values.at(0);
        limits.moment = values.at(1);
        limits.shear = values.at(2);
        const int n = answer.at("num_increments").get<int>();
        // Wall weight is the weight per square foot times the length n * 0.5 ft; 18 lbs/ft^2 at 40
        // increments gives 360.
        EXPECT_DOUBLE_EQ(values.at(3) * n * 0.5, lightest) << chosen << " is the lightest wall";
        ExpectAnswerHoldsAndOneShorterFails(example, n, limits, dir);
    }
    // Only a row whose name matched sets stiffness, so an unset stiffness means the chosen section
    // was not found in the table.
    ASSERT_TRUE(limits.stiffness) << chosen << " is in the table";
}

TEST(TorvenDesign, BadInputIsRefusedBeforeAnyAnalysisAndWritesNothing) {
    TempDir dir;
    const fs::path silt = kExamples / "sheet-pile-silt.tv5d";
    // The silt wall excavated to its tip at 25 ft (the soil record repeats the free height).
    std::string text = ReadText(silt);
    // Each replace swaps a piece of fixed width, the 10 characters of "0.0001\t120" and the 4
    // characters of "\n120". 300 in is the 25 ft tip.
    text.replace(text.find("0.0001\t120"), 10, "0.0001\t300");
    text.replace(text.find("\n120\t12\t12"), 4, "\n300");
    const fs::path excavated = dir.Write("excavated.tv5d", text);
    const fs::path badTable = dir.Write("bad.csv", "name,EI (lbs-in^2),moment capacity (in-kips),shear capacity (kips),"
                                                    "weight (lbs/ft^2)\nA,1E9,80,30,18\nB,2E9,x,30,20\n");
    // Each pair holds the arguments and a phrase that the refusal must contain.
    const std::pair<std::string, std::string> cases[] = {
        {Quoted(excavated), "is at or below the wall's tip"},
        {Quoted(silt) + " --factor 0.9", "factor of safety 0.9 is below 1"},
        {Quoted(silt) + " --max-deflection 0", "deflection limit 0 is not above zero"},
        {Quoted(silt) + " --moment-capacity -3", "moment capacity -3 is not above zero"},
        {Quoted(silt) + " --sections " + Quoted(badTable), "line 3, column 3 (moment capacity)"},
        {Quoted(silt) + " --range 2 9", "no wall length is left"},
        {Quoted(silt) + " --range 30 20", "allows no wall length"},
        {Quoted(silt) + " --factor abc", "--factor needs a number"},
        {Quoted(dir.path() / "missing.tv5d"), "there is no such data file"},
    };
    for (const auto& [args, says] : cases) {
        const fs::path out = dir.path() / "out";
        EXPECT_EQ(Design(args + " --out " + Quoted(out), dir), 2) << args;
        const std::string told = ReadText(dir.path() / "out.txt");
        EXPECT_NE(told.find(says), std::string::npos) << told;
        // Nothing in the output mentions analyses and no results folder appears, which shows the
        // refusal comes before any run starts.
        EXPECT_EQ(told.find("analyses"), std::string::npos) << "nothing ran: " << told;
        EXPECT_FALSE(fs::exists(out)) << args;
    }
    // Without --out the tool has nowhere to write, and that is also refused with status 2.
    EXPECT_EQ(Design(Quoted(silt), dir), 2);
    EXPECT_NE(ReadText(dir.path() / "out.txt").find("no results folder given"), std::string::npos);
}

TEST(TorvenDesign, NeverWritesOverTheUsersDataFile) {
    TempDir dir;
    const fs::path mine = dir.path() / "designed.tv5d";
    fs::copy_file(kExamples / "sheet-pile-silt.tv5d", mine);
    const std::string before = ReadText(mine);
    // With --out pointing at the folder that holds the data file, the tool's designed.tv5d would
    // land on the user's file of that name. It refuses with status 2 and leaves the file
    // unchanged.
    EXPECT_EQ(Design(Quoted(mine) + " --out " + Quoted(dir.path()), dir), 2);
    EXPECT_NE(ReadText(dir.path() / "out.txt").find("is the data file being designed"), std::string::npos);
    EXPECT_EQ(ReadText(mine), before);
}

}  // namespace
