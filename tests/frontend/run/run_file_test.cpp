/*
 * Tests for turning a data-file path into the run's output paths and for the names.dat file that
 * hands them to the engine. RunPathsFor yields an absolute, normalised data path and derives the
 * report, plot and monitor paths from it. WriteRunFile writes these paths into a given directory,
 * and FitsRunFileLine decides whether a path can stand as one line of that file.
 */
#include "frontend/run/RunFile.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend/run/EngineFileNames.h"
#include "frontend/run/RunPaths.h"
#include "temp_dir.h"

namespace torven::run {
namespace {

TEST(RunPaths, OutputsShareTheDataFilesBaseName) {
    // The dotted directory and the extra dot in wall.v2 both survive: only ".." is collapsed, and
    // only the final extension changes.
    const RunPaths paths = RunPathsFor("/walls/site.a/../site.b/wall.v2.tv5d");
    EXPECT_EQ(paths.data, "/walls/site.b/wall.v2.tv5d");
    EXPECT_EQ(paths.report, "/walls/site.b/wall.v2.tv5o");
    EXPECT_EQ(paths.plot, "/walls/site.b/wall.v2.tv5p");
    EXPECT_EQ(paths.monitor, "/walls/site.b/wall.v2.tv5r");
}

TEST(RunPaths, RelativeDataFileBecomesAbsolute) {
    // A relative path is resolved against the current working directory.
    EXPECT_EQ(RunPathsFor("wall.tv5d").data, std::filesystem::current_path() / "wall.tv5d");
}

// Four fixed header lines, then 0, then the data, report, plot and monitor paths, written verbatim
// with their spaces.
TEST(RunFile, WritesTheEightLines) {
    test::TempDir dir;
    const auto file = WriteRunFile(dir.path(), RunPathsFor("/w/anchored wall.tv5d"));
    EXPECT_EQ(file, dir.path() / "names.dat");
    EXPECT_EQ(test::ReadText(file),
              "2015.5.14\n"
              "Torven2015\n"
              "Flexible Retaining Walls\n"
              "0\n"
              "/w/anchored wall.tv5d\n"
              "/w/anchored wall.tv5o\n"
              "/w/anchored wall.tv5p\n"
              "/w/anchored wall.tv5r\n");
}

TEST(RunFile, LinesTheEngineReadsBackUnchanged) {
    struct Case {
        std::string text;
        bool fits;
    };
    // 255 characters fit and 256 do not. Newline, tab, escape, DEL and a trailing space are
    // refused, and non-ASCII bytes are kept.
    const Case cases[] = {
        {"/w/anchored wall.tv5d", true}, {std::string(255, 'p'), true}, {std::string(256, 'p'), false},
        {"a\nb.tv5d", false},           {"a\tb.tv5d", false},          {"a\x1b[2Jb.tv5d", false},
        {"a\x7f.tv5d", false},          {"wall.tv5d ", false},          {"/w/\xc3\xa9t\xc3\xa9.tv5d", true},
    };
    for (const Case& c : cases) EXPECT_EQ(FitsRunFileLine(c.text), c.fits) << c.text;
}

TEST(RunFile, UnwritableDirectoryThrows) {
    // Writing into a directory that does not exist must throw, not fail silently.
    EXPECT_THROW(WriteRunFile("/nonexistent-torven-dir", RunPathsFor("/w/a.tv5d")),
                 std::runtime_error);
}

}  // namespace
}  // namespace torven::run
