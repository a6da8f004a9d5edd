// The manuals quote the runner's summaries; a placeholder that cannot be
// filled must stop the build rather than leave a stale or empty value.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/frontend/run/temp_dir.h"
#include "tools/manual_values.h"

using torven::manual::FillExampleValues;
using torven::manual::SummaryValue;

namespace {

// Has the shape of a runner summary: a line naming the data file, an indented block for each case,
// and a report line.
const char* const kSummary =
    "== /tmp/x/wall.tv5d\n"
    "  cases run: 2\n"
    "  case 1: iteration 4, solution closed\n"
    "      max deflection 0.170 in at depth 13.5 ft (station 27)\n"
    "      max moment     -137 in-kips at depth 13.0 ft (station 26)\n"
    "      tieback 1 at depth 5.00 ft (station 10): -26.8 kips per tieback\n"
    "  case 2: iteration 6, solution closed\n"
    "      max deflection 0.250 in at depth 12.5 ft (station 25)\n"
    "  report:  /tmp/x/wall.tv5o\n";

}  // namespace

TEST(ManualValues, SummaryLinesAreFoundPerCase) {
    struct Case {
        int caseNumber;
        const char* label;
        std::optional<std::string> value;
    };
    // A label must match a summary label in full, so "max defl" finds nothing. "case" returns the
    // rest of that case's heading line, and a lookup stays inside its own case's block.
    const Case cases[] = {
        {1, "case", "iteration 4, solution closed"},
        {1, "max deflection", "0.170 in at depth 13.5 ft (station 27)"},
        {1, "max moment", "-137 in-kips at depth 13.0 ft (station 26)"},
        {1, "tieback 1", "at depth 5.00 ft (station 10): -26.8 kips per tieback"},
        {2, "max deflection", "0.250 in at depth 12.5 ft (station 25)"},
        // Case 2 has no moment line, and nothing leaks in from case 1 or the file lines.
        {2, "max moment", std::nullopt},
        {3, "case", std::nullopt},
        {1, "max defl", std::nullopt},
        {1, "report", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SummaryValue(kSummary, c.caseNumber, c.label), c.value) << c.caseNumber << " " << c.label;
    }
}

TEST(ManualValues, PlaceholdersAreFilledOrTheBuildStops) {
    torven::test::TempDir dir;
    dir.Write("wall.txt", kSummary);
    // A placeholder reads {{file/case/label}}, and "wall" is looked up in the wall.txt written
    // above.
    EXPECT_EQ(FillExampleValues("<td>{{wall/1/max deflection}}</td><td>{{wall/2/case}}</td>", dir.path()),
              "<td>0.170 in at depth 13.5 ft (station 27)</td><td>iteration 6, solution closed</td>");
    EXPECT_EQ(FillExampleValues("no placeholders", dir.path()), "no placeholders");

    // A label absent for that case, a missing file, a case that is not a number and unclosed
    // braces each throw.
    for (const char* bad : {"{{wall/2/max moment}}", "{{missing/1/case}}", "{{wall/x/case}}", "{{wall/1/case"}) {
        EXPECT_THROW(FillExampleValues(bad, dir.path()), std::runtime_error) << bad;
    }
}
