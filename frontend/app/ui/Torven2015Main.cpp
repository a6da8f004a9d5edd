// Torven2015: the desktop program. One optional argument names a data file.
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <exception>

#include "frontend/run/ProgramDirectory.h"
#include "frontend/app/ui/TMainForm.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TORVEN 2015"));
    QApplication::setOrganizationName(QStringLiteral("Velmor"));
    // The installed desktop entry and icon (packaging/) name the windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("torven"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("torven")));
    const QStringList arguments = QApplication::arguments();
    try {
        torven::ui::MainFormSetup setup;
        const torven::run::ProgramFiles files = torven::run::LocateProgramFiles(torven::run::ProgramDirectory());
        setup.programDirectory = files.engineDirectory;
        setup.engineDirectory = files.engineDirectory;
        setup.documentDirectory = files.documentDirectory;
        torven::ui::TMainForm form(std::move(setup));
        form.show();
        if (arguments.size() > 1) form.StartWith(arguments.at(1));
        return application.exec();
    } catch (const std::exception& error) {
        // The table definitions could not be read.
        QMessageBox::critical(nullptr, QStringLiteral("TORVEN 2015"), QString::fromStdString(error.what()));
        return 1;
    }
}
