// The main window comes up with its menus, toolbar and a new project.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QtTest>

#include "frontend/project/TProgramData.h"
#include "frontend/tables/TGridTable.h"
#include "frontend/app/ui/main_form_fixture.h"

// Qt Test runs each private slot below as its own test case, in the order declared, and each one
// builds its own fixture so no window or setting carries over from one slot to the next.
class MainFormSmokeTest : public QObject {
    Q_OBJECT

private slots:
    void OffscreenScreenIs1280By800() {
        // StartTour in tour_shots.h sets the window to 1280 by 780 on the assumption that the
        // screen is this size, so a different offscreen screen fails here first.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 800));
    }

    void StartsWithNewProject() {
        torven::test::MainFormFixture f;
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        // The title carries the program's version and the default file name that a fresh project
        // is given.
        QCOMPARE(f.form->windowTitle(), QStringLiteral("TORVEN 2015.5.14 - NewWall.tv5d"));
        QCOMPARE(f.form->Project().NumStages(), 1);
        for (const char* menu : {"File", "Data", "Options", "Stage", "Computation", "Graphics", "Window",
                                 "Show3DView", "Help"}) {
            QVERIFY2(f.form->MenuNamed(menu) != nullptr, menu);
        }
        QVERIFY(f.form->Action("CompRun")->isEnabled());
        // On a fresh project with its single stage, the Stage menu's action is expected to stay
        // hidden.
        QVERIFY(!f.form->Action("StageMenu")->isVisible());
        // Starting up must not prompt the user at all.
        QVERIFY(f.prompts->messages.isEmpty());
    }

    void TextEditorGetsTheFileAsOneArgument() {
        torven::test::MainFormFixture f;
        // The copy's name has a blank in it, so splitting the command line at spaces would break
        // the path in two.
        const QString file = f.CopyExample("anchored-wall.tv5d", "my wall.tv5d");
        f.Open(file);
        // None configured: the desktop's program for text files.
        f.form->Action("CompEditInput")->trigger();
        // With no editor set, the file is handed to the desktop as a file URL rather than to a
        // program.
        QCOMPARE(f.prompts->opened, QStringList{QUrl::fromLocalFile(file).toString()});
        f.form->SetEditorPath("/usr/bin/editor --with-blanks");
        f.form->Action("CompEditInput")->trigger();
        // The prompts record each start as program, a bar, then the argument, so this shows that
        // the whole configured string is kept as the program and the path goes in unsplit as one
        // argument.
        QCOMPARE(f.prompts->started, QStringList{"/usr/bin/editor --with-blanks|" + file});
        f.prompts->startSucceeds = false;
        f.form->Action("CompEditInput")->trigger();
        // When the start fails, the user gets exactly one message.
        QCOMPARE(f.prompts->messages, QStringList{"An error occurred in running the Word Processor"});
        // The editor is kept in the settings.
        f.form->UpdateRegistry();
        // Make builds a fresh form, so the editor path that comes back can only be what
        // UpdateRegistry stored.
        f.Make();
        QCOMPARE(f.form->EditorPath(), QStringLiteral("/usr/bin/editor --with-blanks"));
    }

    void HelpDocumentsOpenOrAreNamedWhenMissing() {
        torven::test::MainFormFixture f;
        f.form->Action("HelpTechnicalManual")->trigger();
        QCOMPARE(f.prompts->messages.size(), 1);
        // With no document directory set, a manual is only named in a message as not installed.
        QVERIFY2(f.prompts->messages.first().contains("is not installed"), qPrintable(f.prompts->messages.first()));
        // The documents the build makes are opened from their directory.
        f.documentDirectory = TORVEN_BIN_DIR;
        // The directory is set before Make, so the new form is built with it.
        f.Make();
        for (const char* entry : {"HelpContents", "HelpUsersManual", "HelpTechnicalManual"}) {
            f.form->Action(entry)->trigger();
        }
        QCOMPARE(f.prompts->messages.size(), 0);
        // Each of the three entries opens its document once and none of them falls back to a
        // message.
        QCOMPARE(f.prompts->opened.size(), 3);
        // No update address was configured for this build.
        f.OpenMenu("Help");
        QVERIFY(!f.Visible("HelpUpdates"));
    }

    void WindowEntriesKeepTheirWindow() {
        torven::test::MainFormFixture f;
        f.form->show();
        // Both children get the same title, so their Window menu entries can only be told apart by
        // their order.
        auto* first = f.form->ShowChild("one", [] {
            auto* w = new QWidget;
            w->setWindowTitle("Same");
            return w;
        });
        auto* second = f.form->ShowChild("two", [] {
            auto* w = new QWidget;
            w->setWindowTitle("Same");
            return w;
        });
        // The key raises the window already open.
        QCOMPARE(f.form->ShowChild("one", [] { return new QWidget; }), first);
        f.OpenMenu("Window");
        QList<QAction*> entries;
        for (QAction* action : f.form->MenuNamed("Window")->actions()) {
            if (action->text() == "Same") entries << action;
        }
        QCOMPARE(entries.size(), 2);
        // The second matching entry has to activate the second window, which shows that each entry
        // keeps its own window and is not looked up by its title.
        entries.at(1)->trigger();
        QCOMPARE(f.form->MdiArea()->activeSubWindow(), second);
        entries.at(0)->trigger();
        QCOMPARE(f.form->MdiArea()->activeSubWindow(), first);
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
        // Row 2, column 0 of the soil table holds a nested table, whose help text is expected to
        // be copied from the template.
        QVERIFY(soil.Cell(2, 0).GetTable().Comments().starts_with("The user may optionally enter"));
    }
};

QTEST_MAIN(MainFormSmokeTest)
#include "main_form_smoke_test.moc"
