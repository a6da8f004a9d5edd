#pragma once
// Information boxes with OK, Yes/No questions, and the guard that keeps the focus changes they
// cause from running further entry checks.
#include <functional>

#include <QString>

class QWidget;

namespace torven::ui {

// Shows text; the default is a modal message box. Tests replace it.
using InformationPresenter = std::function<void(QWidget* parent, const QString& text)>;
// An empty presenter restores the message box.
void SetInformationPresenter(InformationPresenter presenter);
void ShowInformation(QWidget* parent, const QString& text);

// Asks a question with Yes and No; true for Yes. Tests replace the box.
using QuestionPresenter = std::function<bool(QWidget* parent, const QString& question)>;
void SetQuestionPresenter(QuestionPresenter presenter);
bool AskYesNo(QWidget* parent, const QString& question);

// While an entry message is up (and while the rejected field or cell takes
// the focus back), losing the focus checks nothing: two invalid fields
// cannot bounce the focus between them forever.
bool EntryMessageShowing();

class EntryMessageGuard {
public:
    EntryMessageGuard();
    ~EntryMessageGuard();
    EntryMessageGuard(const EntryMessageGuard&) = delete;
    EntryMessageGuard& operator=(const EntryMessageGuard&) = delete;
};

// Shows an entry message under the guard, then gives the focus back to
// field when it is visible in a window.
void RejectEntry(QWidget* field, const QString& message);

}  // namespace torven::ui
