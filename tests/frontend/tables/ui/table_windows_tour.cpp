// Screenshots of the table edit windows for a look by eye (not a test): a
// small, a long, a wide and a nested table in the main window's workspace,
// a wide table in a narrow workspace, a window sized by hand, curve tables,
// the long-term soil layers copied from the short-term ones, and the
// staged-construction dialog. Run on an X display:
//   xvfb-run -a -s "-screen 0 1280x800x24" build/bin/table_windows_tour OUTDIR
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "frontend/project/TProgramData.h"
#include "frontend/app/ui/TDlgStaged.h"
#include "frontend/app/ui/main_form_fixture.h"
#include "frontend/app/ui/tour_shots.h"
#include "frontend/tables/TGridTable.h"
#include "frontend/widgets/Prompts.h"
#include "frontend/tables/ui/TTableForm.h"
#include "frontend/tables/ui/TableGrid.h"
#include "frontend/tables/ui/TableWindows.h"

namespace {

using torven::test::Shot;

// The button of an open dialog or window with this caption.
void Click(const QString& caption) {
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* button = qobject_cast<QPushButton*>(widget);
        if (button != nullptr && button->text() == caption && button->isVisible()) {
            button->click();
            return;
        }
    }
    qWarning("no button %s", qPrintable(caption));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("table-tour");
    QDir().mkpath(out);
    torven::test::MainFormFixture f;
    f.form->setGeometry(0, 0, 1280, 780);
    f.form->show();
    if (!QTest::qWaitForWindowExposed(f.form.get())) return 1;
    f.Open(f.CopyExample("anchored-wall.tv5d"));
    torven::data::TProgramData& project = f.form->Project();

    f.form->Action("OptionsPYMod")->trigger();
    f.OpenMenu("Data");
    f.form->Action("DataPYMod")->trigger();
    Shot(out + "/small.png");
    f.form->CloseChildWindows();

    project.Table("DistLoad").SetRowCount(25);
    f.form->Action("DataDistLoad")->trigger();
    Shot(out + "/long.png");
    f.form->CloseChildWindows();

    f.form->Action("DataTieback")->trigger();
    Click("&Enter Tieback data");
    Shot(out + "/wide.png");
    f.form->CloseChildWindows();

    f.form->Action("tbSoilLayers")->trigger();
    if (auto* form = torven::ui::OpenWindow(project.Table("NewSoil"))) {
        QWidget* button = form->Grid().cellWidget(0, 2);
        if (button != nullptr) qobject_cast<QPushButton*>(button)->click();
    }
    Shot(out + "/nested.png");
    f.form->CloseChildWindows();

    // The workspace limits the window: fewer columns and a horizontal bar.
    f.form->setGeometry(0, 0, 640, 560);
    f.form->Action("DataTieback")->trigger();
    Click("&Enter Tieback data");
    Shot(out + "/wide-narrow-workspace.png");
    f.form->CloseChildWindows();
    f.form->setGeometry(0, 0, 1280, 780);

    // Sized by hand: the window takes whole rows and columns.
    f.form->Action("DataDistLoad")->trigger();
    if (auto* form = torven::ui::OpenWindow(project.Table("DistLoad")); form != nullptr && form->Frame()) {
        form->Frame()->resize(form->Frame()->width() - 60, form->Frame()->height() - 95);
    }
    Shot(out + "/long-resized.png");
    f.form->CloseChildWindows();

    // Curve sets: the chart beside the grid, and a curve's table below it.
    project.Set(torven::data::Option::UserPY, true);
    f.OpenMenu("Data");
    f.form->Action("DataPYCurves")->trigger();
    if (auto* form = torven::ui::OpenWindow(project.Table("PYCurves2"))) {
        for (int column = 0; column < form->Grid().columnCount(); ++column) {
            if (auto* open = qobject_cast<QPushButton*>(form->Grid().cellWidget(0, column))) open->click();
        }
    }
    Shot(out + "/curves.png");
    f.form->CloseChildWindows();

    // A curve of tiny deflections: the last axis label whole, five of nine rows shown.
    torven::tables::TGridTable& curve = project.Table("PYCurves2").Cell(1, 0).GetTable();
    curve.SetRowCount(9);
    for (int row = 0; row < 9; ++row) {
        curve.Cell(0, row).SetFloat(0.0001L * row);
        curve.Cell(1, row).SetFloat(-100.0L * row);
    }
    torven::ui::Edit(curve, nullptr);
    Shot(out + "/curve-tiny-deflections.png");
    curve.CloseEditor();

    // The long-term soil layers copied from the short-term ones.
    f.Open(f.CopyExample("cantilever-sand-over-clay.tv5d"));
    struct YesToAll : torven::ui::Prompts {
        bool AskYesNo(QWidget*, const QString&) override { return true; }
    } yes;
    torven::ui::SetSharedPrompts(&yes);
    f.form->Action("OptionsLongTerm")->trigger();
    f.form->Action("DataSoilLong")->trigger();
    Click("Co&py Short-Term Soil Layers");
    Shot(out + "/long-term-soil-copied.png");
    f.form->CloseChildWindows();

    torven::ui::TDlgStaged staged(3, f.form.get());
    staged.show();
    Shot(out + "/staged.png");
    return 0;
}
