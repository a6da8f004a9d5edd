// Screenshots of the length design window for a look by eye: the window
// open on the silt cantilever before a design, and after one with a
// deflection limit. Run on an X display:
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

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    torven::test::MainFormFixture f;
    const QString out = torven::test::StartTour(argc, argv, QStringLiteral("design-tour"), f);
    if (out.isEmpty()) return 1;
    f.Open(f.CopyExample(QStringLiteral("sheet-pile-silt.tv5d")));
    f.form->Action("CompDesignLength")->trigger();
    QMdiSubWindow* frame = f.form->FindChild(QStringLiteral("DesignLength"));
    auto* window = frame == nullptr ? nullptr : qobject_cast<torven::ui::DesignWindow*>(frame->widget());
    if (window == nullptr) return 1;
    frame->showMaximized();
    Shot(out + "/design-before.png");

    window->Criteria()->LimitBox(0)->setChecked(true);
    window->Criteria()->LimitField(0)->SetNumber(0.25L);
    window->RunButton()->click();
    if (!QTest::qWaitFor([&] { return !window->Running(); }, 120000)) return 1;
    Shot(out + "/design-after.png");
    frame->showNormal();
    frame->resize(900, 560);
    Shot(out + "/design-small.png");
    return 0;
}
