// Screenshots of the main window for a look by eye: each menu open on a new
// project, its first dialogs, then the window after a run of each bundled
// example and with its result windows (messages answered by script). Run on an X display:
//   xvfb-run -a -s "-screen 0 1280x800x24" build/bin/main_window_tour OUTDIR
#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "frontend/app/ui/main_form_fixture.h"
#include "frontend/app/ui/tour_shots.h"

using torven::test::Shot;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    torven::test::MainFormFixture f;
    const QString out = torven::test::StartTour(argc, argv, QStringLiteral("tour"), f);
    if (out.isEmpty()) return 1;

    // Each menu of the menu bar, opened where the user would see it.
    for (QAction* entry : f.form->menuBar()->actions()) {
        QMenu* menu = entry->menu();
        if (menu == nullptr || !entry->isVisible()) continue;
        const QRect place = f.form->menuBar()->actionGeometry(entry);
        menu->popup(f.form->menuBar()->mapToGlobal(place.bottomLeft()));
        Shot(out + "/menu-" + menu->objectName() + ".png");
        menu->hide();
    }

    // The one-line dialogs and the dialogs of the Data menu, opened one after
    // another: each at its content's size, all inside the workspace.
    for (const char* command : {"DataTitle", "OptionsEditor", "DataWallProp", "DataWallConfig", "DataSoil"}) {
        f.form->Action(command)->trigger();
    }
    Shot(out + "/dialogs.png");
    f.form->CloseChildWindows();

    for (const QString& example : QDir(QStringLiteral(TORVEN_SOURCE_DIR "/examples")).entryList({"*.tv5d"})) {
        f.Open(f.CopyExample(example));
        f.form->CompRunClick();
        qInfo("%s: %s", qPrintable(example), qPrintable(f.prompts->messages.join(" / ")));
        f.prompts->messages.clear();
        // The deflection graph, when the graph windows are there to show it.
        f.form->GraphClick(torven::frame::Graph::DMS);
        Shot(out + "/run-" + QFileInfo(example).completeBaseName() + ".png");
        // Several result windows at once, as a user opens them.
        for (const char* command : {"GraphDef", "GraphMom", "GraphPY", "Comp3DView"}) {
            if (f.form->Action(command)->isEnabled()) f.form->Action(command)->trigger();
        }
        Shot(out + "/windows-" + QFileInfo(example).completeBaseName() + ".png");
        f.form->CloseChildWindows();
    }
    return 0;
}
