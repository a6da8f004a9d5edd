#pragma once
// Widgets under test: messages and questions are recorded instead of shown
// (questions get answerYes), and typing
// goes to whatever has the focus, as it would for the user.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "frontend/widgets/Prompts.h"

namespace torven::ui::test {

class GuiTest : public ::testing::Test {
protected:
    GuiTest() { SetSharedPrompts(&recorder_); }
    ~GuiTest() override { SetSharedPrompts(nullptr); }

    // Shown, active and with the focus where the user would find it.
    static void ShowActive(QWidget& window) {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // One key at a time to whatever has the focus then: the first key typed
    // into a grid opens the cell's editor, which takes the rest.
    static void Type(const QString& text) {
        for (const QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // Lets queued work (deferred deletion, queued calls) run.
    static void Settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    QStringList messages;
    // Yes/No questions asked, and the answer each gets.
    QStringList questions;
    bool answerYes = true;

private:
    struct Recorder : Prompts {
        GuiTest& test;
        explicit Recorder(GuiTest& owner) : test(owner) {}
        void Inform(QWidget*, const QString& text) override { test.messages << text; }
        bool AskYesNo(QWidget*, const QString& question) override {
            test.questions << question;
            return test.answerYes;
        }
    };
    Recorder recorder_{*this};
};

}  // namespace torven::ui::test
