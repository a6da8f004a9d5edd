// File > Export Calculation Report writes what torven-report writes for the
// same data file: the window analyses a project without results first.
#include <QApplication>
#include <QProcess>
#include <QtTest>

#include "frontend/app/ui/TMainForm.h"
#include "main_form_fixture.h"

using torven::test::MainFormFixture;

namespace {

// A PDF's text and its page count, as poppler reads them.
QString PdfText(const QString& pdf) {
    // Runs pdftotext with "-" as its output, so the text arrives on standard output, then runs
    // pdfinfo for the page count; each waits up to 60 seconds. Joining the two lets one comparison
    // cover both the wording and the pagination.
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    text.waitForFinished(60000);
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished(60000);
    // Keeps what follows "Pages:" up to the end of that line; "Pages:          3" trims to "3",
    // and output without the field gives an empty count.
    const QString pages = QString::fromUtf8(info.readAllStandardOutput()).section("Pages:", 1).section('\n', 0, 0);
    return QString::fromUtf8(text.readAllStandardOutput()) + "\npages " + pages.trimmed();
}

}  // namespace

class MainFormReportTest : public QObject {
    Q_OBJECT

private slots:
    void menuEntryWritesTheCommandsReport() {
        MainFormFixture f;
        const QString data = f.CopyExample("staged-anchored-wall.tv5d");
        f.Open(data);
        const QString window = f.Path("window.pdf");
        // The fixture's prompts answer the export's save dialog with this path.
        f.prompts->outputNames = {window};
        f.OpenMenu("File");
        QAction* entry = f.form->Action("FileExportReport");
        QCOMPARE(entry->text(), QStringLiteral("Export Calculation Report..."));
        QVERIFY(entry->isEnabled());
        entry->trigger();
        QVERIFY2(QFileInfo(window).size() > 0, qPrintable(f.prompts->messages.join('\n')));
        QVERIFY(QFileInfo::exists(f.Path("staged-anchored-wall.tv5p")));   // analysed first

        QProcess command;
        command.start(QStringLiteral(TORVEN_BIN_DIR "/torven-report"), {data, "--out", f.Path("command.pdf")});
        QVERIFY(command.waitForFinished(60000));
        QCOMPARE(command.exitCode(), 0);
        // The command-line report is the reference; requiring "Governing values" in it keeps two
        // empty or failed outputs from comparing equal.
        const QString expected = PdfText(f.Path("command.pdf"));
        QVERIFY(expected.contains("Governing values"));
        QCOMPARE(PdfText(window), expected);
    }

    void cancelledFileDialogWritesNothing() {
        MainFormFixture f;
        f.Open(f.CopyExample("anchored-wall.tv5d"));
        // No output name is queued for the dialog here, unlike the test above, so the export has
        // nowhere to write.
        f.form->Action("FileExportReport")->trigger();
        QVERIFY(QDir(f.dir.path()).entryList({"*.pdf"}).isEmpty());
    }
};

QTEST_MAIN(MainFormReportTest)
#include "main_form_report_test.moc"
