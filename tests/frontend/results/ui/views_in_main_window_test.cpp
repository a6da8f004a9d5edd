// The side view and the 3-D view opened from the main window's menus and
// tool buttons, before and after a run.
#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QtTest>

#include "frontend/main/ui/main_form_fixture.h"
#include "frontend/results/ui/DeformedShapeDialog.h"
#include "frontend/results/ui/SideViewWindow.h"
#include "frontend/results/ui/View3DCanvas.h"
#include "frontend/results/ui/View3DWindow.h"

using torven::results::ToolMode;
using torven::results::ui::TDlgBlock;

class ViewsInMainWindowTest : public QObject {
    Q_OBJECT

    static TDlgBlock* View3D(torven::ui::TMainForm& form) {
        // FindChild looks the sub-window up by object name and returns null once it has closed.
        // The cast yields the 3-D view inside it.
        QMdiSubWindow* window = form.FindChild("View3D");
        return window == nullptr ? nullptr : qobject_cast<TDlgBlock*>(window->widget());
    }

private slots:
    void TheViewsFollowTheirCommands() {
        torven::test::MainFormFixture f;
        const QString data = f.Path("wall.tv5d");
        QVERIFY(QFile::copy(TORVEN_SOURCE_DIR "/examples/anchored-wall-soft-clay.tv5d", data));
        f.form->OpenFileName(data);
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));

        // tbSoilProfile opens the side view.
        f.form->Action("tbSoilProfile")->trigger();
        QVERIFY(f.form->FindChild("SideView") != nullptr);
        QCOMPARE(f.form->FindChild("SideView")->windowTitle(), QString("Side View"));

        // The 3-D view's menu is visible only while that view is open.
        QVERIFY(!f.form->Action("View3DMenu")->isVisible());
        f.form->Action("Comp3DView")->trigger();
        TDlgBlock* view = View3D(*f.form);
        QVERIFY(view != nullptr);
        QVERIFY(f.form->Action("View3DMenu")->isVisible());
        QVERIFY(f.form->Action("tbRotating")->isVisible());
        // The deformed shape stays disabled until a run has produced results.
        QVERIFY(!f.form->Action("View3DDeformed")->isEnabled());  // no results yet

        // The wall command turns the wall off in the view's settings. The menu's check marks
        // follow when the menu is about to show.
        f.form->Action("View3DWall")->trigger();
        QVERIFY(!view->Settings().wall);
        emit f.form->MenuNamed("Show3DView")->aboutToShow();
        QVERIFY(!f.form->Action("View3DWall")->isChecked());
        QVERIFY(f.form->Action("View3DSoil")->isChecked());

        f.form->Action("tbZoomIn")->trigger();
        // Zoom In takes the zoom from 1.0 to 1.4142, and Restart View sets it back to 1.0.
        QCOMPARE(view->Canvas()->Navigation().pose.zoom, 1.4142);
        f.form->Action("tbRestartView")->trigger();
        QCOMPARE(view->Canvas()->Navigation().pose.zoom, 1.0);
        f.form->Action("tbZoomWindow")->trigger();
        QVERIFY(view->ZoomWindowDown());
        // Choosing the rotating tool unchecks the zoom-window button.
        f.form->Action("tbRotating")->trigger();
        QCOMPARE(view->Tool(), ToolMode::Rotating);
        QVERIFY(!f.form->Action("tbZoomWindow")->isChecked());

        f.form->FindChild("View3D")->close();
        // The window may close after close() returns, so the test waits with QTRY.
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
        // A second run closes the 3-D view again and hides its menu.
        f.form->Action("CompRun")->trigger();
        QTRY_VERIFY(f.form->FindChild("View3D") == nullptr);
        QVERIFY(!f.form->Action("View3DMenu")->isVisible());
    }
};

QTEST_MAIN(ViewsInMainWindowTest)
#include "views_in_main_window_test.moc"
