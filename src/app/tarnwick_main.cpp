// Tarnwick: the splash, the settings (the Options dialog on a first run), the main window.

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>
#include <string>

#include "core/first_start.h"
#include "core/paths.h"
#include "core/program_start.h"
#include "core/random.h"
#include "desk/main_form.h"
#include "import/loader_dialog.h"
#include "qt/qt_first_paint.h"
#include "qt/qt_paths.h"
#include "qt/qt_services.h"
#include "qt/qt_text.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"
#include "ui/splash_window.h"

int main(int argc, char** argv) {
    // Answered before any window or display is opened.
    switch (tw::ReadStartRequest(argc, argv)) {
        case tw::StartRequest::Help:
            std::fputs(tw::UsageText("tarnwick", tw::kProgramTitle).c_str(), stdout);
            return 0;
        case tw::StartRequest::Version:
            std::fputs(tw::VersionText(tw::kProgramTitle).c_str(), stdout);
            return 0;
        case tw::StartRequest::Run:
            break;
    }
    tw::GuardedApplication app(argc, argv);
    app.setApplicationName(tw::kProgramTitle);

    tw::InstallPathServices();
    // Installed, the settings file lives in a per-user folder (the program's is not writable).
    tw::ProgramFolders folders = tw::LocateProgramFolders(
        tw::PathFromQt(QDir::toNativeSeparators(app.applicationDirPath())));
    if (folders.installed) tw::MakeFolders(folders.settingsDir);
    tw::Program().programDir = folders.settingsDir;
    tw::ProgramDataDir() = folders.dataDir;
    // The whole command line names the settings file, blanks and all.
    tw::Program().commandLine = tw::CommandLineText(argc, argv);

    tw::LoaderPrompter prompter(tw::kProgramTitle);
    tw::ClockUniformSource random;  // the one seeding of every die of the run
    tw::QtUserSettings store;

    tw::SplashWindow splash;
    splash.show();
    app.processEvents();

    tw::MainForm form(prompter, random, store);
    form.LoadSettings([&] {
        // The splash would hide the first-run dialog.
        splash.hide();
        // Installed without the generator: the demo desk, copied into the user's own folder.
        const std::string userDemo =
            tw::JoinPath(tw::PathFromQt(QDir::toNativeSeparators(
                             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))),
                         "demo");
        const tw::DeskFolders offer = tw::FirstStartOffer(
            folders.installed, tw::JoinPath(folders.dataDir, "demo"), userDemo, prompter);
        if (!offer.sr3.empty()) {
            form.settings.SR3Dir = offer.sr3;
            form.settings.DatDir = offer.data;
        }
        tw::OptionsDialog options(form.settings, prompter);
        options.exec();
        splash.show();
        app.processEvents();
    });

    tw::MainWindow window(form, prompter);
    prompter.SetParent(&window);
    window.LoadWindow();
    splash.close();
    tw::QuitAtFirstPaintIfAsked(window);
    window.show();
    return app.exec();
}
