// The main window comes up with its menus, toolbar and a new project.
#include <QAction>
#include <QMenu>
#include <QtTest>

#include "frontend/data/project/TProgramData.h"
#include "frontend/tables/TGridTable.h"
#include "frontend/main/ui/main_form_fixture.h"

// Qt runs these slots in declaration order, and each case that needs the window builds its own
// MainFormFixture, so no state passes between cases.
class MainFormSmokeTest : public QObject {
    Q_OBJECT

private slots:
    // Pins the primary screen to 1280 by 800, so the window checks in the other cases run against
    // a known screen size.
    void OffscreenScreenIs1280By800() {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 800));
    }

    void StartsWithNewProject() {
        torven::test::MainFormFixture f;
        f.form->show();
        // Waits until the window is exposed, so the title, menus and actions below are checked on
        // a window that has actually been shown.
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        QCOMPARE(f.form->windowTitle(), QStringLiteral("TORVEN 2015.5.14 - NewWall.tv5d"));
        QCOMPARE(f.form->Project().NumStages, 1);
        for (const char* menu : {"File", "Data", "Options", "Stage", "Computation", "Graphics", "Window",
                                 "Show3DView", "Help"}) {
            QVERIFY2(f.form->MenuNamed(menu) != nullptr, menu);
        }
        QVERIFY(f.form->Action("CompRun")->isEnabled());
        QVERIFY(!f.form->Action("StageMenu")->isVisible());
        // No prompt may have been raised while the new project was set up and shown.
        QVERIFY(f.prompts->messages.isEmpty());
    }

    void TablesCarryTheirHelp() {
        torven::test::MainFormFixture f;
        auto& tables = f.form->Tables();
        QVERIFY(tables.Table("PileSect").Comments().starts_with("The nodal number at the top of the wall is set to be 0."));
        QCOMPARE(tables.Table("DistLoad").HelpPicture(), std::string("EarthPressure"));
        QCOMPARE(tables.Table("SoilStrength").HelpPicture(), std::string("Tieback"));
        // A soil layer's nested parameter table copies its template's text.
        auto& soil = tables.Table("NewSoil");
        QVERIFY(soil.RowCount() > 0);
        // Cell column 2 of row 0 holds the layer's nested table, and its comments must carry the
        // template's text.
        QVERIFY(soil.Cell(2, 0).GetTable().Comments().starts_with("The user may optionally enter"));
    }
};

QTEST_MAIN(MainFormSmokeTest)
#include "main_form_smoke_test.moc"
