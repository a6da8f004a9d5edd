// The stage count of the staged-construction dialog is a checked integer
// field: a rejected text keeps the dialog open and applies nothing.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QToolButton>

#include "frontend/app/ui/TDlgStaged.h"
#include "widgets/gui_fixture.h"

namespace torven::ui {
namespace {

// The dialog is shown as the active window with 3 stages unless another count is given, and
// accepted records whether QDialog::accepted was ever emitted.
class StagedDialogTest : public test::GuiTest {
protected:
    explicit StagedDialogTest(int stages = 3) : dialog(stages) {
        ShowActive(dialog);
        dialog.StageField()->setFocus();
        QObject::connect(&dialog, &QDialog::accepted, [this] { accepted = true; });
    }

    void TypeAndClickOk(const QString& text) {
        dialog.StageField()->setFocus();
        dialog.StageField()->selectAll();
        Type(text);
        // OK is pressed by a mouse click on the button box's button, not by a key.
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    TDlgStaged dialog;
    bool accepted = false;
};

TEST_F(StagedDialogTest, RejectedCountKeepsTheDialogOpen) {
    struct Case {
        QString typed;
        QString message;
        QString shown;
    };
    // Out-of-range numbers are clamped into the field, 7 to 5 and 0 to 1, while text that is not
    // an integer stays as it was typed.
    const Case cases[] = {
        {"2.5", "Entry must be an integer.", "2.5"},
        {"x", "Entry must be a valid integer.", "x"},
        {"7", "Entry must be less than or equal to 5", "5"},
        {"0", "Entry must be greater than or equal to 1", "1"},
    };
    // All the cases run on one dialog, so each starts from the text the one before left, and the
    // field holds "1" after the last case.
    for (const Case& c : cases) {
        messages.clear();
        TypeAndClickOk(c.typed);
        EXPECT_EQ(messages, QStringList{c.message}) << c.typed.toStdString();
        EXPECT_EQ(dialog.StageField()->text(), c.shown) << c.typed.toStdString();
        EXPECT_FALSE(accepted) << c.typed.toStdString();
        // After a rejection, the focus goes back to the field so the user can correct it.
        EXPECT_TRUE(dialog.StageField()->hasFocus()) << c.typed.toStdString();
    }
    // The clamped value passes when OK is pressed again.
    messages.clear();
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(accepted);
    // The clamped "1" is accepted without any retyping.
    EXPECT_EQ(dialog.StageCount(), 1);
}

TEST_F(StagedDialogTest, ExpressionAndSingleStageAreAccepted) {
    // The field takes an expression: "2*2" is evaluated to 4, and the field is then written back
    // as "4".
    TypeAndClickOk("2*2");
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(accepted);
    EXPECT_EQ(dialog.StageCount(), 4);
    EXPECT_EQ(dialog.StageField()->text(), "4");
}

TEST_F(StagedDialogTest, ArrowsStopAtTwoAndFiveAndTheBoxResets) {
    // From 3, only two of the four Up clicks count before the count stops at 5, and five Down
    // clicks stop it at 2.
    for (int i = 0; i < 4; ++i) dialog.UpButton()->click();
    EXPECT_EQ(dialog.StageCount(), 5);
    for (int i = 0; i < 5; ++i) dialog.DownButton()->click();
    EXPECT_EQ(dialog.StageCount(), 2);
    dialog.StagedBox()->setChecked(false);
    // Unchecking the staged box forces one stage and disables the field and the arrows, and
    // checking it again brings the count back to 2.
    EXPECT_EQ(dialog.StageCount(), 1);
    EXPECT_FALSE(dialog.StageField()->isEnabled());
    EXPECT_FALSE(dialog.UpButton()->isEnabled());
    dialog.StagedBox()->setChecked(true);
    EXPECT_EQ(dialog.StageCount(), 2);
    EXPECT_TRUE(dialog.StageField()->isEnabled());
}

}  // namespace
}  // namespace torven::ui
