/*
 * Blocks the user's part of the application for as long as the object lives and gives it all back
 * in the destructor. The constructor disables the window's enabled commands, adds a stop button to
 * the status bar when the window is a QMainWindow, installs one application-wide event filter and
 * sets the wait cursor. The filter then refuses every close request, swallows shortcuts and key
 * presses, and turns a non-repeated Escape into the stop callback. Other user input is dropped
 * everywhere except on the stop button.
 */
#include "frontend/app/ui/RunInProgress.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QWidget>
#include <memory>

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

QPushButton* NewStopButton(QWidget* parent) {
    return new QPushButton(QStringLiteral("Stop Analysis"), parent);
}

}  // namespace

int StopButtonHeight() {
    // A button with no parent is built only to read its size hint; the unique_ptr deletes it on
    // return.
    const std::unique_ptr<QPushButton> measured(NewStopButton(nullptr));
    return measured->sizeHint().height();
}

RunInProgress::RunInProgress(QWidget* window, std::function<void()> stop) : stop_(std::move(stop)) {
    // Only commands enabled now are switched off and remembered, so one already disabled stays
    // disabled when the destructor restores the rest.
    for (QAction* action : window->findChildren<QAction*>()) {
        if (!action->isEnabled()) continue;
        action->setEnabled(false);
        disabled_.emplace_back(action);
    }
    // Any other widget gets no button, and Escape is then the only way to call stop.
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        stopButton_ = NewStopButton(main->statusBar());
        stopButton_->setObjectName(QStringLiteral("StopAnalysis"));
        stopButton_->setToolTip(QStringLiteral("Ends the analysis under way (Esc)"));
        stopButton_->setFocusPolicy(Qt::NoFocus);
        stopButton_->setCursor(Qt::ArrowCursor);
        QObject::connect(stopButton_, &QPushButton::clicked, this, [this] { stop_(); });
        main->statusBar()->addPermanentWidget(stopButton_);
        stopButton_->show();
    }
    // Installed on the application, the filter sees events for every object, dialogs and child
    // windows included.
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

RunInProgress::~RunInProgress() {
    // The filter goes first: a widget being destroyed still sends events,
    // and the filter must not look at the button half torn down.
    qApp->removeEventFilter(this);
    delete stopButton_.data();
    QApplication::restoreOverrideCursor();
    // QPointer turns null for an action deleted during the run, so such an action is skipped
    // rather than touched.
    for (const QPointer<QAction>& action : disabled_) {
        if (action) action->setEnabled(true);
    }
}

bool RunInProgress::eventFilter(QObject* watched, QEvent* event) {
    // Close requests for any window are refused, so nothing can be closed under the running
    // analysis.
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
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Every key press is swallowed; only the first Escape press calls stop, so a held key does
        // not call it again on each repeat.
        if (key.key() == Qt::Key_Escape && !key.isAutoRepeat()) stop_();
        return true;
    }
    // The stop button alone takes clicks.
    if (stopButton_ != nullptr && watched == stopButton_.data()) return QObject::eventFilter(watched, event);
    // Non-input events such as paint pass to the default filter, which lets them through, so the
    // windows keep updating.
    return IsUserInput(event->type()) || QObject::eventFilter(watched, event);
}

}  // namespace torven::ui
