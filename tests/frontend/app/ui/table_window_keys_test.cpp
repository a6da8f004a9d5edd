// A table window inside the main window shares the main window's shortcuts:
// Alt and a row button's letter must press the button while the window has
// the focus (Alt+D is also the Data menu's key), and open the menu elsewhere.
#include <QMenu>
#include <QPushButton>

#include "frontend/project/ProjectTables.h"
#include "frontend/project/TProgramData.h"
#include "frontend/app/ui/window_driver.h"
#include "frontend/tables/TGridTable.h"
#include "frontend/tables/ui/TTableForm.h"
#include "frontend/tables/ui/TableGrid.h"
#include "frontend/tables/ui/TableWindows.h"

namespace torven::ui {
namespace {

class TableWindowKeysTest : public test::MainWindowTest {
protected:
    TableWindowKeysTest() {
        main.Open(main.CopyExample("anchored-wall-soft-clay.tv5d", "wall.tv5d"));
        MenuKeys(Qt::Key_D, Qt::Key_S);
        soil = OpenWindow(form.Project().Table(data::tbl::kSoil));
    }

    int Rows() const { return soil->Table()->RowCount(); }

    TTableForm* soil = nullptr;
};

TEST_F(TableWindowKeysTest, AltAndAButtonsLetterPressesTheButton) {
    ASSERT_NE(soil, nullptr);
    ASSERT_TRUE(soil->isAncestorOf(QApplication::focusWidget()));
    struct Case {
        Qt::Key letter;
        int rowsAdded;
        bool typing;  // a cell's editor holds the focus
    };
    const Case cases[] = {
        {Qt::Key_A, 1, false}, {Qt::Key_A, 1, true}, {Qt::Key_I, 1, false},
        {Qt::Key_D, -1, false}, {Qt::Key_D, -1, true},
    };
    for (const Case& c : cases) {
        const QString name = QKeySequence(Qt::ALT | c.letter).toString();
        soil->Grid().setCurrentCell(0, 1);
        soil->Grid().setFocus();
        if (c.typing) Type("3");
        const int before = Rows();
        QTest::keyClick(KeyTarget(), c.letter, Qt::AltModifier);
        Settle();
        EXPECT_EQ(Rows(), before + c.rowsAdded) << name.toStdString();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << name.toStdString();
        if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
        GiveBackActivation();
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_TRUE(main.prompts->messages.isEmpty()) << main.prompts->messages.join('\n').toStdString();
}

TEST_F(TableWindowKeysTest, AltDOpensTheDataMenuWhenTheFocusIsElsewhere) {
    ASSERT_NE(soil, nullptr);
    const int rows = Rows();
    // Another child window takes the focus (its menu key would be pressed
    // on the table window's button).
    form.Action("DataTitle")->trigger();
    Settle();
    ASSERT_FALSE(soil->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(KeyTarget(), Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), form.MenuNamed("Data"));
    if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
    GiveBackActivation();
    EXPECT_EQ(Rows(), rows);
}

}  // namespace
}  // namespace torven::ui
