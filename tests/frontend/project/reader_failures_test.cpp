/*
 * Opens malformed project files through the fixture and checks the one message the inform callback
 * shows, and what the project holds afterwards. OpenText writes the text to a file in a temporary
 * directory and opens it with the fixture's Open, which drops the current project before reading.
 * Each looping case clears messages first, so exactly one message can be asserted per file. The
 * cases cover a file that stops early, words of the wrong kind, counts that are negative or out of
 * range, an unknown soil type and a file that does not exist.
 */
#include <gtest/gtest.h>

#include "frontend/project/ProjectTables.h"
#include "frontend/run/temp_dir.h"
#include "project_fixture.h"

namespace torven::data {
namespace {

class ReaderFailureTest : public test::ProjectTest {
protected:
    // Every call writes the same name, so a later case overwrites the earlier file; Open resets
    // the project first, so nothing read from the previous case carries over.
    void OpenText(const std::string& text) { Open(dir.Write("bad.tv5d", text)); }

    torven::test::TempDir dir;
};

// Title, control record and wall record only. The control record's third item asks for two
// stiffness rows; the wall record gives 60 increments, a tolerance of 0.0001 and a free height of
// 180, which the first test reads back.
const std::string kHead = "Cut wall\r\n1 0\t2\t0\t2\t2 0 1 0 0\r\n60 6\t6\t0.0001\t180\t12\r\n";

TEST_F(ReaderFailureTest, AFileCutAfterTheWallRecordKeepsWhatWasRead) {
    OpenText(kHead);
    // Running out of text gives the general incomplete-file message, not a line and item.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "This file either invalid or incomplete.");
    EXPECT_EQ(project->Title(), "Cut wall");
    EXPECT_EQ(project->NumIncrements(), 60);
    EXPECT_EQ(project->FreeHeight(), 180);
    EXPECT_EQ(project->DeflTolerance(), 0.0001L);
    // Tables sized by the control record hold their defaults.
    EXPECT_EQ(Table(tbl::kStiffness).RowCount(), 2);
    // Cell takes column then row: column 3 of the second stiffness row, which the file never
    // reached, so it keeps its default of 0.
    EXPECT_EQ(Table(tbl::kStiffness).Cell(3, 1).GetFloat(), 0);
    EXPECT_EQ(Table(tbl::kSoil).RowCount(), 1);
    // A partial read still leaves the project unmodified.
    EXPECT_FALSE(project->IsModified());
}

TEST_F(ReaderFailureTest, WrongWordsAreNamedByLineAndItem) {
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"Bad count\n1 0\t12.5\t0\t2\t2 0 1 0 0\n", "Error on Line 2 Item 3\nAn integer was expected but not found."},
        {kHead + "0\t30\t1\t5E9\n30\t60\t1\tfive\n",
         "Error on Line 5 Item 4\nA floating point number was expected but not found."},
        // A count beyond what the file holds cannot be met.
        {"Huge\n1 0\t2000000000\t0\t2\t2 0 1 0 0\n60 6 6 0.0001 180 12\n", "This file either invalid or incomplete."},
        // A project holds at most five stages; more would be lost on saving.
        {"Six stages\n1 0\t1\t0\t2\t2 0 6 0 0\n60 6 6 0.0001 180 12\n",
         "Error on Line 2 Item 8\nA stage count from 1 to 5 was expected but not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Cleared per case so the size check sees only this file's message.
        messages.clear();
        OpenText(c.text);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], c.message);
    }
    // The row before the bad word was read.
    OpenText(cases[1].text);
    // Reading goes row by row and cell by cell: the first stiffness row's 5e9 and the second row's
    // 60 in column 1, both read before the word five, were stored.
    EXPECT_EQ(Table(tbl::kStiffness).Cell(3, 0).GetFloat(), 5e9L);
    EXPECT_EQ(Table(tbl::kStiffness).Cell(1, 1).GetInt(), 60);
}

// A negative count is refused where it stands instead of being read as none,
// which would take the records after it for something else.
TEST_F(ReaderFailureTest, NegativeCountsAreRefusedByLineAndItem) {
    // control replaces the second line of the base file and line7, when set, the seventh; line and
    // item say where the error must be named.
    struct Case {
        const char* count;
        std::string control;  // R2
        std::string line7;    // replaces the seventh line when not empty
        int line, item;
    };
    const std::string generated = "1 0\t1\t0\t2\t2 0 1 0 0";
    // A complete file, one entry per line, that reads without error; each case spoils exactly one
    // count in it.
    const std::vector<std::string> lines = {"Negative", generated, "60 6\t6\t0.0001\t180\t12", "0\t60\t1\t5E9", "0",
                                            "0", "180\t12\t12\t0\t0\t1\t1\t0", "0\t0\t0\t0\t0\t0", "0", "1",
                                            "4 240", "0.066550926 0.0 32 0.0 60 0", "0.066550926 0.0 32 0.0 60 0",
                                            "0"};
    // The first seven cases put -5 at items 2, 3, 4, 7, 8, 9 and 10 of the control record. The
    // last three change the codes so that the seventh line carries a distributed load count, a p-y
    // curve set with -5 at its item 2, or a moment-EI curve with -5 at its item 3.
    const Case cases[] = {
        {"NRestr", "1 -5\t1\t0\t2\t2 0 1 0 0", "", 2, 2},
        {"NStiff", "1 0\t-5\t0\t2\t2 0 1 0 0", "", 2, 3},
        {"NPYMod", "1 0\t1\t-5\t2\t2 0 1 0 0", "", 2, 4},
        {"NPYCurves", "1 0\t1\t0\t2\t2 -5 1 0 0", "", 2, 7},
        {"NumStages", "1 0\t1\t0\t2\t2 0 -5 0 0", "", 2, 8},
        {"NMEI", "1 0\t1\t0\t2\t2 0 1 -5 0", "", 2, 9},
        {"NTieback", "1 0\t1\t0\t2\t2 0 1 0 -5", "", 2, 10},
        {"NDist", "1 0\t1\t0\t1\t0 0 1 0 0", "-5", 7, 1},
        {"p-y curve points", "1 0\t1\t0\t0\t1 1 1 0 0", "30 -5 1 1", 7, 2},
        {"M-EI curve points", "1 0\t1\t0\t0\t0 0 1 1 0", "0 60 -5", 7, 3},
    };
    // Joins the lines with CRLF endings, as the writer uses.
    auto text = [&](const std::vector<std::string>& file) {
        std::string joined;
        for (const std::string& line : file) joined += line + "\r\n";
        return joined;
    };
    auto expected = [](int line, int item) {
        return "Error on Line " + std::to_string(line) + " Item " + std::to_string(item) +
               "\nA count of 0 or more was expected but not found.";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<std::string> file = lines;
        file[1] = c.control;
        if (!c.line7.empty()) file[6] = c.line7;
        messages.clear();
        OpenText(text(file));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], expected(c.line, c.item));
    }
    // Counts on lines of their own: concentrated loads, springs, surcharges, layers.
    for (int line : {5, 6, 9, 10}) {
        SCOPED_TRACE(line);
        std::vector<std::string> file = lines;
        // Lines are counted from 1, the vector from 0.
        file[static_cast<std::size_t>(line - 1)] = "-5";
        messages.clear();
        OpenText(text(file));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], expected(line, 1));
    }
}

TEST_F(ReaderFailureTest, AnUnknownSoilTypeIsRefused) {
    OpenText(kHead + "0\t30\t1\t5E9\n30\t60\t1\t5E9\n0\n0\n120\t12\t12\t60\t120\t1\t1\t0\n0\t0\t0\t0\t0\t0\n0\n"
                     "1\n9 240 \n");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Error on Line 12 Item 1\nA soil type from 1 to 7 was expected but not found.");
}

TEST_F(ReaderFailureTest, AMissingFileGivesTheSystemsMessageAndANewProject) {
    // The message comes from the operating system; the project is a new one that still keeps the
    // requested file name, with a single default stiffness row.
    Open(dir.path() / "none.tv5d");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("No such file or directory"), std::string::npos);
    EXPECT_EQ(project->Title(), "New Wall");
    EXPECT_EQ(project->FileName(), dir.path() / "none.tv5d");
    EXPECT_EQ(Table(tbl::kStiffness).RowCount(), 1);
}

}  // namespace
}  // namespace torven::data
