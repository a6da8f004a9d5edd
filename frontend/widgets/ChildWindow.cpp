/*
 * Turns two sources of activation into Activated and Deactivated calls: a workspace frame's
 * window-state changes, or a top-level window's activation changes. SetActive reports only real
 * changes and ignores a loss of activation while an entry message is up.
 */
#include "frontend/widgets/ChildWindow.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include "frontend/widgets/Information.h"

namespace torven::ui {

ChildWindow::ChildWindow(QWidget* parent) : QWidget(parent) {}

QMdiSubWindow* ChildWindow::Frame() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

void ChildWindow::CloseWindow() {
    // With a workspace frame, the frame is closed and deleted, taking the window with it;
    // otherwise the window itself is.
    QWidget* top = Frame() != nullptr ? static_cast<QWidget*>(Frame()) : this;
    top->setAttribute(Qt::WA_DeleteOnClose);
    top->close();
}

void ChildWindow::BringBack() {
    // After the deactivation has run its course, not inside it.
    QTimer::singleShot(0, this, [this] {
        if (QMdiSubWindow* frame = Frame(); frame != nullptr && frame->mdiArea() != nullptr) {
            frame->mdiArea()->setActiveSubWindow(frame);
        } else {
            raise();
            activateWindow();
        }
    });
}

void ChildWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    QMdiSubWindow* frame = Frame();
    // Connected once per frame, so showing again in the same frame adds no second connection.
    if (frame != nullptr && frame != watched_) {
        watched_ = frame;
        connect(frame, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates, Qt::WindowStates now) { SetActive(now.testFlag(Qt::WindowActive)); });
        // A frame already active when first shown raises no state change, so its activation is
        // reported here.
        if (frame->isActiveWindow() && frame->mdiArea() != nullptr && frame->mdiArea()->activeSubWindow() == frame) {
            SetActive(true);
        }
    } else if (frame == nullptr && isActiveWindow()) {
        SetActive(true);
    }
}

void ChildWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && Frame() == nullptr && isWindow()) SetActive(isActiveWindow());
}

void ChildWindow::SetActive(bool active) {
    if (active == active_) return;
    // A message box of an entry check takes the activation for a moment.
    if (!active && EntryMessageShowing()) return;
    active_ = active;
    if (active) {
        Activated();
    } else {
        Deactivated();
    }
}

}  // namespace torven::ui
