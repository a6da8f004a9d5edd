/*
 * Counts nested entry messages in one static depth that guards raise and lower. RejectEntry keeps
 * its guard up while the message shows and while the field takes the focus back.
 */
#include "frontend/widgets/Information.h"

#include <QWidget>

#include "frontend/widgets/Prompts.h"

namespace torven::ui {

namespace {

int& GuardDepth() {
    static int depth = 0;
    return depth;
}

}  // namespace

bool EntryMessageShowing() { return GuardDepth() > 0; }

EntryMessageGuard::EntryMessageGuard() { ++GuardDepth(); }
EntryMessageGuard::~EntryMessageGuard() { --GuardDepth(); }

void RejectEntry(QWidget* field, const QString& message) {
    EntryMessageGuard guard;
    SharedPrompts().Inform(field, message);
    if (field != nullptr && field->isVisible()) {
        field->activateWindow();
        field->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace torven::ui
