/*
 * Checks the NumericField tables behind the wall dialogs: a field's load turns a stored project
 * value into what the dialog shows, and its store turns a typed number back, converting units only
 * in an English project. Fields are found by name, so one stored item can be reached through
 * fields of both dialogs. The increment field is integer-only, limited and rounded, and TitleLine
 * keeps one line of at most 80 characters.
 */
#include <gtest/gtest.h>

#include "frontend/project/TProgramData.h"
#include "frontend/dialogs/DialogFields.h"
#include "frontend/tables/MainTables.h"

namespace torven::dialogs {
namespace {

class DialogFieldsTest : public ::testing::Test {
protected:
    tables::TableSet tables = tables::LoadMainTables(TORVEN_SOURCE_DIR "/frontend/tables/definitions");
    // Declared after tables so that it is built from an already loaded table set, because members
    // initialize in declaration order.
    std::unique_ptr<data::TProgramData> project = data::TProgramData::CreateNew(tables);

    const NumericField& Find(std::span<const NumericField> fields, std::string_view name) {
        for (const NumericField& field : fields) {
            if (field.name == name) return field;
        }
        // A misspelt field name fails the test with that name instead of handing back a bad
        // reference.
        throw std::out_of_range(std::string(name));
    }
};

TEST_F(DialogFieldsTest, EnglishProjectsShowFeetAndPoundsPerSquareFoot) {
    project->Set(data::Item::FreeHeight, 240);
    project->Set(data::Item::WaterDepthBackfill, 60);
    project->Set(data::Item::UniformSurcharge, 1);
    // In a new project's default units, heights divide by 12 and the surcharge multiplies by 144:
    // 240 stored shows 20 and a typed 25 stores 300, while 1 stored shows 144 and a typed 288
    // stores 2.
    const struct {
        std::span<const NumericField> fields;
        std::string_view name;
        long double shown, typed, stored;
        data::Item item;
    } cases[] = {
        {WallPropertiesFields(), "DeFH", 20, 25, 300, data::Item::FreeHeight},
        // Both dialogs show the one stored value.
        {WallConfigurationFields(), "deHL", 25, 20, 240, data::Item::FreeHeight},
        {WallConfigurationFields(), "deHW", 5, 10, 120, data::Item::WaterDepthBackfill},
        {WallConfigurationFields(), "deSP", 144, 288, 2, data::Item::UniformSurcharge},
    };
    for (const auto& c : cases) {
        const NumericField& field = Find(c.fields, c.name);
        EXPECT_EQ(field.load(*project), c.shown) << c.name;
        field.store(*project, c.typed);
        EXPECT_EQ(project->Get(c.item), c.stored) << c.name;
    }
}

TEST_F(DialogFieldsTest, SIAndOtherProjectsShowWhatIsStored) {
    for (int system : {2, 3}) {
        project->SetUnitSystem(system);
        project->Set(data::Item::FreeHeight, 7.5L);
        project->Set(data::Item::UniformSurcharge, 12);
        EXPECT_EQ(Find(WallConfigurationFields(), "deHL").load(*project), 7.5L);
        EXPECT_EQ(Find(WallConfigurationFields(), "deSP").load(*project), 12);
        Find(WallPropertiesFields(), "DeFH").store(*project, 9);
        EXPECT_EQ(project->FreeHeight(), 9);
    }
}

TEST_F(DialogFieldsTest, IncrementsAreRoundedAndLimited) {
    const NumericField& increments = Find(WallPropertiesFields(), "deNI");
    EXPECT_TRUE(increments.integerOnly);
    EXPECT_EQ(increments.minVal, 1);
    EXPECT_EQ(increments.maxVal, 300);
    // Rounded, not truncated, because truncation would store 59.
    increments.store(*project, 59.9999999L);
    EXPECT_EQ(project->NumIncrements(), 60);
}

TEST(TitleLine, OneLineOfAtMost80Characters) {
    EXPECT_EQ(TitleLine("Wall\r\nsecond line"), "Wall");
    EXPECT_EQ(TitleLine(std::string(100, 'x')).size(), 80u);
    EXPECT_EQ(TitleLine(""), "");
}

}  // namespace
}  // namespace torven::dialogs
