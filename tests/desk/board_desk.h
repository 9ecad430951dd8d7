#pragma once
// A desk on the demo characters for the network board's window tests: the scripted seams, the
// desk loaded and the fighters imported, the board on a free port.

#include <initializer_list>
#include <memory>
#include <string>

#include "core/paths.h"
#include "desk/desk_insides.h"
#include "desk/main_form.h"
#include "support/demo_desk.h"
#include "support/scripted_seams.h"

namespace tw::testing {

struct BoardDesk {
    ScriptedPrompter prompter;
    ScriptedUniform random;
    MemorySettings store;
    MainForm form{prompter, random, store};

    explicit BoardDesk(std::initializer_list<const char*> characters) {
        random.PushFaces(400, 4);
        form.Options().NetBoardPort = 0;  // a free port, whichever
        LoadDemoDesk(form);
        std::vector<std::string> paths;
        for (const char* c : characters) paths.push_back(Demo(c));
        Insides(form).ImportFiles(paths);
    }
};

}  // namespace tw::testing
