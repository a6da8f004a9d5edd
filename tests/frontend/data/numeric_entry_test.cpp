/*
 * Checks CheckEntry, which evaluates typed text against NumericRules and returns its validity, a
 * message and a value. It also checks DisplayText, which prints a value plainly or as $ hex.
 */
#include <gtest/gtest.h>

#include "frontend/data/NumericEntry.h"

namespace torven::data {
namespace {

TEST(NumericEntry, ChecksOfAnIntegerFieldFrom1To300) {
    const NumericRules rules{.integerOnly = true, .hex = false, .minVal = 1, .maxVal = 300};
    struct Case {
        const char* typed;
        bool valid;
        long double value;
        const char* message;
    };
    // A typed expression such as 2*6 is evaluated; an out-of-range entry carries the bound it
    // broke as its value, which is compared only where showValue is set.
    const Case cases[] = {
        {"2*6", true, 12, ""},
        {"2.5", false, 0, "Entry must be an integer."},
        {"400", false, 300, "Entry must be less than or equal to 300"},
        {"-1", false, 1, "Entry must be greater than or equal to 1"},
        {"abc", false, 0, "Entry must be a valid integer."},
        {"", false, 0, "Entry must be a valid integer."},
    };
    for (const Case& c : cases) {
        const EntryCheck check = CheckEntry(c.typed, rules);
        EXPECT_EQ(check.valid, c.valid) << c.typed;
        EXPECT_EQ(check.message, c.message) << c.typed;
        if (check.showValue) EXPECT_EQ(check.value, c.value) << c.typed;
    }
}

TEST(NumericEntry, RealFieldsPassTheEvaluatorMessage) {
    const EntryCheck check = CheckEntry("3+", NumericRules{});
    EXPECT_FALSE(check.valid);
    EXPECT_EQ(check.message, "Entry could not be evaluated:\ninvalid expression");
    EXPECT_EQ(CheckEntry("0.1", NumericRules{}).value, 0.1L);
}

TEST(NumericEntry, DisplayText) {
    EXPECT_EQ(DisplayText(0.1L, false), "0.1");
    EXPECT_EQ(DisplayText(12, false), "12");
    EXPECT_EQ(DisplayText(255, true), "$00FF");
    // 70000.4 is shown as 70000, which is $11170 in hex, and -1 is shown as eight F digits.
    EXPECT_EQ(DisplayText(70000.4L, true), "$11170");
    EXPECT_EQ(DisplayText(-1, true), "$FFFFFFFF");
}

}  // namespace
}  // namespace torven::data
