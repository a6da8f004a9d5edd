/*
 * Drives TDataEdit from the keyboard as a user would, in a window with a caption label and a
 * second field that takes the focus on Tab. GuiTest records the field's messages instead of
 * showing them. So each test checks the exact message text, the text left in the field and where
 * the focus ends. An accepted entry lets Tab move on, and a rejected one keeps the focus in the
 * field.
 */
#include <QLabel>
#include <QVBoxLayout>

#include "frontend/widgets/TDataEdit.h"
#include "gui_fixture.h"

namespace torven::ui {
namespace {

class DataEditTest : public test::GuiTest {
protected:
    // Only the first field is tied to the label, so caption, unit and enabled state show there.
    // The focus is set after the window is shown and active.
    DataEditTest() {
        auto* layout = new QVBoxLayout(&window);
        label = new QLabel(&window);
        first = new TDataEdit(&window);
        second = new TDataEdit(&window);
        layout->addWidget(label);
        layout->addWidget(first);
        layout->addWidget(second);
        first->SetEditLabel(label);
        ShowActive(window);
        first->setFocus();
    }

    // Replaces the text and leaves the field with Tab.
    void EnterAndLeave(const QString& text) {
        first->selectAll();
        Type(text);
        Press(Qt::Key_Tab);
    }

    QWidget window;
    QLabel* label;
    TDataEdit* first;
    TDataEdit* second;
};

TEST_F(DataEditTest, IntegerFieldFrom1To300) {
    first->SetIntegerOnly(true);
    first->SetMinVal(1);
    first->SetMaxVal(300);
    struct Case {
        QString typed;
        QString message;  // empty: accepted
        QString shown;
    };
    // "400" and "0" are rejected but left showing the nearer bound. "2*6" is evaluated to 12, and
    // "$1f" is read as hexadecimal 1F, which is 31. Text that is rejected for its type stays as
    // typed.
    const Case cases[] = {
        {"2.5", "Entry must be an integer.", "2.5"},
        {"400", "Entry must be less than or equal to 300", "300"},
        {"0", "Entry must be greater than or equal to 1", "1"},
        {"abc", "Entry must be a valid integer.", "abc"},
        {"2*6", "", "12"},
        {"$1f", "", "31"},
    };
    for (const Case& c : cases) {
        // Clearing the messages on each pass means each case sees only its own message. The focus
        // is set back because an accepted case has moved it to the second field.
        messages.clear();
        first->setFocus();
        EnterAndLeave(c.typed);
        EXPECT_EQ(first->text(), c.shown) << c.typed.toStdString();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.isEmpty()) << c.typed.toStdString();
            EXPECT_TRUE(first->Valid());
            EXPECT_TRUE(second->hasFocus());
        } else {
            EXPECT_EQ(messages, QStringList{c.message}) << c.typed.toStdString();
            EXPECT_FALSE(first->Valid());
            // The rejected field keeps the focus.
            EXPECT_TRUE(first->hasFocus()) << c.typed.toStdString();
        }
    }
    // A clamped field shows its bound and checks well the next time.
    first->setText("400");
    // Text set directly is only checked here. The first check clamps 400 to 300 and fails; the
    // second finds 300 within range and passes.
    EXPECT_FALSE(first->Validate());
    EXPECT_TRUE(first->Validate());
    EXPECT_EQ(first->Number(), 300);
}

TEST_F(DataEditTest, EvaluatorMessagesOfARealField) {
    // Without SetIntegerOnly the field takes reals, and an unbalanced parenthesis gives the
    // evaluator's own message after a line break.
    EnterAndLeave("(2");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "Entry could not be evaluated:\ninvalid character(s) in expression");
    EXPECT_TRUE(first->hasFocus());
}

TEST_F(DataEditTest, EnterShowsTheValueAndAnOperatorExtendsIt) {
    first->selectAll();
    Type("1+2");
    // Return evaluates the expression in place and selects the result. An operator typed next
    // extends the selected value, so 3 then "*2" gives 6.
    Press(Qt::Key_Return);
    EXPECT_EQ(first->text(), "3");
    EXPECT_EQ(first->selectedText(), "3");
    EXPECT_TRUE(first->hasFocus());
    Type("*2");
    Press(Qt::Key_Return);
    EXPECT_EQ(first->text(), "6");
    EXPECT_EQ(first->Number(), 6);
    // A digit still replaces the selected value.
    Type("7");
    EXPECT_EQ(first->text(), "7");
}

TEST_F(DataEditTest, TwoInvalidFieldsDoNotBounceTheFocus) {
    // The second field holds invalid text that has never been checked.
    second->setText("abc");
    first->setFocus();
    EnterAndLeave("xyz");
    // Only the field that was left complains; taking the focus back from the
    // other invalid field checks nothing.
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(first->hasFocus());
}

TEST_F(DataEditTest, LabelShowsCaptionAndUnitAndFollowsTheEnabledState) {
    first->SetCaption("Free Height of Wall");
    EXPECT_EQ(label->text(), "Free Height of Wall");
    // The unit string is shown as ft before SetUnits and as m after SetUnits(2).
    first->SetUnitsString("L2");
    EXPECT_EQ(label->text(), "Free Height of Wall (ft)");
    first->SetUnits(2);
    EXPECT_EQ(label->text(), "Free Height of Wall (m)");
    first->SetUnits(7);  // clamped to "other"
    EXPECT_EQ(label->text(), "Free Height of Wall (L2)");
    first->setEnabled(false);
    EXPECT_FALSE(label->isEnabled());
}

TEST_F(DataEditTest, SettersKeepValueAndBoundsInOrder) {
    first->SetNumber(50);
    // A maximum below the value pulls the value down to it.
    first->SetMaxVal(20);
    EXPECT_EQ(first->text(), "20");
    first->SetMinVal(30);  // above the maximum: becomes the maximum
    EXPECT_EQ(first->MinVal(), 20);
    // A value below the minimum of 20 is raised to 20.
    first->SetNumber(-5);
    EXPECT_EQ(first->text(), "20");
    first->SetMaxVal(1e12L);
    first->SetIntegerOnly(true);
    // An integer-only field caps a huge maximum at 2147483647, the largest 32-bit signed integer.
    EXPECT_EQ(first->MaxVal(), 2147483647);
    first->SetHex(true);
    // In hexadecimal mode a value is shown with a leading $ and four hex digits, so 255 becomes
    // $00FF.
    first->SetNumber(255);
    EXPECT_EQ(first->text(), "$00FF");
}

}  // namespace
}  // namespace torven::ui
