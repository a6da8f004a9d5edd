/*
 * Tests the chart window of a p-y curve table: reading y, p pairs from a file or the Clipboard,
 * how the grid, the chart and the row buttons follow, the messages for input that cannot be read,
 * the axis titles and labels, and that a set of curves gets neither chart nor import. Each test
 * gets a fresh table set with PYCurve2 cut to its minimum rows. Open reaches the form through Edit
 * and shows it active, and the destructor closes the editor and settles so that no window outlives
 * the test. Lines and WriteFile build import text in a temporary directory, and Axis finds a
 * category axis of the chart.
 */
#include <fstream>

#include <QCategoryAxis>
#include <QHeaderView>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>

#include "frontend/run/temp_dir.h"
#include "frontend/tables/MainTables.h"
#include "frontend/tables/TGridTableChart.h"
#include "frontend/tables/ui/TTableChartForm.h"
#include "frontend/tables/ui/TableGrid.h"
#include "frontend/tables/ui/TableWindows.h"
#include "tests/frontend/widgets/gui_fixture.h"

namespace torven::ui {
namespace {

class ChartFormTest : public test::GuiTest {
protected:
    tables::TableSet tables = tables::LoadMainTables(TORVEN_SOURCE_DIR "/frontend/tables/definitions");
    // The reference is taken from tables, so tables must stay declared above curve to be built
    // first.
    tables::TGridTableChart& curve = tables.Chart("PYCurve2");  // 2 to 17 rows of y, p
    torven::test::TempDir dir;

    // Each test starts from the minimum of 2 rows, which the row counts checked later compare
    // against.
    ChartFormTest() { curve.SetRowCount(curve.MinRows()); }
    ~ChartFormTest() override {
        // Closing before Settle lets the pending events remove the window while the tables it
        // edits still exist.
        curve.CloseEditor();
        Settle();
    }

    TTableChartForm& Open() {
        auto* form = dynamic_cast<TTableChartForm*>(Edit(curve, nullptr));
        EXPECT_NE(form, nullptr);
        ShowActive(*form);
        return *form;
    }

    // n lines of "y p" after a header of two words.
    std::string Lines(int n, const char* breakText) const {
        std::string text = "Deflection Resistance";
        text += breakText;
        // Lines(2, "\n") gives "Deflection Resistance\n0 0\n1 -10\n": y counts up from 0 and p is
        // -10 times y.
        for (int i = 0; i < n; ++i) text += std::to_string(i) + " " + std::to_string(-10 * i) + breakText;
        return text;
    }
    std::string WriteFile(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = dir.path() / name;
        // Binary mode writes "\r\n" and "\r" unchanged, so each kind of line break reaches the
        // reader as given.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    QCategoryAxis* Axis(TTableChartForm& form, Qt::Orientation orientation) const {
        const auto axes = form.Chart()->chart()->axes(orientation);
        // Null when the chart has no axis in that orientation or its first axis is not a category
        // axis.
        return axes.isEmpty() ? nullptr : qobject_cast<QCategoryAxis*>(axes.front());
    }
};

TEST_F(ChartFormTest, FileImportsOf20And12And3Lines) {
    TTableChartForm& form = Open();
    // With the file name box still empty, Read is not offered.
    EXPECT_FALSE(form.ReadButton().isEnabled());
    struct Case {
        int lines;
        const char* lineBreak;
        int rows;
    };
    // 20 lines are more than the 17 rows allowed, so only 17 are kept; 12 and 3 lie within 2 to 17
    // and are kept whole.
    for (const Case& c : {Case{20, "\n", 17}, {12, "\r\n", 12}, {3, "\r", 3}}) {
        // The same file is rewritten for each case, and the falling row counts show that each read
        // replaces the rows rather than adding to them.
        form.FileNameEdit().setText(QString::fromStdString(WriteFile("curve.txt", Lines(c.lines, c.lineBreak))));
        ASSERT_TRUE(form.ReadButton().isEnabled());
        form.ReadButton().click();
        EXPECT_EQ(curve.RowCount(), c.rows) << c.lines;
        EXPECT_EQ(form.Grid().rowCount(), c.rows);
        // The last kept row holds p = -10 * (rows - 1), e.g. -160 for 17 rows, so the first lines
        // of the file are the ones kept.
        EXPECT_EQ(curve.Cell(1, c.rows - 1).GetFloat(), -10 * (c.rows - 1));
    }
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(curve.IsModified());
    // The chart follows: three points in x order.
    auto* series = qobject_cast<QLineSeries*>(form.Chart()->chart()->series().front());
    // After the last import of 3 lines the series holds exactly those 3 points.
    EXPECT_EQ(series->count(), 3);
}

TEST_F(ChartFormTest, ClipboardImportsWithEachKindOfLineBreak) {
    TTableChartForm& form = Open();
    struct Case {
        int lines;
        QString lineBreak;
        int rows;
    };
    for (const Case& c : {Case{20, "\r\n", 17}, {12, "\n", 12}, {4, "\r", 4}, {3, "\n", 3}}) {
        QString text = QString::fromStdString(Lines(c.lines, c.lineBreak.toLatin1().constData()));
        // Only the 3-line case keeps its final break, so text ending with and without one are both
        // read.
        if (c.lines != 3) text.chop(c.lineBreak.size());  // the last line without a break
        QApplication::clipboard()->setText(text);
        QTest::mouseClick(&form.PasteButton(), Qt::LeftButton);
        EXPECT_EQ(curve.RowCount(), c.rows) << c.lines;
        // Column 0 holds y, which equals the row index, so the last row's y is rows - 1.
        EXPECT_EQ(curve.Cell(0, c.rows - 1).GetFloat(), c.rows - 1);
    }
    EXPECT_TRUE(messages.isEmpty());

    // Nothing to read: the user is told, and the table stays.
    QApplication::clipboard()->setText("Deflection\tResistance\n7 70 700\n");
    QTest::mouseClick(&form.PasteButton(), Qt::LeftButton);
    QApplication::clipboard()->clear();
    QTest::mouseClick(&form.PasteButton(), Qt::LeftButton);
    EXPECT_EQ(messages, (QStringList{"No values were read: no line holds 2 numbers (one for each column, separated "
                                     "by blanks, TABs or commas).",
                                     "There is no text on the Clipboard"}));
    // The 3 rows of the last clipboard case survive both failures, with p = -20 in row 2.
    EXPECT_EQ(curve.RowCount(), 3);
    EXPECT_EQ(curve.Cell(1, 2).GetFloat(), -20);
}

TEST_F(ChartFormTest, ImportedRowsComeIntoViewAsAddedRowsDo) {
    TTableChartForm& form = Open();
    // The 2 minimum rows are all shown before any import.
    ASSERT_EQ(form.ShownRows(), 2);
    struct Case {
        int lines;
        int shownRows;  // at most 5 beside the chart
    };
    // Row counts rise and fall so that the shown rows are checked both growing and shrinking,
    // never above 5.
    for (const Case& c : {Case{9, 5}, {4, 4}, {17, 5}, {3, 3}}) {
        form.FileNameEdit().setText(QString::fromStdString(WriteFile("curve.txt", Lines(c.lines, "\n"))));
        QTest::mouseClick(&form.ReadButton(), Qt::LeftButton);
        ASSERT_EQ(curve.RowCount(), c.lines);
        EXPECT_EQ(form.ShownRows(), c.shownRows) << c.lines;
        const int rowHeight = form.Grid().verticalHeader()->defaultSectionSize();
        // The viewport holds exactly the shown rows, with no partial row.
        EXPECT_EQ(form.Grid().viewport()->height(), c.shownRows * rowHeight);
        // At its limit nothing more can be added.
        EXPECT_EQ(form.AddButton().isEnabled(), c.lines < curve.MaxRows());
        EXPECT_EQ(form.InsertButton().isEnabled(), c.lines < curve.MaxRows());
    }
}

TEST_F(ChartFormTest, AnUnreadableFileIsNamedAndChangesNothing) {
    // A marker value that a failed read must leave in place.
    curve.Cell(0, 0).SetFloat(-1);
    TTableChartForm& form = Open();
    const std::pair<std::string, QString> cases[] = {
        {(dir.path() / "missing.txt").string(), "No such file or directory"},
        {dir.path().string(), "Is a directory"},
    };
    for (const auto& [file, reason] : cases) {
        messages.clear();
        form.FileNameEdit().setText(QString::fromStdString(file));
        form.ReadValuesFromFile();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], "Cannot read " + QString::fromStdString(file) + ": " + reason);
    }
    // Still the 2 minimum rows: neither failed read changed the table.
    EXPECT_EQ(curve.RowCount(), 2);
    EXPECT_EQ(curve.Cell(0, 0).GetFloat(), -1);
}

TEST_F(ChartFormTest, ChartTitlesRangesAndFormats) {
    curve.SetRowCount(3);
    for (int row = 0; row < 3; ++row) {
        // The formula gives y = 0.0001, 0.0003 and 0.0007, deflections small enough for the x
        // labels to take exponent form.
        curve.Cell(0, row).SetFloat(0.0001L * (row + 1) * (row + 1) - 0.0001L * row);
        curve.Cell(1, row).SetFloat(100);
    }
    TTableChartForm& form = Open();
    QCategoryAxis* x = Axis(form, Qt::Horizontal);
    QCategoryAxis* y = Axis(form, Qt::Vertical);
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(x->titleText(), "Lateral Deflection, y (*) (in)  ");
    EXPECT_EQ(y->titleText(), "Soil Resistance, p (lbs/in)  ");
    // A constant p is drawn on a fixed axis from 90 to 110.
    EXPECT_DOUBLE_EQ(y->min(), 90);
    EXPECT_DOUBLE_EQ(y->max(), 110);
    EXPECT_TRUE(x->categoriesLabels().front().contains('E')) << x->categoriesLabels().front().toStdString();
    EXPECT_FALSE(y->categoriesLabels().front().contains('E'));
}

TEST_F(ChartFormTest, EveryAxisLabelIsShownWhole) {
    // A range of tiny values, one of large values, and one crossing zero.
    const std::pair<long double, long double> ends[] = {{0.0001L, 0.0008L}, {0, 1.5e6L}, {-12345.6L, 98765.4L}};
    for (const auto& [first, last] : ends) {
        curve.Cell(0, 0).SetFloat(first);
        curve.Cell(0, 1).SetFloat(last);
        // Only row 1's p is set; row 0 keeps whatever p it had.
        curve.Cell(1, 1).SetFloat(last);
        TTableChartForm& form = Open();
        Settle();  // the axes of earlier drawings leave the scene
        QChartView& view = *form.Chart();
        // The part of the scene the view actually shows, in scene coordinates.
        const QRectF shown = view.mapToScene(view.viewport()->rect()).boundingRect();
        int labels = 0;
        for (QGraphicsItem* item : view.scene()->items()) {
            const auto* label = dynamic_cast<QGraphicsTextItem*>(item);
            if (label == nullptr || !label->isVisible() || label->toPlainText().isEmpty()) continue;
            ++labels;
            EXPECT_FALSE(label->toPlainText().endsWith("...")) << label->toPlainText().toStdString();
            EXPECT_TRUE(shown.contains(label->sceneBoundingRect()))
                << label->toPlainText().toStdString() << " of the chart up to " << static_cast<double>(last);
        }
        // More than four labels must be checked, so the loop cannot pass by finding none.
        EXPECT_GT(labels, 4);
        // Closed each pass so that the next Open builds a new form and chart.
        curve.CloseEditor();
        Settle();
    }
}

TEST_F(ChartFormTest, CurveSetsShowNoChartAndNoImport) {
    // PYCurves2 holds curve tables in its cells, and its window must show neither a chart nor a
    // file name box.
    tables::TGridTableChart& sets = tables.Chart("PYCurves2");
    sets.SetRowCount(2);
    auto* form = dynamic_cast<TTableChartForm*>(Edit(sets, nullptr));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Chart(), nullptr);
    EXPECT_EQ(form->findChild<QLineEdit*>(), nullptr);
    // The fixture closes only curve's editor, so this form is closed here.
    sets.CloseEditor();
}

}  // namespace
}  // namespace torven::ui
