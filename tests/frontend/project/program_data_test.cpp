/*
 * Covers a new project's defaults and how each setter keeps linked values in step while firing the
 * changed callback once. It also checks what CreateNew leaves behind, and how SetUnitSystem
 * converts items, legacy values and table cells. The fixture supplies the tables, callbacks and
 * project. Tests that need a callback set it in callbacks and then build a fresh project with it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "frontend/data/UnitSystem.h"
#include "frontend/project/ProjectTables.h"
#include "project_fixture.h"

namespace torven::data {
namespace {

using test::ProjectTest;

TEST_F(ProjectTest, ANewProjectHasTheDefaultsAndTablesAtTheirMinimumRows) {
    EXPECT_EQ(project->Title(), "New Wall");
    EXPECT_EQ(project->FileName(), "NewWall.tv5d");
    EXPECT_EQ(project->Units(), kEnglish);
    EXPECT_EQ(project->NumIncrements(), 0);
    EXPECT_EQ(project->FreeHeight(), 0);
    EXPECT_EQ(project->MaxDeflection(), 100);
    EXPECT_EQ(project->DeflTolerance(), 0.00001L);
    EXPECT_EQ(project->ActiveFactor(), 1);
    EXPECT_EQ(project->EarthPressureMode(), 2);
    EXPECT_TRUE(project->GenPY());
    EXPECT_FALSE(project->UseUserPY() || project->LongTerm() || project->GenPressure());
    EXPECT_EQ(project->NumStages(), 1);
    EXPECT_EQ(project->CurrentStage(), 1);
    EXPECT_TRUE(project->HasMEICount() && project->HasTiebackCount());
    EXPECT_FALSE(project->IsModified());
    for (int i = 0; i < tables.Count(); ++i) {
        // The p-y and MEI curve set tables start empty, and every other table starts at its
        // minimum row count.
        const bool curveSets = tables.Name(i) == tbl::kPYCurves || tables.Name(i) == tbl::kMEICurves;
        EXPECT_EQ(tables.At(i).RowCount(), curveSets ? 0 : tables.At(i).MinRows()) << tables.Name(i);
    }
}

// Each operation keeps its pair in step and is announced once, however many
// values it moves; a project being built is announced to nobody.
TEST_F(ProjectTest, OperationsKeepPairsInStepAndAnnounceEachChangeOnce) {
    int announced = 0;
    callbacks.changed = [&announced] { ++announced; };
    // Building the project with the counting callback already in place must fire it zero times.
    project = TProgramData::CreateNew(tables, callbacks);
    EXPECT_EQ(announced, 0);
    struct Case {
        const char* name;
        std::function<void(TProgramData&)> operation;
        std::function<bool(const TProgramData&)> holds;
    };
    // Cases run in order on the same project: "tiebacks off" toggles back what "tiebacks on"
    // toggled, and "units" expects the 240 set by "item", converted to 240 × 0.0254 = 6.096.
    // KEP(true) gives 2 where KEP() gives 3 for trapezoidal pressure, and both give 1 for user
    // pressure.
    const Case cases[] = {
        {"user pressure", [](TProgramData& p) { p.SetEarthPressureMode(kUserPressure); },
         [](const TProgramData& p) { return p.UseUserPressure() && p.KEP() == 1 && p.KEP(true) == 1; }},
        {"trapezoidal", [](TProgramData& p) { p.SetEarthPressureMode(kTrapezoidalPressure); },
         [](const TProgramData& p) { return !p.UseUserPressure() && p.KEP() == 3 && p.KEP(true) == 2; }},
        {"long-term on", [](TProgramData& p) { p.SetLongTerm(true); },
         [](const TProgramData& p) { return p.LongTerm() && p.LongTermCode() == kLongTermCode; }},
        {"long-term off", [](TProgramData& p) { p.SetLongTerm(false); },
         [](const TProgramData& p) { return !p.LongTerm() && p.LongTermCode() == 0; }},
        {"tiebacks on", [](TProgramData& p) { p.Toggle(Option::Tiebacks); },
         [](const TProgramData& p) { return p.NTieback() == p.Table(tbl::kTiebacks).RowCount(); }},
        {"tiebacks off", [](TProgramData& p) { p.Toggle(Option::Tiebacks); },
         [](const TProgramData& p) { return p.NTieback() == 0 && p.Table(tbl::kTiebacks).RowCount() > 0; }},
        {"item", [](TProgramData& p) { p.Set(Item::FreeHeight, 240); },
         [](const TProgramData& p) { return p.FreeHeight() == 240; }},
        {"legacy", [](TProgramData& p) { p.SetLegacy({10, 1000, 100, 1, 20}); },
         [](const TProgramData& p) { return p.Legacy().pointLoad == 1000 && p.Legacy().stripWidth == 20; }},
        {"units", [](TProgramData& p) { p.SetUnitSystem(kSI); },
         [](const TProgramData& p) { return p.Units() == kSI && p.FreeHeight() == 240 * 0.0254L; }},
    };
    for (const Case& c : cases) {
        // The counter is reset before each operation, so each operation must announce exactly
        // once, however many values it moves.
        announced = 0;
        c.operation(*project);
        EXPECT_TRUE(c.holds(*project)) << c.name;
        EXPECT_EQ(announced, 1) << c.name;
    }
}

TEST_F(ProjectTest, FileNewLeavesNothingOfThePreviousProject) {
    project->SetUnitSystem(kSI);
    test::SetPYCurve(Table(tbl::kPYCurves), 0, 3, 1, 1, {{-1, 5}, {1, -5}});
    test::SetRows(Table(tbl::kStiffness), {{0, 10, 1, 5e9}, {10, 20, 2, 6e9}});
    Table(tbl::kStiffness).SetModified(true);
    int closed = 0;
    callbacks.closeChildWindows = [&closed] { ++closed; };

    // CreateNew builds over the same tables. It closes child windows once, empties the curve sets,
    // cuts stiffness back to one zero row and resets the table units to English.
    project = TProgramData::CreateNew(tables, callbacks);

    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Table(tbl::kPYCurves).RowCount(), 0);
    EXPECT_EQ(Table(tbl::kStiffness).RowCount(), 1);
    EXPECT_EQ(Table(tbl::kStiffness).Cell(3, 0).GetFloat(), 0);
    EXPECT_EQ(Table(tbl::kStiffness).UnitSystem(), kEnglish);
    EXPECT_FALSE(project->IsModified());
}

TEST_F(ProjectTest, EnglishToSIUsesTheProjectsOwnFactors) {
    int refreshed = 0;
    callbacks.refreshUnitFields = [&refreshed] { ++refreshed; };
    // Built with the constructor directly, so refreshUnitFields is counted from construction and
    // the change to SI must call it exactly once.
    project = std::make_unique<TProgramData>(tables, callbacks);
    project->Set(data::Item::FreeHeight, 120);
    project->Set(data::Item::UniformSurcharge, 1);  // lb/in^2
    project->SetLegacy({10, 1000, 100, 1, 20});

    project->SetUnitSystem(kSI);

    // Lengths scale by 0.0254, so MaxDeflection 100 becomes 2.54, DeflTolerance 1e-5 becomes
    // 2.54e-7, FreeHeight 120 becomes 3.048 and the strip width 20 becomes 0.508. Forces scale by
    // this factor, so the point load 1000 becomes about 4.448.
    const long double force = 0.004448222468060650624L;
    EXPECT_NEAR(static_cast<double>(project->MaxDeflection()), 2.54, 1e-15);
    EXPECT_NEAR(static_cast<double>(project->DeflTolerance()), 2.54e-7, 1e-21);
    EXPECT_NEAR(static_cast<double>(project->FreeHeight()), 3.048, 1e-15);
    EXPECT_NEAR(static_cast<double>(project->UniformSurcharge()), static_cast<double>(force / (0.0254L * 0.0254L)),
                1e-12);
    EXPECT_NEAR(static_cast<double>(project->Legacy().pointLoad), static_cast<double>(1000 * force), 1e-15);
    EXPECT_NEAR(static_cast<double>(project->Legacy().lineLoad), static_cast<double>(100 * force / 0.0254L), 1e-12);
    EXPECT_NEAR(static_cast<double>(project->Legacy().stripWidth), 0.508, 1e-15);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(Table(tbl::kStiffness).UnitSystem(), kSI);

    // Back to English: lengths return multiplied by 0.0254 * 39.3701, forces as they were.
    project->SetUnitSystem(kEnglish);
    EXPECT_NEAR(static_cast<double>(project->MaxDeflection()), 100.000054, 1e-9);
    EXPECT_NEAR(static_cast<double>(project->Legacy().pointLoad), 1000, 1e-9);
}

TEST_F(ProjectTest, OtherUnitsOnlyRelabelAndSystemsAreClamped) {
    project->Set(data::Item::FreeHeight, 120);
    test::SetRows(Table(tbl::kStiffness), {{0, 10, 1, 5e9}});
    // Switching through kOtherUnits converts nothing in either direction, so FreeHeight and the
    // stiffness value keep their English numbers.
    project->SetUnitSystem(kOtherUnits);
    project->SetUnitSystem(kEnglish);
    EXPECT_EQ(project->FreeHeight(), 120);
    EXPECT_EQ(Table(tbl::kStiffness).Cell(3, 0).GetFloat(), 5e9L);

    // Systems out of range are clamped: 7 becomes kOtherUnits and -1 becomes kEnglish. The step
    // from other units back to English again converts nothing.
    project->SetUnitSystem(7);
    EXPECT_EQ(project->Units(), kOtherUnits);
    project->SetUnitSystem(-1);
    EXPECT_EQ(project->Units(), kEnglish);
    EXPECT_EQ(project->FreeHeight(), 120);
}

TEST_F(ProjectTest, SurchargeMagnitudesConvertByTheirLoadType) {
    // Point, line and strip load, and a row of an unknown type.
    test::SetRows(Table(tbl::kSurcharges), {{1, 1000, 100, 0}, {2, 100, 100, 0}, {3, 1, 100, 48}, {4, 5, 0, 0}});
    project->SetUnitSystem(kSI);
    const tables::TGridTable& s = Table(tbl::kSurcharges);
    EXPECT_NEAR(static_cast<double>(s.Cell(1, 0).GetFloat()), 4.448222468, 1e-9);
    EXPECT_NEAR(static_cast<double>(s.Cell(1, 1).GetFloat()), 17.5127, 1e-4);
    EXPECT_NEAR(static_cast<double>(s.Cell(1, 2).GetFloat()), 6.8947586, 1e-7);
    EXPECT_EQ(s.Cell(1, 3).GetFloat(), 5);
    // The distance column converts by its own unit code: inches to millimetres.
    EXPECT_NEAR(static_cast<double>(s.Cell(2, 1).GetFloat()), 2540, 1e-6);
}

}  // namespace
}  // namespace torven::data
