// The main window comes up with its menus, toolbar and a new project.
#include <QAction>
#include <QMenu>
#include <QtTest>

#include "frontend/data/project/TProgramData.h"
#include "frontend/main/ui/main_form_fixture.h"

class MainFormSmokeTest : public QObject {
    Q_OBJECT

private slots:
    void OffscreenScreenIs1280By800() {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 800));
    }

    void StartsWithNewProject() {
        torven::test::MainFormFixture f;
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        QCOMPARE(f.form->windowTitle(), QStringLiteral("TORVEN 2015.5.14 - NewWall.tv5d"));
        QCOMPARE(f.form->Project().NumStages, 1);
        for (const char* menu : {"File", "Data", "Options", "Stage", "Computation", "Graphics", "Window",
                                 "Show3DView", "Help"}) {
            QVERIFY2(f.form->MenuNamed(menu) != nullptr, menu);
        }
        QVERIFY(f.form->Action("CompRun")->isEnabled());
        QVERIFY(!f.form->Action("StageMenu")->isVisible());
        QVERIFY(f.prompts->messages.isEmpty());
    }
};

QTEST_MAIN(MainFormSmokeTest)
#include "main_form_smoke_test.moc"
