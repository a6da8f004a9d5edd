// A study definition written back as a study file: every key that changes the
// runs is kept, the data file is named where the written file can find it,
// and the written file reads to the same study.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "frontend/study/StudyFile.h"
#include "frontend/study/StudyFileText.h"

namespace {

using nlohmann::json;
using torven::study::ParseStudy;
using torven::study::StudyFileText;

struct WrittenCase {
    const char* what;
    const char* read;       // the study file as given, in /studies/a.json
    const char* writtenAt;  // where it is written again
    const char* expected;
};

// Every case is read as if from /studies/a.json. A key such as "comment" that does not change the
// runs is dropped. One-at-a-time values are rewritten as low and high. A normal cov of 0.25 on a
// mean of −200 becomes an sd of 50, positive despite the negative mean. Latin hypercube gains an
// explicit seed of 1.
const WrittenCase kCases[] = {
    {"grid with relative values, outputs, limits and workbook",
     R"({"project": "wall.tv5d", "method": "grid", "comment": "dropped",
         "parameters": [{"name": "wall.length", "values": [{"scale": 0.9}, {"shift": 2}, 30]}],
         "outputs": ["max_moment"], "limits": {"max_deflection": 0.5}, "workbook": true})",
     "/studies/copy.json",
     R"({"project": "wall.tv5d", "method": "grid",
         "parameters": [{"name": "wall.length", "values": [{"scale": 0.9}, {"shift": 2}, 30]}],
         "outputs": ["max_moment"], "limits": {"max_deflection": 0.5}, "workbook": true})"},
    {"one-at-a-time from a range of steps and from values",
     R"({"project": "wall.tv5d", "method": "one-at-a-time",
         "parameters": [{"name": "a", "values": [1, {"scale": 2}]}, {"name": "b", "low": 3, "high": 4}]})",
     "/studies/copy.json",
     R"({"project": "wall.tv5d", "method": "one-at-a-time",
         "parameters": [{"name": "a", "low": 1, "high": {"scale": 2}}, {"name": "b", "low": 3, "high": 4}]})"},
    {"monte-carlo: a cov becomes its sd, the other distributions and the rule kept",
     R"({"project": "wall.tv5d", "method": "monte-carlo", "runs": 50, "seed": 9, "out_of_range": "resample",
         "parameters": [{"name": "a", "distribution": "normal", "mean": -200, "cov": 0.25},
                        {"name": "b", "distribution": "lognormal", "mean": 4, "sd": 1},
                        {"name": "c", "distribution": "uniform", "min": 1, "max": 2, "relative": "shift"},
                        {"name": "d", "distribution": "triangular", "min": 0.9, "mode": 1, "max": 1.3,
                         "relative": "scale"}]})",
     "/studies/copy.json",
     R"({"project": "wall.tv5d", "method": "monte-carlo", "runs": 50, "seed": 9, "out_of_range": "resample",
         "parameters": [{"name": "a", "distribution": "normal", "mean": -200, "sd": 50},
                        {"name": "b", "distribution": "lognormal", "mean": 4, "sd": 1},
                        {"name": "c", "distribution": "uniform", "min": 1, "max": 2, "relative": "shift"},
                        {"name": "d", "distribution": "triangular", "min": 0.9, "mode": 1, "max": 1.3,
                         "relative": "scale"}]})"},
    {"latin hypercube keeps its default seed and a truncating rule; cases keep their rows",
     R"({"project": "sub/wall.tv5d", "method": "latin-hypercube", "runs": 8, "out_of_range": "truncate",
         "parameters": [{"name": "a", "distribution": "uniform", "min": 1, "max": 2}]})",
     "/studies/copy.json",
     R"({"project": "sub/wall.tv5d", "method": "latin-hypercube", "runs": 8, "seed": 1, "out_of_range": "truncate",
         "parameters": [{"name": "a", "distribution": "uniform", "min": 1, "max": 2}]})"},
    {"cases",
     R"({"project": "wall.tv5d", "method": "cases", "parameters": [{"name": "a"}, {"name": "b"}],
         "cases": [[1, {"scale": 2}], [3, 4]]})",
     "/studies/copy.json",
     R"({"project": "wall.tv5d", "method": "cases", "parameters": [{"name": "a"}, {"name": "b"}],
         "cases": [[1, {"scale": 2}], [3, 4]]})"},
    {"written elsewhere: the data file by its absolute path",
     R"({"project": "wall.tv5d", "method": "grid", "parameters": [{"name": "a", "values": [1]}]})",
     "/results/run/slurm/study.json",
     R"({"project": "/studies/wall.tv5d", "method": "grid", "parameters": [{"name": "a", "values": [1]}]})"},
};

TEST(StudyFileText, KeepsWhatChangesTheRunsAndReadsToTheSameStudy) {
    for (const WrittenCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const auto study = ParseStudy(c.read, "/studies/a.json");
        const std::string written = StudyFileText(study, c.writtenAt);
        // The texts are compared as parsed JSON, so key order and spacing do not matter.
        EXPECT_EQ(json::parse(written), json::parse(c.expected));
        // The written text is parsed at its new location and must give the same project path.
        // Writing it once more must then reproduce the text exactly.
        const auto again = ParseStudy(written, c.writtenAt);
        EXPECT_EQ(again.project, study.project);
        EXPECT_EQ(StudyFileText(again, c.writtenAt), written);
    }
}

}  // namespace
