// torven-run and torven-plot given what a careless or hostile user might:
// links planted where outputs go, pipes, devices and huge files as inputs,
// control characters in names. Every run is bounded by `timeout`, so a
// command that would block fails the test instead of hanging it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runner_process.h"
#include "tests/frontend/run/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using torven::test::Quoted;
using torven::test::ReadText;

const fs::path kPlotter = fs::path(TORVEN_BIN_DIR) / "torven-plot";
const fs::path kExample = fs::path(TORVEN_SOURCE_DIR) / "examples" / "anchored-wall.tv5d";

// One analysed example, wall.tv5d and its wall.tv5p, shared by the tests.
class HostileFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        project_ = new torven::test::TempDir;
        fs::copy_file(kExample, project_->path() / "wall.tv5d");
        Run(torven::test::kRunner, Quoted(project_->path() / "wall.tv5d"));
    }
    static void TearDownTestSuite() {
        delete project_;
        project_ = nullptr;
    }
    void SetUp() override {
        for (const char* name : {"wall.tv5d", "wall.tv5p"}) fs::copy_file(project_->path() / name, dir_.path() / name);
    }

    // Exit status of `program args` run in the test's directory, at most 60 s.
    static int Run(const fs::path& program, const std::string& args, const fs::path& in = {}) {
        const fs::path where = in.empty() ? project_->path() : in;
        const std::string command = "cd " + Quoted(where) + " && timeout 60 " + Quoted(program) + " " + args +
                                    " >out.txt 2>err.txt </dev/null";
        const int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    int RunHere(const fs::path& program, const std::string& args) { return Run(program, args, dir_.path()); }
    std::string Out() const { return ReadText(dir_.path() / "out.txt"); }
    std::string Err() const { return ReadText(dir_.path() / "err.txt"); }

    static torven::test::TempDir* project_;
    torven::test::TempDir dir_;
};

torven::test::TempDir* HostileFiles::project_ = nullptr;

// Every command that writes a file, against a link planted at the name it
// writes, to a file elsewhere and to nothing: the file elsewhere is neither
// changed nor created, and the output is a regular file in its place. A new
// project leaves anything at its name alone, a link too.
TEST_F(HostileFiles, PlantedLinksAreReplacedNeverWrittenThrough) {
    const struct {
        const fs::path& program;
        std::string args;
        std::string output;   // under out/
        bool replaced;        // false: refused, the link stays
    } commands[] = {
        {torven::test::kRunner, "wall.tv5p --export csv out", "pltDef.csv", true},
        {torven::test::kRunner, "wall.tv5d --export json out", "results.json", true},
        {kPlotter, "wall.tv5p --format png --out out --size 400x300", "wall-pltDef.png", true},
        {kPlotter, "wall.tv5p --format svg --out out", "wall-pltMom.svg", true},
        {kPlotter, "wall.tv5p --format pdf --out out", "wall.pdf", true},
        {kPlotter, "wall.tv5p --format xlsx --out out", "wall.xlsx", true},
        {torven::test::kRunner, "--convert wall.tv5d out/new.tv5d", "new.tv5d", true},
        {torven::test::kRunner, "--new out/new.tv5d", "new.tv5d", false},
    };
    for (const auto& command : commands) {
        for (const bool dangling : {false, true}) {
            SCOPED_TRACE(command.args + (dangling ? ", dangling link" : ", link to a file"));
            const fs::path out = dir_.path() / "out";
            fs::remove_all(out);
            fs::remove_all(dir_.path() / "elsewhere");
            fs::create_directories(out);
            fs::create_directories(dir_.path() / "elsewhere");
            const fs::path victim = dir_.path() / "elsewhere" / "victim";
            if (!dangling) dir_.Write("elsewhere/victim", "precious");
            fs::create_symlink(victim, out / command.output);

            const int status = RunHere(command.program, command.args);

            EXPECT_EQ(status, command.replaced ? 0 : 2) << Err();
            EXPECT_EQ(fs::exists(victim), !dangling);
            if (!dangling) EXPECT_EQ(ReadText(victim), "precious");
            EXPECT_EQ(fs::is_regular_file(fs::symlink_status(out / command.output)), command.replaced);
        }
    }
}

// A pipe, a device and a file larger than any project's are refused with a
// message, at once, by every command that reads a data or plot file.
TEST_F(HostileFiles, PipesDevicesAndHugeFilesAreRefusedWithAMessage) {
    for (const char* pipe : {"pipe.tv5p", "pipe.tv5d"}) ASSERT_EQ(::mkfifo((dir_.path() / pipe).c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir_.path() / "zero.tv5p");
    for (const char* huge : {"huge.tv5p", "huge.tv5d"}) {
        std::ofstream(dir_.path() / huge).close();
        fs::resize_file(dir_.path() / huge, std::uintmax_t{3} << 30);  // sparse: costs no disk
    }
    const std::string notRegular = "it is not a regular file";
    const std::string tooLarge = "it is larger than 64 MB";
    const struct {
        const fs::path& program;
        std::string args;
        std::string message;
    } cases[] = {
        {torven::test::kRunner, "pipe.tv5p --export csv out", notRegular},
        {torven::test::kRunner, "zero.tv5p --export csv out", notRegular},
        {torven::test::kRunner, "huge.tv5p --export json out", tooLarge},
        {torven::test::kRunner, "--convert pipe.tv5d out/new.tv5d", notRegular},
        {torven::test::kRunner, "--convert huge.tv5d out/new.tv5d", tooLarge},
        {torven::test::kRunner, "pipe.tv5d", notRegular},
        {torven::test::kRunner, "huge.tv5d", tooLarge},
        {kPlotter, "pipe.tv5p --format png --out out", notRegular},
        {kPlotter, "zero.tv5p --format pdf --out out", notRegular},
        {kPlotter, "huge.tv5p --format svg --out out", tooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(RunHere(c.program, c.args), 2);
        EXPECT_NE((Out() + Err()).find(c.message), std::string::npos) << Out() << Err();
        EXPECT_FALSE(fs::exists(dir_.path() / "out"));
    }
}

bool HasControlCharacters(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\n') || byte == 0x7f;
    });
}

// A file name carrying a terminal escape sequence reaches the terminal as
// visible text from every command, as it does in the run summaries.
TEST_F(HostileFiles, ControlCharactersInNamesReachTheTerminalEscaped) {
    const std::string name = "bad\x1b]0;owned\x07";
    dir_.Write(name + ".tv5d", "exists");
    const struct {
        const fs::path& program;
        std::string args;
    } cases[] = {
        {torven::test::kRunner, "--convert " + Quoted(name + ".tvd") + " new.tv5d"},
        {torven::test::kRunner, "--convert wall.tv5d " + Quoted(name + ".tvd")},
        {torven::test::kRunner, "--new " + Quoted(name + ".tv5d")},
        {torven::test::kRunner, Quoted(name + ".tv5p") + " --export csv out"},
        {torven::test::kRunner, "wall.tv5p --export " + Quoted(name) + " out"},
        {kPlotter, Quoted(name + ".tv5p") + " --format png --out out"},
        {kPlotter, "wall.tv5p --format png --out out " + Quoted("--" + name)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(RunHere(c.program, c.args), 2);
        EXPECT_FALSE(HasControlCharacters(Out() + Err())) << Out() << Err();
        EXPECT_NE((Out() + Err()).find("bad\\x1b]0;owned\\x07"), std::string::npos) << Out() << Err();
    }
}

// The engine's console text (" READ SOIL DATA...." for generated p-y
// curves) stays out of the commands that analyse in their own process;
// their own messages stay.
TEST_F(HostileFiles, EngineConsoleTextStaysOutOfExportAndPictures) {
    fs::copy_file(kExample.parent_path() / "anchored-wall-soft-clay.tv5d", dir_.path() / "clay.tv5d");
    const struct {
        const fs::path& program;
        std::string args;
        std::string said;
    } cases[] = {
        {torven::test::kRunner, "clay.tv5d --export csv out", "exported"},
        {kPlotter, "clay.tv5d --format svg --out out", "wrote"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(RunHere(c.program, c.args), 0) << Err();
        EXPECT_EQ((Out() + Err()).find("READ SOIL DATA"), std::string::npos) << Out() << Err();
        EXPECT_NE(Out().find(c.said), std::string::npos) << Out();
    }
}

}  // namespace
