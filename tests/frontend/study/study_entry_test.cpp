// The pieces of the study window's core: a row of its study table written as
// a study file's parameter and read back, a study file written whole or not
// at all, the list's groups and the progress in words.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "frontend/study/ParameterEntry.h"
#include "frontend/study/ParameterGroups.h"
#include "frontend/study/StudyError.h"
#include "frontend/study/StudyFileText.h"
#include "frontend/study/StudyPlace.h"
#include "frontend/study/StudyProgressText.h"

namespace {

namespace fs = std::filesystem;
using namespace torven::study;

// Valued fills only the name and the value list of a ParameterSpec and leaves its two trailing
// members default. Sampled leaves the list empty and fills the distribution and how each draw
// applies, which is absolute unless a kind is given.
ParameterSpec Valued(const char* name, std::vector<ValueSpec> values) { return {name, std::move(values), {}, {}}; }
ParameterSpec Sampled(const char* name, Distribution distribution, ValueSpec::Kind as = ValueSpec::Kind::Absolute) {
    return {name, {}, distribution, as};
}

// Every definition gets the same fixed study file and project path, so a written project path can
// be compared from case to case. The disk test overwrites both with paths in its own folder.
StudyDefinition Study(Method method, std::vector<ParameterSpec> parameters) {
    StudyDefinition study;
    study.file = "/projects/walls/anchored-wall-study.json";
    study.project = "/projects/walls/anchored-wall.tv5d";
    study.method = method;
    study.parameters = std::move(parameters);
    return study;
}

TEST(StudyFileWrite, WrittenWholeOrRefusedNamingTheFile) {
    // The process id in the folder name keeps test processes that run at the same time from
    // writing into one another's folder.
    const fs::path folder = fs::temp_directory_path() / ("study-text-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    StudyDefinition study = Study(Method::Grid, {Valued("wall.free_height", {{ValueSpec::Kind::Absolute, 10}})});
    study.file = folder / "wall-study.json";
    study.project = folder / "wall.tv5d";
    // The first write goes to a real folder and must read back with its single grid value of 10.
    WriteStudyFile(study, study.file);
    EXPECT_EQ(ReadStudyFile(study.file).parameters.front().values.front().number, 10);
    // A folder that is a file: the write fails and says where.
    study.file = folder / "wall-study.json" / "inner.json";
    // The target's parent is the file just written, so the write has to throw a StudyError whose
    // message contains the name inner.json. Returning normally counts as a failure.
    try {
        WriteStudyFile(study, study.file);
        ADD_FAILURE() << "written under a file";
    } catch (const StudyError& error) {
        EXPECT_NE(std::string(error.what()).find("inner.json"), std::string::npos) << error.what();
    }
    // The failed write must leave the earlier file readable and unchanged, still holding 10.
    EXPECT_EQ(ReadStudyFile(folder / "wall-study.json").parameters.front().values.front().number, 10);
    fs::remove_all(folder);
}

TEST(ParameterEntry, ARowThroughTheFileComesBackAsTyped) {
    // The row holds every field that any method uses. Each case then compares only the fields its
    // own method writes; the rest are ignored.
    ParameterEntry entry;
    entry.name = "tieback[1].prestress";
    entry.from = 15000, entry.to = 25000, entry.steps = 7;
    entry.low = 0.75, entry.high = 1.25;
    entry.mean = 20000, entry.cov = 0.15;
    entry.min = 14000, entry.mode = 21000, entry.max = 26000;
    const struct {
        Method method;
        DistributionKind distribution;
        ValueSpec::Kind as;
    } cases[] = {
        {Method::Grid, DistributionKind::Normal, ValueSpec::Kind::Absolute},
        {Method::OneAtATime, DistributionKind::Normal, ValueSpec::Kind::Scale},
        {Method::MonteCarlo, DistributionKind::Lognormal, ValueSpec::Kind::Absolute},
        {Method::LatinHypercube, DistributionKind::Triangular, ValueSpec::Kind::Shift},
        {Method::MonteCarlo, DistributionKind::Uniform, ValueSpec::Kind::Absolute},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(MethodName(c.method)));
        entry.distribution = c.distribution;
        entry.as = c.as;
        // The round trip is row to spec (SpecOf), spec to text (StudyFileText), text to definition
        // (ParseStudy), and definition back to row (EntryOf). None of it touches the disk.
        StudyDefinition study = Study(c.method, {SpecOf(entry, c.method)});
        // Sampled methods are refused with zero runs (the file tests require a whole number from
        // 1), so every case sets 10.
        study.runs = 10;
        const ParameterEntry back = EntryOf(ParseStudy(StudyFileText(study, study.file), study.file).parameters.front(), c.method);
        EXPECT_EQ(back.as, entry.as);
        // Grid keeps from, to and steps, and one-at-a-time keeps low and high. Every other method
        // keeps its distribution's own parameters.
        switch (c.method) {
        case Method::Grid:
            EXPECT_EQ(std::tie(back.from, back.to, back.steps), std::tie(entry.from, entry.to, entry.steps));
            break;
        case Method::OneAtATime: EXPECT_EQ(std::tie(back.low, back.high), std::tie(entry.low, entry.high)); break;
        default:
            EXPECT_EQ(back.distribution, entry.distribution);
            if (c.distribution == DistributionKind::Lognormal) {
                EXPECT_EQ(back.mean, entry.mean);
                // Unlike the mean, cov is compared within a floating tolerance, so a value
                // recomputed on its way through the file still passes.
                EXPECT_DOUBLE_EQ(back.cov, entry.cov);
            } else {
                // Normal appears only with grid and one-at-a-time, so this branch sees only the
                // triangular and uniform cases. Only the triangular case also checks mode.
                EXPECT_EQ(back.min, entry.min);
                EXPECT_EQ(back.max, entry.max);
                if (c.distribution == DistributionKind::Triangular) EXPECT_EQ(back.mode, entry.mode);
            }
        }
    }
}

TEST(ParameterEntry, ARowStartsTenPercentEitherSideInFourDigits) {
    const struct {
        double value, low, high;
    } cases[] = {{594, 534.6, 653.4}, {5.34e9, 4.806e9, 5.874e9}, {0.0001, 0.00009, 0.00011}, {-15, -16.5, -13.5},
                 {0, 0, 0}, {1.23456, 1.111, 1.358}};
    for (const auto& c : cases) {
        // Only the getter matters here: it returns the case's value, and the other members are
        // blank.
        const ProjectParameter parameter{"p", "", 0, 0, false, [&] { return c.value; }, {}};
        const ParameterEntry entry = DefaultEntry(parameter);
        EXPECT_EQ(entry.low, c.low) << c.value;
        EXPECT_EQ(entry.high, c.high) << c.value;
        EXPECT_EQ(entry.mean, c.value);
    }
}

// Each spec is one the table row cannot represent. The test expects a StudyError whose message
// contains the reason.
TEST(ParameterEntry, AParameterTheTableCannotShowIsRefusedWithItsReason) {
    const ValueSpec::Kind value = ValueSpec::Kind::Absolute;
    const struct {
        Method method;
        ParameterSpec given;
        const char* expected;
    } cases[] = {
        {Method::Grid, Valued("a", {{value, 1}, {value, 2}, {value, 4}}), "a: the window takes grid values evenly spaced"},
        {Method::Grid, Valued("a", {{value, 1}}), "at least two values"},
        {Method::OneAtATime, Valued("a", {{ValueSpec::Kind::Scale, 0.9}, {value, 12}}), "either values, factors or offsets"},
        {Method::MonteCarlo, Sampled("a", {DistributionKind::Normal, 0, 2, 0, 0, 0}), "a mean of 0"},
    };
    for (const auto& c : cases) {
        try {
            // Grid values 1, 2, 4 have uneven steps of 1 and then 2, and a single grid value is
            // too few. One-at-a-time mixes a factor with an absolute value, and the normal case
            // has a mean of 0.
            EntryOf(c.given, c.method);
            ADD_FAILURE() << "no error for " << c.expected;
        } catch (const StudyError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
}

// DefaultStudyFile puts name-study.json beside the project. The exception is a project under the
// examples folder, whose study goes into the home folder instead.
TEST(StudyPlace, BesideTheProjectUnlessItIsAnInstalledExample) {
    const fs::path examples = "/usr/share/torven/examples";
    const struct {
        const char* project;
        const char* study;
    } cases[] = {
        {"/home/ann/walls/anchored.tv5d", "/home/ann/walls/anchored-study.json"},
        {"/usr/share/torven/examples/anchored-wall.tv5d", "/home/ann/anchored-wall-study.json"},
        {"/usr/share/torven/examples/sub/../anchored-wall.tv5d", "/home/ann/anchored-wall-study.json"},
        {"/usr/share/torven/examples-copy/anchored-wall.tv5d", "/usr/share/torven/examples-copy/anchored-wall-study.json"},
    };
    // The third case leaves and re-enters the examples folder through "..", and it still counts as
    // inside. The fourth case shares the folder's text prefix but is a different folder, so its
    // study stays beside it.
    for (const auto& c : cases) EXPECT_EQ(DefaultStudyFile(c.project, examples, "/home/ann"), fs::path(c.study)) << c.project;
    // With no examples folder given, the study always goes beside the project.
    EXPECT_EQ(DefaultStudyFile("/w/a.tv5d", {}, "/home/ann"), fs::path("/w/a-study.json"));
    // The results folder is the study file's path with the extension removed.
    EXPECT_EQ(ResultsFolderOf("/w/a-study.json"), fs::path("/w/a-study"));
}

// Members are indices into the input list, not names. Groups come out in a fixed order rather than
// input order, and soil layers sort by number, so layer 10 follows layer 2. Stiffness and backfill
// names fall under Wall, pressure and load under Loads, and a name matching no pattern goes to
// Other.
TEST(ParameterGroups, GroupedAsTheDialogsAndTablesShowThem) {
    const char* const names[] = {"wall.free_height", "water.backfill_depth", "backfill.slope", "surcharge.uniform",
                                 "stiffness[1].flexural_stiffness_ei", "soil[1].unit_weight", "soil[2].cohesion",
                                 "soil[10].cohesion", "tieback[1].prestress", "tieback[2].prestress",
                                 "pressure[1].load", "load[1].depth", "surcharge[1].load", "mystery"};
    std::vector<ProjectParameter> parameters;
    for (const char* name : names) parameters.push_back({name, "", 0, 0, false, {}, {}});
    std::vector<std::pair<std::string, std::vector<std::size_t>>> groups;
    for (const ParameterGroup& group : GroupParameters(parameters)) groups.emplace_back(group.title, group.members);
    const std::vector<std::pair<std::string, std::vector<std::size_t>>> expected = {
        {"Wall", {0, 2, 4}},          {"Soil layer 1", {5}}, {"Soil layer 2", {6}}, {"Soil layer 10", {7}},
        {"Loads", {10, 11}},          {"Tiebacks", {8, 9}},  {"Water", {1}},        {"Surcharges", {3, 12}},
        {"Other", {13}}};
    EXPECT_EQ(groups, expected);
}

// The cases fit reading the four numbers as done, total, done before this run, and seconds
// elapsed. At 12 of 40 after 4 s the rate is 3 per second, and 28 left gives 9.33 s, shown as 10.
// At 10 of 2000, 1990 s is 33.2 min, shown as 34. With 9999 s left the text reads 2 h 47 min.
// Nothing new since a resume, or nothing left, shows no rate.
TEST(StudyProgressText, CountRateAndTimeLeft) {
    const struct {
        StudyProgress progress;
        const char* expected;
    } cases[] = {
        {{0, 40, 0, 0}, "0 of 40 analyses"},
        {{12, 40, 0, 4}, "12 of 40 analyses, 3.0 per second, about 10 s left"},
        // A resumed run's rate counts only its own analyses.
        {{30, 40, 20, 5}, "30 of 40 analyses, 2.0 per second, about 5 s left"},
        {{20, 40, 20, 5}, "20 of 40 analyses"},
        {{10, 2000, 0, 10}, "10 of 2000 analyses, 1.0 per second, about 34 min left"},
        {{1, 10000, 0, 1}, "1 of 10000 analyses, 1.0 per second, about 2 h 47 min left"},
        {{40, 40, 0, 9}, "40 of 40 analyses"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProgressText(c.progress), c.expected);
}

}  // namespace
