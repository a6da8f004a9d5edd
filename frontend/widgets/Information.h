#pragma once
// Entry messages, and the guard that keeps the focus changes they cause
// from running further entry checks. Messages go through SharedPrompts().
#include <QString>

class QWidget;

namespace torven::ui {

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
