// The bundled examples through the engine, the plot data file reader and the
// runner's export.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "export_reader.h"
#include "frontend/project/FileLayout.h"
#include "frontend/project/TProgramData.h"
#include "frontend/run/temp_dir.h"
#include "frontend/results/PlotFileReader.h"
#include "frontend/results/ProjectPlotContext.h"
#include "frontend/results/ResultsExport.h"
#include "frontend/tables/MainTables.h"
#include "tools/results_export.h"

namespace torven::results {
namespace {

namespace fs = std::filesystem;
using test::Json;

// Build directory set by the build through TORVEN_BIN_DIR; both the table loader and the export
// command are given it.
const fs::path kBin = TORVEN_BIN_DIR;

// Every .tv5d file directly in the source tree's examples directory, sorted, since a directory
// iterator yields its entries in no set order.
std::vector<fs::path> Examples() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(TORVEN_SOURCE_DIR) / "examples")) {
        if (entry.path().extension() == ".tv5d") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The counts of a plot data file, read with a plain stream.
struct FileCounts {
    // Taken from the first block's line count, and never below 1.
    int blocks = 0;
    std::vector<int> pressureRows;     // per block
    std::vector<int> lastBlockPoints;  // per curve of the last block
    std::vector<int> resultRows;       // per block
};

// Walks the plot data file by its counts alone and skips every value. Each block holds an
// earth-pressure count with four numbers per row, then units and a curve count, with a depth, a
// point count and two numbers per point for each curve. It ends with a line count, a result-row
// count, units and five numbers per result row.
FileCounts CountsOf(const fs::path& plot) {
    std::ifstream in(plot);
    FileCounts c;
    long double skip;
    int count = 0;
    // The first pass runs before the block count is known, because that count is read only after
    // the first block's curves; a line count of 3 there carries the loop through blocks 1 and 2,
    // and 0 still reads one block.
    for (int block = 0; block == 0 || block < c.blocks; ++block) {
        in >> count;
        c.pressureRows.push_back(count);
        for (int i = 0; i < 4 * count; ++i) in >> skip;
        int units, curves, lines, rows;
        in >> units >> curves;
        // Cleared for each block, so only the last block's curve sizes remain.
        c.lastBlockPoints.clear();
        for (int k = 0; k < curves; ++k) {
            int points;
            in >> skip >> points;
            c.lastBlockPoints.push_back(points);
            for (int i = 0; i < 2 * points; ++i) in >> skip;
        }
        in >> lines >> rows >> units;
        if (block == 0) c.blocks = std::max(1, lines);
        c.resultRows.push_back(rows);
        for (int i = 0; i < 5 * rows; ++i) in >> skip;
    }
    // Any failed extraction, such as a count larger than the values that follow, leaves the stream
    // failed and fails the test for this file.
    EXPECT_TRUE(in) << plot;
    return c;
}

// Builds the reader's context from the example's project, loaded with the tables in the build
// directory; any message the loader informs fails the test, and messages.front() is only evaluated
// when that expectation fails.
PlotFileContext ProjectContext(const fs::path& dataFile) {
    tables::TableSet tables = tables::LoadMainTables(kBin);
    std::vector<std::string> messages;
    data::ProjectCallbacks callbacks;
    callbacks.inform = [&messages](const std::string& m) { messages.push_back(m); };
    auto project = data::TProgramData::CreateFromFile(tables, dataFile, data::VariantForFile(dataFile), callbacks);
    EXPECT_TRUE(messages.empty()) << messages.front();
    return PlotContextOf(*project);
}

struct Exported {
    int status = 0;
    std::string out, err;
};

// Runs the export command in-process and captures both output streams as strings beside its
// status.
Exported RunExport(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = cli::RunExportCommand(args, kBin, out, err);
    return {status, out.str(), err.str()};
}

std::vector<std::string> Names(const TGraphPlot& graph) {
    std::vector<std::string> names;
    for (int i = 0; i < graph.LineCount(); ++i) names.push_back(graph.LegendName(i));
    return names;
}

// Each example is copied into a fresh temporary directory, so the plot data file written beside
// the copy and the export directory stay out of the source tree.
TEST(ExampleResults, EveryExampleRunsAndExportsWhatTheReaderRead) {
    for (const fs::path& example : Examples()) {
        SCOPED_TRACE(example.filename().string());
        torven::test::TempDir dir;
        const fs::path copy = dir.path() / example.filename();
        fs::copy_file(example, copy);
        const Exported run = RunExport({copy.string(), "--export", "json", (dir.path() / "out").string()});
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(run.err, "");

        const fs::path plot = fs::path(copy).replace_extension(".tv5p");
        TResultGraphs graphs;
        const PlotReadOutcome read = ReadPlotFile(graphs, plot, ProjectContext(copy));
        ASSERT_TRUE(read.complete) << read.error;

        const FileCounts counts = CountsOf(plot);
        // The reader pads every line of a graph to the longest block, so point counts are compared
        // with the largest row count over all blocks.
        const int pressureRows = *std::max_element(counts.pressureRows.begin(), counts.pressureRows.end());
        const int resultRows = *std::max_element(counts.resultRows.begin(), counts.resultRows.end());
        EXPECT_EQ(graphs.BlockCount, counts.blocks);
        EXPECT_EQ(graphs.pltDef.LineCount(), counts.blocks);
        EXPECT_EQ(graphs.pltDef.PointCount(), resultRows);
        EXPECT_EQ(graphs.pltDMS.PointCount(LineList::Third), resultRows);
        EXPECT_EQ(graphs.pltLD.LineCount(), counts.blocks);
        EXPECT_EQ(graphs.pltLD.PointCount(), pressureRows);
        // The combined earth-pressure graph holds only the first block's rows, and the p-y graph
        // has one line per curve of the last block.
        EXPECT_EQ(graphs.PltCombine.PointCount(), counts.pressureRows[0]);
        EXPECT_EQ(graphs.pltPY.LineCount(), static_cast<int>(counts.lastBlockPoints.size()));
        // With no curves, max_element would return the end iterator, so the point count is
        // compared only when a curve exists.
        if (!counts.lastBlockPoints.empty()) {
            EXPECT_EQ(graphs.pltPY.PointCount(),
                      *std::max_element(counts.lastBlockPoints.begin(), counts.lastBlockPoints.end()));
        }

        const Json doc = Json::Parse(torven::test::ReadText(dir.path() / "out" / "results.json"));
        // Graphs without points are left out of the JSON, so next advances only over the graphs
        // with points; the check after the loop makes sure the document holds no more graphs than
        // that.
        std::size_t next = 0;
        for (const TGraphPlot* graph : graphs.Exported()) {
            if (!HasPoints(*graph)) continue;
            ASSERT_LT(next, doc["graphs"].items.size());
            test::ExpectJsonOf(*graph, doc["graphs"].items[next++]);
        }
        EXPECT_EQ(next, doc["graphs"].items.size());
    }
}

TEST(ExampleResults, StagesAndTheShortLongTermPairAreNamedInTheCsvExport) {
    struct Case {
        const char* example;
        std::vector<std::string> names;
        long double freeHeight;  // ft, of the first stage
    };
    const Case cases[] = {
        {"staged-anchored-wall.tv5d", {"Stage: 1", "Stage: 2", "Stage: 3"}, 8},
        {"short-long-term-wall.tv5d", {"Short-Term", "Long-Term"}, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        torven::test::TempDir dir;
        const fs::path copy = dir.path() / c.example;
        fs::copy_file(fs::path(TORVEN_SOURCE_DIR) / "examples" / c.example, copy);
        const Exported run = RunExport({copy.string(), "--export", "csv", (dir.path() / "csv").string()});
        ASSERT_EQ(run.status, 0) << run.out << run.err;

        TResultGraphs graphs;
        ASSERT_TRUE(ReadPlotFile(graphs, fs::path(copy).replace_extension(".tv5p"), ProjectContext(copy)).complete);
        EXPECT_EQ(Names(graphs.pltDef), c.names);
        // Unit code 1 is the English one, which puts depths in feet.
        EXPECT_EQ(graphs.UnitCode, 1);
        // Soft clay to 20 ft over stiff clay to 50 ft, a 35 ft wall.
        const std::vector<TLine>& layers = graphs.pltDMS.Lines(LineList::Layer);
        // Two soil layer lines, then two wall lines: the 35 ft wall length and the first stage's
        // free height.
        ASSERT_EQ(layers.size(), 4u);
        EXPECT_EQ(layers[0].Name, " CLAY ");
        EXPECT_EQ(layers[0].Points, (std::vector<TFloatPoint>{{1, 20}}));
        EXPECT_EQ(layers[1].Points, (std::vector<TFloatPoint>{{1, 50}}));
        EXPECT_EQ(layers[2].Points, (std::vector<TFloatPoint>{{0, 35}}));
        EXPECT_EQ(layers[3].Points, (std::vector<TFloatPoint>{{0, c.freeHeight}}));
        EXPECT_EQ(graphs.pltDMS.WallLineCount, 2);
        // Each exported graph has a CSV file named by its identifier in the export directory.
        for (const TGraphPlot* graph : graphs.Exported()) {
            test::ExpectCsvOf(*graph, torven::test::ReadText(dir.path() / "csv" / (graph->Identifier() + ".csv")));
        }

        // The plot data file alone: no run, and without the project the pair
        // cannot be told from two stages.
        const Exported alone = RunExport({(dir.path() / (copy.stem().string() + ".tv5p")).string(), "--export",
                                          "json", (dir.path() / "alone").string()});
        // This run reads the copy's .tv5p with no project, so the names asserted next are Stage: 1
        // and Stage: 2 in both cases.
        ASSERT_EQ(alone.status, 0) << alone.err;
        const Json doc = Json::Parse(torven::test::ReadText(dir.path() / "alone" / "results.json"));
        const Json& lines = doc["graphs"].items[0]["lines"];
        ASSERT_EQ(lines.items.size(), c.names.size());
        EXPECT_EQ(lines.items[0]["name"].text, "Stage: 1");
        EXPECT_EQ(lines.items[1]["name"].text, "Stage: 2");
    }
}

// Each refused command line and each unreadable plot file exits with status 2, names its reason on
// the error stream and never creates the output directory.
TEST(ExampleResults, BadCommandLinesAndUnreadablePlotFilesExportNothing) {
    torven::test::TempDir dir;
    const fs::path out = dir.path() / "out";
    // The count 3 asks for three earth-pressure rows, twelve numbers, but only three numbers
    // follow, so the read ends as incomplete.
    const fs::path bad = dir.Write("bad.tv5p", "3\n0 1 2\n");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{bad.string(), "--export", "csv"}, "--export needs a FORMAT (csv or json) and a DIR"},
        {{bad.string(), "--export", "xlsx", out.string()}, "--export FORMAT is csv or json, not xlsx"},
        {{bad.string(), bad.string(), "--export", "csv", out.string()}, "--export takes exactly one FILE"},
        {{bad.string(), "--export", "csv", out.string()}, "This file either invalid or incomplete."},
        {{(dir.path() / "none.tv5p").string(), "--export", "json", out.string()}, "none.tv5p"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const Exported run = RunExport(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(out));
    }
}

}  // namespace
}  // namespace torven::results
