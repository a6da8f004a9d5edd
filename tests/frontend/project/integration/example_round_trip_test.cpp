// Every bundled example opened and saved by the front-end analyses to the
// same report as the file it came from.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/project/FileLayout.h"
#include "frontend/project/ProjectFiles.h"
#include "frontend/run/EngineRun.h"
#include "frontend/run/temp_dir.h"
#include "project_fixture.h"
#include "report_body.h"

namespace torven::data {
namespace {

namespace fs = std::filesystem;
using torven::test::ReadText;

// Lists every .tv5d file in the examples directory of the source tree and skips other extensions.
// The list is sorted, so the loop and its failures come in the same order on every run.
std::vector<fs::path> Examples() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(TORVEN_SOURCE_DIR) / "examples")) {
        if (entry.path().extension() == ".tv5d") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Words of a report or plot line: numbers compare by value, so a file's
// "-0", written back as "0", gives the same line.
bool SameWords(const std::string& a, const std::string& b) {
    std::istringstream left(a), right(b);
    std::string x, y;
    while (left >> x) {
        if (!(right >> y)) return false;
        char* endX = nullptr;
        char* endY = nullptr;
        // A word counts as a number only if strtod consumes all of it on both sides. So "-0" and
        // "0" compare equal as values, and "1E9" equals "1000000000", while other words compare as
        // text.
        const double u = std::strtod(x.c_str(), &endX);
        const double v = std::strtod(y.c_str(), &endY);
        const bool numbers = *endX == '\0' && *endY == '\0' && !x.empty() && !y.empty();
        if (numbers ? u != v : x != y) return false;
    }
    // Once the left words run out, the right line must have none left, so a line with extra
    // trailing words differs.
    return !(right >> y);
}

// Names the first line where two texts differ.
testing::AssertionResult SameNumbers(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string x, y;
    // Lines are read in step. When only one text ends, the failure names the number of the first
    // line the other text has and this one lacks.
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, x));
        const bool moreB = static_cast<bool>(std::getline(b, y));
        if (!moreA && !moreB) return testing::AssertionSuccess();
        if (moreA != moreB || !SameWords(x, y)) {
            return testing::AssertionFailure() << "line " << line << ":\n" << x << "\n" << y;
        }
    }
}

class ExampleRoundTripTest : public test::ProjectTest {
protected:
    torven::test::TempDir dir;
};

TEST_F(ExampleRoundTripTest, OpenSaveAndRunGivesTheSameReport) {
    const std::vector<fs::path> examples = Examples();
    ASSERT_FALSE(examples.empty());
    // The pile has generated curves and no earth pressure.
    ASSERT_NE(std::find(examples.begin(), examples.end(),
                        fs::path(TORVEN_SOURCE_DIR) / "examples" / "laterally-loaded-pile-soft-clay.tv5d"),
              examples.end());
    // Original and saved copies sit in separate directories under the same file name, so the only
    // lines that differ by place are the ones ReportBody drops.
    fs::create_directory(dir.path() / "original");
    fs::create_directory(dir.path() / "saved");
    for (const fs::path& example : examples) {
        SCOPED_TRACE(example.filename().string());
        const fs::path original = dir.path() / "original" / example.filename();
        const fs::path saved = dir.path() / "saved" / example.filename();
        fs::copy_file(example, original);

        // The messages and the project are reset on each pass, so a complaint or state left by the
        // previous example cannot carry into this one.
        messages.clear();
        project.reset();
        // The variant comes from the file's extension through VariantForFile, and any message
        // raised while reading fails this example.
        project = OpenProject(tables, original, VariantForFile(original), callbacks).project;
        ASSERT_TRUE(messages.empty()) << messages.front();
        SaveProjectAs(*project, saved);

        const auto before = run::RunEngine(original, TORVEN_BIN_DIR);
        const auto after = run::RunEngine(saved, TORVEN_BIN_DIR);
        ASSERT_EQ(before.status, run::RunStatus::Ok) << before.message;
        ASSERT_EQ(after.status, run::RunStatus::Ok) << after.message;
        const std::string report = test::ReportBody(before.paths.report);
        EXPECT_NE(report.find("END OF ANALYSIS"), std::string::npos);
        EXPECT_EQ(report.find("ERROR"), std::string::npos);
        // Reports and plots are compared by value, line by line, because saving may write numbers
        // differently, such as -0 as 0.
        EXPECT_TRUE(SameNumbers(report, test::ReportBody(after.paths.report)));
        EXPECT_TRUE(SameNumbers(ReadText(before.paths.plot), ReadText(after.paths.plot)));
    }
}

}  // namespace
}  // namespace torven::data
