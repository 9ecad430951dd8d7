// Marrowfen, the critter editor: reads the folders from tarnwick.ini (or the settings file the
// command line names) and shows the editor. It never writes the settings file.

#include <QApplication>
#include <QDir>
#include <string>

#include "core/paths.h"
#include "core/settings.h"
#include "critters/critter_window.h"
#include "qt/qt_paths.h"
#include "qt/qt_services.h"
#include "qt/qt_text.h"

int main(int argc, char** argv) {
    tw::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(tw::kCritterProgramTitle);

    // The program folder in the platform's own form, as Tarnwick keeps it; the whole command
    // line, when given, names the settings file.
    tw::InstallPathServices();
    tw::Program() = {
        tw::PathFromQt(QDir::toNativeSeparators(QCoreApplication::applicationDirPath())),
        tw::CommandLineText(argc, argv)};

    tw::Settings settings = tw::LoadCritterSettings();
    tw::QtPrompter prompter(tw::kCritterProgramTitle);
    tw::QtUserSettings userSettings;
    tw::CritterWindow window(settings, prompter, userSettings);
    prompter.SetParent(&window);
    window.show();
    return app.exec();
}
