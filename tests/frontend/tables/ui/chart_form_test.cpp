#include <fstream>

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>

#include "frontend/main/temp_dir.h"
#include "frontend/tables/MainTables.h"
#include "frontend/tables/TGridTableChart.h"
#include "frontend/tables/ui/TTableChartForm.h"
#include "frontend/tables/ui/TableGrid.h"
#include "frontend/tables/ui/TableWindows.h"
#include "gui_fixture.h"

namespace torven::ui {
namespace {

class ChartFormTest : public test::GuiTest {
protected:
    tables::TableSet tables = tables::LoadMainTables(TORVEN_SOURCE_DIR "/frontend/tables/definitions");
    tables::TGridTableChart& curve = tables.Chart("PYCurve2");  // 2 to 17 rows of y, p
    torven::test::TempDir dir;

    ChartFormTest() { curve.SetRowCount(curve.MinRows()); }
    ~ChartFormTest() override {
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
        for (int i = 0; i < n; ++i) text += std::to_string(i) + " " + std::to_string(-10 * i) + breakText;
        return text;
    }
    std::string WriteFile(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = dir.path() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    QCategoryAxis* Axis(TTableChartForm& form, Qt::Orientation orientation) const {
        const auto axes = form.Chart()->chart()->axes(orientation);
        return axes.isEmpty() ? nullptr : qobject_cast<QCategoryAxis*>(axes.front());
    }
};

TEST_F(ChartFormTest, FileImportsOf20And12And3Lines) {
    TTableChartForm& form = Open();
    EXPECT_FALSE(form.ReadButton().isEnabled());
    for (const auto& [lines, rows] : {std::pair{20, 17}, {12, 12}, {3, 3}}) {
        form.FileNameEdit().setText(QString::fromStdString(WriteFile("curve.txt", Lines(lines, "\n"))));
        ASSERT_TRUE(form.ReadButton().isEnabled());
        form.ReadButton().click();
        EXPECT_EQ(curve.RowCount(), rows) << lines;
        EXPECT_EQ(form.Grid().rowCount(), rows);
        EXPECT_EQ(curve.Cell(1, rows - 1).GetFloat(), -10 * (rows - 1));
    }
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(curve.IsModified());
    // The chart follows: three points in x order.
    auto* series = qobject_cast<QLineSeries*>(form.Chart()->chart()->series().front());
    EXPECT_EQ(series->count(), 3);
}

TEST_F(ChartFormTest, ClipboardImportsOf20And12And3Lines) {
    TTableChartForm& form = Open();
    for (const auto& [lines, rows] : {std::pair{20, 17}, {12, 12}, {3, 3}}) {
        QString text = QString::fromStdString(Lines(lines, "\r\n"));
        text.chop(2);  // the last line without a break
        QApplication::clipboard()->setText(text);
        form.PasteButton().click();
        EXPECT_EQ(curve.RowCount(), rows) << lines;
        EXPECT_EQ(curve.Cell(0, rows - 1).GetFloat(), rows - 1);
    }
    QApplication::clipboard()->clear();
    form.PasteValues();
    EXPECT_EQ(messages, QStringList{"There is no text on the Clipboard"});
    EXPECT_EQ(curve.RowCount(), 3);
}

TEST_F(ChartFormTest, AnUnreadableFileIsNamedAndChangesNothing) {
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
    EXPECT_EQ(curve.RowCount(), 2);
    EXPECT_EQ(curve.Cell(0, 0).GetFloat(), -1);
}

TEST_F(ChartFormTest, ChartTitlesRangesAndFormats) {
    curve.SetRowCount(3);
    for (int row = 0; row < 3; ++row) {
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

TEST_F(ChartFormTest, CurveSetsShowNoChartAndNoImport) {
    tables::TGridTableChart& sets = tables.Chart("PYCurves2");
    sets.SetRowCount(2);
    auto* form = dynamic_cast<TTableChartForm*>(Edit(sets, nullptr));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Chart(), nullptr);
    EXPECT_EQ(form->findChild<QLineEdit*>(), nullptr);
    sets.CloseEditor();
}

}  // namespace
}  // namespace torven::ui
