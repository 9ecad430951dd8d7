// Tarnwick: the splash, the settings (the Options dialog on a first run), the main window.

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/desk_autosave.h"
#include "core/files.h"
#include "core/first_start.h"
#include "core/paths.h"
#include "core/program_start.h"
#include "core/random.h"
#include "desk/autosave.h"
#include "desk/fight_file.h"
#include "desk/main_form.h"
#include "desk/start_script.h"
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
    tw::FailWritesPastTheSizeLimit();
    tw::GuardedApplication app(argc, argv);
    app.setApplicationName(tw::kProgramTitle);

    tw::InstallPathServices();
    // Installed, the settings file lives in a per-user folder (the program's is not writable).
    tw::ProgramFolders folders = tw::LocateProgramFolders(
        tw::PathFromQt(QDir::toNativeSeparators(app.applicationDirPath())));
    if (folders.installed) tw::MakeFolders(folders.settingsDir);
    tw::Program().programDir = folders.settingsDir;
    tw::ProgramDataDir() = folders.dataDir;
    // Files to open by their kind; the rest of the command line names the settings file,
    // blanks and all.
    const tw::StartFiles startFiles = tw::ReadStartFiles(argc, argv);
    tw::Program().commandLine = startFiles.settingsFile;

    tw::LoaderPrompter shownPrompter(tw::kProgramTitle);
    // The process tests drive a real run from a script; it answers every prompt itself.
    tw::StartScript script;
    const bool scripted = qEnvironmentVariableIsSet("TARNWICK_TEST_SCRIPT");
    if (scripted) {
        std::string error;
        if (!tw::ReadStartScript(tw::PathFromQt(qEnvironmentVariable("TARNWICK_TEST_SCRIPT")),
                                 script, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    tw::ScriptPrompter scriptPrompter(script.answers, script.files);
    tw::Prompter& prompter = scripted ? static_cast<tw::Prompter&>(scriptPrompter) : shownPrompter;
    tw::ClockUniformSource random;  // the one seeding of every die of the run
    tw::QtUserSettings store;

    // Held until the main window is built, then destroyed: a splash only closed would keep its
    // window's pixels for the whole run.
    auto splash = std::make_unique<tw::SplashWindow>();
    splash->show();
    app.processEvents();

    tw::MainForm form(prompter, random, store);
    form.LoadSettings([&] {
        // The splash would hide the first-run dialog.
        splash->hide();
        // Installed without the generator: the demo desk, copied into the user's own folder.
        const std::string userDemo =
            tw::JoinPath(tw::PathFromQt(QDir::toNativeSeparators(
                             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))),
                         "demo");
        const tw::DeskFolders offer = tw::FirstStartOffer(
            folders.installed, tw::JoinPath(folders.dataDir, "demo"), userDemo, prompter);
        if (!offer.sr3.empty()) {
            form.Options().SR3Dir = offer.sr3;
            form.Options().DatDir = offer.data;
        }
        tw::OptionsDialog options(form.Options(), prompter);
        options.exec();
        splash->show();
        app.processEvents();
    });

    tw::MainWindow window(form, prompter);
    shownPrompter.SetParent(&window);
    window.LoadWindow();
    splash->close();
    splash.reset();
    const bool quitAtFirstPaint = tw::QuitAtFirstPaintIfAsked(window);
    window.show();

    // None of the rest is on the first screen, so it waits for that screen to be painted: the
    // autosave's lock (a synced write), the restore question, which then comes over the shown
    // window, and the files the command line named. A run the benchmarks end at its first
    // paint asks nothing, so it runs none of it.
    std::optional<tw::DeskAutosave> autosave;
    const auto afterFirstPaint = [&] {
        // The fight a run that did not exit cleanly left, then the autosave of this run.
        autosave.emplace(
            tw::PathFromQt(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
        form.SetLastFightPath(autosave->LastFightFile());
        const std::string offered = autosave->OfferedAutosave();
        if (!offered.empty()) {
            // On the heap: in main's frame it would take stack pages for the whole run.
            const auto left = std::make_unique<tw::Fight>();
            if (tw::OfferRestore(offered, tw::KeepAsideStamp(), prompter, *left) ==
                tw::Restore::Restored) {
                form.Replace(*left);
                autosave->Restored();
            }
        }
        // The autosave's failures are said without a box: in the status bar and the GM log.
        autosave->onNotice = [&](const std::string& text) {
            // For a while: the bar's own fields come back after it; the log keeps the line.
            window.statusBar()->showMessage(tw::FromBytes(text), 20000);
            form.Log(text);
        };
        if (!autosave->OffReason().empty()) autosave->onNotice(autosave->OffNotice());
        autosave->Watch(form);

        // The files the command line or the file manager named, as one step.
        if (startFiles.Any()) {
            tw::Action open{tw::Act::OpenFiles};
            for (const auto* kind :
                 {&startFiles.fights, &startFiles.states, &startFiles.characters})
                for (const std::string& path : *kind)
                    open.paths.push_back(tw::AbsoluteArgumentPath(path));
            form.Do(open);
        }

        if (scripted) {
            for (const tw::Action& action : script.actions) form.Do(action);
            if (!script.dumpPath.empty()) {
                tw::WriteFightFile(script.dumpPath, form.Current());
                tw::WriteLinesAtomic(script.dumpPath + ".log", scriptPrompter.shown);
            }
            if (script.quit)
                QTimer::singleShot(script.quitAfterMs, &window, [&window] { window.close(); });
        }
    };
    if (!quitAtFirstPaint) tw::AfterFirstPaint(window, afterFirstPaint);

    const int code = app.exec();
    if (autosave) autosave->CleanExit(prompter);
    // What the exit asked is written down too.
    if (scripted && !script.dumpPath.empty())
        tw::WriteLinesAtomic(script.dumpPath + ".log", scriptPrompter.shown);
    return code;
}
