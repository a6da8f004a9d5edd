// The study window's answer pane on finished studies of the anchored
// example: each method's picture with the summary's numbers, a row opened
// as its own data file, and exports that write the file chosen and nothing
// else.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <deque>
#include <set>

#include "frontend/study/StudyAnswer.h"
#include "frontend/study/StudySession.h"
#include "frontend/study/ui/StudyAnswerPane.h"
#include "frontend/study/ui/StudyGraphView.h"
#include "frontend/widgets/Prompts.h"
#include "tests/frontend/run/temp_dir.h"
#include "tests/frontend/study/finished_study.h"

namespace {

namespace fs = std::filesystem;
using namespace torven;

// Output names given in order (none left: cancelled), and what was told.
class ScriptedOutputs : public ui::Prompts {
public:
    // OutputFile hands out these names from the front, one per call; once the queue is empty it
    // returns an empty string, which stands for a cancelled choice.
    std::deque<QString> names;
    // Every warning is collected here, so tests can assert both how many there were and what they
    // said.
    QStringList told;
    void Warn(QWidget*, const QString& message) override { told << message; }
    QString OutputFile(QWidget*, const QString&, const QString&, const QString&) override {
        if (names.empty()) return {};
        QString name = names.front();
        names.pop_front();
        return name;
    }
};

// Members are built in declaration order, so dir exists before finished runs the study in it, and
// prompts exists before the pane can use it.
struct PaneFixture {
    test::TempDir dir;
    test::FinishedStudy finished;
    ScriptedOutputs prompts;
    ui::StudyAnswerPane pane;

    explicit PaneFixture(const char* studyText) : finished(test::RunFinishedStudy(dir.path(), studyText)) {
        // The pane reaches its prompts through the shared pointer; the destructor body resets it
        // before prompts is destroyed.
        ui::SetSharedPrompts(&prompts);
        pane.resize(1100, 700);
        pane.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&pane));
        // Its keys (Alt+letter) work in the active window.
        QApplication::setActiveWindow(&pane);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&pane));
        // The answer is shown only after the window is active, so the mnemonics work at once.
        pane.ShowAnswer(finished.session, finished.folder);
    }
    ~PaneFixture() { ui::SetSharedPrompts(nullptr); }

    std::string Identifier() const {
        const auto* picture = pane.GraphView()->Picture();
        // Empty when the pane shows no picture.
        return picture == nullptr ? std::string() : picture->graph->Identifier();
    }
    std::string Summary() const { return pane.SummaryView()->toPlainText().toStdString(); }
};

// A key pressed as a person does: into the focused widget of the active
// pane. A button pressed by its letter shows itself down a moment and
// clicks after that.
void Press(ui::StudyAnswerPane& pane, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    pane.activateWindow();
    // Waits up to 2000 ms for activation, since a key sent before then may go to another window.
    QTest::qWaitFor([&pane] { return QApplication::activeWindow() == &pane; }, 2000);
    QWidget* focus = QApplication::focusWidget();
    // Falls back to the pane itself when nothing has focus.
    QTest::keyClick(focus != nullptr ? focus : &pane, key, modifiers);
    const auto down = [&pane] {
        return pane.OpenButton()->isDown() || pane.ExportButton()->isDown();
    };
    // Waits until neither button is drawn down, so the delayed click has already happened when
    // Press returns.
    QTest::qWaitFor([&] { return !down(); }, 2000);
}

// Formats the summary's number the way the pane does, so the text search can match it.
std::string Number(const nlohmann::json& value) { return study::AnswerNumber(value.get<double>()); }

TEST(StudyAnswerPane, TornadoBarsAndNumbersFollowTheSummaryForEachOutputChosen) {
    PaneFixture f(test::kTornadoStudy);
    QComboBox* chooser = f.pane.OutputChooser();
    ASSERT_EQ(chooser->count(), 2);
    // The chooser has focus, so each Key_Down moves it to the next output.
    chooser->setFocus();
    for (int o = 0; o < chooser->count(); ++o) {
        if (o > 0) QTest::keyClick(chooser, Qt::Key_Down);
        ASSERT_EQ(chooser->currentIndex(), o);
        // The output's name is the first space-separated word of the chooser's entry.
        const std::string name = chooser->currentText().section(' ', 0, 0).toStdString();
        SCOPED_TRACE(name);
        EXPECT_EQ(f.Identifier(), "tornado-" + name);
        const auto& spread = f.finished.summary["outputs"][name];
        const std::string unit = spread["unit"];
        EXPECT_NE(f.Summary().find("Mean: " + Number(spread["mean"]) + " " + unit), std::string::npos) << f.Summary();
        // From the top, the bars are the ranking's parameters, each at its output's low and high value.
        const auto& ranking = f.finished.summary["ranking"][name];
        auto labels = f.pane.GraphView()->Picture()->graph->YLabels;
        // Sorts the labels by descending y, so the top bar comes first, in the ranking's order.
        std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.value > b.value; });
        ASSERT_EQ(labels.size(), ranking.size());
        const auto& graph = *f.pane.GraphView()->Picture()->graph;
        // The graph's X values are divided by the scale chosen from the larger of |min| and |max|;
        // multiplying by the factor gives back the summary's units.
        const double scale = study::ScaleFor(std::max(std::fabs(spread["min"].get<double>()),
                                                      std::fabs(spread["max"].get<double>()))).factor;
        for (std::size_t r = 0; r < ranking.size(); ++r) {
            EXPECT_EQ(labels[r].text.substr(0, ranking[r]["parameter"].get<std::string>().size()),
                      ranking[r]["parameter"].get<std::string>());
            const long double y = labels[r].value;
            for (const int line : {1, 2}) {   // the low and the high bars
                const auto& points = graph.Line(line).Points;
                // On each bar line, the bar's end is the point at that label's height whose X
                // differs from the line's first point.
                const auto end = std::find_if(points.begin(), points.end(), [&](const auto& p) {
                    return p.Y == y && p.X != points.front().X;
                });
                ASSERT_NE(end, points.end());
                EXPECT_DOUBLE_EQ(double(end->X) * scale, ranking[r][line == 1 ? "low" : "high"].get<double>());
            }
        }
    }
}

struct MethodCase {
    const char* study;
    const char* picture;
    // True when the study has a limit, so its summary gives an exceedance probability; the tornado
    // study has none.
    bool limited;
};

TEST(StudyAnswerPane, EachMethodShowsItsPictureAndTheSummarysProbability) {
    for (const MethodCase& c : {MethodCase{test::kSampledStudy, "histogram-", true},
                                MethodCase{test::kGridStudy, "sweep-", true},
                                MethodCase{test::kTornadoStudy, "tornado-", false}}) {
        PaneFixture f(c.study);
        const std::string name = f.pane.OutputChooser()->currentText().section(' ', 0, 0).toStdString();
        SCOPED_TRACE(name);
        EXPECT_EQ(f.Identifier(), c.picture + name);
        const bool told = f.Summary().find("Probability of exceeding") != std::string::npos;
        EXPECT_EQ(told, c.limited);
        if (!c.limited) continue;
        const auto& limit = f.finished.summary["limits"][name];
        EXPECT_NE(f.Summary().find("Probability of exceeding: " + study::AnswerPercent(limit["probability"])),
                  std::string::npos)
            << f.Summary();
        EXPECT_NE(f.Summary().find("95 % confidence interval: " + study::AnswerPercent(limit["ci95_low"]) + " to " +
                                   study::AnswerPercent(limit["ci95_high"])),
                  std::string::npos);
        // Showing the answer must not raise any warning.
        EXPECT_TRUE(f.prompts.told.isEmpty()) << f.prompts.told.join('\n').toStdString();
    }
}

TEST(StudyAnswerPane, OpenThisAnalysisWritesTheSelectedRowsDataFile) {
    PaneFixture f(test::kGridStudy);
    // Open stays disabled until a row is selected.
    EXPECT_FALSE(f.pane.OpenButton()->isEnabled());
    QTableView* rows = f.pane.RowsView();
    // Table row 2 is the third analysis, which the session numbers 3, as the data file compared
    // below shows.
    const QRect third = rows->visualRect(rows->model()->index(2, 0));
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, third.center());
    ASSERT_TRUE(f.pane.OpenButton()->isEnabled());
    QSignalSpy opened(&f.pane, &ui::StudyAnswerPane::openAnalysis);
    // Alt+A presses Open This Analysis, which emits openAnalysis with the file's path.
    Press(f.pane, Qt::Key_A, Qt::AltModifier);
    ASSERT_EQ(opened.count(), 1);
    const fs::path file = opened.at(0).at(0).toString().toStdString();
    // The data file is written into the results folder.
    EXPECT_EQ(file.parent_path(), f.finished.folder);
    std::string refusal;
    EXPECT_EQ(test::ReadText(file), f.finished.session->DataText(3, refusal));
}

// Every path below dir, recursively, so the test can see whether an export wrote anything beyond
// the chosen file.
std::set<fs::path> Files(const fs::path& dir) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) files.insert(entry.path());
    return files;
}

// The menu of Export opened with the mouse, its entry chosen by its letter.
void ExportByMenu(ui::StudyAnswerPane& pane, Qt::Key entry) {
    QTimer watch;
    // Every 20 ms, looks for a popup menu; once one is open, the timer stops and the entry's
    // letter is typed into the menu.
    QObject::connect(&watch, &QTimer::timeout, [&watch, entry] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            watch.stop();
            QTest::keyClick(menu, entry);
        }
    });
    watch.start(20);
    QTest::mouseClick(pane.ExportButton(), Qt::LeftButton);
    // Returns when the timer has stopped, which means the entry was chosen, or after 2000 ms.
    QTest::qWaitFor([&watch] { return !watch.isActive(); }, 2000);
}

TEST(StudyAnswerPane, ExportsWriteTheChosenFileAndNothingElse) {
    PaneFixture f(test::kSampledStudy);
    const fs::path out = f.dir.path() / "chosen";
    fs::create_directory(out);
    const std::set<fs::path> before = Files(f.dir.path());
    struct ExportCase {
        Qt::Key key;
        const char* name;
        // The CSV export must begin with the whole of results.csv; the others are checked by their
        // format's opening bytes.
        std::string start;   // the file's first bytes
    };
    for (const ExportCase& c : {ExportCase{Qt::Key_C, "rows.csv", test::ReadText(f.finished.folder / "results.csv")},
                                ExportCase{Qt::Key_W, "rows.xlsx", std::string("PK\x03\x04", 4)},
                                ExportCase{Qt::Key_P, "histogram.png", "\x89PNG"},
                                ExportCase{Qt::Key_P, "histogram.svg", "<?xml"},
                                ExportCase{Qt::Key_P, "histogram.pdf", "%PDF"}}) {
        SCOPED_TRACE(c.name);
        f.prompts.names.push_back(QString::fromStdString((out / c.name).string()));
        ExportByMenu(f.pane, c.key);
        ASSERT_TRUE(fs::exists(out / c.name)) << f.prompts.told.join(" / ").toStdString();
        EXPECT_EQ(test::ReadText(out / c.name).substr(0, c.start.size()), c.start);
    }
    // The workbook holds a first worksheet.
    EXPECT_NE(test::ReadText(out / "rows.xlsx").find("xl/worksheets/sheet1.xml"), std::string::npos);

    // A picture name of another kind is told and written nowhere; a cancelled choice writes nothing.
    f.prompts.names.push_back(QString::fromStdString((out / "histogram.jpg").string()));
    // Consumes the .jpg name, which is refused with one warning and written nowhere.
    ExportByMenu(f.pane, Qt::Key_P);
    // The queue is now empty, so the CSV export is cancelled: nothing is written and nothing is
    // told.
    ExportByMenu(f.pane, Qt::Key_C);
    ASSERT_EQ(f.prompts.told.size(), 1);
    EXPECT_TRUE(f.prompts.told.front().contains("histogram.jpg")) << f.prompts.told.front().toStdString();

    std::set<fs::path> after = Files(f.dir.path());
    for (const char* name : {"rows.csv", "rows.xlsx", "histogram.png", "histogram.svg", "histogram.pdf"}) {
        after.erase(out / name);
    }
    // Apart from the five exports, the folder tree matches its state before the exports, so no
    // stray or temporary file remains.
    EXPECT_EQ(after, before);
}

TEST(StudyAnswerPane, AFolderWithoutResultsIsToldAndClearLeavesNothingToExportOrOpen) {
    PaneFixture f(test::kTornadoStudy);
    // Clear leaves an empty chooser, both buttons disabled and no picture.
    f.pane.Clear();
    EXPECT_EQ(f.pane.OutputChooser()->count(), 0);
    EXPECT_FALSE(f.pane.ExportButton()->isEnabled());
    EXPECT_FALSE(f.pane.OpenButton()->isEnabled());
    EXPECT_EQ(f.pane.GraphView()->Picture(), nullptr);

    // A folder with no results gives exactly one warning, leaves the pane empty and does not
    // create the folder.
    f.pane.ShowAnswer(f.finished.session, f.dir.path() / "no-such-folder");
    ASSERT_EQ(f.prompts.told.size(), 1);
    EXPECT_TRUE(f.prompts.told.front().startsWith("The study's answer cannot be shown")) << f.prompts.told.front().toStdString();
    EXPECT_EQ(f.pane.OutputChooser()->count(), 0);
    EXPECT_FALSE(fs::exists(f.dir.path() / "no-such-folder"));
}

}  // namespace
