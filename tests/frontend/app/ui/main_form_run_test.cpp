// Run Analysis against the real engine and a stand-in: what the user is told
// and what the result commands show afterwards, a crash of the engine, and a
// window that refuses every command while the engine runs.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

#include "frontend/project/ProjectTables.h"
#include "frontend/project/TProgramData.h"
#include "frontend/app/ui/main_form_fixture.h"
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

// Ten increments of no length: past the window's checks, refused by the real
// engine; the stand-in engine reads the title as its orders.
void SaveWithTitle(MainFormFixture& f, const QString& title) {
    f.form->Project().SetNumIncrements(10);
    f.form->Project().SetTitle(title.toStdString());
    SaveAs(f, "wall.tv5d");
}

QByteArray Contents(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

QStringList ScratchDirectories(const MainFormFixture& f) {
    return QDir(f.dir.path()).entryList({"torven-scratch-*"}, QDir::Dirs | QDir::Hidden);
}

// The main window on screen and active, as a person finds it.
void ShowActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// A run of a plain project after an abnormal end completes as ever.
void RunAgainAsEver(MainFormFixture& f) {
    f.prompts->messages.clear();
    f.form->Project().SetTitle("wall");
    f.form->SetModified(true);
    f.form->CompRunClick();
    QCOMPARE(f.prompts->messages, QStringList{kCompleted});
    QVERIFY(Contents(f.Path("wall.tv5o")).startsWith("cwd="));
}

// Where the user's keys go.
QWidget* KeyTarget(QWidget& window) {
    return QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
}

// What a screen reader does with a menu entry: its press action.
void PressThroughAccessibility(QMenu* menu, const QString& entry) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; accessible != nullptr && i < accessible->childCount(); ++i) {
        QAccessibleInterface* item = accessible->child(i);
        if (item != nullptr && item->actionInterface() != nullptr && item->text(QAccessible::Name) == entry) {
            item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
    }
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
        QTest::newRow("engine crashed") << "fake" << "crash" << false << "The analysis of "
                                        << "wall.tv5d ended abnormally (signal 6" << false << false;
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
        SaveWithTitle(f, title);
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

    // The engine runs in a process of its own: its crash is told, naming the
    // data file, and the window goes on with its project as it was.
    void EngineCrashLeavesTheWindowAndItsProjectAsTheyWere() {
        MainFormFixture f(TORVEN_FAKE_ENGINE_DIR);
        SaveWithTitle(f, "crash");
        ShowActive(*f.form);
        QFile older(f.Path("wall.tv5o"));
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("older report\n");
        older.close();
        const QByteArray saved = Contents(f.Path("wall.tv5d"));

        f.form->CompRunClick();

        QCOMPARE(f.prompts->messages.size(), 1);
        const QString shown = f.prompts->messages.first();
        QVERIFY2(shown.startsWith("The analysis of " + f.Path("wall.tv5d") + " ended abnormally (signal 6"),
                 qPrintable(shown));
        QVERIFY(f.form->isVisible());
        QCOMPARE(QString::fromStdString(f.form->Project().Title()), QStringLiteral("crash"));
        QCOMPARE(QString::fromStdString(f.form->Project().FileName().string()), f.Path("wall.tv5d"));
        QVERIFY(!f.form->IsModified());
        QCOMPARE(Contents(f.Path("wall.tv5d")), saved);
        // Nothing the engine half wrote is kept or passes for results.
        QCOMPARE(Contents(f.Path("wall.tv5o")), QByteArray("older report\n"));
        QVERIFY(!QFile::exists(f.Path("wall.tv5p")));
        QVERIFY2(ScratchDirectories(f).isEmpty(), qPrintable(ScratchDirectories(f).join(' ')));
        QVERIFY(!f.form->PlotLoaded());
        QVERIFY(f.Enabled("CompRun"));

        // The next run starts the engine afresh.
        RunAgainAsEver(f);
    }

    // A hanging engine is stopped by Escape, with the status bar's stop
    // button shown meanwhile: the stop is told, the earlier outputs stay
    // whole, and the window runs again at once.
    void EscapeStopsAHangingEngine() {
        MainFormFixture f(TORVEN_FAKE_ENGINE_DIR);
        SaveWithTitle(f, "hang");
        ShowActive(*f.form);
        for (const char* output : {"wall.tv5o", "wall.tv5p"}) {
            QFile older(f.Path(output));
            QVERIFY(older.open(QIODevice::WriteOnly));
            older.write("older\n");
        }
        const QByteArray saved = Contents(f.Path("wall.tv5d"));
        const auto stopButton = [&f] { return f.form->findChild<QPushButton*>("StopAnalysis"); };
        QVERIFY(stopButton() == nullptr);

        bool buttonShown = false;
        QTimer probe;
        probe.setInterval(50);
        connect(&probe, &QTimer::timeout, [&] {
            if (QApplication::overrideCursor() == nullptr) return;  // the run has not begun
            probe.stop();
            buttonShown = stopButton() != nullptr && stopButton()->isVisible();
            QTest::keyClick(KeyTarget(*f.form), Qt::Key_Escape);
        });
        probe.start();

        f.form->CompRunClick();

        QVERIFY(buttonShown);
        QCOMPARE(f.prompts->messages,
                 QStringList{"The analysis of " + f.Path("wall.tv5d") +
                             " was stopped. Nothing it wrote was kept: the project, its data file and the "
                             "earlier results are as they were."});
        QCOMPARE(Contents(f.Path("wall.tv5o")), QByteArray("older\n"));
        QCOMPARE(Contents(f.Path("wall.tv5p")), QByteArray("older\n"));
        QCOMPARE(Contents(f.Path("wall.tv5d")), saved);
        QVERIFY2(ScratchDirectories(f).isEmpty(), qPrintable(ScratchDirectories(f).join(' ')));
        QVERIFY(stopButton() == nullptr);
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(f.Enabled("CompRun"));

        // Usable at once: the next run goes as ever.
        RunAgainAsEver(f);
    }

    // While the engine runs the window keeps painting under the wait cursor;
    // the menus' keys, shortcuts, the Run button, a screen reader's press and
    // a close are all refused, so neither a second run nor an edit can begin.
    void WhileTheEngineRunsEveryCommandIsRefused() {
        MainFormFixture f(TORVEN_FAKE_ENGINE_DIR);
        SaveWithTitle(f, "wait");
        ShowActive(*f.form);
        const QString before = QDir::currentPath();
        const QStringList questions = f.prompts->questions;
        QWidget* runButton = f.form->MainToolBar()->widgetForAction(f.form->Action("tbRun"));
        QVERIFY(runButton != nullptr);

        struct {
            bool began = false;
            bool waitCursor = false;
            bool commandsDisabled = false;
            bool menuOpened = false;
            bool stillShown = false;
            int paints = -1;
            QString directory;
        } during;
        int paints = 0;
        struct PaintCounter : QObject {
            int& count;
            explicit PaintCounter(int& c) : count(c) {}
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint) ++count;
                return false;
            }
        } counter(paints);
        QTimer probe;
        probe.setInterval(20);
        connect(&probe, &QTimer::timeout, [&] {
            if (QApplication::overrideCursor() == nullptr) return;   // the run has not begun
            if (during.began) {
                // One turn of the event loop later: painted, then let the engine end.
                during.paints = paints;
                probe.stop();
                QFile(f.Path("go")).open(QIODevice::WriteOnly);
                return;
            }
            during.began = true;
            const QCursor* cursor = QApplication::overrideCursor();
            during.waitCursor = cursor != nullptr && cursor->shape() == Qt::WaitCursor;
            during.directory = QDir::currentPath();
            during.commandsDisabled = !f.Enabled("tbRun") && !f.Enabled("CompRun") && !f.Enabled("FileNew");
            // Alt+C R would choose Computation > Run Analysis.
            QTest::keyClick(f.form.get(), Qt::Key_C, Qt::AltModifier);
            during.menuOpened = QApplication::activePopupWidget() != nullptr;
            QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : f.form.get(),
                            Qt::Key_R);
            QTest::keyClick(f.form.get(), Qt::Key_N, Qt::ControlModifier);
            QTest::mouseClick(runButton, Qt::LeftButton);
            PressThroughAccessibility(f.form->MenuNamed("Computation"), "Run Analysis");
            PressThroughAccessibility(f.form->MenuNamed("File"), "New");
            f.form->close();
            during.stillShown = f.form->isVisible();
            paints = 0;
            f.form->installEventFilter(&counter);
            f.form->update();
        });
        probe.start();

        f.form->CompRunClick();

        QVERIFY(during.began);
        QVERIFY(during.waitCursor);
        QVERIFY(during.commandsDisabled);
        QVERIFY(!during.menuOpened);
        QVERIFY(during.stillShown);
        QVERIFY(during.paints > 0);
        // The desktop program never changes its own directory for a run.
        QCOMPARE(during.directory, before);
        // One run, told once; the project is the one that was run.
        QCOMPARE(f.prompts->messages, QStringList{kCompleted});
        QCOMPARE(f.prompts->questions, questions);
        QCOMPARE(QString::fromStdString(f.form->Project().Title()), QStringLiteral("wait"));
        QCOMPARE(QString::fromStdString(f.form->Project().FileName().string()), f.Path("wall.tv5d"));
        // Afterwards the commands are back and the cursor is the user's own.
        QVERIFY(f.form->isVisible());
        QVERIFY(f.Enabled("tbRun"));
        QVERIFY(f.Enabled("CompRun"));
        QVERIFY(f.Enabled("FileNew"));
        QVERIFY(QApplication::overrideCursor() == nullptr);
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
        rows.Cell(0, 0).SetInt(f.form->Project().NumIncrements() + 5);
        const QDateTime written = QFileInfo(f.Path("wall.tv5o")).lastModified();
        f.form->CompRunClick();
        QCOMPARE(f.prompts->messages.size(), 1);
        QVERIFY2(f.prompts->messages.first().startsWith(QStringLiteral("Initial Node, %1 in row 1 of Wall Stiffness")
                                                            .arg(f.form->Project().NumIncrements() + 5)),
                 qPrintable(f.prompts->messages.first()));
        QVERIFY(!QFile::exists(f.Path("wall.tv5o")) || QFileInfo(f.Path("wall.tv5o")).lastModified() == written);
    }
};

QTEST_MAIN(MainFormRunTest)
#include "main_form_run_test.moc"
