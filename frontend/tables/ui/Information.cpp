/*
 * Shows information boxes and yes/no questions through replaceable presenters held in
 * function-local statics, falling back to QMessageBox when none is set. A shared depth counts live
 * EntryMessageGuard objects; RejectEntry keeps one alive across both the message and the refocus,
 * so EntryMessageShowing is true during the focus changes both cause.
 */
#include "frontend/tables/ui/Information.h"

#include <QMessageBox>
#include <QWidget>

namespace torven::ui {

namespace {

InformationPresenter& Presenter() {
    static InformationPresenter presenter;
    return presenter;
}

QuestionPresenter& Questioner() {
    static QuestionPresenter presenter;
    return presenter;
}

// A counter rather than a flag, so nested guards keep EntryMessageShowing true until the outermost
// one ends.
int& GuardDepth() {
    static int depth = 0;
    return depth;
}

}  // namespace

void SetInformationPresenter(InformationPresenter presenter) { Presenter() = std::move(presenter); }

void ShowInformation(QWidget* parent, const QString& text) {
    if (Presenter()) {
        Presenter()(parent, text);
        return;
    }
    QMessageBox::information(parent, QStringLiteral("Information"), text, QMessageBox::Ok);
}

void SetQuestionPresenter(QuestionPresenter presenter) { Questioner() = std::move(presenter); }

bool AskYesNo(QWidget* parent, const QString& question) {
    if (Questioner()) return Questioner()(parent, question);
    return QMessageBox::question(parent, QStringLiteral("Confirm"), question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool EntryMessageShowing() { return GuardDepth() > 0; }

EntryMessageGuard::EntryMessageGuard() { ++GuardDepth(); }
EntryMessageGuard::~EntryMessageGuard() { --GuardDepth(); }

void RejectEntry(QWidget* field, const QString& message) {
    EntryMessageGuard guard;
    ShowInformation(field, message);
    if (field != nullptr && field->isVisible()) {
        field->activateWindow();
        field->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace torven::ui
