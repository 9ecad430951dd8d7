#pragma once
// A desk on the demo characters for the network board's window tests: the scripted seams, the
// desk loaded and the fighters imported, the board on a free port.

#include <initializer_list>
#include <memory>
#include <string>

#include "core/paths.h"
#include "desk/desk_insides.h"
#include "desk/main_form.h"
#include "support/scripted_seams.h"

namespace tw::testing {

inline std::string DemoCharacter(const std::string& name) {
    return JoinPath(JoinPath(TARNWICK_EXAMPLES, "sr3"), name);
}

struct BoardDesk {
    ScriptedPrompter prompter;
    ScriptedUniform random;
    MemorySettings store;
    MainForm form{prompter, random, store};

    explicit BoardDesk(std::initializer_list<const char*> characters) {
        random.PushFaces(400, 4);
        form.Options().SR3Dir = JoinPath(TARNWICK_EXAMPLES, "sr3");
        form.Options().DatDir = JoinPath(TARNWICK_EXAMPLES, "data");
        form.Options().NetBoardPort = 0;  // a free port, whichever
        form.Load();
        std::vector<std::string> paths;
        for (const char* c : characters) paths.push_back(DemoCharacter(c));
        Insides(form).ImportFiles(paths);
    }
};

}  // namespace tw::testing
