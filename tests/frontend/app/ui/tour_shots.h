// What the screenshot programs share: the main window shown on the
// 1280x800 screen and a grab of the whole screen.
#pragma once

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

#include "frontend/app/ui/main_form_fixture.h"

namespace torven::test {

inline void Shot(const QString& file) {
    QTest::qWait(300);
    QApplication::primaryScreen()->grabWindow(0).save(file);
}

// Makes the output directory (the first argument, else `fallback`), shows
// the main window and returns the directory; empty if the window never showed.
inline QString StartTour(int argc, char** argv, const QString& fallback, MainFormFixture& f) {
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : fallback;
    QDir().mkpath(out);
    f.form->setGeometry(0, 0, 1280, 780);
    f.form->show();
    if (!QTest::qWaitForWindowExposed(f.form.get())) return {};
    return out;
}

}  // namespace torven::test
