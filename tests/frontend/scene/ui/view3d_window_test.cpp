// The 3-D view on a virtual X server: frames of a bundled example by
// default, turned and deformed after a run, and the deformed-shape dialog.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "frontend/run/EngineRun.h"
#include "frontend/results/PlotFileReader.h"
#include "frontend/results/ProjectPlotContext.h"
#include "frontend/results/ResultGraphs.h"
#include "frontend/scene/SceneDeflections.h"
#include "frontend/scene/View3DStartView.h"
#include "frontend/scene/ui/DeformedShapeDialog.h"
#include "frontend/scene/ui/View3DCanvas.h"
#include "frontend/scene/ui/View3DWindow.h"
#include "views_fixture.h"

namespace torven::results::test {

// The engine runs once in initTestCase. init gives every test a new window at 640 by 480, and
// cleanup destroys it.
class View3DWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<OpenedExample> example_;
    // The view's source returns pltDef by reference. Members are destroyed in reverse order, so
    // view_, declared last, goes before graphs_ and example_.
    TResultGraphs graphs_;
    // Holds the copied example and the plot file the engine writes beside it. Both are removed
    // with the test object.
    QTemporaryDir directory_;
    std::unique_ptr<ui::TDlgBlock> view_;

    // update is called before grabFramebuffer so the grabbed frame reflects the latest settings
    // and camera.
    QImage Frame() {
        view_->Canvas()->update();
        return view_->Canvas()->grabFramebuffer();
    }

    // Press, one move with the left button held, then release. The tool in use sees this as a
    // single drag from one point to the other.
    void Drag(QPoint from, QPoint to) {
        QWidget* canvas = view_->Canvas();
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, to, canvas->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
    }

private slots:
    // The example analysed by the engine and its plot file read, as after a run.
    void initTestCase() {
        // The example is copied so the engine's output lands in the temporary directory rather
        // than next to the source example.
        const std::filesystem::path data = directory_.filePath("anchored-wall-soft-clay.tv5d").toStdString();
        std::filesystem::copy_file(std::filesystem::path(TORVEN_SOURCE_DIR) / "examples/anchored-wall-soft-clay.tv5d", data);
        const run::EngineRunResult run = run::RunEngine(data, TORVEN_BIN_DIR);
        // Both statuses are cast to int so QCOMPARE can compare and print them.
        QCOMPARE(static_cast<int>(run.status), static_cast<int>(run::RunStatus::Ok));
        // The project itself is opened from the source examples directory. Only the plot file
        // comes from the run.
        example_ = std::make_unique<OpenedExample>("anchored-wall-soft-clay.tv5d");
        // replace_extension changes its object in place, so a copy of the const path is changed
        // instead.
        auto plot = data;
        ReadPlotFile(graphs_, plot.replace_extension(".tv5p"), PlotContextOf(*example_->project));
        // More than two points in the deflection line show that the run produced results to deform
        // the wall with.
        QVERIFY(DeflectionLine(graphs_.pltDef).size() > 2);
    }

    void init() {
        view_ = std::make_unique<ui::TDlgBlock>(ui::View3DSource{
            [this]() -> const data::TProgramData& { return *example_->project; },
            [this]() -> const TGraphPlot& { return graphs_.pltDef; }});
        view_->resize(640, 480);
        view_->show();
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    }

    void cleanup() { view_.reset(); }

    void FramesOfTheDefaultTurnedAndDeformedViewDiffer() {
        const QImage initial = Frame();
        KeepShot(initial, "view3d-default");
        // At least one pixel in twenty must be non-white, so the first frame is not a nearly blank
        // window.
        QVERIFY(InkedPixels(initial) > initial.width() * initial.height() / 20);

        view_->SetTool(ToolMode::Rotating);
        Drag({320, 240}, {420, 200});
        const QImage turned = Frame();
        KeepShot(turned, "view3d-rotated");
        QVERIFY(InkedPixels(turned) > 0);
        QVERIFY(turned != initial);

        view_->RestartViewButtonClick();
        // Restarting must bring back exactly the first frame, pixel for pixel.
        QCOMPARE(Frame(), initial);

        view_->DeformedShapeWindow();
        ui::TDlgDeformedShape* dialog = view_->DeformedShapeDialog();
        QVERIFY(dialog != nullptr);
        dialog->findChild<QCheckBox*>("CheckBoxDeformedShape")->click();
        QVERIFY(view_->Settings().deformedShape);
        // With the deformed shape on and a factor of 20, the frame must differ from both the first
        // and the turned frame.
        view_->SetDeformFactor(20);
        const QImage deformed = Frame();
        KeepShot(deformed, "view3d-deformed");
        QVERIFY(InkedPixels(deformed) > 0);
        QVERIFY(deformed != initial);
        QVERIFY(deformed != turned);
    }

    // The first frame looks at the wall from an angle with the whole scene in
    // the window, and the wall's light grey face shows.
    void TheFirstViewShowsTheWallAndFitsTheWindow() {
        const QImage first = Frame();
        KeepShot(first, "view3d-first");
        const Matrix4& m = view_->Canvas()->LastModelView();
        // The entries m[2], m[6] and m[10] are normalised by their length. The first must keep
        // more than a quarter of it.
        QVERIFY(std::fabs(m[2]) / std::hypot(m[2], m[6], m[10]) > 0.25);  // not edge-on
        const SceneBox box = BoxOf(view_->Canvas()->Dimensions());
        const QRect window(QPoint(0, 0), view_->Canvas()->size());
        for (double x : {box.xmin, box.xmax})
            for (double y : {box.ymin, box.ymax})
                for (double z : {box.zmin, box.zmax}) {
                    // Each of the eight corners of the scene box is projected. The offset is
                    // measured from the window centre with y pointing up, hence the subtraction
                    // when turning it into a pixel row.
                    const ScreenOffset at = Project(m, x, y, z);
                    const QPoint pixel(int(window.width() / 2.0 + at.x), int(window.height() / 2.0 - at.y));
                    QVERIFY2(window.contains(pixel), qPrintable(QString("%1 %2").arg(pixel.x()).arg(pixel.y())));
                }
        int wallFace = 0;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x) wallFace += (first.pixel(x, y) & 0xFFFFFF) == 0xBFBFBF;
        QVERIFY2(wallFace > first.width() * first.height() / 100, qPrintable(QString::number(wallFace)));
    }

    // Enter takes the typed factor as Tab does and leaves the dialog open.
    void EnterInTheFactorFieldAppliesItAndKeepsTheDialog() {
        view_->DeformedShapeWindow();
        ui::TDlgDeformedShape* dialog = view_->DeformedShapeDialog();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::mouseClick(dialog->findChild<QCheckBox*>("CheckBoxDeformedShape"), Qt::LeftButton);
        auto* edit = dialog->findChild<QLineEdit*>("EditDefFactor");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "25");
        // Both Return and Enter are pressed; neither may close the dialog.
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter);
        QTest::qWait(20);
        QVERIFY(dialog->isVisible());
        QCOMPARE(view_->DeformFactor(), 25.0);
        QTest::mouseClick(dialog->findChild<QPushButton*>("CloseButton"), Qt::LeftButton);
        // Closing may not take effect at once, so the check polls until the dialog is gone.
        QTRY_VERIFY(view_->DeformedShapeDialog() == nullptr);
    }

    void EveryShowSettingChangesTheFrameAndZoomingReturns() {
        const QImage initial = Frame();
        // Each show flag is toggled on and off again. The frame must change in between and be the
        // first frame again at the end.
        for (bool ShowSettings::*setting :
             {&ShowSettings::wall, &ShowSettings::soilLayers, &ShowSettings::waterLevel, &ShowSettings::tiebacks}) {
            view_->Toggle(setting);
            QVERIFY(Frame() != initial);
            view_->Toggle(setting);
        }
        QCOMPARE(Frame(), initial);
        view_->Zooming(1.4142);
        const QImage zoomed = Frame();
        QVERIFY(zoomed != initial);
        // 0.7071135624381276 is the reciprocal of 1.4142, so the two steps multiply the zoom by
        // one and the first frame must return.
        view_->Zooming(0.7071135624381276);
        QCOMPARE(Frame(), initial);
    }

    void TheZoomWindowAndPanningMoveTheView() {
        const QImage initial = Frame();
        view_->SetTool(ToolMode::ZoomWindow);
        QVERIFY(view_->ZoomWindowDown());
        // A vertical drag has zero width and must leave the view as it was.
        Drag({200, 150}, {200, 300});  // no width: nothing changes
        QCOMPARE(Frame(), initial);
        // The box is about a fifth of the window's width and a quarter of its height, so zooming
        // into it must raise the zoom above 3.
        Drag({250, 180}, {390, 300});
        QVERIFY(view_->Canvas()->Navigation().pose.zoom > 3);
        // The view is restored first, so any difference from the first frame comes from the pan
        // alone.
        view_->RestartViewButtonClick();
        view_->SetTool(ToolMode::Pan);
        Drag({320, 240}, {360, 240});
        QVERIFY(Frame() != initial);
    }

    void TheDeformedShapeDialogStepsTheFactor() {
        view_->DeformedShapeWindow();
        ui::TDlgDeformedShape* dialog = view_->DeformedShapeDialog();
        auto* edit = dialog->findChild<QLineEdit*>("EditDefFactor");
        auto* undeformed = dialog->findChild<QCheckBox*>("CheckBoxUndeformedModel");
        QCOMPARE(edit->text(), QString("1"));
        // The factor starts at 1. The field and the undeformed checkbox stay disabled until the
        // deformed shape is switched on.
        QVERIFY(!edit->isEnabled() && !undeformed->isEnabled());
        dialog->findChild<QCheckBox*>("CheckBoxDeformedShape")->click();
        QVERIFY(edit->isEnabled() && undeformed->isEnabled());
        dialog->UpDownDefFactorClick(true);
        QCOMPARE(view_->DeformFactor(), 2.0);
        QCOMPARE(edit->text(), QString("2"));
        // Two steps down from 2 end at 0.9 rather than 0, so the step is not a fixed amount.
        dialog->UpDownDefFactorClick(false);
        dialog->UpDownDefFactorClick(false);
        QCOMPARE(edit->text(), QString("0.9"));
        // Typed characters are appended to "0.9", and the new value is applied as soon as it
        // parses.
        QTest::keyClicks(edit, "5");  // "0.95"
        QCOMPARE(view_->DeformFactor(), 0.95);
        QTest::keyClicks(edit, "x");  // not a number: the factor stays
        QCOMPARE(view_->DeformFactor(), 0.95);
        // Without this reset, "0.95x" would still be in the field when closing ends the entry.
        edit->setText("0.95");  // ending the entry on close would report it
        dialog->close();
        QTRY_VERIFY(view_->DeformedShapeDialog() == nullptr);
    }
};

}  // namespace torven::results::test

// QTEST_MAIN runs initTestCase once, then each test slot between init and cleanup.
QTEST_MAIN(torven::results::test::View3DWindowTest)
#include "view3d_window_test.moc"
