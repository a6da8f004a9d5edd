// The summary's statistics: percentiles as spreadsheets compute them and the
// Wilson interval of an exceedance probability.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "frontend/study/StudyFile.h"
#include "frontend/study/StudySummary.h"

namespace {

using namespace torven::study;

// Unordered input 5,1,4,2,3: the mean is 3, the squared deviations sum to 4+1+0+1+4 = 10, and
// 10/(5-1) = 2.5, so sd is the sample deviation sqrt(2.5).
TEST(StudySummary, SpreadOfValues) {
    const Spread s = SpreadOf({5, 1, 4, 2, 3});
    EXPECT_EQ(s.count, 5u);
    EXPECT_EQ(s.min, 1);
    EXPECT_EQ(s.max, 5);
    EXPECT_EQ(s.mean, 3);
    EXPECT_DOUBLE_EQ(s.sd, std::sqrt(2.5));
    // PERCENTILE.INC of 1..5: 1.2, 3, 4.8.
    EXPECT_DOUBLE_EQ(s.p5, 1.2);
    EXPECT_DOUBLE_EQ(s.p50, 3);
    EXPECT_DOUBLE_EQ(s.p95, 4.8);
}

TEST(StudySummary, ExceedanceCountsMagnitudesWithWilsonInterval) {
    const struct {
        std::vector<double> values;
        double limit;
        std::size_t exceeding;
        double low, high;
    } table[] = {
        {{0.1, 0.2, -0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0}, 0.25, 8, 0.4901625, 0.9433178},
        {std::vector<double>(10, 0.1), 1, 0, 0, 0.2775328},
        {{-2, 2, 0, 0}, 1, 2, 0.1500390, 0.8499610},
        {std::vector<double>(2000, 0.1), 1, 0, 0, 0.0019171},
        {std::vector<double>(2000, 3.0), 1, 2000, 0.9980829, 1},
    };
    for (const auto& row : table) {
        const Exceedance e = ExceedanceOf(row.values, row.limit);
        EXPECT_EQ(e.exceeding, row.exceeding);
        EXPECT_NEAR(e.low, row.low, 1e-6);
        EXPECT_NEAR(e.high, row.high, 1e-6);
        // None or all exceeding: the interval ends at 0 or 1 exactly, never a round-off residue.
        if (row.exceeding == 0) EXPECT_EQ(e.low, 0.0);
        if (row.exceeding == row.values.size()) EXPECT_EQ(e.high, 1.0);
    }
}

// Row 1 has both parameters at their midpoints; rows 2–3 move a to its low and high and rows 4–5
// move b, so a's swing is 11 − 9 = 2.
TEST(StudySummary, OneAtATimeRanksParametersBySwing) {
    const auto study = ParseStudy(
        R"({"project": "w.tv5d", "method": "one-at-a-time", "outputs": ["max_moment"], "parameters": [
            {"name": "a", "low": 1, "high": 2}, {"name": "b", "low": 1, "high": 2}]})",
        "s.json");
    std::istringstream results(
        "index,a,b,status,case1.max_moment,case1.max_moment_depth,messages\n"
        "1,1.5,1.5,ok,10,3,\n"
        "2,1,1.5,ok,9,3,\n"
        "3,2,1.5,ok,11,3,\n"
        "4,1.5,1,ok,4,3,\n"
        "5,1.5,2,failed,,,engine problem\n");
    const auto summary = nlohmann::json::parse(SummaryText(study, results));
    EXPECT_EQ(summary["analyses"], 5);
    // The failed row leaves its output cells empty, so it counts in the analyses but not among the
    // ok rows or the four values.
    EXPECT_EQ(summary["ok"], 4);
    EXPECT_EQ(summary["outputs"]["case1.max_moment"]["count"], 4);
    // The depth column goes with its moment and gets no statistics of its own.
    EXPECT_FALSE(summary["outputs"].contains("case1.max_moment_depth"));
    const auto& ranking = summary["ranking"]["case1.max_moment"];
    EXPECT_EQ(ranking[0]["parameter"], "a");
    EXPECT_EQ(ranking[0]["swing"], 2);
    // A parameter whose high run failed has no swing and ranks last.
    EXPECT_EQ(ranking[1]["parameter"], "b");
    EXPECT_TRUE(ranking[1]["swing"].is_null());
}

}  // namespace
