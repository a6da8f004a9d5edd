// Analyses through the built runner and the real engine: runs side by side,
// links planted beside a data file, batches, and a wall of many stations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "runner_process.h"
#include "tests/frontend/run/temp_dir.h"
#include "tests/engine/case_builder.h"

namespace torven::test {
namespace {

namespace fs = std::filesystem;

const fs::path kExamples = fs::path(TORVEN_SOURCE_DIR) / "examples";

// Both generate their earth pressure and p-y curves, so both go through
// every scratch file of the engine.
const char* const kFirst = "anchored-wall-soft-clay.tv5d";
const char* const kSecond = "soldier-pile-weak-rock.tv5d";

// The report without its clock line.
std::string ReportWithoutTime(const fs::path& report) {
    std::istringstream in(ReadText(report));
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        if (line.find("Date:") == std::string::npos) kept += line + "\n";
    }
    return kept;
}

struct Results {
    std::string report, plot, monitor;
    bool operator==(const Results&) const = default;
};

Results ResultsOf(const fs::path& data) {
    return {ReportWithoutTime(fs::path(data).replace_extension(".tv5o")),
            ReadText(fs::path(data).replace_extension(".tv5p")),
            ReadText(fs::path(data).replace_extension(".tv5r"))};
}

// Every file under dir (links as links) with its content or target.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string name = fs::relative(entry.path(), dir).string();
        if (entry.is_symlink()) {
            files[name] = "-> " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            files[name] = ReadText(entry.path());
        }
    }
    return files;
}

TEST(RunIsolation, TwoDataFilesInOneDirectoryAtTheSameTimeGetTheirSoloResults) {
    TempDir dir;
    const fs::path first = dir.path() / kFirst;
    const fs::path second = dir.path() / kSecond;
    fs::copy_file(kExamples / kFirst, first);
    fs::copy_file(kExamples / kSecond, second);
    const fs::path out = dir.path() / "out.txt";
    ASSERT_EQ(RunRunner(kRunner, Quoted(first), out), 0) << ReadText(out);
    ASSERT_EQ(RunRunner(kRunner, Quoted(second), out), 0) << ReadText(out);
    const Results soloFirst = ResultsOf(first);
    const Results soloSecond = ResultsOf(second);
    ASSERT_NE(soloFirst.plot, soloSecond.plot);

    for (int trial = 0; trial < 12; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        // Alternate which one starts first.
        const std::string files = trial % 2 == 0 ? Quoted(first) + " " + Quoted(second) : Quoted(second) + " " + Quoted(first);
        ASSERT_EQ(RunRunner(kRunner, "-j 2 " + files, out), 0) << ReadText(out);
        EXPECT_TRUE(ResultsOf(first) == soloFirst);
        EXPECT_TRUE(ResultsOf(second) == soloSecond);
    }
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir.path())) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left.size(), 9u) << "only the data files, their outputs and out.txt";
}

TEST(RunIsolation, AnalysesOneAfterAnotherInOneWorkerGetTheirSoloResults) {
    // With -j 1 one worker loads the engine once and runs every file; an
    // engine that kept anything from one call to the next would show here.
    TempDir dir;
    std::vector<fs::path> files;
    for (const char* example : {kFirst, kSecond, "anchored-wall.tv5d", "cantilever-sand-over-clay.tv5d"}) {
        files.push_back(dir.path() / example);
        fs::copy_file(kExamples / example, files.back());
    }
    files.push_back(dir.path() / (std::string("again-") + kFirst));
    fs::copy_file(kExamples / kFirst, files.back());
    const fs::path out = dir.path() / "out.txt";
    std::vector<Results> solo;
    std::string all;
    for (const fs::path& file : files) {
        ASSERT_EQ(RunRunner(kRunner, Quoted(file), out), 0) << ReadText(out);
        solo.push_back(ResultsOf(file));
        all += " " + Quoted(file);
    }
    ASSERT_EQ(RunRunner(kRunner, "-j 1" + all, out), 0) << ReadText(out);
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_TRUE(ResultsOf(files[i]) == solo[i]) << files[i];
    }
}

TEST(RunIsolation, LinksNamedLikeEveryScratchAndOutputFileChangeNothingOutside) {
    TempDir dir;
    TempDir outside;
    const fs::path data = dir.path() / "wall.tv5d";
    fs::copy_file(kExamples / kFirst, data);
    const std::vector<std::string> linked = {"KESTRA.001", "SOILDATA", "debug.dat", "names.dat",
                                             "wall.tv5o", "wall.tv5p"};
    for (const std::string& name : linked) {
        fs::create_symlink(outside.Write("target-" + name, "outside " + name + "\n"), dir.path() / name);
    }
    fs::create_symlink(outside.path() / "dangling.tv5r", dir.path() / "wall.tv5r");
    fs::create_symlink(outside.path() / "dangling-KESTRA", dir.path() / "KESTRA.002");
    const auto before = Snapshot(outside.path());

    const fs::path out = dir.path() / "out.txt";
    EXPECT_EQ(RunRunner(kRunner, Quoted(data), out), 0) << ReadText(out);

    EXPECT_EQ(Snapshot(outside.path()), before);
    for (const char* output : {"wall.tv5o", "wall.tv5p", "wall.tv5r"}) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() / output))) << output;
    }
    EXPECT_NE(ReadText(dir.path() / "wall.tv5o").find("END OF ANALYSIS"), std::string::npos);
    // The scratch names beside the data file are not the engine's: they stay as they were.
    for (const std::string& name : {"KESTRA.001", "SOILDATA", "debug.dat", "names.dat"}) {
        EXPECT_TRUE(fs::is_symlink(dir.path() / name)) << name;
    }
}

// Without --keep-scratch the engine keeps its run file and scratch files in
// memory; kept, they are on disk as the desktop program's runs leave them.
// Both give the same outputs.
TEST(RunIsolation, KeptScratchHoldsTheRunFileAndScratchFilesAndChangesNoOutput) {
    TempDir dir;
    const fs::path data = dir.path() / "wall.tv5d";
    fs::copy_file(kExamples / kFirst, data);
    const fs::path out = dir.path() / "out.txt";
    ASSERT_EQ(RunRunner(kRunner, Quoted(data), out), 0) << ReadText(out);
    const Results inMemory = ResultsOf(data);

    ASSERT_EQ(RunRunner(kRunner, "--keep-scratch " + Quoted(data), out), 0) << ReadText(out);
    EXPECT_TRUE(ResultsOf(data) == inMemory);
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        if (entry.path().filename().string().starts_with("torven-scratch-")) kept.push_back(entry.path());
    }
    ASSERT_EQ(kept.size(), 1u);
    for (const char* name : {"names.dat", "KESTRA.001", "SOILDATA", "debug.dat"}) {
        EXPECT_TRUE(fs::is_regular_file(kept[0] / name)) << name;
    }
}

TEST(RunIsolation, BatchOfTwoAtOnceGivesTheSummariesOfOneByOneInTheOrderGiven) {
    TempDir dir;
    std::string files;
    std::vector<fs::path> examples;
    for (const auto& entry : fs::directory_iterator(kExamples)) {
        if (entry.path().extension() == ".tv5d") examples.push_back(entry.path());
    }
    ASSERT_GE(examples.size(), 3u);
    // Not alphabetical, so the order of the blocks is the order given.
    std::sort(examples.rbegin(), examples.rend());
    for (const fs::path& example : examples) {
        fs::copy_file(example, dir.path() / example.filename());
        files += " " + Quoted(dir.path() / example.filename());
    }
    // A missing file in the middle makes the worst status 2 and keeps its place.
    files += " " + Quoted(dir.path() / "missing.tv5d") + " " + Quoted(dir.path() / examples[0].filename());

    ASSERT_EQ(RunRunner(kRunner, "-j1" + files, dir.path() / "one.txt"), 2);
    ASSERT_EQ(RunRunner(kRunner, "-j 2" + files, dir.path() / "two.txt"), 2);
    ASSERT_EQ(RunRunner(kRunner, "-j 0" + files, dir.path() / "all.txt"), 2);
    const std::string one = ReadText(dir.path() / "one.txt");
    EXPECT_EQ(ReadText(dir.path() / "two.txt"), one);
    EXPECT_EQ(ReadText(dir.path() / "all.txt"), one);

    std::vector<std::size_t> positions;
    for (const fs::path& example : examples) positions.push_back(one.find("== " + (dir.path() / example.filename()).string() + "\n"));
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    EXPECT_EQ(std::count(positions.begin(), positions.end(), std::string::npos), 0);
    EXPECT_NE(one.find("missing.tv5d\n  Cannot read the data file"), std::string::npos) << one;
}

TEST(RunIsolation, SummaryInUnitsWithTiebackForces) {
    TempDir dir;
    const fs::path data = dir.path() / "anchored-wall.tv5d";
    fs::copy_file(kExamples / "anchored-wall.tv5d", data);
    const fs::path out = dir.path() / "out.txt";
    ASSERT_EQ(RunRunner(kRunner, Quoted(data), out), 0);
    const std::string summary = ReadText(out);
    EXPECT_NE(summary.find("      max deflection 0.170 in at depth 13.5 ft (station 27)\n"), std::string::npos)
        << summary;
    EXPECT_NE(summary.find("      tieback 1 at depth 5.00 ft (station 10): -26.8 kips per tieback, "
                           "-3.23 kips horizontal per station\n"),
              std::string::npos)
        << summary;
}

TEST(RunIsolation, SummaryOfAWallOfTwentyThousandIncrementsNamesTheRightStation) {
    // A simply supported beam of length L with a load P at 3L/4 deflects most,
    // by P b (L^2 - b^2)^1.5 / (9 sqrt(3) L EI) with b = L/4, at
    // sqrt((L^2 - b^2) / 3) = 0.5590 L from the top: station 11180 of 20000,
    // where the report's four-column station field has long overflowed. The
    // curve is flat there, so rounding may move the largest value a little.
    const int n = 20000;
    const double length = 360.0;
    CaseBuilder b;
    b.kep = 0;
    b.wall = std::to_string(n) + " 0.018\t1000\t1E-5\t0\t12";
    b.restraints = {"1\t0\t0\t0", "1\t" + std::to_string(n) + "\t0\t0"};
    b.stiffness = {"0\t" + std::to_string(n) + "\t1\t1E8"};
    b.loads = {"1\t15000\t15000\t1000\t0\t0"};
    TempDir dir;
    const fs::path data = dir.Write("long.tv5d", b.str());
    const fs::path out = dir.path() / "out.txt";
    ASSERT_EQ(RunRunner(kRunner, Quoted(data), out), 0) << ReadText(out);
    const std::string summary = ReadText(out);

    std::smatch match;
    const std::string pattern = R"(max deflection (-?[0-9.]+) in at depth ([0-9.]+) ft \(station ([0-9]+)\))";
    ASSERT_TRUE(std::regex_search(summary, match, std::regex(pattern))) << summary;
    const double b4 = length / 4;
    const double wMax = 1000 * b4 * std::pow(length * length - b4 * b4, 1.5) / (9 * std::sqrt(3.0) * length * 1E8);
    EXPECT_NEAR(std::stod(match[1]), wMax, 0.01 * wMax) << summary;
    const int station = std::stoi(match[3]);
    EXPECT_NEAR(station, 11180, 100) << summary;
    EXPECT_NEAR(std::stod(match[2]), station * length / n / 12, 0.05) << summary;
    EXPECT_NE(ReadText(dir.path() / "long.tv5o").find("\n  ****"), std::string::npos)
        << "the report no longer overflows; the test should use a longer wall";
}

}  // namespace
}  // namespace torven::test
