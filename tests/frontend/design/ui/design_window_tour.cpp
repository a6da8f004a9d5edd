// Screenshots of the length design window for a look by eye: the window
// open on the silt cantilever before a design, and after one with a
// deflection limit; the staged example after a design and after Apply
// Length. Run on an X display:
//   xvfb-run -a -s "-screen 0 1280x800x24" build/bin/design_window_tour OUTDIR
#include <QApplication>
#include <QCheckBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "frontend/app/ui/main_form_fixture.h"
#include "frontend/app/ui/tour_shots.h"
#include "frontend/design/ui/DesignCriteriaFields.h"
#include "frontend/design/ui/DesignWindow.h"
#include "frontend/widgets/TDataEdit.h"

using torven::test::Shot;

namespace {

torven::ui::DesignWindow* OpenDesignWindow(torven::test::MainFormFixture& f, const QString& example) {
    f.Open(f.CopyExample(example));
    f.form->Action("CompDesignLength")->trigger();
    QMdiSubWindow* frame = f.form->FindChild(QStringLiteral("DesignLength"));
    if (frame == nullptr) return nullptr;
    frame->showMaximized();
    return qobject_cast<torven::ui::DesignWindow*>(frame->widget());
}

bool DesignWithDeflectionLimit(torven::ui::DesignWindow& window, long double limit) {
    window.Criteria()->LimitBox(0)->setChecked(true);
    window.Criteria()->LimitField(0)->SetNumber(limit);
    window.RunButton()->click();
    return QTest::qWaitFor([&] { return !window.Running(); }, 120000);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    torven::test::MainFormFixture f;
    const QString out = torven::test::StartTour(argc, argv, QStringLiteral("design-tour"), f);
    if (out.isEmpty()) return 1;
    torven::ui::DesignWindow* window = OpenDesignWindow(f, QStringLiteral("sheet-pile-silt.tv5d"));
    if (window == nullptr) return 1;
    Shot(out + "/design-before.png");
    if (!DesignWithDeflectionLimit(*window, 0.25L)) return 1;
    Shot(out + "/design-after.png");
    QMdiSubWindow* frame = f.form->FindChild(QStringLiteral("DesignLength"));
    frame->showNormal();
    frame->resize(900, 560);
    Shot(out + "/design-small.png");
    frame->close();

    window = OpenDesignWindow(f, QStringLiteral("staged-anchored-wall.tv5d"));
    if (window == nullptr || !DesignWithDeflectionLimit(*window, 0.72L)) return 1;
    Shot(out + "/staged-after.png");
    window->ApplyButton()->click();
    QTest::qWait(200);
    Shot(out + "/staged-applied.png");
    return 0;
}
