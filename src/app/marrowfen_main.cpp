// Marrowfen, the critter editor: reads the folders from tarnwick.ini (or the settings file the
// command line names) and shows the editor. It never writes the settings file.

#include <QApplication>
#include <QDir>
#include <string>

#include "core/paths.h"
#include "core/settings.h"
#include "critters/critter_window.h"
#include "ui/qt_services.h"
#include "ui/qt_text.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(tw::kCritterProgramTitle);

    // The whole command line, when given, names the settings file.
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    // The program folder in the platform's own form, as Tarnwick keeps it.
    tw::Program() = {tw::ToBytes(QDir::toNativeSeparators(QCoreApplication::applicationDirPath())),
                     commandLine};

    tw::Settings settings = tw::LoadCritterSettings();
    tw::QtPrompter prompter(tw::kCritterProgramTitle);
    tw::QtUserSettings userSettings;
    tw::CritterWindow window(settings, prompter, userSettings);
    prompter.SetParent(&window);
    window.show();
    return app.exec();
}
