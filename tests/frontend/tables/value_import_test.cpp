/*
 * Checks how numbers typed or pasted as text become the rows of a table. ParseNumbers splits one
 * line into numbers, and TextLines breaks a block of text into lines. ImportValueLines replaces a
 * table's rows with the lines that hold one number per column, and ReadValuesFromFile reports a
 * file it cannot read. Each test builds a fresh two-column table from kCurve through TableFrom, so
 * no state carries over between tests.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "frontend/tables/ValueImport.h"
#include "table_fixture.h"

namespace torven::tables {
namespace {

using test::TableFrom;

// Two visible reals, as a p-y curve table has.
constexpr std::string_view kCurve = R"(2
    2 ("Y") true false false "FLOATCOLUMN2" "" 0.0
    2 ("P") true false false "FLOATCOLUMN2" "" 0.0)";

// Parsing stops at the first word that is not a number and at an empty field between two commas,
// so "1 2 abc 3" gives 1 and 2, and "1,,2" gives only 1. A heading line gives nothing, and a line
// of 17 numbers keeps its first 15.
TEST(ParseNumbers, SeparatorsWordsAndTheLimit) {
    struct Case {
        std::string line;
        std::vector<long double> numbers;
    };
    const std::vector<Case> cases = {
        {"1.5, 2.0", {1.5L, 2.0L}},
        {"Deflection  Resistance", {}},
        {"\t 3\t4\r", {3, 4}},
        {"1 2 abc 3", {1, 2}},
        {"7 x", {7}},
        {"1,,2", {1}},
        {"", {}},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseNumbers(c.line), c.numbers) << c.line;
}

TEST(ValueImport, AcceptedLinesFillRowsAndTheRestGo) {
    auto table = TableFrom(kCurve, 2);
    // The heading "Y P" holds no numbers and "1 2 3" holds three for two columns, so 4 of the 6
    // lines become rows. Cell takes the column first: Cell(1, 3) is P of the fourth row, the -6
    // from "2\t-6".
    const ImportResult grown = ImportValueLines(*table, {"Y P", "-1 5", "0 0", "1 2 3", "1, -5", "2\t-6"});
    EXPECT_EQ(grown.accepted, 4);
    EXPECT_TRUE(grown.error.empty());
    ASSERT_EQ(table->RowCount(), 4);
    EXPECT_EQ(table->Cell(0, 0).GetFloat(), -1);
    EXPECT_EQ(table->Cell(1, 3).GetFloat(), -6);

    // A later import replaces the rows instead of appending to them, so one accepted line leaves
    // one row.
    const ImportResult shrunk = ImportValueLines(*table, {"0.1 0.2"});
    EXPECT_EQ(shrunk.accepted, 1);
    EXPECT_EQ(table->RowCount(), 1);
    EXPECT_EQ(table->Cell(1, 0).GetFloat(), 0.2L);

    // Nothing accepted: the table stays as it was, and the user is told why.
    const ImportResult none = ImportValueLines(*table, {"no numbers here", "1 2 3"});
    EXPECT_EQ(none.accepted, 0);
    EXPECT_EQ(none.error, "No values were read: no line holds 2 numbers (one for each column, separated by "
                          "blanks, TABs or commas).");
    EXPECT_EQ(table->RowCount(), 1);
    EXPECT_EQ(table->Cell(1, 0).GetFloat(), 0.2L);
}

TEST(ValueImport, StopsAtMaxRows) {
    // Rows past the table's maximum are not stored and not counted: the third line is dropped, so
    // accepted is 2.
    auto table = TableFrom(kCurve, 1);
    table->SetMaxRows(2);
    EXPECT_EQ(ImportValueLines(*table, {"1 1", "2 2", "3 3"}).accepted, 2);
    EXPECT_EQ(table->RowCount(), 2);
}

TEST(ValueImport, TextLinesBreakAtLfCrAndCrLf) {
    using Lines = std::vector<std::string>;
    // CR LF is one break, and a lone CR is a break too. LF followed by CR is two breaks, so it
    // leaves an empty line between them. A final newline adds no empty line, and empty text gives
    // no lines at all.
    const std::pair<std::string_view, Lines> cases[] = {
        {"7\t70\n8\t80\n9\t90\n", {"7\t70", "8\t80", "9\t90"}},
        {"1\t2\r\n3\t4\r5\t6", {"1\t2", "3\t4", "5\t6"}},
        {"1 2\n\n3 4", {"1 2", "", "3 4"}},
        {"1 2\n\r3 4", {"1 2", "", "3 4"}},
        {"", {}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(TextLines(text), lines) << text;
}

// A missing file, and a pipe or device that would block or never end, are
// named with the reason, at once.
TEST(ValueImport, WhatCannotBeReadIsNamedWithoutWaiting) {
    // The process id keeps the pipe name apart from other runs. A pipe with no writer would block
    // a plain read, so this case ends at once only if the file type is checked before reading.
    const std::string pipe = ::testing::TempDir() + "curve-pipe-" + std::to_string(::getpid());
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/curve.txt", "No such file or directory"},
        {pipe, "it is not a regular file"},
        {"/dev/zero", "it is not a regular file"},
    };
    for (const auto& [file, reason] : cases) {
        auto table = TableFrom(kCurve, 1);
        const ImportResult result = ReadValuesFromFile(*table, file);
        EXPECT_EQ(result.accepted, 0);
        // The reason only has to appear somewhere in the error, after the file name.
        EXPECT_NE(result.error.find("Cannot read " + file + ": " + reason), std::string::npos) << result.error;
    }
    ::unlink(pipe.c_str());
}

}  // namespace
}  // namespace torven::tables
