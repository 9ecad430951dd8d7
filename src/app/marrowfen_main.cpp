// Marrowfen, the critter editor: reads the folders from tarnwick.ini (or the settings file the
// command line names) and shows the editor. It never writes the settings file.

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <string>

#include "core/files.h"
#include "core/paths.h"
#include "core/program_start.h"
#include "core/settings.h"
#include "critters/critter_window.h"
#include "qt/qt_first_paint.h"
#include "qt/qt_paths.h"
#include "qt/qt_services.h"
#include "qt/qt_text.h"

int main(int argc, char** argv) {
    switch (tw::ReadStartRequest(argc, argv)) {
        case tw::StartRequest::Help:
            std::fputs(tw::UsageText("marrowfen", tw::kCritterProgramTitle).c_str(), stdout);
            return 0;
        case tw::StartRequest::Version:
            std::fputs(tw::VersionText(tw::kCritterProgramTitle).c_str(), stdout);
            return 0;
        case tw::StartRequest::Run:
            break;
    }
    tw::FailWritesPastTheSizeLimit();
    tw::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(tw::kCritterProgramTitle);

    // The program folder in the platform's own form, as Tarnwick keeps it; the whole command
    // line, when given, names the settings file.
    tw::InstallPathServices();
    // Installed, it reads the per-user settings file that Tarnwick writes.
    tw::ProgramFolders folders = tw::LocateProgramFolders(
        tw::PathFromQt(QDir::toNativeSeparators(QCoreApplication::applicationDirPath())));
    // A critter file named on the command line (a file manager's %F) opens; the rest names the
    // settings file, blanks and all.
    const tw::StartFiles startFiles = tw::ReadStartFiles(argc, argv);
    tw::Program() = {folders.settingsDir, startFiles.settingsFile};
    tw::ProgramDataDir() = folders.dataDir;

    tw::Settings settings = tw::LoadCritterSettings();
    tw::QtPrompter prompter(tw::kCritterProgramTitle);
    tw::QtUserSettings userSettings;
    tw::CritterWindow window(settings, prompter, userSettings);
    prompter.SetParent(&window);
    tw::QuitAtFirstPaintIfAsked(window);
    window.show();
    if (startFiles.Any()) {
        // As a drop: one critter file opens, anything else is refused with a message.
        std::vector<std::string> paths;
        for (const auto* kind : {&startFiles.characters, &startFiles.fights, &startFiles.states})
            for (const std::string& path : *kind) paths.push_back(tw::AbsoluteArgumentPath(path));
        window.Editor().DropFiles(paths);
    }
    return app.exec();
}
