/*
 * Drives the engine through whole runs inside the fixture's directory and checks the report, plot
 * and scratch files that the runs leave behind. Each test writes a run file (names.dat), either
 * with writeRunFile or by hand, and puts the case in wall.tv5d. It then calls one of the C entry
 * points, the fixture's run, or EngineRun::run. Two helpers compare report lines exactly and pick
 * result-block headers out of the plot text. The cases cover the handshake value, run-file text
 * and scratch kept in memory, headers for single, two-case and staged runs, version and date
 * formatting, and failures reading the run file or the input.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/engine_fixture.h"

// Each entry point takes a handshake integer; the tests show that 14 runs the case and that any
// other value returns 1.
extern "C" int ITORVEN(int);
extern "C" int _ITORVEN(int);
// Takes the run file's contents as text instead of reading names.dat.
extern "C" int ITORVEN_TEXT(int, const char*);

namespace torven::test {
namespace {

using RunSequence = EngineFixture;

// Counts whole-line matches only, so the leading blanks of report lines must match exactly.
int countLines(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

// Result-block headers (C1) of the plot file: lines with exactly three integers.
std::vector<std::string> resultHeaders(const std::string& plotText) {
    std::vector<std::string> headers;
    for (const std::string& line : splitLines(plotText)) {
        std::istringstream s(line);
        std::vector<std::string> words{std::istream_iterator<std::string>(s), {}};
        // Only the first word is tested for a decimal point, so data rows whose first value
        // carries one are skipped.
        if (words.size() == 3 && words[0].find('.') == std::string::npos) headers.push_back(line);
    }
    return headers;
}

TEST_F(RunSequence, WrongHandshakeTouchesNothing) {
    writeRunFile();
    const std::string runFile = readFile("names.dat");
    // These values lie on both sides of 14 and include its negative; each of the three entries
    // must refuse them with 1.
    for (int value : {13, 15, 0, -14}) {
        EXPECT_EQ(ITORVEN(value), 1);
        EXPECT_EQ(_ITORVEN(value), 1);
        EXPECT_EQ(ITORVEN_TEXT(value, runFile.c_str()), 1);
    }
    // Even with the right handshake, null text is refused.
    EXPECT_EQ(ITORVEN_TEXT(14, nullptr), 1);
    // No report or plot was created, so a refused call writes nothing.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "wall.tv5o"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "wall.tv5p"));
}

TEST_F(RunSequence, EntryPointRunsFromTheCurrentDirectory) {
    writeRunFile();
    std::ofstream(dir_ / "wall.tv5d") << simpleCase();
    // The run file is found in the current directory and the case runs to the end of its report.
    EXPECT_EQ(_ITORVEN(14), 0);
    EXPECT_NE(readFile(dir_ / "wall.tv5o").find("     END OF ANALYSIS"), std::string::npos);
}

// The runner's entry takes the run file as text and keeps the generators'
// scratch files in memory: the outputs are the same bytes, and nothing but
// the outputs is left in the directory.
TEST_F(RunSequence, RunFileTextAndScratchInMemoryGiveTheSameOutputs) {
    const std::string data = readFile(std::filesystem::path(TORVEN_SOURCE_DIR) / "examples/short-long-term-wall.tv5d");
    run(data);
    const char* const outputs[] = {"wall.tv5o", "wall.tv5p", "wall.tv5r"};
    std::vector<std::string> onDisk;
    for (const char* output : outputs) onDisk.push_back(readFile(dir_ / output));
    // Removing each scratch file both proves that the disk run made it and clears the directory,
    // so the listing below shows only what the in-memory run leaves.
    for (const char* scratch : {"KESTRA.001", "SOILDATA", "debug.dat"}) {
        EXPECT_TRUE(std::filesystem::remove(dir_ / scratch)) << scratch;
    }
    const std::string runFile = readFile("names.dat");
    // With names.dat gone, the second run can only get its paths from the text passed to
    // EngineRun.
    std::filesystem::remove("names.dat");

    EngineRun inMemory(EngineRun::RunFileText{runFile});
    inMemory.scratch = ScratchStorage::InMemory();
    run(data, &inMemory, false);
    // Report, plot and the third output must match the disk run byte for byte.
    for (std::size_t i = 0; i < onDisk.size(); ++i) EXPECT_EQ(readFile(dir_ / outputs[i]), onDisk[i]) << outputs[i];
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    // Only the input and the three outputs remain, so no scratch file reached the disk.
    EXPECT_EQ(left, (std::vector<std::string>{"wall.tv5d", "wall.tv5o", "wall.tv5p", "wall.tv5r"}));
}

TEST_F(RunSequence, SingleAnalysisHeader) {
    const std::vector<std::string> lines = splitLines(run(simpleCase()));
    // Header rules are five blanks followed by 73 '=' or '-' characters.
    const std::string rule = "     " + std::string(73, '=');
    const std::string dashes = "     " + std::string(73, '-');
    const std::vector<std::string> expected = {
        rule,
        "",
        "                      TORVEN for Windows, Version 2015.5.14   ",
        "",
        "                       A Program for the Analysis of",
        "                       Flexible Retaining Walls",
        "",
        rule,
        "",
        "",
        "     Path to file locations      : " + dir_.string() + "/",
        "     Name of input data file     : wall.tv5d",
        "     Name of output file         : wall.tv5o",
        "     Name of plot output file    : wall.tv5p",
        "",
        dashes,
        "                          Time and Date of Analysis",
        dashes,
        "",
        "               Date:  March 07, 2017     Time:  08:04:09",
        "",
        "      Cantilever test wall",
    };
    ASSERT_GE(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    // One analysis prints one header, so the rule appears exactly twice.
    EXPECT_EQ(countLines(lines, rule), 2);
    EXPECT_EQ(lines.back(), "     END OF ANALYSIS");
    // The report ends with END OF ANALYSIS, and the lines two and four from the end are blank.
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines[lines.size() - 4], "");

    const std::vector<std::string> headers = resultHeaders(plot());
    ASSERT_EQ(headers.size(), 1u);
    // The first field of each result header is 1 here, 2 for the two cases below and 3 for three
    // stages, matching the number of result blocks in the run.
    EXPECT_EQ(headers[0].substr(0, 2), " 1");
}

TEST_F(RunSequence, ShortAndLongTermCases) {
    const std::string data = simpleCase("Short term", 1, 9) + simpleCase("Long term title", 1, 0) + "0\r\n";
    const std::vector<std::string> lines = splitLines(run(data));
    const std::string rule = "     " + std::string(73, '=');
    EXPECT_EQ(countLines(lines, rule), 4);
    // Each title line stands in the header and again before the results.
    EXPECT_EQ(countLines(lines, "      Short term"), 2);
    // The second case prints the first case's title after "Long Term :  " and never its own title.
    EXPECT_EQ(countLines(lines, "      Long Term :  Short term"), 2);
    // The second header is preceded by two empty lines.
    auto second = std::find(lines.begin() + 1, lines.end(), rule);
    second = std::find(second + 1, lines.end(), rule);
    ASSERT_NE(second, lines.end());
    EXPECT_EQ(*(second - 1), "");
    EXPECT_EQ(*(second - 2), "");

    const std::vector<std::string> headers = resultHeaders(plot());
    ASSERT_EQ(headers.size(), 2u);
    for (const std::string& h : headers) EXPECT_EQ(h.substr(0, 2), " 2");
}

TEST_F(RunSequence, StagedRunEndsAtTheLastStage) {
    std::string data;
    for (int stage = 1; stage <= 3; ++stage)
        data += simpleCase(stage == 1 ? "First stage title" : " Stage No : " + std::to_string(stage), 3, stage);
    data += simpleCase("never read", 3, 0);
    const std::vector<std::string> lines = splitLines(run(data));
    for (int stage = 1; stage <= 3; ++stage)
        EXPECT_EQ(countLines(lines, "      Stage No : " + std::to_string(stage) + "  First stage title"), 2);
    // The fourth case is not read, and the run ends once after stage 3.
    EXPECT_EQ(countLines(lines, "     END OF ANALYSIS"), 1);
    const std::vector<std::string> headers = resultHeaders(plot());
    ASSERT_EQ(headers.size(), 3u);
    for (const std::string& h : headers) EXPECT_EQ(h.substr(0, 2), " 3");
}

TEST_F(RunSequence, VersionTextIsCutToTwelveCharacters) {
    writeRunFile("2015.5.14-extra");
    std::ofstream(dir_ / "wall.tv5d") << simpleCase();
    EngineRun engine;
    engine.run();
    const std::string report = readFile(dir_ / "wall.tv5o");
    // The 15-character version text keeps its first 12 characters.
    EXPECT_NE(report.find("Version 2015.5.14-ex\n"), std::string::npos);
}

TEST_F(RunSequence, DateLineForEveryMonthAndPadding) {
    const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
    writeRunFile();
    std::ofstream(dir_ / "wall.tv5d") << simpleCase();
    for (int m = 0; m < 12; ++m) {
        EngineRun engine;
        // The injected clock replaces the system time, so the report's date line can be compared
        // exactly.
        engine.clock = [m] {
            std::tm t{};
            t.tm_year = 117;
            t.tm_mon = m;
            t.tm_mday = 4;
            t.tm_hour = 9;
            t.tm_min = 5;
            t.tm_sec = 30;
            return t;
        };
        engine.run();
        const std::string expected =
            "               Date:  " + std::string(months[m]) + " 04, 2017     Time:  09:05:30\n";
        EXPECT_NE(readFile(dir_ / "wall.tv5o").find(expected), std::string::npos) << months[m];
    }
}

TEST_F(RunSequence, RunFileWithSevenLinesWritesNothing) {
    {
        std::ofstream out("names.dat");
        // Seven lines: the fourth path that the unreadable-input case below supplies is missing.
        out << "2015.5.14\nx\ny\n0\n" << (dir_ / "wall.tv5d").string() << "\n" << (dir_ / "wall.tv5o").string()
            << "\n" << (dir_ / "wall.tv5p").string() << "\n";
    }
    std::ofstream(dir_ / "wall.tv5d") << simpleCase();
    ::testing::internal::CaptureStderr();
    EngineRun engine;
    // The run still returns 0; the message goes to standard error and no report is written.
    EXPECT_EQ(engine.run(), 0);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, " PLEASE CREATE AN INPUT DATA FILE AND SAVE IT\n BEFORE COMPUTATION.  TRY IT AGAIN!\n");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "wall.tv5o"));
}

TEST_F(RunSequence, UnreadableRunFileOrInputEndsQuietly) {
    struct Case {
        const char* name;
        std::string runFile;
    };
    const std::string missing = (dir_ / "missing.tv5d").string();
    const std::vector<Case> cases = {
        {"line 4 not an integer", "v\nx\ny\nabc\n"},
        {"only three lines", "v\nx\ny\n"},
        {"input cannot be opened", "v\nx\ny\n0\n" + missing + "\n" + (dir_ / "wall.tv5o").string() + "\n" +
                                       (dir_ / "wall.tv5p").string() + "\n" + (dir_ / "wall.tv5r").string() + "\n"},
    };
    for (const Case& c : cases) {
        std::ofstream("names.dat") << c.runFile;
        ::testing::internal::CaptureStderr();
        EngineRun engine;
        // All three failures return 0, print something to standard error and write no report.
        EXPECT_EQ(engine.run(), 0) << c.name;
        EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty()) << c.name;
        EXPECT_FALSE(std::filesystem::exists(dir_ / "wall.tv5o")) << c.name;
    }
}

TEST_F(RunSequence, ReadFailuresNameLineAndItem) {
    struct Case {
        const char* name;
        std::string data;
        std::string message;
    };
    std::string letter = simpleCase();
    letter.replace(letter.find("29000000"), 8, "29E6x");
    // A NUL byte, or a number typed as UTF-16, used to cut the message short.
    std::string nul = simpleCase();
    // The length argument keeps the embedded NUL, which a plain C string would end at.
    nul.replace(nul.find("29000000"), 8, std::string("29E6\0", 5));
    std::string utf16 = simpleCase();
    // Splitting the literal stops "\0" followed by "6" from being read as a single octal escape;
    // the eight bytes are the digits with a zero byte after each.
    utf16.replace(utf16.find("29000000"), 8, std::string("2\0" "9\0E\0" "6\0", 8));
    const std::string full = simpleCase();
    const std::vector<Case> cases = {
        {"letter for a number", letter, "     INPUT ERROR -- LINE 4: FLEXURAL RIGIDITY MUST BE A NUMBER, FOUND \"29E6x\""},
        {"NUL byte in a number", nul,
         "     INPUT ERROR -- LINE 4: FLEXURAL RIGIDITY MUST BE A NUMBER, FOUND \"29E6<00>\""},
        {"UTF-16 number", utf16,
         "     INPUT ERROR -- LINE 4: FLEXURAL RIGIDITY MUST BE A NUMBER, FOUND \"2<00>9<00>E<00>6<00>\""},
        {"file ends early", full.substr(0, full.find("0\r\n2\r\n")),
         "     INPUT ERROR -- END OF FILE AT LINE 7 WHILE READING NO OF SPRINGS"},
        {"empty file", "", "     INPUT ERROR -- END OF FILE AT LINE 1 WHILE READING TITLE"},
    };
    for (const Case& c : cases) {
        const std::string report = run(c.data);
        EXPECT_NE(report.find(c.message + "\n"), std::string::npos) << c.name << "\n" << report;
        // A read failure still ends the report with END OF ANALYSIS.
        EXPECT_NE(report.find("     END OF ANALYSIS\n"), std::string::npos) << c.name;
    }
}

TEST_F(RunSequence, LineFeedOnlyFilesReadAlike) {
    std::string data = simpleCase();
    // Dropping every carriage return leaves line-feed-only endings, which must read without an
    // input error.
    data.erase(std::remove(data.begin(), data.end(), '\r'), data.end());
    const std::string report = run(data);
    EXPECT_EQ(report.find("INPUT ERROR"), std::string::npos) << report;
    EXPECT_NE(report.find("     END OF ANALYSIS\n"), std::string::npos);
}

}  // namespace
}  // namespace torven::test
