// Run Analysis against the real engine and a stand-in: what the user is told
// and what the result commands show afterwards.
#include <QAction>
#include <QDir>
#include <QtTest>

#include "frontend/data/project/ProjectTables.h"
#include "frontend/data/project/TProgramData.h"
#include "frontend/main/ui/main_form_fixture.h"
#include "frontend/tables/TGridTable.h"

using torven::test::MainFormFixture;

namespace {

const QString kCompleted =
    "Computations are completed. Please, check output file for results or error messages.";

// A project saved under a name, so that Run goes straight to the engine.
void SaveAs(MainFormFixture& f, const QString& name) {
    f.prompts->saveNames = {f.Path(name)};
    f.form->FileSaveAsClick();
    f.prompts->messages.clear();
}

}  // namespace

class MainFormRunTest : public QObject {
    Q_OBJECT

private slots:
    void Outcomes_data() {
        QTest::addColumn<QString>("engine");       // "real", "fake", "missing"
        QTest::addColumn<QString>("title");        // the fake engine refuses a title "refuse"
        QTest::addColumn<bool>("badPlot");         // an older, damaged plot file lies beside the data
        QTest::addColumn<QString>("message");      // the first line of what the user is told
        QTest::addColumn<QString>("detail");       // a text the message holds
        QTest::addColumn<bool>("results");         // result commands enabled afterwards
        QTest::addColumn<bool>("plotRead");        // PlotLoaded afterwards
        QTest::newRow("engine missing") << "missing" << "wall" << false << "Attempt to initialize DLL failed"
                                        << "Torven2015_DLL" << false << false;
        QTest::newRow("handshake refused")
            << "fake" << "refuse" << false << "Computations can not be performed. Executable files are not consistent."
            << "reinstall" << false << false;
        // The run writes no plot file: an older one is removed, not read as this run's.
        QTest::newRow("plot file missing") << "fake" << "wall" << true << kCompleted << "" << false << false;
        QTest::newRow("plot file unreadable") << "fake" << "badplot" << false << kCompleted
                                              << "An error occured in running the main program." << false << false;
        QTest::newRow("data error in the report")
            << "real" << "wall" << false << kCompleted << "THE NUMBER OF INCREMENTS AND THE INCREMENT LENGTH" << false << true;
    }

    void Outcomes() {
        QFETCH(QString, engine);
        QFETCH(QString, title);
        QFETCH(bool, badPlot);
        QFETCH(QString, message);
        QFETCH(QString, detail);
        QFETCH(bool, results);
        QFETCH(bool, plotRead);
        const std::filesystem::path engineDirectory =
            engine == "real" ? TORVEN_BIN_DIR : engine == "fake" ? TORVEN_FAKE_ENGINE_DIR : "/nonexistent-engine-dir";
        MainFormFixture f(engineDirectory);
        // Ten increments of no length: past the window's checks, refused by the engine.
        f.form->Project().NumIncrements = 10;
        f.form->Project().Title = title.toStdString();
        SaveAs(f, "wall.tv5d");
        if (badPlot) {
            QFile plot(f.Path("wall.tv5p"));
            QVERIFY(plot.open(QIODevice::WriteOnly));
            plot.write("1 2 x\n");
        }
        const QString before = QDir::currentPath();

        f.form->CompRunClick();

        const QString shown = f.prompts->messages.join("\n");
        QVERIFY2(shown.startsWith(message), qPrintable(shown));
        QVERIFY2(shown.contains(detail), qPrintable(shown));
        QCOMPARE(f.Enabled("tbDef"), results);
        QCOMPARE(f.form->PlotLoaded(), plotRead);
        // The run file never stays behind, and the process is back where it was.
        QVERIFY(!QFile::exists(f.Path("names.dat")));
        if (badPlot) QVERIFY(!QFile::exists(f.Path("wall.tv5p")));
        QCOMPARE(QDir::currentPath(), before);
    }

    void SuccessfulRunFillsTheGraphsAndClosesChildWindows() {
        MainFormFixture f;
        f.Open(f.CopyExample("cantilever-sand-over-clay.tv5d"));
        f.form->ShowChild("Probe", [] { return new QWidget; });
        f.form->CompRunClick();
        QCOMPARE(f.prompts->messages, QStringList{kCompleted});
        QVERIFY(f.form->PlotLoaded());
        QVERIFY(f.form->FindChild("Probe") == nullptr);
        for (const char* button : {"tbDef", "tbMom", "tbShear", "tbSoil", "tbPY", "tbLD", "tbDMS"}) {
            QVERIFY2(f.Enabled(button), button);
        }
        // A second run replaces the first run's results.
        f.prompts->messages.clear();
        f.form->CompRunClick();
        QCOMPARE(f.prompts->messages, QStringList{kCompleted});
        QVERIFY(f.form->PlotLoaded());
    }

    void NewProjectRunAsksForANameFirst() {
        MainFormFixture f;
        f.form->CompRunClick();   // Save As cancelled: nothing happens
        QCOMPARE(f.prompts->questions, QStringList{"Save NewWall.tv5d As"});
        QVERIFY(f.prompts->messages.isEmpty());
        QVERIFY(QDir(f.dir.path()).entryList({"*.tv5*"}).isEmpty());
    }

    void FailingSaveStopsTheRun() {
        MainFormFixture f;
        QVERIFY(QDir(f.dir.path()).mkdir("project"));
        f.Open(f.CopyExample("anchored-wall.tv5d", "project/wall.tv5d"));
        f.form->SetModified(true);
        QVERIFY(QDir(f.Path("project")).removeRecursively());
        f.form->CompRunClick();
        QCOMPARE(f.prompts->messages.size(), 1);
        QVERIFY2(!f.prompts->messages.first().startsWith("Computations"), qPrintable(f.prompts->messages.first()));
        QVERIFY(f.form->IsModified());
    }

    void StiffnessRowBeyondTheWallStopsTheRun() {
        MainFormFixture f;
        const QString file = f.CopyExample("anchored-wall.tv5d", "wall.tv5d");
        f.Open(file);
        torven::tables::TGridTable& rows = f.form->Project().Table(torven::data::tbl::kStiffness);
        rows.Cell(0, 0).SetInt(f.form->Project().NumIncrements + 5);
        const QDateTime written = QFileInfo(f.Path("wall.tv5o")).lastModified();
        f.form->CompRunClick();
        QCOMPARE(f.prompts->messages.size(), 1);
        QVERIFY2(f.prompts->messages.first().startsWith(QStringLiteral("Initial Node, %1 in row 1 of Wall Stiffness")
                                                            .arg(f.form->Project().NumIncrements + 5)),
                 qPrintable(f.prompts->messages.first()));
        QVERIFY(!QFile::exists(f.Path("wall.tv5o")) || QFileInfo(f.Path("wall.tv5o")).lastModified() == written);
    }
};

QTEST_MAIN(MainFormRunTest)
#include "main_form_run_test.moc"
