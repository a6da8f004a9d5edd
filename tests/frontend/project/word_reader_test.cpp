/*
 * Checks TWordReader, which reads words split at spaces and tabs, passes over empty or blank
 * lines, and parses integers and finite reals. Each read that fails throws a ReadFailure carrying
 * a ReadProblem: its kind, the line reached and the item within that line. The failure text is
 * built from these fields. FailureOf turns one read into that text, so cases compare messages
 * directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "frontend/project/TWordReader.h"
#include "frontend/project/TextFile.h"
#include "frontend/run/temp_dir.h"

namespace torven::data {
namespace {

// Reads one word as an integer or a float. It returns the failure's text, or "no failure" when the
// read succeeds, so an expected message mismatch shows in the comparison.
std::string FailureOf(TWordReader& in, bool integer) {
    try {
        if (integer) {
            in.ReadInteger();
        } else {
            in.ReadFloat();
        }
    } catch (const ReadFailure& failure) {
        return failure.what();
    }
    return "no failure";
}

TEST(WordReader, WordsAreSplitAtSpacesAndTabsAndLinesKeepTheirText) {
    TWordReader in = TWordReader::FromText("  Title\twith  words \r\n1 2\t\t3\r\n\n4.5E2 -0.25\n");
    // WordCount counts the words of the current line: 3 on the title line, and 3 again on "1
    // 2\t\t3".
    EXPECT_EQ(in.WordCount(), 3);
    // ReadLine gives the line's text without its CRLF, keeping leading and trailing spaces and
    // tabs.
    EXPECT_EQ(in.ReadLine(), "  Title\twith  words ");
    EXPECT_EQ(in.ReadInteger(), 1);
    EXPECT_EQ(in.WordCount(), 3);
    EXPECT_EQ(in.ReadInteger(), 2);
    EXPECT_EQ(in.ReadInteger(), 3);
    // The line of the last word read is still current.
    EXPECT_EQ(in.ReadLine(), "1 2\t\t3");
    // An empty line between records is passed over.
    EXPECT_EQ(in.ReadFloat(), 450.0L);
    EXPECT_EQ(in.ReadFloat(), -0.25L);
    EXPECT_FALSE(in.AtEnd());
    // AtEnd is still false after the last word, so only the failed read shows that no words
    // remain.
    EXPECT_EQ(FailureOf(in, false), "This file either invalid or incomplete.");
}

TEST(WordReader, RunsOfEmptyLinesAndLastLineWithoutEnd) {
    // A line of only spaces and tabs counts as empty, and the last line needs no line end.
    TWordReader in = TWordReader::FromText("7\n\n \t \n\n8");
    EXPECT_EQ(in.ReadInteger(), 7);
    EXPECT_EQ(in.ReadInteger(), 8);
    EXPECT_EQ(in.RemainingWords(), 0u);
    EXPECT_EQ(FailureOf(in, true), "This file either invalid or incomplete.");
}

// Integers may be written as reals, such as 1E2 for 100, or with a plus sign, and the two 32-bit
// limits themselves are accepted.
TEST(WordReader, IntegersAreRealsWithoutFractionInThe32BitRange) {
    TWordReader in = TWordReader::FromText("1E2 -2147483648 2147483647 +5");
    EXPECT_EQ(in.ReadInteger(), 100);
    EXPECT_EQ(in.ReadInteger(), -2147483647 - 1);
    EXPECT_EQ(in.ReadInteger(), 2147483647);
    EXPECT_EQ(in.ReadInteger(), 5);
}

TEST(WordReader, FailuresNameTheLineAndItemOfTheWord) {
    struct Case {
        const char* text;
        bool integer;
        const char* message;
    };
    // Rejected words: a fraction or a value one past the 32-bit limit for integers, and a comma
    // decimal, an overflowing exponent or nan for floats.
    const Case cases[] = {
        {"1 12.5", true, "Error on Line 1 Item 2\nAn integer was expected but not found."},
        {"1\n\n2147483648", true, "Error on Line 3 Item 1\nAn integer was expected but not found."},
        {"1 x", false, "Error on Line 1 Item 2\nA floating point number was expected but not found."},
        {"1 1,5", false, "Error on Line 1 Item 2\nA floating point number was expected but not found."},
        {"1 1E99999", false, "Error on Line 1 Item 2\nA floating point number was expected but not found."},
        {"1 nan", false, "Error on Line 1 Item 2\nA floating point number was expected but not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TWordReader in = TWordReader::FromText(c.text);
        in.ReadInteger();
        EXPECT_EQ(FailureOf(in, c.integer), c.message);
    }
}

// The window names the line a file was read up to from these fields: the
// bad word's line, or the last line of a file that ends early (lines counted
// from the first line of the stage cut from a staged file).
TEST(WordReader, ProblemsCarryTheirKindLineAndItem) {
    using Kind = ReadProblem::Kind;
    struct Case {
        const char* text;
        int firstLine;
        int integers;  // read before the one that fails
        Kind kind;
        int line, item;
    };
    const Case cases[] = {
        {"1 12.5", 1, 1, Kind::WrongWord, 1, 2},
        {"1\n\nx", 1, 1, Kind::WrongWord, 3, 1},
        {"1 x", 10, 1, Kind::WrongWord, 10, 2},
        {"7\n\n \t \n\n8", 1, 2, Kind::EndsEarly, 5, 0},
        {"7\r\n8\r\n", 1, 2, Kind::EndsEarly, 2, 0},
        {"7\n8\n\n", 1, 2, Kind::EndsEarly, 3, 0},
        {"7\n8", 10, 2, Kind::EndsEarly, 11, 0},
        {"", 1, 0, Kind::EndsEarly, 0, 0},
    };
    torven::test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" from line " << c.firstLine);
        TWordReader in = TWordReader::Create(dir.Write("stage.st2", c.text), c.firstLine);
        for (int i = 0; i < c.integers; ++i) in.ReadInteger();
        try {
            in.ReadInteger();
            ADD_FAILURE() << "no failure";
        } catch (const ReadFailure& failure) {
            const ReadProblem& problem = failure.Problem();
            EXPECT_EQ(problem.kind, c.kind);
            EXPECT_EQ(problem.LineReached(), c.line);
            EXPECT_EQ(problem.item, c.item);
            EXPECT_EQ(failure.what(), ReadProblemText(problem));
        }
    }
}

// The open failure appends the system's reason to the path.
TEST(WordReader, AMissingFileFailsWithTheSystemsReason) {
    try {
        TWordReader::Create("/nonexistent/dir/wall.tv5d");
        FAIL() << "no failure";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot open /nonexistent/dir/wall.tv5d: No such file or directory");
    }
}

}  // namespace
}  // namespace torven::data
