// The side view on the offscreen platform: what it draws, the depth under
// the mouse and its printout.
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "frontend/scene/SideViewGeometry.h"
#include "frontend/scene/ui/SideViewWindow.h"
#include "views_fixture.h"

namespace torven::results::test {

class SideViewWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The canvas builds its model through the callback each time it needs it, so a second model
    // built here from the same project gives the positions to check. The extents, aspect fit and
    // mapping are computed at 800 by 400, the canvas's fixed size.
    void DrawsTheWallAndTheLayersOfAProjectNeverSaved() {
        OpenedExample example("cantilever-sand-over-clay.tv5d");
        ui::TDlgSideView view([&] { return BuildSideView(*example.project); });
        // A fixed size keeps the canvas in step with the mapping built below; any other size would
        // move every pixel the checks read.
        view.Canvas()->setFixedSize(800, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage image = view.Canvas()->grab().toImage();
        KeepShot(image, "side-view");
        const SideViewModel model = BuildSideView(*example.project);
        QVERIFY(!model.layers.empty());
        const SideViewMapping map(FitAspect(SideViewExtents(model), 800, 400), 800, 400);
        // The wall is expected to be drawn in the canvas palette's WindowText colour, which is
        // also the ink the label count below looks for.
        const QColor wall = view.Canvas()->palette().color(QPalette::WindowText);
        // The wall runs down the middle from its top to its tip, the ground above it is clear.
        QCOMPARE(image.pixelColor(400, map.Y(model.y0 + model.wallLength / 2)), wall);
        // Column 400 is the centre of an 800-pixel canvas, where world x of 0 lands. Three pixels
        // below the top row of the wall must be wall ink, and three pixels above it must not be.
        QCOMPARE(image.pixelColor(400, map.Y(model.y0) + 3), wall);
        QVERIFY(image.pixelColor(400, map.Y(model.y0) - 3) != wall);
        // The first layer's label sits below the ground line, inside the picture.
        QVERIFY(map.Y(model.y0) > 0);
        // Counts wall-coloured pixels in a strip 30 rows deep from the ground line and 118 columns
        // wide at the left edge. More than 20 shows that text was drawn there.
        int labelInk = 0;
        for (int y = map.Y(model.y0); y < map.Y(model.y0) + 30; ++y) {
            for (int x = 2; x < 120; ++x) labelInk += image.pixelColor(x, y) == wall;
        }
        QVERIFY(labelInk > 20);
    }

    void TheMouseAtTheWallTopReadsADepthOfNearlyZero() {
        OpenedExample example("anchored-wall.tv5d");
        ui::TDlgSideView view([&] { return BuildSideView(*example.project); });
        view.Canvas()->setFixedSize(600, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const SideViewModel model = BuildSideView(*example.project);
        const SideViewMapping map(FitAspect(SideViewExtents(model), 600, 600), 600, 600);
        // The title follows the mouse, so QTRY_VERIFY polls until the move has been handled.
        QTest::mouseMove(view.Canvas(), QPoint(300, map.Y(model.y0)));
        QTRY_VERIFY(view.windowTitle().startsWith("  Depth: "));
        // Feet, as the layer depths and the graphs' depth axes.
        QVERIFY2(view.windowTitle().endsWith(" ft"), qPrintable(view.windowTitle()));
        bool number = false;
        // mid(9) skips the nine characters of "  Depth: ", and section takes the number before the
        // unit.
        const double depth = view.windowTitle().mid(9).section(' ', 0, 0).toDouble(&number);
        QVERIFY(number);
        // World y is in inches, as the caption "21.58 ft" for pixel 307 with the top at 48 shows:
        // (307 - 48) / 12 = 21.58. The tolerance is half of the last of the two decimals, plus one
        // pixel's height converted to feet.
        QVERIFY(std::abs(depth) <= 0.005 + (map.WorldY(1) - map.WorldY(0)) / 12);
    }

    void PrintsTwoExamplesToPdf() {
        QTemporaryDir directory;
        // Each example is printed into the temporary directory, which is deleted with its files
        // when the test ends.
        for (const char* name : {"anchored-wall.tv5d", "soldier-pile-weak-rock.tv5d"}) {
            OpenedExample example(name);
            ui::TDlgSideView view([&] { return BuildSideView(*example.project); });
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            const QString file = directory.filePath(QString(name) + ".pdf");
            printer.setOutputFileName(file);
            view.Print(printer);
            QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
            QCOMPARE(printer.docName(), QString("Soil-Pile Profile"));
            QFile pdf(file);
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            QVERIFY(pdf.read(5) == "%PDF-");
            QVERIFY(pdf.size() > 1000);
            // A copy is kept outside the temporary directory only when TORVEN_SHOTS is set.
            if (!qgetenv("TORVEN_SHOTS").isEmpty()) QFile::copy(file, qgetenv("TORVEN_SHOTS") + "/" + name + ".pdf");
        }
    }
};

}  // namespace torven::results::test

QTEST_MAIN(torven::results::test::SideViewWindowTest)
#include "side_view_window_test.moc"
