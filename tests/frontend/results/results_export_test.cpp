/*
 * Exercises the results export on plot text built by ReadStaged or by hand. CSV export writes one
 * file per graph in Exported(), named by its identifier, while JSON export writes a single
 * results.json whose graphs array follows the same order. The round trip is checked through the
 * ExpectCsvOf and ExpectJsonOf helpers. The tests also cover graphs with no data being left out, a
 * point as the decimal mark under a comma locale, a directory that cannot be made raising
 * data::FileError, and the names ExportFormatNamed accepts.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <string>

#include "export_reader.h"
#include "frontend/project/TextFile.h"
#include "frontend/run/temp_dir.h"
#include "frontend/results/PlotFileReader.h"
#include "frontend/results/ResultsExport.h"
#include "plot_text.h"

namespace torven::results {
namespace {

namespace fs = std::filesystem;
using test::Json;

// Two English stages with curves and earth pressure.
void ReadStaged(TResultGraphs& graphs) {
    // Both blocks carry a block count of 2 and unit code 1. The first has 5 result rows at depths
    // 0 to 48, the second 3 rows. Each block also gets the two earth-pressure rows and the one p-y
    // curve that ResultBlock adds.
    std::vector<test::Block> blocks = {test::ResultBlock(2, 5, 1), test::ResultBlock(2, 3, 1)};
    // Replaces the second block's last row with values that need seven significant digits or an
    // exponent, so the round-trip checks cover awkward numbers as well as whole ones.
    blocks[1].rows[2] = {30, 0.1234567, 7, -11, 1e-7};
    // ASSERT_TRUE only returns from this helper, so a failed read does not by itself stop the
    // calling test.
    ASSERT_TRUE(ReadPlotText(graphs, test::PlotText(blocks)).complete);
}

TEST(ResultsExport, CsvAndJsonReadBackAsTheGraphsTheyCameFrom) {
    TResultGraphs graphs;
    ReadStaged(graphs);
    graphs.pltDef.Line(1).Name = "Wall \"A\", stage\\2";  // quotes, comma and backslash survive
    torven::test::TempDir dir;

    const auto csvFiles = ExportResults(graphs, ExportFormat::Csv, dir.path() / "csv");
    // The staged input yields seven graphs with data. The loop below expects one file for each of
    // them.
    ASSERT_EQ(csvFiles.size(), 7u);
    for (const TGraphPlot* graph : graphs.Exported()) {
        test::ExpectCsvOf(*graph, torven::test::ReadText(dir.path() / "csv" / (graph->Identifier() + ".csv")));
    }

    const auto jsonFiles = ExportResults(graphs, ExportFormat::Json, dir.path() / "json");
    ASSERT_EQ(jsonFiles, std::vector<fs::path>{dir.path() / "json" / "results.json"});
    const Json doc = Json::Parse(torven::test::ReadText(jsonFiles[0]));
    // "1" is the unit code that ReadStaged put into both blocks.
    EXPECT_EQ(doc["units"].text, "1");
    const auto& exported = graphs.Exported();
    ASSERT_EQ(doc["graphs"].items.size(), exported.size());
    for (std::size_t i = 0; i < exported.size(); ++i) test::ExpectJsonOf(*exported[i], doc["graphs"].items[i]);
}

TEST(ResultsExport, GraphsWithoutDataAreLeftOut) {
    // A single block with 4 rows and the default unit code 2. With no pressures and no curves,
    // only the result rows carry data.
    test::Block block = test::ResultBlock(1, 4);
    block.pressures.clear();
    block.curves.clear();
    TResultGraphs graphs;
    ASSERT_TRUE(ReadPlotText(graphs, test::PlotText({block})).complete);
    torven::test::TempDir dir;
    const auto files = ExportResults(graphs, ExportFormat::Csv, dir.path());
    std::vector<std::string> names;
    for (const fs::path& file : files) names.push_back(file.filename().string());
    // Only the four graphs built from result rows are written, in this order. The p-y file is not
    // created at all.
    EXPECT_EQ(names, (std::vector<std::string>{"pltDef.csv", "pltMom.csv", "pltShear.csv", "pltSoil.csv"}));
    EXPECT_FALSE(fs::exists(dir.path() / "pltPY.csv"));

    const Json doc = Json::Parse(ResultsJson(graphs));
    ASSERT_EQ(doc["graphs"].items.size(), 4u);
    // The JSON keeps the same order, so pltSoil comes fourth.
    EXPECT_EQ(doc["graphs"].items[3]["id"].text, "pltSoil");
}

TEST(ResultsExport, NumbersUseAPointWhateverTheLocale) {
    TResultGraphs graphs;
    ReadStaged(graphs);
    // Copies the current locale name into a string, because the pointer setlocale returns may be
    // overwritten by the next call.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // The German locale writes a comma as the decimal mark. The test is skipped where that locale
    // is not installed.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale";
    const std::string csv = GraphCsv(graphs.pltDef);
    const std::string json = ResultsJson(graphs);
    // Restores the locale before the comparisons, so only the two export calls ran under the
    // German settings.
    std::setlocale(LC_NUMERIC, saved.c_str());
    test::ExpectCsvOf(graphs.pltDef, csv);
    test::ExpectJsonOf(graphs.pltDef, Json::Parse(json)["graphs"].items[0]);
}

TEST(ResultsExport, ADirectoryThatCannotBeMadeIsReported) {
    TResultGraphs graphs;
    ReadStaged(graphs);
    torven::test::TempDir dir;
    // A plain file sits where the export would need a directory, so blocked / "out" cannot be
    // created.
    const fs::path blocked = dir.Write("plain-file", "keep me");
    EXPECT_THROW(ExportResults(graphs, ExportFormat::Json, blocked / "out"), data::FileError);
    // The failed export must leave the existing file's contents untouched.
    EXPECT_EQ(torven::test::ReadText(blocked), "keep me");
    // ExportFormatNamed returns an optional: the lower-case names map to a format, and an unknown
    // name gives an empty value.
    EXPECT_EQ(ExportFormatNamed("csv"), ExportFormat::Csv);
    EXPECT_EQ(ExportFormatNamed("json"), ExportFormat::Json);
    EXPECT_FALSE(ExportFormatNamed("xlsx").has_value());
}

}  // namespace
}  // namespace torven::results
