#pragma once
// A second desk on the first one's settings, which loads the state file the first one saves:
// what a state file keeps, read back by a desk that never saw the fight.

#include <gtest/gtest.h>

#include <string>

#include "core/paths.h"
#include "desk/desk_insides.h"
#include "desk/main_form.h"
#include "state/state_file.h"
#include "support/scripted_seams.h"

namespace tw::testing {

struct StateRoundTrip {
    ScriptedPrompter prompter;
    ScriptedUniform random;
    MemorySettings store;
    MainForm desk{prompter, random, store};

    explicit StateRoundTrip(MainForm& from) {
        random.PushFaces(400, 4);
        desk.Options() = from.Options();
        desk.Load();
    }
    // Saves `from`'s state file as `name` in the test folder and loads it here; whether both
    // the save and the load read it.
    bool LoadFrom(MainForm& from, const std::string& name) {
        const std::string path = JoinPath(::testing::TempDir(), name);
        StateDesk save = Insides(from).State();
        if (!SaveStateFile(save, path)) {
            ADD_FAILURE() << "the state file could not be saved: " << path;
            return false;
        }
        StateDesk load = Insides(desk).State();
        return LoadStateFile(load, path).read;
    }
};

}  // namespace tw::testing
