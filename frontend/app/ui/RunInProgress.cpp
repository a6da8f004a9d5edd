#include "frontend/app/ui/RunInProgress.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace torven::ui {

namespace {

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::InputMethod:
            return true;
        default:
            return false;
    }
}

}  // namespace

RunInProgress::RunInProgress(QWidget* window) {
    for (QAction* action : window->findChildren<QAction*>()) {
        if (!action->isEnabled()) continue;
        action->setEnabled(false);
        disabled_.emplace_back(action);
    }
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

RunInProgress::~RunInProgress() {
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
    for (const QPointer<QAction>& action : disabled_) {
        if (action) action->setEnabled(true);
    }
}

bool RunInProgress::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    // Accepted, the override keeps a shortcut from firing; its key then
    // arrives as a key press, which is dropped.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return IsUserInput(event->type()) || QObject::eventFilter(watched, event);
}

}  // namespace torven::ui
