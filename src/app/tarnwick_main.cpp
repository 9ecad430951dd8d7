// Tarnwick: the splash, the settings (the Options dialog on a first run), the main window.

#include <QApplication>
#include <QDir>
#include <string>

#include "core/paths.h"
#include "core/random.h"
#include "desk/main_form.h"
#include "import/loader_dialog.h"
#include "qt/qt_paths.h"
#include "qt/qt_services.h"
#include "qt/qt_text.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"
#include "ui/splash_window.h"

int main(int argc, char** argv) {
    tw::GuardedApplication app(argc, argv);
    app.setApplicationName(tw::kProgramTitle);

    tw::InstallPathServices();
    tw::Program().programDir = tw::PathFromQt(QDir::toNativeSeparators(app.applicationDirPath()));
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
        tw::OptionsDialog options(form.settings, prompter);
        options.exec();
        splash.show();
        app.processEvents();
    });

    tw::MainWindow window(form, prompter);
    prompter.SetParent(&window);
    window.LoadWindow();
    splash.close();
    window.show();
    return app.exec();
}
