#pragma once
// The demo desk: its characters, by file name, for the tests that import them, and a desk
// loaded on its folders.

#include <string>

#include "core/paths.h"
#include "desk/main_form.h"

namespace tw::testing {

inline std::string Demo(const std::string& name) {
    return JoinPath(JoinPath(TARNWICK_EXAMPLES, "sr3"), name);
}

// The desk on the demo's character and data folders, loaded as at a start.
inline void LoadDemoDesk(MainForm& form) {
    form.Options().SR3Dir = JoinPath(TARNWICK_EXAMPLES, "sr3");
    form.Options().DatDir = JoinPath(TARNWICK_EXAMPLES, "data");
    form.Load();
}

}  // namespace tw::testing
