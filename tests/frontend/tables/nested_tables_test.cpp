/*
 * Checks tables whose cells hold nested tables. The soil-layer table NewSoil keeps a parameter
 * table for each row, made from the template of that row's soil type, and the p-y and moment curve
 * sets hold nested chart tables. The tests follow these nested tables through type changes, row
 * insertion and deletion, unit switches, modified flags and copying between tables. They then
 * check the registries that map identifiers to tables, which is how a column finds its templates.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

#include "frontend/tables/TGridTableChart.h"
#include "frontend/tables/TTableColumn.h"
#include "frontend/tables/TableCopy.h"
#include "frontend/tables/TableRegistry.h"
#include "main_tables_fixture.h"
#include "table_fixture.h"

namespace torven::tables {
namespace {

using test::FakeEditor;
using test::MainTablesTest;

// Column indices of NewSoil and the type values used: 4 selects the Sand template and 1 the Clay
// one, as the captions below show.
constexpr int kType = 0, kBottom = 1, kParameters = 2;
constexpr int kSand = 4, kSoftClay = 1;

// A new row starts with the Clay parameters, owned by the soil table; setting type 4 swaps in a
// Sand table whose caption number is its row plus one, and the parameter column's button shows
// that number with the caption.
TEST_F(MainTablesTest, EachLayerHoldsTheParameterTableOfItsSoilType) {
    TGridTable& soil = tables.Table("NewSoil");
    soil.SetRowCount(2);
    const TGridTable& first = soil.Cell(kParameters, 0).GetTable();
    EXPECT_EQ(first.Caption(), "Clay");
    EXPECT_EQ(first.RowCount(), 2);
    EXPECT_EQ(first.ColumnCount(), 5);
    EXPECT_EQ(first.Owner(), &soil);

    soil.Cell(kType, 1).SetInt(kSand);
    TGridTable& sand = soil.Cell(kParameters, 1).GetTable();
    EXPECT_EQ(sand.Caption(), "Sand");
    EXPECT_EQ(sand.ColumnCount(), 4);
    EXPECT_EQ(sand.CaptionNumber(), 2);
    EXPECT_EQ(dynamic_cast<const TTableColumn&>(soil.Column(kParameters)).ButtonCaption(1), "2: Sand");
    // The template itself stays untouched.
    EXPECT_EQ(tables.Table("TblSand1").RowCount(), 0);
}

// FakeEditor plays an open window on the Sand parameters; only a real change of type replaces the
// table, closes that window and leaves every new value at zero, while the row's other cells keep
// theirs.
TEST_F(MainTablesTest, ChangingALayersTypeReplacesItsParametersByFreshDefaults) {
    TGridTable& soil = tables.Table("NewSoil");
    soil.SetRowCount(1);
    soil.Cell(kType, 0).SetText("4");
    soil.Cell(kParameters, 0).GetTable().Cell(1, 0).SetText("30");
    soil.Cell(kBottom, 0).SetFloat(12);
    FakeEditor sandWindow(soil.Cell(kParameters, 0).GetTable());

    soil.Cell(kType, 0).SetInt(kSand);  // the same choice again keeps the values
    EXPECT_EQ(soil.Cell(kParameters, 0).GetTable().Cell(1, 0).GetFloat(), 30);

    soil.Cell(kType, 0).SetInt(kSoftClay);
    const TGridTable& clay = soil.Cell(kParameters, 0).GetTable();
    EXPECT_TRUE(sandWindow.closed);
    EXPECT_EQ(clay.Caption(), "Clay");
    EXPECT_EQ(clay.CaptionNumber(), 1);
    for (int row = 0; row < clay.RowCount(); ++row) {
        for (int column = 0; column < clay.ColumnCount(); ++column) {
            EXPECT_EQ(clay.Cell(column, row).GetFloat(), 0);
        }
    }
    EXPECT_EQ(soil.Cell(kBottom, 0).GetFloat(), 12);
}

// Inserting at row 0 moves the Sand table from row 2 to row 3 and renumbers every caption;
// deleting row 1 brings it back to row 2.
TEST_F(MainTablesTest, CaptionNumbersFollowInsertedAndDeletedRows) {
    TGridTable& soil = tables.Table("NewSoil");
    soil.SetRowCount(3);
    soil.Cell(kType, 2).SetInt(kSand);
    soil.InsertRowGroup(0);
    auto numbers = [&] {
        std::vector<int> result;
        for (int row = 0; row < soil.RowCount(); ++row) {
            result.push_back(soil.Cell(kParameters, row).GetTable().CaptionNumber());
        }
        return result;
    };
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(soil.Cell(kParameters, 3).GetTable().Caption(), "Sand");
    soil.DeleteRowGroup(1);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(soil.Cell(kParameters, 2).GetTable().Caption(), "Sand");
}

// Switching to system 2 converts the nested tables along with their layer: 10 ft becomes 3.048 m
// and 0.0694 lbs/in^3 about 18.84, while the unitless cell keeps 0.007 and the captions are
// relabelled. Switching back restores the first values within rounding.
TEST_F(MainTablesTest, NestedTablesSwitchUnitsWithTheirLayer) {
    TGridTable& soil = tables.Table("NewSoil");
    soil.SetRowCount(1);
    TGridTable& clay = soil.Cell(kParameters, 0).GetTable();
    clay.Cell(0, 0).SetFloat(120);    // lbs/ft^3
    clay.Cell(3, 0).SetFloat(0.0694L);  // lbs/in^3
    clay.Cell(2, 0).SetFloat(0.007L);   // no unit
    soil.Cell(kBottom, 0).SetFloat(10);  // ft

    soil.SetTableUnits(2);
    EXPECT_EQ(clay.UnitSystem(), 2);
    EXPECT_NEAR(static_cast<double>(clay.Cell(3, 0).GetFloat()), 18.84, 0.005);
    EXPECT_NEAR(static_cast<double>(soil.Cell(kBottom, 0).GetFloat()), 3.048, 1e-9);
    EXPECT_EQ(clay.Cell(2, 0).GetFloat(), 0.007L);
    EXPECT_EQ(clay.Column(0).CaptionLine(1), "Weight, (kN/m^3)  ");
    // A layer added now starts in the table's system.
    soil.AddRowGroup();
    EXPECT_EQ(soil.Cell(kParameters, 1).GetTable().UnitSystem(), 2);

    soil.SetTableUnits(1);
    EXPECT_NEAR(static_cast<double>(clay.Cell(0, 0).GetFloat()), 120, 1e-12);
    EXPECT_NEAR(static_cast<double>(clay.Cell(3, 0).GetFloat()), 0.0694, 1e-15);
    EXPECT_NEAR(static_cast<double>(soil.Cell(kBottom, 0).GetFloat()), 10, 1e-12);

    // "Other" only relabels, and so does the way back.
    soil.SetTableUnits(3);
    // Going to 3 and on to 2 leaves 120 as it was, so neither step converts.
    soil.SetTableUnits(2);
    EXPECT_NEAR(static_cast<double>(clay.Cell(0, 0).GetFloat()), 120, 1e-12);
}

// A modified nested table makes its owner report modified, and clearing the owner clears the
// nested tables too.
TEST_F(MainTablesTest, ModifiedFlagsCoverNestedTables) {
    TGridTable& soil = tables.Table("NewSoil");
    soil.SetRowCount(2);
    soil.Cell(kBottom, 0).SetFloat(3);  // program code does not mark
    EXPECT_FALSE(soil.IsModified());
    soil.Cell(kParameters, 1).GetTable().SetModified(true);
    EXPECT_TRUE(soil.IsModified());
    soil.SetModified(false);
    EXPECT_FALSE(soil.Cell(kParameters, 1).GetTable().IsModified());
    EXPECT_FALSE(soil.IsModified());
}

// The copy takes the source's row count and unit system along with the nested tables, down to the
// Sand caption and its value; the failing copy below throws std::invalid_argument.
TEST_F(MainTablesTest, ACopyOfTheSoilLayersTakesTheirUnitsAndStandsApart) {
    TGridTable& shortTerm = tables.Table("NewSoil");
    TGridTable& longTerm = tables.Table("LongSoil");
    longTerm.SetRowCount(3);
    shortTerm.SetRowCount(1);
    shortTerm.SetTableUnits(2);
    shortTerm.Cell(kType, 0).SetInt(kSand);
    shortTerm.Cell(kParameters, 0).GetTable().Cell(1, 0).SetFloat(32);
    shortTerm.Cell(kBottom, 0).SetFloat(3);  // m

    CopyTableValues(shortTerm, longTerm);
    ASSERT_EQ(longTerm.RowCount(), 1);
    EXPECT_EQ(longTerm.UnitSystem(), 2);
    EXPECT_EQ(longTerm.Cell(kBottom, 0).GetFloat(), 3);
    TGridTable& sand = longTerm.Cell(kParameters, 0).GetTable();
    EXPECT_EQ(sand.Caption(), "Sand");
    EXPECT_EQ(sand.UnitSystem(), 2);
    EXPECT_EQ(sand.Cell(1, 0).GetFloat(), 32);
    // The copy is the long-term table's own.
    sand.Cell(1, 0).SetFloat(28);
    EXPECT_EQ(shortTerm.Cell(kParameters, 0).GetTable().Cell(1, 0).GetFloat(), 32);

    // Tables of other columns are refused before anything changes.
    EXPECT_THROW(CopyTableValues(tables.Table("DistLoad"), longTerm), std::invalid_argument);
    EXPECT_EQ(longTerm.RowCount(), 1);
    EXPECT_EQ(longTerm.UnitSystem(), 2);
}

// A curve set's nested tables are chart tables made from their template, with its caption, rows,
// row limit, file flag and drawing parameters, and they register in the chart family.
TEST_F(MainTablesTest, CurveSetsHoldNestedCurveTablesThatDrawLikeTheirTemplate) {
    TGridTableChart& sets = tables.Chart("PYCurves2");
    sets.SetRowCount(2);
    auto* curve = dynamic_cast<TGridTableChart*>(&sets.Cell(1, 1).GetTable());
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->Caption(), "External p-y Curve");
    EXPECT_EQ(curve->RowCount(), 2);
    EXPECT_EQ(curve->MaxRows(), 17);
    EXPECT_TRUE(curve->GetDataFromFile());
    EXPECT_EQ(curve->Graphic(), (GraphicParameters{true, false, 0, 1, 0, 0}));
    EXPECT_EQ(&curve->Registry(), &ChartTableRegistry());

    TGridTableChart& mei = tables.Chart("MEICurves2");
    mei.SetRowCount(1);
    EXPECT_EQ(mei.Cell(2, 0).GetTable().Caption(), "Moment and EI data");
}

// Giving b a number that a holds moves a to a fresh number and makes b the one found, and a
// negative number leaves b's number as it was.
TEST(TableRegistry, IdentifiersStayUniqueWithinAFamily) {
    TGridTable a, b;
    TGridTableChart c;
    EXPECT_NE(a.Identifier(), b.Identifier());
    const int aWas = a.Identifier();
    b.SetIdentifier(aWas);
    EXPECT_EQ(b.Identifier(), aWas);
    EXPECT_NE(a.Identifier(), aWas);
    EXPECT_EQ(GridTableRegistry().Find(aWas), &b);
    b.SetIdentifier(-5);
    EXPECT_EQ(b.Identifier(), aWas);
    // The curve family numbers apart: the same number names another table.
    c.SetIdentifier(aWas);
    EXPECT_EQ(b.Identifier(), aWas);
    EXPECT_EQ(ChartTableRegistry().Find(aWas), &c);
    // A new table never takes a number given by hand.
    b.SetIdentifier(100000);
    TGridTable d;
    EXPECT_GT(d.Identifier(), 100000);
}

// A destroyed table is removed from the registry, so Find then returns null.
TEST(TableRegistry, DestroyedTablesLeaveTheRegistry) {
    int identifier = 0;
    {
        TGridTable table;
        identifier = table.Identifier();
        EXPECT_EQ(GridTableRegistry().Find(identifier), &table);
    }
    EXPECT_EQ(GridTableRegistry().Find(identifier), nullptr);
}

// A second set of tables (a report or a design reading the definitions)
// claims the same identifiers; when it goes, in whatever order, the first
// set's templates must be found again.
TEST(TableRegistry, AnIdentifierTakenByATableThatGoesReturnsToItsHolder) {
    // Each later claim of 424242 becomes the one found; when a claimant goes, the most recent one
    // still alive is found again, down to holder.
    for (const bool newestGoesFirst : {true, false}) {
        SCOPED_TRACE(newestGoesFirst);
        TGridTable holder;
        holder.SetIdentifier(424242);
        auto second = std::make_unique<TGridTable>();
        auto third = std::make_unique<TGridTable>();
        second->SetIdentifier(424242);
        third->SetIdentifier(424242);
        if (newestGoesFirst) {
            third.reset();
            EXPECT_EQ(GridTableRegistry().Find(424242), second.get());
        } else {
            second.reset();
            EXPECT_EQ(GridTableRegistry().Find(424242), third.get());
        }
        second.reset();
        third.reset();
        EXPECT_EQ(GridTableRegistry().Find(424242), &holder);
    }
}

// Found by fuzzing: a table with static storage that is set up before the
// registry's first use was unregistered from a registry already destroyed.
TEST(TableRegistryDeathTest, ATableWithStaticStorageOutlivesNoRegistry) {
    // The threadsafe style runs the statement in a freshly started copy of the test program;
    // std::exit runs static destructors, so the table is destroyed at exit and the child must end
    // with code 0 rather than crash.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static std::optional<TGridTable> table;
            table.emplace();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// Templates().Count() matches the three choices A, B and C. Choice 0 gets the real template, while
// choice 2 and choice 9, past the three choices, each give an empty table with no columns.
TEST(NestedTables, TemplatesFollowTheChoiceListAndMissingOnesGiveEmptyTables) {
    TGridTable templateTable;
    templateTable.SetCaption("Only");
    const std::string columns = "2 0 (\"Kind\") true false (\"A\" \"B\" \"C\")\n"
                                "3 (\"Data\") true false \"FLEXCOLUMN2\" (" +
                                std::to_string(templateTable.Identifier()) + " -1 77777 5)";
    auto table = test::TableFrom(columns, 1);
    const auto& column = dynamic_cast<const TTableColumn&>(table->Column(1));
    EXPECT_EQ(column.Templates().Count(), 3);
    EXPECT_EQ(table->Cell(1, 0).GetTable().Caption(), "Only");
    table->Cell(0, 0).SetInt(2);
    EXPECT_EQ(table->Cell(1, 0).GetTable().ColumnCount(), 0);
    table->Cell(0, 0).SetInt(9);
    EXPECT_EQ(table->Cell(1, 0).GetTable().ColumnCount(), 0);
}

}  // namespace
}  // namespace torven::tables
