// New child windows open whole inside the workspace, one after another as a
// user opens them, and forms open at the size their content asks for (a
// one-line dialog is not blown up to a share of the workspace).
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "frontend/app/ui/main_form_fixture.h"
#include "widgets/gui_fixture.h"

namespace torven::ui {
namespace {

struct Child {
    const char* command;  // menu entry or tool button
    const char* key;      // the child window's name
    bool form;            // sized by its content
};

class ChildPlacementTest : public test::GuiTest {
protected:
    torven::test::MainFormFixture main;
    TMainForm& form = *main.form;
};

TEST_F(ChildPlacementTest, NewChildWindowsOpenWholeInsideTheWorkspace) {
    main.Open(main.CopyExample("anchored-wall-soft-clay.tv5d", "wall.tv5d"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.Action("CompRun")->trigger();
    ASSERT_TRUE(form.ResultsAvailable()) << main.prompts->messages.join('\n').toStdString();
    form.RefreshCommands();

    const Child children[] = {
        {"DataTitle", "dlgTitle", true},   {"OptionsEditor", "ControlOptions", true},
        {"DataWallProp", "DlgProp", true}, {"DataWallConfig", "dlgCSD", true},
        {"GraphDef", "pltDef", false},     {"GraphMom", "pltMom", false},
        {"GraphShear", "pltShear", false}, {"GraphDMS", "pltDMS", false},
        {"GraphPY", "pltPY", false},       {"CompViewGeometry", "SideView", false},
        {"Comp3DView", "View3D", false},
    };
    const QRect room(QPoint(0, 0), form.MdiArea()->viewport()->size());
    for (const Child& child : children) {
        QAction* command = form.Action(child.command);
        ASSERT_TRUE(command->isEnabled()) << child.command;
        command->trigger();
        Settle();
        QMdiSubWindow* window = form.FindChild(child.key);
        ASSERT_NE(window, nullptr) << child.key;
        EXPECT_TRUE(room.contains(window->geometry())) << child.key << " room " << room.width() << "x" << room.height()
            << " win " << window->x() << "," << window->y() << " " << window->width() << "x" << window->height()
            << " now " << form.MdiArea()->viewport()->width() << "x" << form.MdiArea()->viewport()->height();
        if (child.form) {
            const QSize hint = window->sizeHint();
            EXPECT_LE(window->width(), hint.width() * 11 / 10) << child.key;
            EXPECT_LE(window->height(), hint.height() * 11 / 10) << child.key;
        } else {
            // A drawing big enough to read.
            EXPECT_GE(window->width(), 400) << child.key;
            EXPECT_GE(window->height(), 300) << child.key;
        }
    }
    form.CloseChildWindows();
    Settle();
}

}  // namespace
}  // namespace torven::ui
