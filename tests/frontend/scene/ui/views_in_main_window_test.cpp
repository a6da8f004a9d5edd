// The side view and the 3-D view opened from the main window's menus and
// tool buttons, before and after a run.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

#include "frontend/project/ProjectTables.h"
#include "frontend/project/TProgramData.h"
#include "frontend/dialogs/ui/InputDialogs.h"
#include "frontend/app/ui/main_form_fixture.h"
#include "frontend/scene/SceneDeflections.h"
#include "frontend/scene/ui/DeformedShapeDialog.h"
#include "frontend/scene/ui/SideViewWindow.h"
#include "frontend/scene/ui/View3DCanvas.h"
#include "frontend/scene/ui/View3DWindow.h"
#include "frontend/tables/TGridTable.h"
#include "frontend/tables/ui/TTableForm.h"
#include "frontend/tables/ui/TableGrid.h"
#include "frontend/tables/ui/TableWindows.h"
#include "frontend/widgets/Prompts.h"
#include "frontend/widgets/TDataEdit.h"

using torven::results::DeflectionLine;
using torven::results::ToolMode;
using torven::results::ui::TDlgBlock;
using torven::results::ui::TDlgDeformedShape;

class ViewsInMainWindowTest : public QObject {
    Q_OBJECT

    static TDlgBlock* View3D(torven::ui::TMainForm& form) {
        QMdiSubWindow* window = form.FindChild("View3D");
        return window == nullptr ? nullptr : qobject_cast<TDlgBlock*>(window->widget());
    }

    // An example analysed in the window, its 3-D view open with the deformed
    // wall shown; the deformed-shape dialog is returned.
    static TDlgDeformedShape* ShowDeformed(torven::test::MainFormFixture& f, const QString& example) {
        const QString data = f.Path(example);
        if (!QFile::copy(TORVEN_SOURCE_DIR "/examples/" + example, data)) return nullptr;
        f.form->OpenFileName(data);
        f.form->resize(1280, 800);
        f.form->show();
        if (!QTest::qWaitForWindowExposed(f.form.get())) return nullptr;
        f.form->Action("CompRun")->trigger();
        f.form->Action("tb3DView")->trigger();
        f.form->Action("tbDeformed")->trigger();
        TDlgDeformedShape* dialog = View3D(*f.form)->DeformedShapeDialog();
        QTest::mouseClick(dialog->findChild<QCheckBox*>("CheckBoxDeformedShape"), Qt::LeftButton);
        return dialog;
    }

    // The window on screen with its side view and 3-D view open; the 3-D
    // view, or nullptr.
    static TDlgBlock* ShowWithViews(torven::ui::TMainForm& form) {
        form.resize(1280, 800);
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) return nullptr;
        QApplication::setActiveWindow(&form);
        form.Action("tbSoilProfile")->trigger();
        form.Action("tb3DView")->trigger();
        QTest::qWait(50);  // the first frame sets the first view
        return View3D(form);
    }

    static QImage Frame(TDlgBlock& view) {
        QTest::qWait(20);
        return view.Canvas()->grabFramebuffer();
    }

    // Where the user's keys go.
    static QWidget* KeyTarget(QWidget& form) {
        return QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &form;
    }

    // Alt and the menu's letter, then the entry's letter.
    static bool MenuKeys(torven::ui::TMainForm& form, Qt::Key menu, Qt::Key entry) {
        QTest::keyClick(KeyTarget(form), menu, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        if (popup == nullptr) return false;
        QTest::keyClick(popup, entry);
        QTest::qWait(20);
        if (QApplication::activeWindow() == nullptr) QApplication::setActiveWindow(&form);
        return true;
    }

    // Clicks a field and replaces its text, as a person retypes a value.
    static void Retype(QWidget& field, const QString& text) {
        QTest::mouseClick(&field, Qt::LeftButton);
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&field, text);
    }

    // Counts the paintings of a widget.
    struct PaintCounter : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++count;
            return false;
        }
    };

    // The camera the user set: turned, panned and zoomed.
    static auto Camera(TDlgBlock& view) {
        const auto& pose = view.Canvas()->Navigation().pose;
        return std::tuple(pose.zoom, view.Canvas()->LastModelView());
    }

private slots:
    // After a stage switch the view shows the new stage's model and deflections
    // at once, never the stage it was opened on.
    void TheDeformedWallFollowsTheStageOnScreen() {
        torven::test::MainFormFixture f;
        TDlgDeformedShape* dialog = ShowDeformed(f, "staged-anchored-wall.tv5d");
        QVERIFY(dialog != nullptr);
        TDlgBlock* view = View3D(*f.form);
        QVERIFY(view->Settings().deformedShape);
        const auto& pltDef = f.form->ResultGraphs().pltDef;
        QVERIFY(pltDef.LineCount() >= 2);
        QCOMPARE(view->ShownDeflections(), DeflectionLine(pltDef, 0));
        QCOMPARE(dialog->findChild<QLabel*>("LabelShownCase")->text(), QString("Results: Stage: 1"));
        const QImage first = Frame(*view);

        QToolBar* toolBar = f.form->MainToolBar();
        QTest::mouseClick(toolBar->widgetForAction(f.form->Action("tbStage2")), Qt::LeftButton);
        QCOMPARE(f.form->Project().CurrentStage(), 2);
        QCOMPARE(view->ShownDeflections(), DeflectionLine(pltDef, 1));
        QVERIFY(view->ShownDeflections() != DeflectionLine(pltDef, 0));
        QCOMPARE(dialog->findChild<QLabel*>("LabelShownCase")->text(), QString("Results: Stage: 2"));
        QVERIFY(Frame(*view) != first);  // rebuilt without a Show toggle

        QTest::mouseClick(toolBar->widgetForAction(f.form->Action("tbStage1")), Qt::LeftButton);
        QCOMPARE(view->ShownDeflections(), DeflectionLine(pltDef, 0));
        QCOMPARE(Frame(*view), first);
    }

    // The long-term case is drawn when chosen, the short-term one otherwise.
    void TheLongTermCaseIsDrawnWhenChosen() {
        torven::test::MainFormFixture f;
        TDlgDeformedShape* dialog = ShowDeformed(f, "short-long-term-wall.tv5d");
        QVERIFY(dialog != nullptr);
        TDlgBlock* view = View3D(*f.form);
        const auto& pltDef = f.form->ResultGraphs().pltDef;
        auto* longTerm = dialog->findChild<QRadioButton*>("RadioLongTerm");
        QVERIFY(longTerm->isVisible());
        QCOMPARE(view->ShownDeflections(), DeflectionLine(pltDef, 0));
        QTest::mouseClick(longTerm, Qt::LeftButton);
        QVERIFY(view->LongTermChosen());
        QCOMPARE(view->ShownDeflections(), DeflectionLine(pltDef, 1));
        QVERIFY(view->ShownDeflections() != DeflectionLine(pltDef, 0));
        QCOMPARE(dialog->findChild<QLabel*>("LabelShownCase")->text(), QString("Results: Long-Term"));
    }

    // A value typed into Wall Properties and an option switched by the menu
    // keys are drawn at once, without a Show toggle, under the camera the
    // user set; the side view follows too.
    void TheOpenViewsFollowEditsAndOptions() {
        torven::test::MainFormFixture f;
        const QString data = f.CopyExample("anchored-wall-soft-clay.tv5d", "wall.tv5d");
        f.Open(data);
        // A lateral load at node 1, off until the option is switched on.
        torven::tables::TGridTable& loads = f.form->Project().Table(torven::data::tbl::kConcentratedLoads);
        loads.SetRowCount(1);
        const std::vector<long double> load{1, 1, 1, 50, 0, 0};
        for (int column = 0; column < static_cast<int>(load.size()); ++column) {
            if (loads.Column(column).Key() == torven::tables::ColumnKey::Float) {
                loads.Cell(column, 0).SetFloat(load[column]);
            } else {
                loads.Cell(column, 0).SetInt(static_cast<int>(load[column]));
            }
        }
        f.form->Project().Set(torven::data::Option::ConcLoads, false);
        TDlgBlock* view = ShowWithViews(*f.form);
        QVERIFY(view != nullptr);
        f.form->Action("tbZoomOut")->trigger();
        const QImage first = Frame(*view);
        const auto camera = Camera(*view);

        // Without a window manager the main window is made active by hand.
        QApplication::setActiveWindow(f.form.get());
        f.form->Action("DataWallProp")->trigger();
        auto* wall = qobject_cast<torven::ui::TDlgProp*>(f.form->FindChild("DlgProp")->widget());
        QVERIFY(wall != nullptr);
        torven::ui::TDataEdit* freeHeight = wall->Field("DeFH");
        const QString typedBefore = freeHeight->text();
        const long double before = f.form->Project().FreeHeight();
        Retype(*freeHeight, QString::number(freeHeight->text().toDouble() + 5));
        // The user turns to the 3-D view; the typing is stored, and the side
        // view, left where it was, is painted again.
        PaintCounter sidePaints;
        f.form->FindChild("SideView")->widget()->findChild<QWidget*>("SideViewCanvas")->installEventFilter(&sidePaints);
        f.form->MdiArea()->setActiveSubWindow(f.form->FindChild("View3D"));
        QTRY_VERIFY(f.form->Project().FreeHeight() != before);
        const QImage higher = Frame(*view);
        QVERIFY(higher != first);
        QCOMPARE(Camera(*view), camera);
        QTRY_VERIFY(sidePaints.count > 0);
        sidePaints.count = 0;

        // Options > Apply Concentrated Loads by its keys: on, then off again.
        QVERIFY(MenuKeys(*f.form, Qt::Key_O, Qt::Key_C));
        QVERIFY(f.form->Project().UseConcLoads());
        QVERIFY(Frame(*view) != higher);
        QTRY_VERIFY(sidePaints.count > 0);
        QVERIFY(MenuKeys(*f.form, Qt::Key_O, Qt::Key_C));
        QCOMPARE(Frame(*view), higher);
        QCOMPARE(Camera(*view), camera);

        // The old height typed back: the first picture again.
        f.form->MdiArea()->setActiveSubWindow(f.form->FindChild("DlgProp"));
        Retype(*freeHeight, typedBefore);
        f.form->MdiArea()->setActiveSubWindow(f.form->FindChild("View3D"));
        QTRY_COMPARE(f.form->Project().FreeHeight(), before);
        QCOMPARE(Frame(*view), first);
        QCOMPARE(Camera(*view), camera);
    }

    // A depth typed into the soil table and Enter, and a row added by Alt+A,
    // are each announced once and drawn at once; a refused entry announces
    // nothing.
    void TheOpenViewsFollowTableEdits() {
        torven::test::MainFormFixture f;
        f.Open(f.CopyExample("anchored-wall-soft-clay.tv5d", "wall.tv5d"));
        TDlgBlock* view = ShowWithViews(*f.form);
        QVERIFY(view != nullptr);
        const QImage first = Frame(*view);
        PaintCounter sidePaints;
        f.form->FindChild("SideView")->widget()->findChild<QWidget*>("SideViewCanvas")->installEventFilter(&sidePaints);

        // Without a window manager the main window is made active by hand.
        QApplication::setActiveWindow(f.form.get());
        QVERIFY(MenuKeys(*f.form, Qt::Key_D, Qt::Key_S));
        torven::tables::TGridTable& soil = f.form->Project().Table(torven::data::tbl::kSoil);
        torven::ui::TTableForm* window = torven::ui::OpenWindow(soil);
        QVERIFY(window != nullptr);
        // The cell's refusal is told through the shared prompts.
        torven::ui::SetSharedPrompts(f.prompts);
        const auto restore = qScopeGuard([] { torven::ui::SetSharedPrompts(nullptr); });
        QSignalSpy announced(f.form.get(), &torven::ui::TMainForm::projectChanged);
        sidePaints.count = 0;
        const auto typeInto = [&](int row, const QString& text, Qt::Key key) {
            window->Grid().setCurrentCell(row, 1);
            window->Grid().setFocus();
            // The first key opens the cell's editor, which takes the rest.
            for (const QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            QTest::keyClick(QApplication::focusWidget(), key);
        };
        // Ten feet deeper, typed in the units shown.
        const long double bottom = soil.Cell(1, 0).GetFloat();
        const double shown = QString::fromStdString(soil.Column(1).GetText(0)).toDouble();
        typeInto(0, QString::number(shown + 10), Qt::Key_Return);
        const long double deeper = soil.Cell(1, 0).GetFloat();
        QVERIFY(deeper > bottom);
        QCOMPARE(announced.count(), 1);
        QVERIFY(Frame(*view) != first);
        QTRY_VERIFY(sidePaints.count > 0);

        typeInto(0, "abc", Qt::Key_Return);
        QCOMPARE(f.prompts->messages.size(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(soil.Cell(1, 0).GetFloat(), deeper);
        QCOMPARE(announced.count(), 1);

        const int rows = soil.RowCount();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(soil.RowCount(), rows + 1);
        QCOMPARE(announced.count(), 2);
    }

    void TheViewsFollowTheirCommands() {
        torven::test::MainFormFixture f;
        const QString data = f.Path("wall.tv5d");
        QVERIFY(QFile::copy(TORVEN_SOURCE_DIR "/examples/anchored-wall-soft-clay.tv5d", data));
        f.form->OpenFileName(data);
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));

        f.form->Action("tbSoilProfile")->trigger();
        QVERIFY(f.form->FindChild("SideView") != nullptr);
        QCOMPARE(f.form->FindChild("SideView")->windowTitle(), QString("Side View"));

        QVERIFY(!f.form->Action("View3DMenu")->isVisible());
        f.form->Action("Comp3DView")->trigger();
        TDlgBlock* view = View3D(*f.form);
        QVERIFY(view != nullptr);
        QVERIFY(f.form->Action("View3DMenu")->isVisible());
        QVERIFY(f.form->Action("tbRotating")->isVisible());
        QVERIFY(!f.form->Action("View3DDeformed")->isEnabled());  // no results yet

        f.form->Action("View3DWall")->trigger();
        QVERIFY(!view->Settings().wall);
        emit f.form->MenuNamed("Show3DView")->aboutToShow();
        QVERIFY(!f.form->Action("View3DWall")->isChecked());
        QVERIFY(f.form->Action("View3DSoil")->isChecked());

        QTest::qWait(50);  // the first frame sets the first view
        const double firstZoom = view->Canvas()->Navigation().pose.zoom;
        f.form->Action("tbZoomIn")->trigger();
        QCOMPARE(view->Canvas()->Navigation().pose.zoom, firstZoom * 1.4142);
        f.form->Action("tbRestartView")->trigger();
        QCOMPARE(view->Canvas()->Navigation().pose.zoom, firstZoom);
        f.form->Action("tbZoomWindow")->trigger();
        QVERIFY(view->ZoomWindowDown());
        f.form->Action("tbRotating")->trigger();
        QCOMPARE(view->Tool(), ToolMode::Rotating);
        QVERIFY(!f.form->Action("tbZoomWindow")->isChecked());
        // The button of the tool in use stays down when a menu applies its rules.
        f.OpenMenu("Data");
        QVERIFY(f.form->Action("tbRotating")->isChecked());
        QCOMPARE(view->Tool(), ToolMode::Rotating);

        f.form->FindChild("View3D")->close();
        QTRY_VERIFY(f.form->FindChild("View3D") == nullptr);
        QVERIFY(!f.form->Action("View3DMenu")->isVisible());
        QVERIFY(!f.form->Action("tbRotating")->isVisible());

        // A run closes the child windows; opened again, the view starts afresh
        // and may show the deformed wall.
        f.form->Action("CompRun")->trigger();
        QVERIFY(f.form->ResultsAvailable());
        f.form->Action("tb3DView")->trigger();
        view = View3D(*f.form);
        QVERIFY(view->Settings().wall);
        QVERIFY(f.form->Action("View3DMenu")->isVisible());
        QVERIFY(f.form->Action("tbDeformed")->isEnabled());
        f.form->Action("tbDeformed")->trigger();
        QVERIFY(view->DeformedShapeDialog() != nullptr);
        f.form->Action("CompRun")->trigger();
        QTRY_VERIFY(f.form->FindChild("View3D") == nullptr);
        QVERIFY(!f.form->Action("View3DMenu")->isVisible());
    }
};

QTEST_MAIN(ViewsInMainWindowTest)
#include "views_in_main_window_test.moc"
