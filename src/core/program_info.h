#pragma once
// The program's title and version, as the splash and About boxes show them.

#include <string>

namespace tw {

struct ProgramVersion {
    int major = TARNWICK_VERSION_MAJOR;
    int minor = TARNWICK_VERSION_MINOR;
    int revision = TARNWICK_VERSION_PATCH;
};

// "Version 1.0.6"
std::string VersionLine(const ProgramVersion& v = {});

}  // namespace tw
