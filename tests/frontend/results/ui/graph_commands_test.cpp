// The main window's graph commands on the results of the bundled examples:
// one window per graph, drawn in the MDI area. With TORVEN_GRAPH_SHOTS set to
// a directory, every window is also saved there as a picture to look at.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QCheckBox>
#include <QMenu>
#include <QProcess>
#include <QtTest>

#include "frontend/run/EngineRun.h"
#include "frontend/app/ui/main_form_fixture.h"
#include "frontend/results/ui/PlotCanvas.h"
#include "frontend/results/ui/PlotExportDialog.h"
#include "frontend/results/ui/PlotForm.h"
#include "frontend/results/workbook/WorkbookGraphs.h"

using namespace torven;

// Works on the bundled examples under TORVEN_SOURCE_DIR and on the programs built into
// TORVEN_BIN_DIR.
class GraphCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // The three data rows cover a single case, a staged example and a short- and long-term
    // example.
    void EveryGraphOpensOnceInItsOwnWindow_data() {
        QTest::addColumn<QString>("example");
        QTest::newRow("single case") << "anchored-wall-soft-clay";
        QTest::newRow("staged") << "staged-anchored-wall";
        QTest::newRow("short and long term") << "short-long-term-wall";
    }

    void EveryGraphOpensOnceInItsOwnWindow() {
        QFETCH(QString, example);
        test::MainFormFixture f;
        const QString data = f.Path(example + ".tv5d");
        // Copies the example into the fixture's directory, so the run works on a copy rather than
        // on the bundled file.
        QVERIFY(QFile::copy(QString(TORVEN_SOURCE_DIR) + "/examples/" + example + ".tv5d", data));
        // The engine runs before the file is opened. PlotLoaded below checks that the form picked
        // up the results.
        QCOMPARE(run::RunEngine(data.toStdString(), TORVEN_BIN_DIR).status, run::RunStatus::Ok);
        f.form->resize(1280, 800);
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        f.form->OpenFileName(data);
        QVERIFY(f.form->PlotLoaded());

        auto* mdi = f.form->findChild<QMdiArea*>();
        // Walks every graph index up to kGraphCount and skips the graphs without data, since those
        // are not opened.
        for (int g = 0; g < frame::kGraphCount; ++g) {
            const auto graph = static_cast<frame::Graph>(g);
            if (!f.form->GraphHasData(graph)) continue;
            f.form->GraphClick(graph);
            // Counts the open windows after the first click, so the second click can be shown to
            // reuse the window instead of adding one.
            const int open = int(mdi->subWindowList().size());
            f.form->GraphClick(graph);  // brings the same window to the front
            QCOMPARE(int(mdi->subWindowList().size()), open);
            auto* window = qobject_cast<results::TPlotForm*>(mdi->activeSubWindow()->widget());
            QVERIFY(window != nullptr);
            // Each window takes its title from the caption of the graph it shows.
            QCOMPARE(window->windowTitle().toStdString(), window->Graph().Caption);
            // On the DMS graph the window also toggles its layers and wall, which exercises those
            // commands before the window is resized.
            if (graph == frame::Graph::DMS) {
                window->ToggleLayers();
                window->ToggleWall();
            }
            // A fixed size and a short wait let the window lay out and repaint before the optional
            // picture is grabbed.
            mdi->activeSubWindow()->resize(900, 640);
            QTest::qWait(10);
            if (const char* shots = std::getenv("TORVEN_GRAPH_SHOTS"))
                window->grab().save(QString(shots) + "/" + example + "-" + frame::GraphIds()[g] + ".png");
        }
        // Across the graphs with data, at least seven windows must have opened. Closing them all
        // must then empty the MDI area.
        QVERIFY(mdi->subWindowList().size() >= 7);
        f.form->CloseChildWindows();
        QTest::qWait(10);
        QCOMPARE(int(mdi->subWindowList().size()), 0);
    }

    // A pile without earth pressure: the window offers and exports the graphs
    // torven-plot draws, and neither offers the empty earth-pressure graphs.
    void OnlyGraphsWithDataAreOfferedAsTorvenPlotDrawsThem() {
        test::MainFormFixture f;
        const QString data = f.Path("pile.tv5d");
        QVERIFY(QFile::copy(TORVEN_SOURCE_DIR "/examples/laterally-loaded-pile-soft-clay.tv5d", data));
        f.form->resize(1280, 800);
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        f.form->OpenFileName(data);
        // Runs the engine through the form's CompRun action rather than through RunEngine.
        f.form->Action("CompRun")->trigger();
        QVERIFY(f.form->ResultsAvailable());

        QProcess plot;
        plot.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // torven-plot writes one PNG per drawn graph into pictures. The test waits up to 60 s for
        // it to finish.
        plot.start(TORVEN_BIN_DIR "/torven-plot", {data, "--format", "png", "--out", f.Path("pictures")});
        QVERIFY(plot.waitForFinished(60000));
        QCOMPARE(plot.exitCode(), 0);
        QStringList drawn;
        for (const QString& file : QDir(f.Path("pictures")).entryList(QDir::Files))
            drawn << file.section('-', -1).section('.', 0, 0);

        // The Graphics menu as it opens.
        QMenu* graphics = f.form->MenuNamed("Graphics");
        // Pops the menu up, so its entries reflect the state they show when it opens.
        graphics->popup(f.form->mapToGlobal(QPoint(100, 40)));
        QTRY_VERIFY(graphics->isVisible());
        QStringList offered;
        for (int g = 0; g < frame::kGraphCount; ++g) {
            const QString id = frame::GraphIds()[g];
            // Builds the action's name from "Graph" and the id without its first three characters,
            // so "pltDef" gives "GraphDef".
            if (f.form->Action("Graph" + id.mid(3))->isEnabled()) offered << id;
        }
        QTest::keyClick(graphics, Qt::Key_Escape);
        // Neither of these two ids may be offered for this pile.
        QVERIFY(!offered.contains("PltCombine") && !offered.contains("pltLD"));
        drawn.sort();
        offered.sort();
        // Once both lists are sorted, the menu must offer exactly the graphs that torven-plot
        // drew.
        QCOMPARE(offered, drawn);

        // The export offers the same graphs, ticked.
        QStringList exportable;
        // The export dialog is modal, so triggering it blocks. This zero timer runs inside the
        // dialog's event loop, reads its entries and rejects it.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<results::TPlotExportDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            const auto graphs = results::ExportableGraphs(f.form->ResultGraphs());
            for (std::size_t i = 0; i < graphs.size(); ++i) {
                QCheckBox* entry = dialog->Entry(int(i));
                // Each entry must be ticked exactly when it is enabled.
                QCOMPARE(entry->isEnabled(), entry->isChecked());
                if (entry->isEnabled()) exportable << QString::fromStdString(graphs[i]->Identifier());
            }
            dialog->reject();
        });
        f.form->Action("GraphExport")->trigger();
        exportable.sort();
        // pltDMS is offered in the menu but does not appear among the exportable graphs, so it is
        // dropped before the comparison.
        offered.removeAll("pltDMS");
        QCOMPARE(exportable, offered);
    }
};

QTEST_MAIN(GraphCommandsTest)
#include "graph_commands_test.moc"
