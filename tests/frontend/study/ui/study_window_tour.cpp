// Screenshots of the study window for a look by eye: the anchored example
// set up for a one-at-a-time study of the tieback prestress and the earth
// pressure load at the dredge line (the example gives pressures, not a
// friction angle), its tornado, and a 2000-run Monte Carlo with a deflection
// limit of 1 in, whose time is printed; then the answer and the set-up in a
// small window. Run on an X display:
//   xvfb-run -a -s "-screen 0 1280x800x24" build/bin/study_window_tour OUTDIR
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItem>
#include <cstdio>

#include "frontend/app/ui/main_form_fixture.h"
#include "frontend/app/ui/tour_shots.h"
#include "frontend/study/ui/StudyParameterList.h"
#include "frontend/study/ui/StudyParameterRow.h"
#include "frontend/study/ui/StudyParameterTable.h"
#include "frontend/study/ui/StudySettingsFields.h"
#include "frontend/study/ui/StudyWindow.h"
#include "frontend/widgets/TDataEdit.h"

using torven::test::Shot;
using Field = torven::ui::StudyParameterRow::Field;

namespace {

void Tick(torven::ui::StudyWindow& window, const char* name) {
    window.Parameters()->Item(name)->setCheckState(0, Qt::Checked);
}

bool RunToEnd(torven::ui::StudyWindow& window, double& seconds) {
    QElapsedTimer timer;
    timer.start();
    window.RunButton()->click();
    const bool ended = QTest::qWaitFor([&] { return !window.Running(); }, 600000);
    seconds = timer.elapsed() / 1000.0;
    QTest::qWait(300);
    return ended;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    torven::test::MainFormFixture f;
    const QString out = torven::test::StartTour(argc, argv, QStringLiteral("study-tour"), f);
    if (out.isEmpty()) return 1;
    f.Open(f.CopyExample(QStringLiteral("anchored-wall.tv5d")));
    f.form->Action("CompStudy")->trigger();
    QMdiSubWindow* frame = f.form->FindChild(QStringLiteral("Study"));
    if (frame == nullptr) return 1;
    frame->showMaximized();
    auto* window = qobject_cast<torven::ui::StudyWindow*>(frame->widget());
    Tick(*window, "tieback[1].prestress");
    Tick(*window, "pressure[2].load");
    window->Table()->Row("tieback[1].prestress")->FieldEdit(Field::Low)->SetNumber(15000);
    window->Table()->Row("tieback[1].prestress")->FieldEdit(Field::High)->SetNumber(25000);
    window->Settings()->LimitBox(0)->setChecked(true);
    window->Settings()->LimitField(0)->SetNumber(1);
    QTest::qWait(200);
    Shot(out + "/study-set-up.png");
    double seconds = 0;
    if (!RunToEnd(*window, seconds)) return 1;
    Shot(out + "/study-tornado.png");

    window->Settings()->MethodBox()->setCurrentIndex(2);   // Monte Carlo
    window->Settings()->RunsField()->SetNumber(2000);
    window->Table()->Row("pressure[2].load")->FieldEdit(Field::Cov)->SetNumber(0.15L);
    window->Tabs()->setCurrentIndex(0);
    QTest::qWait(200);
    Shot(out + "/study-monte-carlo-set-up.png");
    // The one-at-a-time results in the study's folder give way.
    f.prompts->answers.push_back(torven::ui::Prompts::Answer::Yes);
    if (!RunToEnd(*window, seconds)) return 1;
    std::printf("2000-run Monte Carlo in the window: %.1f s\n", seconds);
    Shot(out + "/study-monte-carlo.png");
    frame->showNormal();
    frame->resize(900, 600);
    QTest::qWait(200);
    Shot(out + "/study-small.png");
    // The set-up in the small window, the workbook box ticked.
    window->Settings()->WorkbookBox()->setChecked(true);
    window->Tabs()->setCurrentIndex(0);
    QTest::qWait(200);
    Shot(out + "/study-small-set-up.png");
    return 0;
}
