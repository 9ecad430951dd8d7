/*
 * Formats the three version numbers as one line, joined by dots.
 */
#include "core/program_info.h"

namespace tw {

std::string VersionLine(const ProgramVersion& v) {
    return "Version " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
           std::to_string(v.revision);
}

}  // namespace tw
