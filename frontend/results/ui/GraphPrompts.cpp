/*
 * Builds the real desktop prompts by filling each hook with a lambda around a Qt dialog or desktop
 * service. Code that holds a GraphPrompts calls the hooks and never the dialogs themselves, so any
 * hook can be swapped on its own.
 */
#include "frontend/results/ui/GraphPrompts.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace torven::results {

GraphPrompts GraphPrompts::Desktop() {
    GraphPrompts prompts;
    prompts.inform = [](QWidget* parent, const QString& message) {
        // The box is titled after the parent's top-level window, or untitled when there is no
        // parent.
        QMessageBox::information(parent, parent ? parent->window()->windowTitle() : QString(), message);
    };
    prompts.saveFileName = [](QWidget* parent, const QString& title, const QString& filter, const QString& suffix) {
        QFileDialog dialog(parent, title, QString(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(suffix);
        // The checks run in order, so first() is only reached when a file was chosen; a cancelled
        // dialog yields an empty string.
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                          : QString();
    };
    prompts.openDocument = [](const QString& path) {
        // A relative path is made absolute against the working directory before it becomes a file
        // URL.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    };
    return prompts;
}

}  // namespace torven::results
