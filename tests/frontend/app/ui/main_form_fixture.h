#pragma once
// A main window on the real table definitions, with scripted answers to its
// questions and dialogs, its settings in a private file.
#include <QFile>
#include <QMenu>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>

#include "frontend/app/ui/TMainForm.h"

namespace torven::test {

class ScriptedPrompts : public ui::Prompts {
public:
    // What was shown, in order.
    QStringList messages;
    QStringList questions;
    // Answers used in order; when none is left: Cancel / No / cancelled dialog.
    std::deque<Answer> answers;
    std::deque<QString> saveNames;
    std::deque<OpenChoice> openChoices;
    QStringList started;   // program and arguments of each start
    QStringList opened;    // addresses given to the desktop
    bool startSucceeds = true;

    void Inform(QWidget*, const QString& message) override { messages << message; }
    void Warn(QWidget*, const QString& message) override { messages << message; }
    bool AskYesNo(QWidget*, const QString& question) override {
        questions << question;
        return Next() == Answer::Yes;
    }
    Answer AskYesNoCancel(QWidget*, const QString& question) override {
        questions << question;
        return Next();
    }
    std::optional<OpenChoice> OpenFile(QWidget*, const QString&) override {
        if (openChoices.empty()) return std::nullopt;
        OpenChoice choice = openChoices.front();
        openChoices.pop_front();
        return choice;
    }
    QString SaveFile(QWidget*, const QString& title, const QString&) override {
        questions << title;
        if (saveNames.empty()) return {};
        QString name = saveNames.front();
        saveNames.pop_front();
        return name;
    }
    // Output files (a PDF, a workbook) given in order; none left: cancelled.
    std::deque<QString> outputNames;
    QString OutputFile(QWidget*, const QString& title, const QString&, const QString&) override {
        questions << title;
        if (outputNames.empty()) return {};
        QString name = outputNames.front();
        outputNames.pop_front();
        return name;
    }
    // Study files given in order, with the dialog's proposal kept; none left: cancelled.
    std::deque<QString> studyFiles;
    QStringList studyProposals;
    QString StudyFile(QWidget*, const QString& title, const QString& proposal, bool) override {
        questions << title;
        studyProposals << proposal;
        if (studyFiles.empty()) return {};
        QString name = studyFiles.front();
        studyFiles.pop_front();
        return name;
    }
    QString ProgramFile(QWidget*, const QString&) override { return {}; }
    bool StartProgram(const QString& program, const QStringList& arguments) override {
        started << (QStringList{program} + arguments).join('|');
        return startSucceeds;
    }
    bool OpenUrl(const QUrl& url) override {
        opened << url.toString();
        return startSucceeds;
    }

private:
    Answer Next() {
        if (answers.empty()) return Answer::Cancel;
        Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

struct MainFormFixture {
    QTemporaryDir dir;
    ScriptedPrompts* prompts = nullptr;
    std::unique_ptr<ui::TMainForm> form;
    // No help documents unless a test points here at some.
    std::filesystem::path documentDirectory = dir.path().toStdString();

    explicit MainFormFixture(const std::filesystem::path& engineDirectory = TORVEN_BIN_DIR) { Make(engineDirectory); }

    void Make(const std::filesystem::path& engineDirectory = TORVEN_BIN_DIR) {
        form.reset();
        auto scripted = std::make_unique<ScriptedPrompts>();
        prompts = scripted.get();
        ui::MainFormSetup setup;
        setup.programDirectory = TORVEN_BIN_DIR;
        setup.engineDirectory = engineDirectory;
        setup.documentDirectory = documentDirectory;
        setup.settingsFile = dir.filePath("settings.ini");
        setup.workingDirectory = dir.path();
        setup.prompts = std::move(scripted);
        form = std::make_unique<ui::TMainForm>(std::move(setup));
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // A bundled example copied into the test's directory.
    QString CopyExample(const QString& example, const QString& as = {}) const {
        const QString target = Path(as.isEmpty() ? example : as);
        QFile::remove(target);
        QFile::copy(QStringLiteral(TORVEN_SOURCE_DIR "/examples/") + example, target);
        return target;
    }

    // Opens a file as File Open does, answering its messages.
    void Open(const QString& path) {
        form->OpenFileName(path);
        prompts->messages.clear();
    }

    // A menu's rules, as applied when the user opens it.
    void OpenMenu(const char* name) {
        QMenu* menu = form->MenuNamed(name);
        emit menu->aboutToShow();
        emit menu->aboutToHide();
    }

    bool Enabled(const char* action) const { return form->Action(action)->isEnabled(); }
    bool Visible(const char* action) const { return form->Action(action)->isVisible(); }
    bool Checked(const char* action) const { return form->Action(action)->isChecked(); }
};

}  // namespace torven::test
