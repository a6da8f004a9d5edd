#pragma once
// What the graph windows ask of the user and the desktop. Tests replace the
// hooks; the defaults show the real dialogs.
#include <QString>
#include <functional>

class QWidget;

namespace torven::results {

struct GraphPrompts {
    // An information box with OK.
    std::function<void(QWidget* parent, const QString& message)> inform;
    // A file name to save to (overwrite prompt included); empty when cancelled.
    std::function<QString(QWidget* parent, const QString& title, const QString& filter, const QString& suffix)>
        saveFileName;
    // Opens a file with the desktop's handler; false when none could.
    std::function<bool(const QString& path)> openDocument;

    // The real dialogs.
    static GraphPrompts Desktop();
};

}  // namespace torven::results
