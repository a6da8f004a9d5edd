// A user's session, scripted: New (or Open of a bundled example), Save As,
// Run, reopen. The data file, the report and the plot data file equal what
// torven-run gives for the same file, whatever the user's locale: ctest runs
// this test also under a decimal-comma locale.
#include <QAction>
#include <QDir>
#include <QProcess>
#include <QtTest>
#include <clocale>

#include "frontend/project/integration/report_body.h"
#include "frontend/project/TProgramData.h"
#include "frontend/app/ui/main_form_fixture.h"

using torven::test::MainFormFixture;

namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// torven-run in the C locale; its output when it fails.
QString RunTool(const QStringList& arguments) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(TORVEN_BIN_DIR "/torven-run"), arguments);
    if (!tool.waitForFinished(120000)) return "torven-run did not finish";
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() >= 2) {
        return QString::fromUtf8(tool.readAllStandardError() + tool.readAllStandardOutput());
    }
    return {};
}

// Words of two lines equal, numbers by value: stages that Save copies
// through keep the file's "5340000000" where the converter writes "5.34E9".
bool SameWords(const QByteArray& a, const QByteArray& b) {
    const QList<QByteArray> x = a.simplified().split(' ');
    const QList<QByteArray> y = b.simplified().split(' ');
    if (x.size() != y.size()) return false;
    for (int i = 0; i < x.size(); ++i) {
        bool numberX = false, numberY = false;
        const double u = x.at(i).toDouble(&numberX);
        const double v = y.at(i).toDouble(&numberY);
        if (numberX && numberY ? u != v : x.at(i) != y.at(i)) return false;
    }
    return true;
}

// The first line where two files differ, or empty when they are equal.
QString FirstDifference(const QString& a, const QString& b) {
    const QList<QByteArray> left = Bytes(a).split('\n');
    const QList<QByteArray> right = Bytes(b).split('\n');
    for (int i = 0; i < std::max(left.size(), right.size()); ++i) {
        const QByteArray x = i < left.size() ? left.at(i) : "(none)";
        const QByteArray y = i < right.size() ? right.at(i) : "(none)";
        if (!SameWords(x, y)) return QStringLiteral("line %1: %2 | %3").arg(i + 1).arg(QString(x), QString(y));
    }
    return {};
}

}  // namespace

class MainFormScriptedTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const char* point = std::localeconv()->decimal_point;
        qInfo("decimal separator of this locale: %s", point);
        if (qEnvironmentVariable("LC_ALL").startsWith("de_DE") && QString::fromLatin1(point) != ",") {
            QSKIP("the de_DE.UTF-8 locale is not installed");
        }
    }

    void NewSaveAsRunReopen_data() {
        QTest::addColumn<QString>("source");   // empty: File New
        QTest::newRow("new project") << QString();
        for (const QString& example : QDir(QStringLiteral(TORVEN_SOURCE_DIR "/examples")).entryList({"*.tv5d"})) {
            QTest::newRow(qPrintable(example)) << example;
        }
    }

    void NewSaveAsRunReopen() {
        QFETCH(QString, source);
        MainFormFixture f;
        QVERIFY(QDir(f.dir.path()).mkpath("gui") && QDir(f.dir.path()).mkpath("ref"));
        const QString gui = f.Path("gui/wall.tv5d");
        const QString ref = f.Path("ref/wall.tv5d");

        if (source.isEmpty()) {
            f.form->Action("FileNew")->trigger();
            // What a user enters first in Wall Properties.
            f.form->Project().SetNumIncrements(40);
            f.form->Project().Set(torven::data::Item::IncrementLength, 6);
            f.form->SetModified(true);
        } else {
            // A staged file gets its stage files beside it: open a copy.
            f.prompts->openChoices = {{f.CopyExample(source), 1}};
            f.form->Action("FileOpen")->trigger();
            QCOMPARE(f.prompts->messages.last(), QStringLiteral("Data file: %1, has been read by TORVEN 2015")
                                                     .arg(QString(source).replace(0, 1, source.at(0).toUpper())));
        }
        f.prompts->saveNames = {gui};
        f.form->Action("FileSaveAs")->trigger();
        QVERIFY(QFile::exists(gui));
        f.prompts->messages.clear();
        f.form->Action("CompRun")->trigger();
        QVERIFY2(!f.prompts->messages.isEmpty() && f.prompts->messages.first().startsWith("Computations are completed."),
                 qPrintable(f.prompts->messages.join('\n')));

        // The same file through torven-run: read and written again, and analysed.
        const QString from = source.isEmpty() ? gui : QStringLiteral(TORVEN_SOURCE_DIR "/examples/") + source;
        QCOMPARE(RunTool({"--convert", from, ref}), QString());
        QCOMPARE(FirstDifference(gui, ref), QString());
        QCOMPARE(RunTool({ref}), QString());
        QCOMPARE(torven::data::test::ReportBody(f.Path("gui/wall.tv5o").toStdString()),
                 torven::data::test::ReportBody(f.Path("ref/wall.tv5o").toStdString()));
        QCOMPARE(Bytes(f.Path("gui/wall.tv5p")), Bytes(f.Path("ref/wall.tv5p")));

        // Reopened: read whole, with its results, and saved again unchanged.
        f.prompts->messages.clear();
        f.form->OpenFileName(gui);
        QCOMPARE(f.prompts->messages, QStringList{"Data file: Wall.tv5d, has been read by TORVEN 2015"});
        // The new project's case stops before its results: no plot to read.
        QCOMPARE(f.form->PlotLoaded(), !source.isEmpty());
        const QByteArray saved = Bytes(gui);
        f.form->SetModified(true);
        f.form->Action("FileSave")->trigger();
        QCOMPARE(Bytes(gui), saved);
        QVERIFY(!f.form->IsModified());
    }
};

QTEST_MAIN(MainFormScriptedTest)
#include "main_form_scripted_test.moc"
