// Screenshots of the study answer pane for a look by eye: the answer of a
// one-at-a-time study (tornado), a Monte Carlo study (histogram with the
// limit) and a grid (output against the first parameter), then the pane
// made small; each picture also as the PDF its export writes. Run on an X
// display:
//   xvfb-run -a -s "-screen 0 1280x800x24" build/bin/study_answer_tour OUTDIR
// The study window's own tour shows the pane the same way: a finished study
// from tests/frontend/study/finished_study.h given to ShowAnswer.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include "frontend/study/paint/StudyPictureFiles.h"
#include "frontend/study/ui/StudyAnswerPane.h"
#include "frontend/study/ui/StudyGraphView.h"
#include "tests/frontend/run/temp_dir.h"
#include "tests/frontend/study/finished_study.h"

namespace {

void Shot(const QString& file) {
    QTest::qWait(300);
    QApplication::primaryScreen()->grabWindow(0).save(file);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("study-answer-tour");
    QDir().mkpath(out);
    torven::ui::StudyAnswerPane pane;
    pane.setGeometry(0, 0, 1280, 780);
    pane.show();
    if (!QTest::qWaitForWindowExposed(&pane)) return 1;
    Shot(out + "/answer-empty.png");
    const std::pair<const char*, const char*> studies[] = {{"tornado", torven::test::kTornadoStudy},
                                                           {"histogram", torven::test::kSampledStudy},
                                                           {"grid", torven::test::kGridStudy}};
    for (const auto& [name, text] : studies) {
        const torven::test::TempDir dir;
        const auto finished = torven::test::RunFinishedStudy(dir.path(), text);
        pane.ShowAnswer(finished.session, finished.folder);
        pane.RowsView()->selectRow(2);
        Shot(out + "/answer-" + name + ".png");
        if (const auto* picture = pane.GraphView()->Picture()) {
            torven::study::SaveStudyPicture(*picture, (out + "/export-" + name + ".pdf").toStdString());
        }
        if (std::string(name) == "grid") {
            pane.resize(760, 520);
            Shot(out + "/answer-grid-small.png");
        }
    }
    return 0;
}
