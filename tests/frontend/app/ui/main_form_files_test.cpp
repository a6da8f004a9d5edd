// File commands of the main window: the save question with its three answers
// and a failing save, Save As and its extension, a file read only in part,
// the recent-file list and its settings, the command line and dropped files.
#include <QAction>
#include <QDir>
#include <QSettings>
#include <QtTest>

#include "frontend/project/TProgramData.h"
#include "frontend/app/ui/main_form_fixture.h"

using torven::test::MainFormFixture;
using Answer = torven::ui::Prompts::Answer;

namespace {

QString ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList StoredRecentFiles(const MainFormFixture& f) {
    QSettings settings(f.Path("settings.ini"), QSettings::IniFormat);
    settings.beginGroup("SOFTWARE/Velmor/TORVEN/2015.5.14");
    QStringList files;
    for (int n = 1; n <= 10; ++n) files << settings.value(QStringLiteral("File%1").arg(n)).toString();
    return files;
}

// Eleven small data files a.tv5d ... k.tv5d in the test's directory.
QStringList MakeFiles(const MainFormFixture& f, int count) {
    QStringList files;
    for (int i = 0; i < count; ++i) files << f.CopyExample("anchored-wall.tv5d", QString(QChar('a' + i)) + ".tv5d");
    return files;
}

}  // namespace

class MainFormFilesTest : public QObject {
    Q_OBJECT

private slots:
    void SaveQuestionAnswers_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<bool>("proceeds");
        QTest::newRow("Cancel keeps the project") << int(Answer::Cancel) << false << false;
        QTest::newRow("No discards the edits") << int(Answer::No) << false << true;
        QTest::newRow("Yes saves, then proceeds") << int(Answer::Yes) << false << true;
        QTest::newRow("Yes with a failing save keeps the edits") << int(Answer::Yes) << true << false;
    }

    void SaveQuestionAnswers() {
        QFETCH(int, answer);
        QFETCH(bool, saveFails);
        QFETCH(bool, proceeds);
        MainFormFixture f;
        QVERIFY(QDir(f.dir.path()).mkdir("project"));
        const QString file = f.CopyExample("anchored-wall.tv5d", "project/wall.tv5d");
        f.Open(file);
        f.form->Project().SetTitle("Edited title");
        f.form->SetModified(true);
        // A directory that went away cannot take the file.
        if (saveFails) QVERIFY(QDir(f.Path("project")).removeRecursively());
        f.prompts->answers = {static_cast<Answer>(answer)};

        f.form->FileNewClick();

        QCOMPARE(f.prompts->questions, QStringList{"Do you want to save any changes?"});
        QCOMPARE(f.form->Project().Title() == "Edited title", !proceeds);
        QCOMPARE(f.form->IsModified(), !proceeds);
        if (answer == int(Answer::Yes) && !saveFails) QVERIFY(ReadAll(file).startsWith("Edited title"));
        if (saveFails) {
            QCOMPARE(f.prompts->messages.size(), 1);
            QVERIFY2(f.prompts->messages.first().contains("wall.tv5d"), qPrintable(f.prompts->messages.first()));
        }
    }

    void CancelledSaveAsAfterYesKeepsTheProject() {
        MainFormFixture f;
        f.form->Project().SetTitle("Unsaved");
        f.form->SetModified(true);
        f.prompts->answers = {Answer::Yes};   // then the Save As dialog is cancelled
        f.form->FileNewClick();
        QCOMPARE(f.form->Project().Title(), std::string("Unsaved"));
        QCOMPARE(f.prompts->questions.last(), QStringLiteral("Save NewWall.tv5d As"));
        // Closing is refused the same way.
        f.prompts->answers = {Answer::Cancel};
        QVERIFY(!f.form->close());
    }

    void SaveAsTakesTheCurrentExtensionOnly() {
        MainFormFixture f;
        const QString old = f.CopyExample("anchored-wall.tv5d", "older.tv4d");
        QFile(old).remove();
        // Saving a project under an older layout's name is refused; the
        // proposal carries .tv5d.
        f.prompts->saveNames = {f.Path("wall.tvd"), f.Path("wall")};
        f.form->FileSaveAsClick();
        QVERIFY(!QFile::exists(f.Path("wall.tvd")));
        QVERIFY(f.prompts->messages.last().contains("older layout"));
        f.form->FileSaveAsClick();
        QVERIFY(QFile::exists(f.Path("wall.tv5d")));
        QCOMPARE(f.form->windowTitle(), QStringLiteral("TORVEN 2015.5.14 - Wall.tv5d"));
        QVERIFY(!f.form->IsModified());
        QCOMPARE(f.form->RecentFiles(), QStringList{f.Path("wall.tv5d")});
    }

    void SavingAnOlderLayoutGoesThroughSaveAs() {
        MainFormFixture f;
        // A file of the 2013 layout (the fuzzing seed without its variant byte).
        QFile seed(QStringLiteral(TORVEN_SOURCE_DIR "/fuzz/seeds/data_file/older-0-variant2"));
        QVERIFY(seed.open(QIODevice::ReadOnly));
        QFile old(f.Path("old.tv4d"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(seed.readAll().mid(1));
        old.close();
        f.form->OpenFileName(f.Path("old.tv4d"));
        QCOMPARE(f.prompts->messages, QStringList{"Data file: Old.tv4d, has been read by TORVEN 2015"});
        f.prompts->saveNames = {f.Path("new.tv5d")};
        f.form->FileSaveClick();
        QCOMPARE(f.prompts->questions.last(), QStringLiteral("Save Old.tv5d As"));
        QVERIFY(QFile::exists(f.Path("new.tv5d")));
    }

    void PartlyReadFileGetsNoName() {
        MainFormFixture f;
        const QString full = ReadAll(QStringLiteral(TORVEN_SOURCE_DIR "/examples/anchored-wall.tv5d"));
        const QStringList lines = full.split('\n');
        QFile cut(f.Path("cut.tv5d"));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(lines.mid(0, 8).join('\n').toUtf8());
        cut.close();
        const QByteArray before = ReadAll(f.Path("cut.tv5d")).toUtf8();

        f.form->OpenFileName(f.Path("cut.tv5d"));

        QCOMPARE(f.prompts->messages.size(), 2);
        QCOMPARE(f.prompts->messages.first(), QStringLiteral("This file either invalid or incomplete."));
        QVERIFY2(f.prompts->messages.last().contains("could only be read up to line 8"),
                 qPrintable(f.prompts->messages.last()));
        QVERIFY(f.form->IsModified());
        QCOMPARE(f.form->windowTitle(), QStringLiteral("TORVEN 2015.5.14 - NewWall.tv5d"));
        // Ctrl+S asks for a name instead of overwriting the original.
        f.form->FileSaveClick();
        QCOMPARE(f.prompts->questions.last(), QStringLiteral("Save NewWall.tv5d As"));
        QCOMPARE(ReadAll(f.Path("cut.tv5d")).toUtf8(), before);
    }

    // How far the file was read comes from the reader's problem: the line of a
    // bad word, or no line for a staged file that lacks stages it announces.
    void PartlyReadFilesSayHowFar_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("said");
        const QString example = ReadAll(QStringLiteral(TORVEN_SOURCE_DIR "/examples/anchored-wall.tv5d"));
        QStringList badWord = example.split('\n');
        badWord[2] = QStringLiteral("x") + badWord[2];
        QTest::newRow("bad word") << badWord.join('\n') << "could only be read up to line 3";
        const QString staged = ReadAll(QStringLiteral(TORVEN_SOURCE_DIR "/examples/") + StagedExample());
        QTest::newRow("stage missing") << staged.left(staged.lastIndexOf(QStringLiteral(" Stage No :")))
                                       << "could only be read in part";
        QTest::newRow("empty") << QString() << "could only be read in part";
    }
    void PartlyReadFilesSayHowFar() {
        QFETCH(QString, file);
        QFETCH(QString, said);
        MainFormFixture f;
        QFile out(f.Path("partly.tv5d"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file.toUtf8());
        out.close();
        f.form->OpenFileName(f.Path("partly.tv5d"));
        QVERIFY(!f.prompts->messages.isEmpty());
        QVERIFY2(f.prompts->messages.last().startsWith("Data file: Partly.tv5d " + said + ". It is kept under"),
                 qPrintable(f.prompts->messages.last()));
        QCOMPARE(f.form->windowTitle(), QStringLiteral("TORVEN 2015.5.14 - NewWall.tv5d"));
    }

    void RecentFileList() {
        MainFormFixture f;
        const QStringList files = MakeFiles(f, 11);
        for (int i = 0; i < 5; ++i) f.Open(files.at(i));
        // Most recent first.
        QCOMPARE(f.form->RecentFiles(), (QStringList{files[4], files[3], files[2], files[1], files[0]}));
        QCOMPARE(StoredRecentFiles(f).mid(0, 5), f.form->RecentFiles());

        // The first again: nothing changes, nothing is written.
        const QDateTime written = QFileInfo(f.Path("settings.ini")).lastModified();
        QFile::remove(f.Path("settings.ini"));
        f.Open(files[4]);
        QVERIFY(!QFile::exists(f.Path("settings.ini")));
        Q_UNUSED(written);

        // The fifth entry moves to the top, the first four shift down.
        f.Open(files[0]);
        QCOMPARE(f.form->RecentFiles(), (QStringList{files[0], files[4], files[3], files[2], files[1]}));

        // Eleven distinct files: the oldest drops out.
        for (const QString& file : files) f.Open(file);
        QCOMPARE(f.form->RecentFiles().size(), 10);
        QCOMPARE(f.form->RecentFiles().first(), files[10]);
        QVERIFY(!f.form->RecentFiles().contains(files[0]));

        // The menu: entries numbered, paths shortened to the working
        // directory, entries beyond the count hidden.
        f.OpenMenu("File");
        QCOMPARE(f.form->Action("File1")->text(), QStringLiteral("&1 k.tv5d"));
        QVERIFY(f.Visible("File10"));

        // A new window reads the list back from the settings.
        f.Make();
        QCOMPARE(f.form->RecentFiles().size(), 10);
        QCOMPARE(f.form->RecentFiles().first(), files[10]);
    }

    void RecentEntriesHiddenWhenEmpty() {
        MainFormFixture f;
        f.OpenMenu("File");
        for (int n = 1; n <= 10; ++n) QVERIFY(!f.Visible(qPrintable(QStringLiteral("File%1").arg(n))));
        f.Open(f.CopyExample("anchored-wall.tv5d"));
        f.OpenMenu("File");
        QVERIFY(f.Visible("File1"));
        QVERIFY(!f.Visible("File2"));
        // Choosing the entry opens the file through the save question.
        f.form->Project().SetTitle("changed");
        f.form->SetModified(true);
        f.prompts->answers = {Answer::No};
        f.form->Action("File1")->trigger();
        QVERIFY(f.form->Project().Title() != "changed");
    }

    void CommandLineOpensSilently() {
        MainFormFixture f;
        // A staged file named without extension: .tv5d is added and the stages are split.
        QVERIFY(QFile::copy(QStringLiteral(TORVEN_SOURCE_DIR "/examples/") + StagedExample(), f.Path("mywall.tv5d")));
        f.form->StartWith(f.Path("mywall"));
        QCOMPARE(f.form->windowTitle(), QStringLiteral("TORVEN 2015.5.14 - Mywall.tv5d"));
        QVERIFY(f.form->Project().NumStages() > 1);
        QVERIFY(QFile::exists(f.Path("mywall.st2")));
        QVERIFY(f.Visible("StageMenu"));
        // No "has been read" box, and the recent list and its settings stay as they were.
        QCOMPARE(f.prompts->messages, QStringList());
        QCOMPARE(f.form->RecentFiles(), QStringList());
        QCOMPARE(StoredRecentFiles(f).join(QString()), QString());
        // A file that reads only in part still says so, and keeps no name.
        QFile cut(f.Path("cut.tv5d"));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        const QString example = ReadAll(QStringLiteral(TORVEN_SOURCE_DIR "/examples/anchored-wall.tv5d"));
        cut.write(example.split('\n').mid(0, 8).join('\n').toUtf8());
        cut.close();
        f.form->StartWith(f.Path("cut.tv5d"));
        QCOMPARE(f.prompts->messages.size(), 2);
        QVERIFY2(f.prompts->messages.last().contains("could only be read up to line 8"),
                 qPrintable(f.prompts->messages.last()));
        QCOMPARE(f.form->RecentFiles(), QStringList());
        // A missing file leaves the new project, without a message.
        MainFormFixture g;
        g.form->StartWith(g.Path("nothing-here"));
        QVERIFY(g.prompts->messages.isEmpty());
        QCOMPARE(g.form->windowTitle(), QStringLiteral("TORVEN 2015.5.14 - NewWall.tv5d"));
    }

    void DroppedFilesOpenTheFirst() {
        MainFormFixture f;
        const QStringList files = MakeFiles(f, 2);
        f.form->OpenDropped({QUrl::fromLocalFile(files[0]), QUrl::fromLocalFile(files[1])});
        QCOMPARE(f.form->RecentFiles(), QStringList{files[0]});
        QCOMPARE(f.form->windowTitle(), QStringLiteral("TORVEN 2015.5.14 - A.tv5d"));
    }

private:
    static QString StagedExample() {
        for (const QString& name : QDir(QStringLiteral(TORVEN_SOURCE_DIR "/examples")).entryList({"*.tv5d"})) {
            QFile file(QStringLiteral(TORVEN_SOURCE_DIR "/examples/") + name);
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(" Stage No :")) return name;
        }
        qFatal("no staged example");
    }
};

QTEST_MAIN(MainFormFilesTest)
#include "main_form_files_test.moc"
