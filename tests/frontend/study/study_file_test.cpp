// The study file reader: malformed JSON by line and column, and mistyped
// names answered with the closest ones.
#include <gtest/gtest.h>

#include <string>

#include "frontend/study/StudyError.h"
#include "frontend/study/StudyFile.h"

namespace {

using torven::study::ParseStudy;
using torven::study::StudyError;

// ErrorOf returns the StudyError message, or "no error" if parsing succeeds. Any other exception
// type escapes and fails the test.
std::string ErrorOf(const std::string& text) {
    try {
        ParseStudy(text, "s.json");
    } catch (const StudyError& error) {
        return error.what();
    }
    return "no error";
}

// kGrid is the smallest valid study. It is the control that must parse cleanly.
constexpr const char* kGrid =
    R"({"project": "w.tv5d", "method": "grid", "parameters": [{"name": "wall.free_height", "values": [10, 12]}]})";

struct Case {
    const char* text;
    const char* expected;   // a part of the message
};

TEST(StudyFile, ProblemsAreReportedWhereTheyAre) {
    // Lines and columns count from 1, and the column points at the first character the parser
    // rejects. In ` "method": grid}`, for example, the g is column 13, and empty text reports 1:1.
    const Case cases[] = {
        // Malformed JSON: line and column of the failing character.
        {"{\"project\": \"w.tv5d\",\n  \"method\": grid}", "s.json:2:13: not valid JSON"},
        {"{\"project\": \"w.tv5d\",\n\n   \"runs\": 10,,}", "s.json:3:15: not valid JSON"},
        {"", "s.json:1:1: not valid JSON"},
        // A string where it may not stand is pointed at from its opening quote.
        {"{\"project\": \"w.tv5d\",\n \"method\" \"g\\\"rid\"}", "s.json:2:11: not valid JSON"},
        // Mistyped names get the closest names.
        {R"({"project": "w.tv5d", "methd": "grid"})", "unknown key \"methd\"; closest: \"method\""},
        {R"({"project": "w.tv5d", "method": "monte-carl"})", "unknown method \"monte-carl\"; closest: \"monte-carlo\""},
        {R"({"project": "w.tv5d", "method": "monte-carlo", "runs": 5, "parameters": [{"name": "a", "distribution": "normall", "mean": 1, "sd": 1}]})",
         "parameters[1] (a).distribution: unknown distribution \"normall\"; closest: \"normal\""},
        {R"({"project": "w.tv5d", "method": "grid", "parameters": [{"name": "a", "values": [1]}], "outputs": ["max_deflecton"]})",
         "unknown output \"max_deflecton\"; closest: \"max_deflection\""},
        // Values that cannot be used say which and why.
        {R"({"project": "w.tv5d", "method": "monte-carlo", "runs": 0, "parameters": []})", "runs: a whole number from 1"},
        {R"({"project": "w.tv5d", "method": "latin-hypercube", "runs": 5, "parameters": [{"name": "a", "distribution": "lognormal", "mean": -1, "cov": 0.1}]})",
         "needs a mean greater than 0"},
        {R"({"project": "w.tv5d", "method": "monte-carlo", "runs": 5, "parameters": [{"name": "a", "distribution": "triangular", "min": 1, "mode": 5, "max": 3}]})",
         "the mode must lie from min to max"},
        {R"({"project": "w.tv5d", "method": "grid", "out_of_range": "resample", "parameters": [{"name": "a", "values": [1]}]})",
         "\"resample\" needs a sampled method"},
        {R"({"project": "w.tv5d", "method": "cases", "parameters": [{"name": "a"}, {"name": "b"}], "cases": [[1, 2], [3]]})",
         "cases[2]: the row needs one value per parameter (2)"},
        {R"({"project": "w.tv5d", "method": "grid", "workbook": "yes", "parameters": [{"name": "a", "values": [1]}]})",
         "workbook: true or false is needed here"},
        {R"({"project": "w.tv5d", "method": "grid", "parameters": [{"name": "a", "values": [{"scale": 1, "shift": 2}]}]})",
         "give a number, {\"scale\": x} or {\"shift\": x}"},
    };
    // Messages only need to contain the expected part, not equal it. ErrorOf runs a second time to
    // print the whole message on failure.
    for (const Case& c : cases) {
        EXPECT_NE(ErrorOf(c.text).find(c.expected), std::string::npos) << c.text << "\n -> " << ErrorOf(c.text);
    }
    EXPECT_EQ(ErrorOf(kGrid), "no error");
}

TEST(StudyFile, RangesAndRelativeValuesResolveAgainstTheProjectsValue) {
    // A relative project path resolves against the study file's folder, so w.tv5d read from
    // dir/s.json becomes dir/w.tv5d.
    const auto study = ParseStudy(
        R"({"project": "w.tv5d", "method": "grid", "parameters": [
            {"name": "a", "from": 10, "to": 20, "steps": 3},
            {"name": "b", "values": [{"scale": 1.5}, {"shift": -2}, 7]}]})",
        "dir/s.json");
    EXPECT_EQ(study.project, std::filesystem::path("dir/w.tv5d"));
    ASSERT_EQ(study.parameters[0].values.size(), 3u);
    // From 10 to 20 in 3 steps gives 10, 15 and 20. These are absolute, so the project's value 99
    // passed to Resolve is ignored.
    EXPECT_EQ(study.parameters[0].values[1].Resolve(99), 15);
    EXPECT_EQ(study.parameters[0].values[2].Resolve(99), 20);
    const auto& b = study.parameters[1].values;
    // Against a project value of 4, a scale of 1.5 gives 6 and a shift of −2 gives 2. The plain 7
    // stays 7.
    EXPECT_EQ(b[0].Resolve(4), 6);
    EXPECT_EQ(b[1].Resolve(4), 2);
    EXPECT_EQ(b[2].Resolve(4), 7);
}

}  // namespace
