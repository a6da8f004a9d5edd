// What the graph painter puts where, looked at in the pixels of a picture.
#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "frontend/results/GraphLayout.h"
#include "frontend/results/TGraphPlot.h"
#include "frontend/results/paint/PictureSize.h"
#include "frontend/results/paint/PlotPainter.h"
#include "frontend/results/paint/PlotPictures.h"

using namespace torven::results;

namespace {

// One horizontal line per value in `levels`, 11 points from x = 0 to 10.
void Fill(TGraphPlot& graph, std::initializer_list<long double> levels) {
    graph.XOnTop = false;
    graph.SetLineCount(int(levels.size()));
    graph.SetPointCount(11);
    int line = 0;
    for (long double level : levels) {
        for (int i = 0; i <= 10; ++i) graph.Point(line, i) = {static_cast<long double>(i), level};
        ++line;
    }
}

QImage Draw(const TGraphPlot& graph, int ppi, QSize pixels = {1200, 800}) {
    const auto ranges = FullRanges(graph);
    EXPECT_TRUE(ranges);
    return RenderPicture(graph, *ranges, pixels, ppi);
}

GraphLayout LayoutOf(const TGraphPlot& graph, const QImage& picture) {
    return PlotPainter(graph, *FullRanges(graph)).LayOut(picture, picture.size(), PlotOutput::Bitmap);
}

bool DarkNear(const QImage& picture, QPoint at, int reach = 1) {
    for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy)
            if (qGray(picture.pixel(at + QPoint(dx, dy))) < 0x50) return true;
    return false;
}

template <typename Test>
int CountPixels(const QImage& picture, Test test) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) count += test(QColor(picture.pixel(x, y))) ? 1 : 0;
    return count;
}

int CountColour(const QImage& picture, QRgb colour) {
    return CountPixels(picture, [colour](QColor c) { return c.rgb() == (colour | 0xFF000000u); });
}

// Blue, smoothed edges included: the second line's palette colour.
bool Bluish(QColor c) { return c.blue() > 200 && c.red() < 90 && c.green() < 90; }

TEST(PlotPainter, EveryFifthIncrementCarriesAMarker) {
    TGraphPlot graph;
    Fill(graph, {0.37L});
    graph.Markers = 5;
    graph.ShowLegend = false;
    const int ppi = 300;
    const QImage picture = Draw(graph, ppi, {3000, 2000});
    if (std::getenv("PLOT_DUMP")) picture.save(std::getenv("PLOT_DUMP"));
    const GraphLayout layout = LayoutOf(graph, picture);
    const DataRanges ranges = FullRanges(graph)->at(0);
    // The first line's marker is a triangle pointing down: its top edge lies
    // half a marker radius above the point, off the line itself.
    const int above = int(std::lround(0.5 * ppi / 32.0));
    for (int i = 0; i <= 10; ++i) {
        const QPoint point = PixelOf(i, 0.37L, ranges, layout.plot, false);
        EXPECT_EQ(DarkNear(picture, point - QPoint(0, above)), i % 5 == 0) << "point " << i;
        EXPECT_TRUE(DarkNear(picture, point)) << "line through point " << i;
    }
}

TEST(PlotPainter, FourTimesTheFontQuadruplesTheText) {
    TGraphPlot graph;
    Fill(graph, {1});
    const QImage device(10, 10, QImage::Format_RGB32);
    const int normal = PlotPainter::TextHeight(graph, device);
    graph.SizeFont = 40;
    const int large = PlotPainter::TextHeight(graph, device);
    EXPECT_NEAR(double(large) / normal, 4.0, 0.35);
    // Titles and labels take the larger room: the plot moves in by about 3 h.
    const QImage picture(1200, 800, QImage::Format_RGB32);
    graph.SizeFont = 10;
    const int normalLeft = LayoutOf(graph, picture).plot.left;
    graph.SizeFont = 40;
    EXPECT_GE(LayoutOf(graph, picture).plot.left - normalLeft, 3 * normal * 2);
}

TEST(PlotPainter, DeactivatedLinesLeaveAxesAndGrid) {
    TGraphPlot graph;
    Fill(graph, {1, 2, 3});
    const QImage drawn = Draw(graph, 96);
    EXPECT_GT(CountPixels(drawn, Bluish), 100);
    for (TLine& line : graph.Lines()) line.Active = false;
    const QImage empty = Draw(graph, 96);
    EXPECT_EQ(CountPixels(empty, Bluish), 0);
    EXPECT_GT(CountColour(empty, qRgb(0x80, 0x80, 0x80)), 200);  // dotted grid
    const GraphLayout layout = LayoutOf(graph, empty);
    EXPECT_EQ(empty.pixel(layout.plot.left, (layout.plot.top + layout.plot.bottom) / 2) & 0xFFFFFF, 0u);  // frame
}

TEST(PlotPainter, AllZeroValuesAndTinyAreasPaintSafely) {
    TGraphPlot graph;
    Fill(graph, {0});
    for (TFloatPoint& point : graph.Line(0).Points) point.X = 0;
    const auto ranges = FullRanges(graph);
    ASSERT_TRUE(ranges);
    EXPECT_NEAR(double(ranges->at(0).y.min), -0.01, 1e-12);
    EXPECT_NEAR(double(ranges->at(0).y.max), 0.01, 1e-12);
    EXPECT_FALSE(Draw(graph, 96).isNull());
    // Less than an inch: white only.
    const QImage tiny = Draw(graph, 96, {90, 300});
    EXPECT_EQ(CountColour(tiny, qRgb(255, 255, 255)), 90 * 300);
}

// A renamed line with a long name keeps the legend inside the picture at
// every size and resolution the save dialog allows, and the names stay on it.
TEST(PlotPainter, TheLegendStaysInsideThePicture) {
    TGraphPlot graph;
    Fill(graph, {1, 2, 3});
    graph.Line(1).Name = "Excavation to 12 ft below the second row of tiebacks, long-term drained, "
                         "with the surcharge of the crane pad";
    struct Case {
        double width, height;
        int ppi, sizeFont;
        std::optional<QPointF> legendAt;  // where the user dragged the legend
    } cases[] = {
        {6, 4, 72, 10, std::nullopt}, {6, 4, 72, 40, std::nullopt}, {6, 4, 72, 10, QPointF(0.9, 0.9)},
        {2, 2, 10, 10, std::nullopt}, {2, 2, 72, 25, QPointF(0.5, 0.1)}, {3, 10, 72, 10, std::nullopt},
        {6, 4, 300, 10, QPointF(0.95, 0.5)}, {12, 8, 150, 40, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 x %2 in at %3 ppi, font %4").arg(c.width).arg(c.height).arg(c.ppi).arg(c.sizeFont)
                         .toStdString());
        graph.SizeFont = c.sizeFont;
        const auto pixels = PicturePixels(c.width, c.height, c.ppi);
        ASSERT_TRUE(pixels);
        const QImage picture = RenderPicture(graph, *FullRanges(graph), *pixels, c.ppi, c.legendAt);
        PlotPaintOptions options{PlotOutput::Bitmap, true, c.legendAt};
        const QRect box = PlotPainter(graph, *FullRanges(graph)).PageLegendBox(picture, picture.size(), options);
        ASSERT_FALSE(box.isEmpty());
        // The stroked frame is a pixel wider and higher than the box.
        EXPECT_TRUE(picture.rect().contains(box.adjusted(0, 0, 1, 1)))
            << box.x() << "," << box.y() << " " << box.width() << "x" << box.height() << " in "
            << picture.width() << "x" << picture.height();
        EXPECT_TRUE(DarkNear(picture, QPoint(box.right(), box.center().y())));
    }
}

// A tornado's bars and a histogram's cumulative share on the right axis.
TEST(PlotPainter, BarsFillTheirSpanAndRightAxisLinesTakeItsScale) {
    TGraphPlot graph;
    Fill(graph, {1, 0, 80});
    graph.ShowLegend = false;
    TLine& bar = graph.Line(1);
    bar.Points = {{2, 5}, {8, 5}};
    bar.Style = LineStyle::Bars;
    bar.BarWidth = 2;
    graph.Line(2).OnRightAxis = true;
    graph.YCaptionRight = "share (%)";
    graph.YLabels = {{5, "a parameter"}};
    const PanelRanges ranges = {DataRanges{{0, 10}, {0, 10}}, {}, {}};
    const QImage picture = RenderPicture(graph, ranges, {1200, 800}, 150);
    if (std::getenv("PLOT_DUMP")) picture.save(std::getenv("PLOT_DUMP"));
    const GraphLayout layout = PlotPainter(graph, ranges).LayOut(picture, picture.size(), PlotOutput::Bitmap);
    const auto colourAt = [&](long double x, long double y) {
        return QColor(picture.pixel(PixelOf(x, y, ranges[0], layout.plot, false)));
    };
    for (const auto& [x, y] : {std::pair{2.2L, 5.0L}, {5.0L, 5.8L}, {7.8L, 4.2L}}) EXPECT_TRUE(Bluish(colourAt(x, y))) << x << "," << y;
    for (const auto& [x, y] : {std::pair{1.5L, 5.0L}, {5.0L, 6.5L}, {8.5L, 5.0L}}) EXPECT_FALSE(Bluish(colourAt(x, y))) << x << "," << y;
    // 80 of the right axis's 0 to 100 is 8 of the left's 0 to 10.
    EXPECT_GT(colourAt(5, 8).red(), 200);
    EXPECT_LT(colourAt(5, 8).green(), 90);
    // Names across the y axis widen the room left of the plot.
    TGraphPlot plain;
    Fill(plain, {1});
    EXPECT_GT(layout.plot.left, PlotPainter(plain, ranges).LayOut(picture, picture.size(), PlotOutput::Bitmap).plot.left);
}

TEST(PictureSize, InchesAtAResolutionAndAnAbsurdSizeRefused) {
    EXPECT_EQ(PicturePixels(6, 4, 72), QSize(432, 288));
    EXPECT_EQ(PicturePixels(2.5, 2, 10), QSize(25, 20));
    EXPECT_FALSE(PicturePixels(1000, 1000, 100000));
    EXPECT_FALSE(PicturePixels(200, 200, 300));  // 60000 pixels a side
    EXPECT_FALSE(PicturePixels(100, 100, 320));  // under the edge limit, over the memory limit
    EXPECT_STREQ(PictureFormatFor("graph.PNG"), "png");
    EXPECT_STREQ(PictureFormatFor("graph.bmp"), "bmp");
    EXPECT_STREQ(PictureFormatFor("graph"), "bmp");
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
