// torven-plot on the bundled examples and on bad input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "frontend/results/PlotFileReader.h"
#include "frontend/results/ResultGraphs.h"
#include "tests/frontend/run/temp_dir.h"

namespace fs = std::filesystem;
using namespace torven::results;

namespace {

using torven::test::ReadText;

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const fs::path& file) {
    // Returns {0, 0} when the file is shorter than the 24 bytes holding the signature and the IHDR
    // width and height, or when bytes 1 to 3 are not the signature's letters PNG. A bad file then
    // fails the size check instead of being read past its end.
    const std::string bytes = ReadText(file);
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    // Builds a big-endian 32-bit value from four bytes. The casts to unsigned char stop bytes of
    // 0x80 and above from sign-extending. The width sits at offset 16 and the height at 20, right
    // after the IHDR chunk's length and type; for example, bytes 00 00 03 20 give 800.
    auto word = [&](size_t at) {
        return (int((unsigned char)bytes[at]) << 24) | (int((unsigned char)bytes[at + 1]) << 16) |
               (int((unsigned char)bytes[at + 2]) << 8) | int((unsigned char)bytes[at + 3]);
    };
    return {word(16), word(20)};
}

class TorvenPlot : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory name carries the process id, so runs in separate processes never share a
        // directory. TearDown removes the whole tree, the tool's outputs included.
        dir_ = fs::temp_directory_path() / ("torven_plot_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the built tool from inside dir_, so relative names and --out directories resolve there,
    // with stdout and stderr in out.txt and err.txt. Returns the exit code, or -1 when the shell
    // did not end normally.
    int Run(const std::string& arguments) {
        const std::string command = "cd '" + dir_.string() + "' && '" + std::string(TORVEN_BIN_DIR) +
                                    "/torven-plot' " + arguments + " >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Err() const { return ReadText(dir_ / "err.txt"); }

    fs::path dir_;
};

TEST_F(TorvenPlot, EveryExampleGivesOnePictureAndOnePdfPagePerGraphWithData) {
    int examples = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(TORVEN_SOURCE_DIR) / "examples")) {
        // Only data files are run. Each is copied first, so its outputs land in dir_ and not in
        // the source tree.
        if (entry.path().extension() != ".tv5d") continue;
        ++examples;
        const std::string base = entry.path().stem().string();
        fs::copy_file(entry.path(), dir_ / entry.path().filename());
        // Exit status 0 or 1 is accepted here; 2 is the refusal status checked in the bad-input
        // test.
        ASSERT_LE(Run(entry.path().filename().string() + " --format png --out png --size 800x600 --dpi 100"), 1)
            << base << ": " << Err();

        TResultGraphs graphs;
        // Running the data file also writes a .tv5p plot file beside it. The expected picture
        // names come from that file's graphs that have data, each named base-Identifier.png.
        ASSERT_TRUE(ReadPlotFile(graphs, dir_ / (base + ".tv5p")).complete) << base;
        std::set<std::string> expected, written;
        for (const TGraphPlot* graph : graphs.All())
            if (graph->HasData()) expected.insert(base + "-" + graph->Identifier() + ".png");
        // The png directory keeps the pictures of every earlier example in the loop, so only names
        // with this example's prefix are collected.
        for (const auto& file : fs::directory_iterator(dir_ / "png"))
            if (file.path().filename().string().starts_with(base + "-")) {
                written.insert(file.path().filename().string());
                EXPECT_EQ(PngSize(file.path()), std::make_pair(800, 600)) << file.path();
            }
        EXPECT_EQ(written, expected) << base;
        // Each example must yield the pltDMS graph with data.
        EXPECT_TRUE(expected.count(base + "-pltDMS.png")) << base;

        // The plot file alone draws the same graphs, one PDF page each.
        ASSERT_EQ(Run(base + ".tv5p --format pdf --out pdf"), 0) << base << ": " << Err();
        const std::string pdf = ReadText(dir_ / "pdf" / (base + ".pdf"));
        // Matches page objects only, since [^s] keeps the /Pages tree node out. The page count
        // must equal the number of pictures, one page per graph with data.
        const std::regex page("/Type\\s*/Page[^s]");
        EXPECT_EQ(size_t(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator())),
                  expected.size())
            << base;
    }
    // Keeps the loop from passing when the examples directory holds few or no data files.
    EXPECT_GE(examples, 3);
}

TEST_F(TorvenPlot, SvgAndWorkbookOfAPlotFile) {
    // The example is copied as wall.tv5d, so every output name follows the copy's stem rather than
    // the example's.
    fs::copy_file(fs::path(TORVEN_SOURCE_DIR) / "examples" / "anchored-wall.tv5d", dir_ / "wall.tv5d");
    ASSERT_LE(Run("wall.tv5d --format svg --out svg"), 1) << Err();
    EXPECT_NE(ReadText(dir_ / "svg" / "wall-pltDef.svg").find("<svg"), std::string::npos);
    ASSERT_EQ(Run("wall.tv5p --format xlsx --out book"), 0) << Err();
    const std::string book = ReadText(dir_ / "book" / "wall.xlsx");
    // An .xlsx workbook is a ZIP archive, and ZIP local headers begin with PK.
    EXPECT_EQ(book.compare(0, 2, "PK"), 0);
    // The workbook must be the only file written into book.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "book"), fs::directory_iterator()), 1);
}

TEST_F(TorvenPlot, BadInputIsRefusedAndWritesNothing) {
    // A plot file the reader refuses, for the case that expects the "cannot be read" message.
    std::ofstream(dir_ / "broken.tv5p") << "12\n1 2 3\n";
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"", "a data or plot file is needed"},
        {"broken.tv5p --out x", "--format must be png, svg, pdf or xlsx"},
        {"broken.tv5p --format gif --out x", "--format must be"},
        {"broken.tv5p --format png", "--out names the directory"},
        {"broken.tv5p --format png --out x --size 10x10", "--size takes WxH"},
        {"broken.tv5p --format png --out x --size 30000x30000", "not enough memory"},
        {"broken.tv5p --format png --out x --dpi 0", "--dpi takes"},
        {"broken.tv5p --format png --out x --colour red", "unknown option --colour"},
        {"broken.tv5p --format png --out x", "broken.tv5p cannot be read"},
        {"missing.tv5d --format png --out x", "missing.tv5d"},
    };
    // Every case must exit with 2 and name its problem on stderr. None may create the x directory,
    // so a refused run leaves no partial output, even when the picture size cannot be allocated.
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.arguments), 2) << c.arguments;
        EXPECT_NE(Err().find(c.message), std::string::npos) << c.arguments << ": " << Err();
        EXPECT_FALSE(fs::exists(dir_ / "x")) << c.arguments;
    }
    // --help is not an error: it exits with 0 and prints the usage on stdout.
    EXPECT_EQ(Run("--help"), 0);
    EXPECT_NE(ReadText(dir_ / "out.txt").find("--format png|svg|pdf|xlsx"), std::string::npos);
}

}  // namespace
