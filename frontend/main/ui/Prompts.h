#pragma once
// Everything the main window asks of the user or the desktop: message boxes,
// file dialogs, starting programs and opening documents. Tests replace it
// with a scripted one; the defaults show the real dialogs.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

class QWidget;

namespace torven::ui {

class Prompts {
public:
    enum class Answer { Yes, No, Cancel };
    struct OpenChoice {
        QString path;
        int filterIndex = 1;   // 1-based, as the open dialog's filter list
    };

    virtual ~Prompts() = default;

    virtual void Inform(QWidget* parent, const QString& message);
    virtual void Warn(QWidget* parent, const QString& message);
    virtual bool AskYesNo(QWidget* parent, const QString& question);
    virtual Answer AskYesNoCancel(QWidget* parent, const QString& question);
    // The open dialog: an existing file, or nothing when cancelled.
    virtual std::optional<OpenChoice> OpenFile(QWidget* parent, const QString& directory);
    // The save dialog proposing a path; empty when cancelled.
    virtual QString SaveFile(QWidget* parent, const QString& title, const QString& proposal);
    // A program file for the text editor; empty when cancelled.
    virtual QString ProgramFile(QWidget* parent, const QString& current);
    // Starts a program without waiting for it; false when it cannot start.
    virtual bool StartProgram(const QString& program, const QStringList& arguments);
    // Opens a file or address with the desktop's handler.
    virtual bool OpenUrl(const QUrl& url);
};

}  // namespace torven::ui
