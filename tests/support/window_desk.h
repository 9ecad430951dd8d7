#pragma once
// The main window on the demo desk's folders with scripted seams, as the window tests build it
// before each test: the program folder, the prompter, dice that all show one face, the desk
// and its window, loaded and not yet shown.

#include <QObject>
#include <memory>
#include <optional>
#include <string>

#include "core/paths.h"
#include "desk/main_form.h"
#include "support/program_folder.h"
#include "support/scripted_seams.h"
#include "ui/main_window.h"

namespace tw::testing {

class WindowDeskTest : public QObject {
protected:
    std::optional<ScopedProgramFolder> program;
    std::unique_ptr<ScriptedPrompter> prompter;
    std::unique_ptr<ScriptedUniform> random;
    std::unique_ptr<MemorySettings> store;
    std::unique_ptr<MainForm> form;
    std::unique_ptr<MainWindow> window;

    // `programDir` holds the settings file; `dice` dice come up `face`.
    void BuildWindow(const std::string& programDir, int dice, int face) {
        program.emplace(programDir);
        prompter = std::make_unique<ScriptedPrompter>();
        random = std::make_unique<ScriptedUniform>();
        random->PushFaces(dice, face);
        store = std::make_unique<MemorySettings>();
        form = std::make_unique<MainForm>(*prompter, *random, *store);
        form->Options().SR3Dir = JoinPath(TARNWICK_EXAMPLES, "sr3");
        form->Options().DatDir = JoinPath(TARNWICK_EXAMPLES, "data");
        window = std::make_unique<MainWindow>(*form, *prompter);
        window->LoadWindow();
    }
    // The window before the desk it shows, then the program folder put back.
    void DropWindow() {
        window.reset();
        form.reset();
        program.reset();
    }
};

}  // namespace tw::testing
