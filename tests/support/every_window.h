#pragma once
// Every window of both programs on the demo desk, one after another, for the tests that hold
// a rule for all of them (the Tab walk, the fit on the screen).

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/skill_level_dialog.h"
#include "combat/skills.h"
#include "core/paths.h"
#include "core/profile.h"
#include "critters/critter_window.h"
#include "desk/board_window.h"
#include "desk/main_form.h"
#include "desk/net_board_window.h"
#include "import/loader_dialog.h"
#include "qt/about_dialog.h"
#include "roller/roller_window.h"
#include "state/gm_window.h"
#include "support/demo_desk.h"
#include "support/scripted_seams.h"
#include "ui/display_dialog.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"
#include "ui/splash_window.h"

namespace tw::testing {

// The desk with two demo characters imported; the main window loaded from `store`.
struct EveryWindow {
    ScriptedPrompter prompter;
    ScriptedUniform random;
    MemorySettings store;
    std::unique_ptr<MainForm> form;
    std::unique_ptr<MainWindow> main;

    EveryWindow() { Program() = {TARNWICK_EXAMPLES, ""}; }
    ~EveryWindow() {
        main.reset();
        form.reset();
        Program() = {};
        ClearProfileCache();
    }

    void Load() {
        for (int i = 0; i < 400; ++i) random.Push(0.5f);
        form = std::make_unique<MainForm>(prompter, random, store);
        form->Options().SR3Dir = JoinPath(TARNWICK_EXAMPLES, "sr3");
        form->Options().DatDir = JoinPath(TARNWICK_EXAMPLES, "data");
        main = std::make_unique<MainWindow>(*form, prompter);
        main->LoadWindow();
        main->show();
        prompter.fileLists.push_back({Demo("vesna_kroll.sr3"), Demo("brekka_stone.sr3")});
        main->RunCommand(MainCommand::FileOpen);
    }

    // Shows each window in turn (the main window first), hands it to `visit` with its name,
    // then hides or closes it. The windows a command opens are opened by that command.
    void Each(const std::function<void(QWidget*)>& visit) {
        if (!main) Load();
        ShowAndVisit(main.get(), visit);

        main->Roller()->ShowRoller();
        ShowAndVisit(main->Roller(), visit);
        main->Roller()->hide();

        main->RunCommand(MainCommand::ViewGM);
        ShowAndVisit(main->GM().Window(), visit);
        main->GM().Window()->hide();

        for (const char* name : {"frmBoard", "frmNetBoard"}) {
            main->RunCommand(std::string(name) == "frmBoard" ? MainCommand::ViewBoard
                                                             : MainCommand::ViewNetBoard);
            QWidget* board = Find(name);
            ShowAndVisit(board, visit);
            board->hide();
        }

        OptionsDialog options(form->Options(), prompter, main.get());
        ShowAndVisit(&options, visit);

        FileDialogRequest request;
        request.title = "Open";
        request.startFolder = form->Options().SR3Dir;
        request.filter = "Character Files (*.sr3)|*.sr3";
        LoaderDialog loader(request, main.get());
        ShowAndVisit(&loader, visit);

        DisplayDialog display(form->InformationText(), main.get());
        ShowAndVisit(&display, visit);

        SkillLevelForm skill;
        skill.SkillString("Pistols\t[5/7]");
        SkillLevelDialog skillDialog(skill, main.get());
        ShowAndVisit(&skillDialog, visit);

        AboutDialog about("Tarnwick", "About Tarnwick", main.get());
        ShowAndVisit(&about, visit);

        SplashWindow splash;
        ShowAndVisit(&splash, visit);

        CritterWindow critters(Settings{form->Options().SR3Dir, form->Options().DatDir}, prompter,
                               store);
        ShowAndVisit(&critters, visit);
    }

    static QWidget* Find(const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name) return w;
        return nullptr;
    }

private:
    static void ShowAndVisit(QWidget* window, const std::function<void(QWidget*)>& visit) {
        QVERIFY2(window, "a window did not open");
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        visit(window);
    }
};

}  // namespace tw::testing
