#pragma once
// Everything the windows ask of the user or the desktop: message boxes,
// questions, file dialogs, starting programs and opening documents. Tests
// replace it with a scripted one; the defaults show the real dialogs.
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

    // An information box with OK.
    virtual void Inform(QWidget* parent, const QString& message);
    virtual void Warn(QWidget* parent, const QString& message);
    virtual bool AskYesNo(QWidget* parent, const QString& question);
    virtual Answer AskYesNoCancel(QWidget* parent, const QString& question);
    // The open dialog for a data file: an existing file, or nothing when cancelled.
    virtual std::optional<OpenChoice> OpenFile(QWidget* parent, const QString& directory);
    // The save dialog for a data file, proposing a path; empty when cancelled.
    virtual QString SaveFile(QWidget* parent, const QString& title, const QString& proposal);
    // The save dialog for an output (picture, PDF, workbook) of the filter
    // ("PDF (*.pdf)"), overwrite prompt included; empty when cancelled.
    virtual QString OutputFile(QWidget* parent, const QString& title, const QString& filter,
                               const QString& suffix);
    // A study file to save (overwrite prompt included) or to open, the
    // dialog starting at proposal; empty when cancelled.
    virtual QString StudyFile(QWidget* parent, const QString& title, const QString& proposal, bool save);
    // A program file for the text editor; empty when cancelled.
    virtual QString ProgramFile(QWidget* parent, const QString& current);
    // Starts a program without waiting for it; false when it cannot start.
    virtual bool StartProgram(const QString& program, const QStringList& arguments);
    // Opens a file or address with the desktop's handler.
    virtual bool OpenUrl(const QUrl& url);

    // Opens a file with the desktop's handler; false when none could.
    bool OpenDocument(const QString& path);
};

// The prompts of windows that no owner hands them (the table windows and the
// input dialogs): the real dialogs unless a test put others in place.
Prompts& SharedPrompts();
// Null puts the real dialogs back.
void SetSharedPrompts(Prompts* prompts);

}  // namespace torven::ui
