#pragma once
// The main window shown and active on the offscreen screen, driven as a
// person drives it: menus by Alt and the item's letter, fields by mouse
// click and typing, child windows closed by Ctrl+F4.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include "frontend/app/ui/main_form_fixture.h"
#include "widgets/gui_fixture.h"

namespace torven::ui::test {

class MainWindowTest : public GuiTest {
public:
    MainWindowTest() { ShowActive(form); }

    // Where the user's keys go.
    QWidget* KeyTarget() { return QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &form; }

    // Alt+menu letter opens the menu, the item's letter chooses the item.
    void MenuKeys(Qt::Key menuLetter, Qt::Key itemLetter) {
        QTest::keyClick(KeyTarget(), menuLetter, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << "no menu opened";
        QTest::keyClick(popup, itemLetter);
        Settle();
        GiveBackActivation();
    }

    // The offscreen platform has no window manager to hand the activation
    // back to the main window when a menu closes.
    void GiveBackActivation() {
        if (QApplication::activeWindow() == nullptr) QApplication::setActiveWindow(&form);
        Settle();
    }

    // What a screen reader does with a menu entry: its press action, without
    // the menu ever being shown.
    void PressThroughAccessibility(const char* menuName, const char* actionName) {
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(form.MenuNamed(menuName));
        ASSERT_NE(menu, nullptr);
        const QString text = form.Action(actionName)->text();
        for (int i = 0; i < menu->childCount(); ++i) {
            QAccessibleInterface* item = menu->child(i);
            if (item == nullptr || item->actionInterface() == nullptr) continue;
            if (item->text(QAccessible::Name) != QString(text).remove('&')) continue;
            item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            Settle();
            return;
        }
        FAIL() << "no accessible entry " << actionName;
    }

    // Clicks a field and replaces its text, as a person retypes a value.
    static void Retype(QWidget& field, const QString& text) {
        QTest::mouseClick(&field, Qt::LeftButton);
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        Type(text);
    }

    // Ctrl+F4 closes the active child window.
    void CloseActiveChild() {
        ASSERT_NE(form.MdiArea()->activeSubWindow(), nullptr);
        QTest::keyClick(KeyTarget(), Qt::Key_F4, Qt::ControlModifier);
        Settle();
    }

    template <class Window>
    Window* OpenChild(const char* key) const {
        QMdiSubWindow* window = form.FindChild(key);
        return window == nullptr ? nullptr : qobject_cast<Window*>(window->widget());
    }

protected:
    torven::test::MainFormFixture main;
    TMainForm& form = *main.form;
};

}  // namespace torven::ui::test
