// Many analyses in one window, each followed by the combined graph window, as
// an engineer works through a design: once the first runs have warmed the
// caches, further runs keep nothing on the heap.
#include <malloc.h>

#include <QAction>
#include <QPixmapCache>
#include <QtTest>

#include "frontend/app/ui/main_form_fixture.h"

using torven::test::MainFormFixture;

namespace {

const QString kCompleted = "Computations are completed. Please, check output file for results or error messages.";

// Bytes taken from malloc, small blocks and mapped ones alike. Qt's pixmap
// cache (the title-bar icons of new windows) is trimmed on a timer in the
// running program; it is emptied so that only what the program keeps counts.
std::size_t HeapInUse() {
    QPixmapCache::clear();
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Run Analysis, then Graphics > "Deflection, Moment and Shear", painted; the
// windows the run closed are deleted as the event loop would delete them.
void RunAndShowGraph(MainFormFixture& f) {
    f.prompts->messages.clear();
    f.form->Action("CompRun")->trigger();
    QCOMPARE(f.prompts->messages, QStringList{kCompleted});
    f.form->Action("GraphDMS")->trigger();
    QVERIFY(f.form->FindChild("pltDMS") != nullptr);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class MainFormMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void RepeatedRunsKeepNoMemory() {
        // A run that kept the engine's runtime pool (about 72 KB a load) fails
        // this by far; what the caches still settle after the warm-up stays
        // well inside it.
        constexpr int kWarmUpRuns = 8;
        constexpr int kMeasuredRuns = 8;
        constexpr long long kAllowedBytesPerRun = 16 * 1024;

        MainFormFixture f;
        f.Open(f.CopyExample("staged-anchored-wall.tv5d"));
        f.form->show();
        for (int run = 0; run < kWarmUpRuns && !QTest::currentTestFailed(); ++run) RunAndShowGraph(f);
        const std::size_t before = HeapInUse();
        for (int run = 0; run < kMeasuredRuns && !QTest::currentTestFailed(); ++run) RunAndShowGraph(f);
        if (QTest::currentTestFailed()) return;
        const std::size_t after = HeapInUse();

        const long long perRun = (static_cast<long long>(after) - static_cast<long long>(before)) / kMeasuredRuns;
        QVERIFY2(perRun < kAllowedBytesPerRun,
                 qPrintable(QStringLiteral("the heap grew by %1 bytes a run").arg(perRun)));
    }
};

QTEST_MAIN(MainFormMemoryTest)
#include "main_form_memory_test.moc"
