// Graph windows: the Plot menu, its dialogs, the legend, zoom, pictures,
// printing to PDF and the workbook export, headless.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "frontend/results/GraphRanges.h"
#include "frontend/results/TGraphPlot.h"
#include "frontend/results/paint/PictureSize.h"
#include "frontend/results/ui/PlotActiveCurvesDialog.h"
#include "frontend/results/ui/PlotCanvas.h"
#include "frontend/results/ui/PlotCaptionDialog.h"
#include "frontend/results/ui/PlotExportDialog.h"
#include "frontend/results/ui/PlotForm.h"
#include "frontend/results/ui/PlotLegendBox.h"
#include "frontend/results/ui/PlotLegendDialog.h"

using namespace torven::results;

namespace {

// Depth plot: `lines` lines of `points` points, line j bending by j.
void Fill(TGraphPlot& graph, int lines, int points = 31) {
    // The caption becomes the window title. CurveName plus a number names each line's menu entry,
    // as in "Load #1".
    graph.Caption = "Deflection vs Depth";
    graph.CurveName = "Load #";
    graph.SetLineCount(lines);
    graph.SetPointCount(points);
    for (int j = 0; j < lines; ++j)
        for (int i = 0; i < points; ++i)
            graph.Point(j, i) = {0.01L * (j + 1) * (i % 10), static_cast<long double>(i)};
}

// Stands in for the form's prompts. It records messages and opened URLs, and answers every
// output-file question with saveAs, so no real dialog appears.
struct Recorded : torven::ui::Prompts {
    QStringList messages;
    QStringList opened;
    QString saveAs;
    void Inform(QWidget*, const QString& message) override { messages << message; }
    QString OutputFile(QWidget*, const QString&, const QString&, const QString&) override { return saveAs; }
    bool OpenUrl(const QUrl& url) override {
        opened << url.toLocalFile();
        return true;
    }
};

QStringList Texts(const QList<QAction*>& actions) {
    QStringList texts;
    for (QAction* action : actions)
        if (!action->isSeparator() && action->isVisible()) texts << action->text();
    return texts;
}

// Searches submenus depth-first and returns the first action whose text matches, or null if none
// does.
QAction* Find(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text) return action;
        if (action->menu())
            if (QAction* inner = Find(action->menu(), text)) return inner;
    }
    return nullptr;
}

}  // namespace

class PlotWindowTest : public QObject {
    Q_OBJECT

private slots:
    void PlotMenuHoldsItsEntriesAndOneLinePerListedLine() {
        TGraphPlot graph;
        Fill(graph, 3);
        Recorded recorded;
        TPlotForm form(graph, *FullRanges(graph), recorded);
        QCOMPARE(form.windowTitle(), QStringLiteral("Deflection vs Depth"));
        // The fixed entries come first, followed by one entry per listed line, named from
        // CurveName.
        const QStringList expected = {"Show &Legend", "Show &Markers", "&Font Size", "&Line Width", "&Graph Title",
                                      "&Edit Legend", "&Active Curves", "&Print...", "P&age Setup",
                                      "&Save To Disk...", "Load #1", "Load #2", "Load #3"};
        QCOMPARE(Texts(form.PlotMenu()->actions()), expected);
        // The Markers submenu's texts are compared exactly as the form spells them.
        QCOMPARE(Texts(Find(form.PlotMenu(), "Show &Markers")->menu()->actions()),
                 (QStringList{"&Never", "Every &Increment", "Every &2 Increments", "Every &3 Incrments",
                              "Every &5 Increments", "Every &10 Incements"}));

        // Layers and a wall add their entries; the wall's waits for the layers.
        graph.SetLineCount(3, LineList::Layer);
        graph.WallLineCount = 1;
        TPlotForm layered(graph, *FullRanges(graph), recorded);
        // Emitting aboutToShow by hand refreshes the entries' state without popping the menu up.
        emit layered.PlotMenu()->aboutToShow();
        QAction* wall = Find(layered.PlotMenu(), "Show &Wall Geometry");
        QVERIFY(Find(layered.PlotMenu(), "Show &Soil Layer")->isVisible());
        // The wall entry is shown but stays disabled until the layers are shown.
        QVERIFY(wall->isVisible() && !wall->isEnabled());
        Find(layered.PlotMenu(), "Show &Soil Layer")->trigger();
        emit layered.PlotMenu()->aboutToShow();
        // Triggering Soil Layer sets graph.ShowLayers. The next refresh then enables the wall
        // entry.
        QVERIFY(graph.ShowLayers && wall->isEnabled());

        // Settings go to the graph and outlive the window.
        Find(layered.PlotMenu(), "Every &5 Increments")->trigger();
        // "6 * Default" is found in the Line Width submenu by the recursive Find.
        Find(layered.PlotMenu(), "6 * Default")->trigger();
        QCOMPARE(graph.Markers, 5);
        QCOMPARE(graph.WidthLine, 6);
        // The last action is the entry for the third line. Triggering it clears Line(2).Active and
        // unchecks the entry.
        layered.PlotMenu()->actions().last()->trigger();  // the last line's entry
        QVERIFY(!graph.Line(2).Active);
        QVERIFY(!layered.LineActions().back()->isChecked());
    }

    void FourTimesTheFontEnlargesTheLegendInProportion() {
        TGraphPlot graph;
        Fill(graph, 3);
        Recorded recorded;
        TPlotForm form(graph, *FullRanges(graph), recorded);
        const QSize normal = form.Canvas()->LegendBox()->size();
        // Three entries of 11 * 3 / 2 = 16 pixels each, plus 3, give a height of 51 in integer
        // arithmetic.
        QCOMPARE(normal.height(), 3 * (11 * 3 / 2) + 3);
        Find(form.PlotMenu(), "4 * Default")->trigger();
        // The larger setting stores 40 in SizeFont. The expected height below uses 44: 44 * 3 / 2
        // = 66, and 3 * 66 + 3 = 201.
        QCOMPARE(graph.SizeFont, 40);
        const QSize large = form.Canvas()->LegendBox()->size();
        QCOMPARE(large.height(), 3 * (44 * 3 / 2) + 3);
        const int quarterInch = form.logicalDpiX() / 4;
        // The width beyond a quarter inch, measured in logical DPI, must grow fourfold, within 8
        // pixels.
        QVERIFY(std::abs((large.width() - quarterInch) - 4 * (normal.width() - quarterInch)) <= 8);
    }

    void DeactivatingAllLinesEmptiesLegendAndMenuAndLeavesTheGrid() {
        TGraphPlot graph;
        Fill(graph, 3);
        Recorded recorded;
        TPlotForm form(graph, *FullRanges(graph), recorded);
        form.resize(800, 600);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Unlists all three lines at once. The legend then hides and the menu loses every line
        // entry.
        form.ApplyListed({false, false, false});
        QCOMPARE(form.Canvas()->LegendBox()->EntryCount(), 0);
        QVERIFY(!form.Canvas()->LegendBox()->isVisible());
        QVERIFY(form.LineActions().empty());
        // Scans every pixel of the canvas. Grey 0x808080 pixels count as grid, and pixels with
        // saturation above 100 of 255 count as curve colour.
        const QImage shown = form.Canvas()->grab().toImage();
        int grid = 0, coloured = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c(shown.pixel(x, y));
                grid += c == QColor(0x80, 0x80, 0x80);
                coloured += c.saturation() > 100;
            }
        QVERIFY(grid > 100);
        QCOMPARE(coloured, 0);
    }

    void OnlyTheFirstTwentyLinesAreListed() {
        TGraphPlot graph;
        Fill(graph, 25);
        Recorded recorded;
        TPlotForm form(graph, *FullRanges(graph), recorded);
        // Of 25 lines only the first 20 are listed: the menu entries, the Listed flags and the
        // legend entries are all capped at 20.
        QCOMPARE(int(form.LineActions().size()), 20);
        QVERIFY(graph.Line(19).Listed && !graph.Line(20).Listed);
        QCOMPARE(form.Canvas()->LegendBox()->EntryCount(), 20);
    }

    void ZoomStopsAtATwentiethAndRightClickUnzoomedChangesNothing() {
        TGraphPlot graph;
        Fill(graph, 1);
        Recorded recorded;
        TPlotForm form(graph, *FullRanges(graph), recorded);
        form.resize(800, 600);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TPlotCanvas* canvas = form.Canvas();
        const PixelRect plot = canvas->Layout().plot;
        // The middle of the plot rectangle, in canvas pixels.
        const QPoint middle((plot.left + plot.right) / 2, (plot.top + plot.bottom) / 2);
        // A right click while not zoomed must leave the ranges at their full extent.
        QTest::mouseClick(canvas, Qt::RightButton, {}, middle);
        QCOMPARE(canvas->Ranges()[0].x, canvas->FullRanges()[0].x);
        QTest::mousePress(canvas, Qt::LeftButton, {}, middle);
        QTest::mouseMove(canvas, middle + QPoint(3, 3));
        // A drag of only 3 pixels still zooms no further than a twentieth: both spans come out
        // exactly 1/20 of the full spans.
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, middle + QPoint(3, 3));
        const auto full = canvas->FullRanges()[0];
        const auto zoomed = canvas->Ranges()[0];
        QVERIFY(std::abs(double(zoomed.x.Span() * 20 - full.x.Span())) < 1e-9);
        QVERIFY(std::abs(double(zoomed.y.Span() * 20 - full.y.Span())) < 1e-9);
        // Hovering over the plot puts the coordinates into the title, after the caption, as "X:
        // ..." and "Y: ...".
        QTest::mouseMove(canvas, middle);
        QVERIFY(form.windowTitle().startsWith("Deflection vs Depth X: "));
        QVERIFY(form.windowTitle().contains(" Y: "));
    }

    void PicturesAreSizedByInchesAndResolution() {
        TGraphPlot graph;
        Fill(graph, 2);
        Recorded recorded;
        TPlotForm form(graph, *FullRanges(graph), recorded);
        QTemporaryDir dir;
        const QString bmp = dir.filePath("graph.bmp"), png = dir.filePath("graph.png");
        // 6 by 4 inches at 72 dpi gives 432 by 288 pixels. The format follows the extension,
        // checked below by the "BM" and PNG magic bytes.
        QVERIFY(form.SavePicture(bmp, 6, 4, 72));
        QVERIFY(form.SavePicture(png, 6, 4, 72));
        QCOMPARE(QImage(bmp).size(), QSize(432, 288));
        QFile bmpFile(bmp), pngFile(png);
        QVERIFY(bmpFile.open(QIODevice::ReadOnly) && pngFile.open(QIODevice::ReadOnly));
        QCOMPARE(bmpFile.read(2), QByteArray("BM"));
        QCOMPARE(pngFile.read(4), QByteArray("\x89PNG"));

        // An absurd size: the memory message, and the earlier picture stays.
        QVERIFY(!form.SavePicture(bmp, 1000, 1000, 10000));
        QCOMPARE(recorded.messages, QStringList{kNotEnoughMemory});
        QCOMPARE(QImage(bmp).size(), QSize(432, 288));

        QVERIFY(form.PrintToPdf(dir.filePath("graph.pdf")));
        QFile pdf(dir.filePath("graph.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.read(4), QByteArray("%PDF"));
        // Only the BMP, the PNG and the PDF exist, so the failed save left no file of its own
        // behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    }

    // Links planted at the PDF's name and at a name beside it (where the file
    // was once written first) are not written through: the PDF replaces the
    // link as a file of its own.
    void PdfIsNotWrittenThroughALink() {
        TGraphPlot graph;
        Fill(graph, 2);
        Recorded recorded;
        TPlotForm form(graph, *FullRanges(graph), recorded);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("graph.pdf");
        // Both files hold "keep". They become the targets of links at the PDF's name and at that
        // name plus ".part".
        const QStringList victims{dir.filePath("victim"), dir.filePath("victim-part")};
        for (const QString& victim : victims) {
            QFile file(victim);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("keep") == 4);
        }
        QVERIFY(QFile::link(victims[0], pdf));
        QVERIFY(QFile::link(victims[1], pdf + ".part"));

        // The print must succeed with no message, leave a regular PDF where the link was, and keep
        // both targets' contents.
        QVERIFY(form.PrintToPdf(pdf));
        QVERIFY(recorded.messages.isEmpty());
        QVERIFY(!QFileInfo(pdf).isSymLink());
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.read(4), QByteArray("%PDF"));
        for (const QString& victim : victims) {
            QFile file(victim);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("keep"));
        }
    }

    // Without a printer, Page Setup sets the margins of a PDF page and Print
    // asks for a file and writes the graph there, both from the Plot menu's keys.
    void PrintAndPageSetupWithoutAPrinterMakeAPdfFile() {
        // The test needs the no-printer path, so it is skipped whenever a printer is installed.
        if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is installed");
        TGraphPlot graph;
        Fill(graph, 2);
        Recorded recorded;
        QTemporaryDir dir;
        // Recorded::OutputFile returns this path when Print asks where to write.
        recorded.saveAs = dir.filePath("graph.pdf");
        TPlotForm form(graph, *FullRanges(graph), recorded);
        form.resize(800, 600);
        form.show();
        // Activates the form explicitly, since the offscreen platform does not.
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QMenu* plot = form.PlotMenu();
        // Keys go where the focus is; the offscreen platform has no window
        // manager to give the activation back when a menu closes.
        auto keyTarget = [&form]() -> QWidget* {
            if (QApplication::activeWindow() == nullptr) QApplication::setActiveWindow(&form);
            return QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &form;
        };

        bool pageSetupShown = false;
        // This timer fires inside the page-setup dialog's modal loop, notes that the dialog
        // appeared and accepts it.
        QTimer::singleShot(200, [&] {
            auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
            pageSetupShown = dialog != nullptr;
            if (dialog) dialog->accept();
        });
        // Alt+P opens the Plot menu through its mnemonic.
        QTest::keyClick(keyTarget(), Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(plot->isVisible());
        // "&Active Curves" and "P&age Setup" share their letter: the second A, then Enter.
        QTest::keyClick(plot, Qt::Key_A);
        QTest::keyClick(plot, Qt::Key_A);
        QCOMPARE(plot->activeAction()->text(), QString("P&age Setup"));
        // Return runs Page Setup. Its dialog blocks until the timer above accepts it.
        QTest::keyClick(plot, Qt::Key_Return);
        QTRY_VERIFY(pageSetupShown);

        QTest::keyClick(keyTarget(), Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(plot->isVisible());
        // P is the mnemonic of "&Print...". With no printer installed, Print writes to the path
        // that recorded.saveAs supplies.
        QTest::keyClick(plot, Qt::Key_P);
        QTRY_VERIFY(QFile::exists(recorded.saveAs));
        QFile pdf(recorded.saveAs);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.read(4), QByteArray("%PDF"));
        QVERIFY(recorded.messages.isEmpty());
    }

    void TitleLegendNamesAndListedLinesComeFromTheirDialogs() {
        // Starts from the title "Wall A" with false for the title-at-top choice, which AtTop then
        // reports.
        TPlotCaptionDialog caption("Wall A", false);
        QCOMPARE(caption.windowTitle(), QStringLiteral("Graph Caption"));
        QVERIFY(!caption.AtTop());
        // The dialog's widgets are reached through their object names, "caption" and "top".
        caption.findChild<QLineEdit*>("caption")->setText("Wall B");
        caption.findChild<QRadioButton*>("top")->setChecked(true);
        QCOMPARE(caption.Title(), QStringLiteral("Wall B"));
        QVERIFY(caption.AtTop());

        TPlotLegendDialog legend({"Stage: 1", "Stage: 2"}, {Qt::black, Qt::blue});
        QStringList warnings;
        legend.warn = [&](const QString& text) { warnings << text; };
        // Both dialogs below are checked against fixed minimum sizes.
        QCOMPARE(legend.minimumSize(), QSize(195, 167));
        auto* name = legend.findChild<QLineEdit*>("name");
        // Selecting row 1 loads that line's name into the edit box and draws the text in the
        // line's colour.
        legend.findChild<QListWidget*>("lines")->setCurrentRow(1);
        QCOMPARE(name->text(), QStringLiteral("Stage: 2"));
        QCOMPARE(name->palette().color(QPalette::Text), QColor(Qt::blue));
        name->setText("");
        // An empty name is refused: the warn callback gets the message and the edit box gets the
        // previous name back.
        emit name->editingFinished();
        QCOMPARE(warnings, QStringList{"The line must have a name!"});
        QCOMPARE(name->text(), QStringLiteral("Stage: 2"));
        name->setText("Excavated");
        emit name->editingFinished();
        // Names returns the accepted rename in place, with the other names unchanged.
        QCOMPARE(legend.Names(), (QStringList{"Stage: 1", "Excavated"}));

        TPlotActiveCurvesDialog active({"A", "B", "C"}, {true, false, true});
        QCOMPARE(active.minimumSize(), QSize(190, 234));
        auto* rows = active.findChild<QListWidget*>("lines");
        // Each row reads " yes :    " or " no  :    " followed by the name.
        QCOMPARE(rows->item(1)->text(), QStringLiteral(" no  :    B"));
        rows->item(0)->setSelected(true);
        rows->item(1)->setSelected(true);
        // Flip inverts only the selected rows, so A and B swap states to false and true while the
        // unselected C stays true.
        active.findChild<QPushButton*>("flip")->click();
        QCOMPARE(active.Listed(), (std::vector<bool>{false, true, true}));
        // "none" unlists every line and "all" lists them again, which the last row's text then
        // shows.
        active.findChild<QPushButton*>("none")->click();
        QCOMPARE(active.Listed(), (std::vector<bool>{false, false, false}));
        active.findChild<QPushButton*>("all")->click();
        QCOMPARE(rows->item(2)->text(), QStringLiteral(" yes :    C"));

        // The window takes the names and the title over.
        TGraphPlot graph;
        Fill(graph, 2);
        Recorded recorded;
        TPlotForm form(graph, *FullRanges(graph), recorded);
        form.ApplyLegendNames({"Short-Term", "Long-Term"});
        QCOMPARE(form.LineActions()[1]->text(), QStringLiteral("Long-Term"));
        // The legend entry shows the new name followed by " *".
        QCOMPARE(form.Canvas()->LegendBox()->EntryAt(1).text, QStringLiteral("Long-Term *"));
        // The title and its top-or-bottom choice are written straight into the graph.
        form.ApplyTitle("Wall B", false);
        QCOMPARE(graph.Title, std::string("Wall B"));
        QVERIFY(!graph.TitleAtTop);
    }

    void ExportWritesTheTickedGraphsThenOpensTheWorkbook() {
        TGraphPlot deflection, moment, empty;
        // Three lines of 120 points each.
        Fill(deflection, 3, 120);
        Fill(moment, 1);
        moment.Caption = "Moment vs Depth";
        empty.Caption = "p-y Curves";
        Recorded recorded;
        // Each entry pairs a graph with a flag. A false flag gives an entry that is disabled and
        // unticked.
        TPlotExportDialog dialog({{&empty, false}, {&deflection, true}, {&moment, true}}, recorded);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Export to Excel"));
        QVERIFY(!dialog.Entry(0)->isEnabled() && !dialog.Entry(0)->isChecked());
        QVERIFY(dialog.Entry(1)->isChecked() && dialog.Entry(2)->isChecked());
        dialog.Entry(1)->setChecked(false);
        dialog.Entry(2)->setChecked(false);
        // The Generate button is disabled while no entry is ticked.
        QVERIFY(!dialog.GenerateButton()->isEnabled());
        dialog.Entry(1)->setChecked(true);
        QVERIFY(dialog.GenerateButton()->isEnabled());

        QTemporaryDir dir;
        const QString file = dir.filePath("results.xlsx");
        // A successful Generate writes the workbook, opens it through Prompts::OpenUrl and ends
        // with the "Completed" message.
        QVERIFY(dialog.Generate(file));
        QVERIFY(QFile::exists(file));
        QCOMPARE(recorded.opened, QStringList{file});
        QVERIFY(recorded.messages.last().startsWith("Export to Excel Completed"));

        // A failed export tells why and never says "Completed".
        recorded.messages.clear();
        // The directory does not exist, so nothing can be written. Exactly one message explains
        // this.
        QVERIFY(!dialog.Generate(dir.filePath("missing/results.xlsx")));
        QCOMPARE(recorded.messages.size(), 1);
        QVERIFY(!recorded.messages.first().contains("Completed"));
        QVERIFY(recorded.messages.first().contains("no workbook was written"));
    }
};

QTEST_MAIN(PlotWindowTest)
#include "plot_window_test.moc"
