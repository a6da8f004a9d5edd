// The design's pure rules: which lengths a design tries, the criteria it
// refuses, the answer over the lengths, and the section table's checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/design/DesignError.h"
#include "frontend/design/LengthEvaluation.h"
#include "frontend/design/LengthRange.h"
#include "frontend/design/SectionTable.h"

namespace {

using namespace torven::design;

// One string per criterion in kCriteria order, a character per length:
// 'y' met, '.' not.
std::vector<LengthEvaluation> Lengths(const std::vector<std::string>& met) {
    // The first row sets how many lengths there are, so it must not be empty and the others no
    // shorter; length i has 20 + i increments and is 10 + 0.5 i long, so index 4 is 24 increments
    // and 12.
    std::vector<LengthEvaluation> lengths(met.front().size());
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        lengths[i].outcome.increments = 20 + static_cast<int>(i);
        lengths[i].outcome.length = 10 + 0.5 * static_cast<double>(i);
        // Row c sets met[c], so the rows must follow the order of the criteria.
        for (std::size_t c = 0; c < met.size(); ++c) lengths[i].met[c] = met[c][i] == 'y';
    }
    return lengths;
}

struct AnswerCase {
    const char* what;
    std::vector<std::string> met;   // closure, deflection, moment, shear, tieback force
    // Whether a deflection limit is set; criteria that are not set are left out of the answer
    // whatever their rows say.
    bool deflectionGiven;
    // Index of the shortest length that holds, or none.
    std::optional<std::size_t> answer;
    std::optional<Criterion> governing;
};

TEST(DesignAnswer, ShortestLengthFromWhichEveryGivenCriterionHoldsForGood) {
    // Deflection is never met in the first case but is not set, so closure alone decides at index
    // 2. In a tie at index 3 closure governs as the earlier criterion. Closure lost at the longest
    // wall, or deflection never met, leaves no length that holds for good.
    const AnswerCase cases[] = {
        {"closure alone", {"..yyyy", "......", "", "", ""}, false, 2, Criterion::Closure},
        {"deflection governs", {"..yyyy", "....yy", "", "", ""}, true, 4, Criterion::Deflection},
        {"a tie goes to the first criterion", {"...yyy", "...yyy", "", "", ""}, true, 3, Criterion::Closure},
        {"met, lost and met again", {"yy..yy", "yyyyyy", "", "", ""}, true, 4, Criterion::Closure},
        {"lost at the longest wall", {"yyyyy.", "yyyyyy", "", "", ""}, true, std::nullopt, std::nullopt},
        {"a limit never met", {"yyyyyy", "......", "", "", ""}, true, std::nullopt, std::nullopt},
    };
    for (const AnswerCase& c : cases) {
        std::vector<std::string> met = c.met;
        // Shorter rows, the empty ones included, are padded with '.' so every criterion has a mark
        // at each length.
        for (std::string& row : met) row.resize(met.front().size(), '.');
        DesignCriteria criteria;
        // Any positive limit makes deflection a given criterion; the rows alone decide where it is
        // met.
        if (c.deflectionGiven) criteria.maxDeflection = 1;
        const auto lengths = Lengths(met);
        const DesignAnswer answer = Answer(lengths, criteria);
        EXPECT_EQ(answer.length, c.answer) << c.what;
        EXPECT_EQ(answer.governing, c.governing) << c.what;
    }
}

TEST(DesignAnswer, MetLostAndMetAgainIsSaidWithItsLengths) {
    DesignCriteria criteria;
    const auto lengths = Lengths({"yy..yy", "yyyyyy", ".", ".", "."});
    const DesignAnswer answer = Answer(lengths, criteria);
    // Closure is met at indices 0 and 1, lost at 2 and 3, and holds from 4, which the note gives
    // as 10, 11 and 12 ft.
    EXPECT_TRUE(answer.criteria[0].metBefore);
    EXPECT_EQ(answer.criteria[0].holdsFrom, 4u);
    EXPECT_EQ(MetAgainNotes(lengths, answer, "ft"),
              std::vector<std::string>{"closure is met at 10 ft, lost at 11 ft and holds from 12 ft"});
}

// 20 increments of 6 in, excavation at 10 ft, depths in feet.
WallGeometry Wall() {
    // Fifty increments of 6 file units make a wall of 300 units; the excavation at 120 units is 10
    // depth units at 12 units each.
    WallGeometry wall;
    wall.increments = 50;
    wall.incrementLength = 6;
    wall.excavation = 120;
    wall.fileUnitsPerDepthUnit = 12;
    return wall;
}

TEST(DesignRange, DefaultsFromOneIncrementBelowTheExcavationToTwiceTheLength) {
    const IncrementRange range = RangeOfIncrements(Wall(), std::nullopt);
    // The excavation spans 120 / 6 = 20 increments, so the first length tried is 21; the last is
    // twice 50.
    EXPECT_EQ(range.first, 21);
    EXPECT_EQ(range.last, 100);
    EXPECT_TRUE(range.note.empty());

    WallGeometry deepWall = Wall();
    deepWall.increments = 200;
    // Twice 200 would be 400 increments; the range stops at 300.
    EXPECT_EQ(RangeOfIncrements(deepWall, std::nullopt).last, 300) << "as many increments as the dialog allows";

    // 5 depth units is 10 increments, which is raised to 21; 20.2 depth units is 242.4 file units,
    // or 40.4 increments, and the last is 40.
    const IncrementRange given = RangeOfIncrements(Wall(), std::pair(5.0, 20.2));
    EXPECT_EQ(given.first, 21) << "no wall shorter than the excavation plus an increment";
    EXPECT_EQ(given.last, 40);

    WallGeometry userCurves = Wall();
    // A user p-y curve ending at 60 stops the default range there instead of at 100, and the note
    // says why.
    userCurves.deepestUserCurve = 60;
    const IncrementRange stopped = RangeOfIncrements(userCurves, std::nullopt);
    EXPECT_EQ(stopped.last, 60);
    EXPECT_NE(stopped.note.find("deepest user p-y curve"), std::string::npos) << stopped.note;
}

TEST(DesignRange, RefusesAnExcavationAtTheTipAndARangeWithoutLengths) {
    WallGeometry excavated = Wall();
    // At 300 units the excavation sits at the tip of the 50-increment wall.
    excavated.excavation = 300;
    struct Refused {
        WallGeometry wall;
        std::optional<std::pair<double, double>> lengths;
        const char* says;
    } cases[] = {
        {excavated, std::nullopt, "is at or below the wall's tip"},
        {Wall(), std::pair(2.0, 9.0), "no wall length is left"},
        {Wall(), std::pair(30.1, 30.4), "no wall length is left"},
    };
    // A range of 2 to 9 ends at 18 increments, below the first possible length of 21; 30.1 to 30.4
    // spans 60.2 to 60.8 increments and holds no whole one.
    for (const Refused& c : cases) {
        try {
            RangeOfIncrements(c.wall, c.lengths);
            ADD_FAILURE() << c.says;
        } catch (const DesignError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}

TEST(DesignCriteria, RefusesAFactorBelowOneAndLimitsNotAboveZero) {
    DesignCriteria belowOne;
    belowOne.factor = 0.9;
    DesignCriteria zero;
    zero.maxDeflection = 0;
    DesignCriteria negative;
    negative.tiebackCapacity = -5;
    DesignCriteria reversed;
    reversed.range = std::pair(30.0, 20.0);
    // Each pair copies its criteria; the reversed range starts above where it ends.
    for (const auto& [criteria, says] : {std::pair(belowOne, "factor of safety 0.9 is below 1"),
                                         std::pair(zero, "deflection limit 0 is not above zero"),
                                         std::pair(negative, "tieback capacity -5 is not above zero"),
                                         std::pair(reversed, "allows no wall length")}) {
        try {
            CheckCriteria(criteria);
            ADD_FAILURE() << says;
        } catch (const DesignError& error) {
            EXPECT_NE(std::string(error.what()).find(says), std::string::npos) << error.what();
        }
    }
    // The default criteria pass the checks.
    EXPECT_NO_THROW(CheckCriteria(DesignCriteria{}));
}

// Units for EI, moment and shear that the header must match; the weight unit is taken from the
// header.
const SectionUnits kUnits{"lbs-in^2", "in-kips", "kips"};
constexpr const char* kHeader = "name,EI (lbs-in^2),moment capacity (in-kips),shear capacity (kips),weight (lbs/ft^2)\n";

TEST(SectionTable, ReadsSectionsAndTheWeightUnit) {
    // The line starting with # and the blank line are skipped, and the quoted name keeps its
    // comma.
    const SectionTable table =
        ParseSectionTable(std::string("# made up\n") + kHeader + "A,2.9E9,80,30,18\n\n\"B, wide\",5E9,150,45,24\n",
                          "s.csv", kUnits);
    ASSERT_EQ(table.sections.size(), 2u);
    EXPECT_EQ(table.sections[1].name, "B, wide");
    EXPECT_EQ(table.sections[0].stiffness, 2.9E9);
    EXPECT_EQ(table.sections[1].weight, 24);
    EXPECT_EQ(table.weightUnit, "lbs/ft^2");
}

TEST(SectionTable, NamesTheLineAndColumnOfABadEntry) {
    const std::pair<std::string, std::string> cases[] = {
        {std::string(kHeader) + "A,2.9E9,80,30,18\nB,abc,80,30,18\n", "s.csv: line 3, column 2 (EI): \"abc\" is not a number above zero"},
        {std::string(kHeader) + "A,2.9E9,80,30,-1\n", "line 2, column 5 (weight): \"-1\" is not a number above zero"},
        {std::string(kHeader) + "A,2.9E9,80,30\n", "line 2: 4 columns"},
        {std::string(kHeader) + "A,1,1,1,1\nA,2,2,2,2\n", "line 3, column 1 (name): the section A is named twice"},
        {"name,EI (kN-m^2),moment capacity (in-kips),shear capacity (kips),weight (lbs/ft^2)\n", "line 1, column 2 (EI): the unit (kN-m^2) is not the project's (lbs-in^2)"},
        {"name,EI (lbs-in^2),moment capacity (in-kips),shear capacity (kips),weight\n", "line 1, column 5 (weight): the header states no unit"},
        {"name,EI (lbs-in^2),moment (in-kips),shear capacity (kips),weight (lbs/ft^2)\n", "line 1, column 3 (moment capacity)"},
        {kHeader, "holds no sections"},
    };
    for (const auto& [text, says] : cases) {
        try {
            ParseSectionTable(text, "s.csv", kUnits);
            ADD_FAILURE() << says;
        } catch (const DesignError& error) {
            EXPECT_NE(std::string(error.what()).find(says), std::string::npos) << error.what();
        }
    }
}

}  // namespace
