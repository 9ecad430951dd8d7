#pragma once
// The demo desk's characters, by file name, for the tests that import them.

#include <string>

#include "core/paths.h"

namespace tw::testing {

inline std::string Demo(const std::string& name) {
    return JoinPath(JoinPath(TARNWICK_EXAMPLES, "sr3"), name);
}

}  // namespace tw::testing
