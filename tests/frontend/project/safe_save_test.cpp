/*
 * Checks that saving either replaces a file whole or leaves it as it was, and that reading refuses
 * whatever is not a plain project file. SaveTextFile and SaveOutputFile meet a file size limit, a
 * directory at the target name, permissions and links; FailureOf turns a thrown FileError into its
 * message, and FilesIn confirms that no extra file was left beside the target. ReadFileText and
 * InputFileProblem meet a pipe, a device link, an oversized sparse file, a directory and a missing
 * name. The last test checks that a failed project save keeps the project marked modified.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "frontend/data/InputFile.h"
#include "frontend/project/TextFile.h"
#include "frontend/run/temp_dir.h"
#include "project_fixture.h"

namespace torven::data {
namespace {

using test::ProjectTest;

namespace fs = std::filesystem;

// Returns the FileError message, or "no failure" when the save returns; other exceptions pass
// through to the test.
std::string FailureOf(const fs::path& file, const std::string& text) {
    try {
        SaveTextFile(file, text);
    } catch (const FileError& error) {
        return error.what();
    }
    return "no failure";
}

// Counts the entries directly inside dir, without recursing; a temporary file left beside the
// target raises the count.
int FilesIn(const fs::path& dir) {
    return static_cast<int>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

TEST(SafeSave, AWriteThatFailsHalfwayLeavesThePreviousFile) {
    torven::test::TempDir dir;
    const fs::path file = dir.Write("wall.tv5d", "previous contents");
    // A file size limit makes the write fail after its first bytes.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Without ignoring SIGXFSZ, going past the limit would end the test process instead of making
    // the write fail with "File too large".
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{16, old.rlim_max};
    // Only the soft limit shrinks, to 16 bytes; the hard limit stays, so the old limit can be set
    // back.
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string failure = FailureOf(file, std::string(1000, 'x'));
    // Restored right after the save, so later writes in this process are not limited.
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_EQ(failure, "Cannot write " + file.string() + ": File too large");
    EXPECT_EQ(torven::test::ReadText(file), "previous contents");
    // One entry: the original file, with no partial copy beside it.
    EXPECT_EQ(FilesIn(dir.path()), 1);
}

TEST(SafeSave, ATargetThatCannotBeReplacedStaysAsItWas) {
    torven::test::TempDir dir;
    const fs::path target = dir.path() / "wall.tv5d";
    // A directory stands at the target name, holding a file that must survive.
    fs::create_directory(target);
    dir.Write("wall.tv5d/inside", "kept");

    EXPECT_NE(FailureOf(target, "new"), "no failure");
    EXPECT_EQ(torven::test::ReadText(target / "inside"), "kept");
    EXPECT_EQ(FilesIn(dir.path()), 1);
}

TEST(SafeSave, ASuccessfulSaveReplacesTheFileWhole) {
    torven::test::TempDir dir;
    const fs::path file = dir.Write("wall.tv5d", "a much longer previous text than the new one");
    // The new text is shorter, so any old bytes left past its end would show.
    SaveTextFile(file, "new\r\n");
    EXPECT_EQ(torven::test::ReadText(file), "new\r\n");
    EXPECT_EQ(FilesIn(dir.path()), 1);
}

// What the saved name is stays what it was: its permissions, a link, or a
// file that may not be written.
TEST(SafeSave, TheReplacedFileKeepsWhatItIs) {
    struct Case {
        const char* name;
        fs::perms mode;
        bool link;        // the saved name is a link to other/wall.tv5d
        bool refused;
    };
    // The refused cases are exactly those where the real file lacks owner write permission.
    const Case cases[] = {
        {"private file", fs::perms::owner_read | fs::perms::owner_write, false, false},
        {"group-readable file", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read, false, false},
        {"read-only file", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, false, true},
        {"link to a private file", fs::perms::owner_read | fs::perms::owner_write, true, false},
        {"link to a read-only file", fs::perms::owner_read, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        torven::test::TempDir dir;
        fs::create_directory(dir.path() / "other");
        // With a link, the real file lives in other/ and the saved name is a relative link to it.
        const fs::path real = dir.Write(c.link ? "other/wall.tv5d" : "wall.tv5d", "previous");
        fs::permissions(real, c.mode);
        const fs::path saved = dir.path() / "wall.tv5d";
        if (c.link) fs::create_symlink("other/wall.tv5d", saved);

        const std::string failure = FailureOf(saved, "new");

        // On success the new text reaches the real file, through the link when there is one; in
        // every case its mode stays and a link stays a link.
        EXPECT_EQ(failure, c.refused ? "Cannot write " + saved.string() + ": Permission denied" : "no failure");
        EXPECT_EQ(torven::test::ReadText(real), c.refused ? "previous" : "new");
        EXPECT_EQ(fs::status(real).permissions(), c.mode);
        EXPECT_EQ(fs::is_symlink(saved), c.link);
        // Two entries: wall.tv5d and the other directory, so no temporary file was left.
        EXPECT_EQ(FilesIn(dir.path()), 2);
        EXPECT_EQ(FilesIn(dir.path() / "other"), c.link ? 1 : 0);
    }
}

// An output replaces a link at its name, dangling or not, and never writes
// through it: a planted link cannot send it elsewhere.
TEST(SafeSave, AnOutputReplacesALinkInsteadOfWritingThroughIt) {
    // Once with the link pointing at an existing file, once at a name that does not exist.
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "dangling link" : "link to a file");
        torven::test::TempDir dir;
        fs::create_directory(dir.path() / "elsewhere");
        const fs::path victim = dir.path() / "elsewhere" / "victim";
        if (!dangling) dir.Write("elsewhere/victim", "precious");
        const fs::path output = dir.path() / "pltDef.csv";
        fs::create_symlink(victim, output);

        SaveOutputFile(output, "x,y\r\n");

        // The output name becomes a regular file with the new text, while the link's target keeps
        // its contents, or is still absent when the link dangled.
        EXPECT_FALSE(fs::is_symlink(output));
        EXPECT_EQ(torven::test::ReadText(output), "x,y\r\n");
        EXPECT_EQ(fs::exists(victim), !dangling);
        if (!dangling) EXPECT_EQ(torven::test::ReadText(victim), "precious");
    }
}

// Only a regular file of sane size is read: a pipe would block the reader
// for ever, a device never ends, and a huge file would exhaust memory.
TEST(SafeRead, WhatIsNoProjectFileIsRefusedWithoutWaiting) {
    torven::test::TempDir dir;
    const fs::path pipe = dir.path() / "pipe.tv5p";
    // A named pipe with no writer: opening it for reading would block.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path huge = dir.path() / "huge.tv5d";
    std::ofstream(huge).close();
    fs::resize_file(huge, kMaxInputFileBytes + 1);  // sparse: costs no disk
    const fs::path link = dir.path() / "zero.tv5p";
    // A link to a device that never reaches end of file.
    fs::create_symlink("/dev/zero", link);
    const struct {
        fs::path file;
        std::string failure;
    } cases[] = {
        {pipe, "Cannot read " + pipe.string() + ": it is not a regular file (a pipe, device or socket)"},
        {link, "Cannot read " + link.string() + ": it is not a regular file (a pipe, device or socket)"},
        {huge, "Cannot read " + huge.string() + ": it is larger than 64 MB, more than any project's file"},
        {dir.path(), "Cannot open " + dir.path().string() + ": Is a directory"},
        {dir.path() / "missing", "Cannot open " + (dir.path() / "missing").string() + ": No such file or directory"},
    };
    for (const auto& c : cases) {
        std::string failure = "no failure";
        try {
            // Each case must throw a FileError whose message matches the expected one exactly.
            ReadFileText(c.file);
        } catch (const FileError& error) {
            failure = error.what();
        }
        EXPECT_EQ(failure, c.failure);
        // InputFileProblem also reports a problem for each of these.
        EXPECT_FALSE(InputFileProblem(c.file).empty()) << c.file;
    }
    // A small regular file gives an empty problem.
    EXPECT_EQ(InputFileProblem(dir.Write("wall.tv5d", "Title\r\n")), "");
}

TEST_F(ProjectTest, AFailedSaveReportsTheReasonAndKeepsTheProjectModified) {
    // The directory does not exist, so the save must fail.
    project->SetFileName("/nonexistent/dir/wall.tv5d");
    project->SetModified(true);
    try {
        project->WriteInputFile();
        FAIL() << "no failure";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot write /nonexistent/dir/wall.tv5d: No such file or directory");
    }
    // The failure leaves the project marked modified, so its unsaved changes are still flagged.
    EXPECT_TRUE(project->IsModified());
}

}  // namespace
}  // namespace torven::data
