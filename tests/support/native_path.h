#pragma once
// Paths as each platform states them: an absolute folder needs a drive on Windows ("/data"
// alone is relative to the settings file there), and the engine joins with the preferred
// separator.

#include <filesystem>
#include <string>

namespace tw::testing {

#ifdef _WIN32
inline const std::string kRoot = "C:";
#else
inline const std::string kRoot;
#endif

// A path as the platform writes it, separators and all.
inline std::string Native(const std::string& path) {
    return std::filesystem::path(path).make_preferred().string();
}

}  // namespace tw::testing
