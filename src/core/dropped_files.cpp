#include "core/dropped_files.h"

#include <cctype>

#include "core/paths.h"

namespace tw {

bool IsCharacterFileName(std::string_view path) {
    constexpr std::string_view kExtension = ".sr3";
    if (path.size() <= kExtension.size()) return false;
    std::string_view tail = path.substr(path.size() - kExtension.size());
    for (size_t i = 0; i < tail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) != kExtension[i]) return false;
    // "x/.sr3" names no file of its own.
    return FileNamePart(path).size() > kExtension.size();
}

std::string DropRefusal(const std::vector<std::string>& paths, size_t most) {
    if (paths.empty()) return "Nothing that can be opened was dropped.";
    if (most == 1 && paths.size() > 1) return "Drop one character file (*.sr3) at a time.";
    // An empty path names no file, and the list of refused names would show nothing for it.
    for (const std::string& path : paths)
        if (path.empty()) return "A dropped item has an empty path; nothing was opened.";
    std::string others;
    for (const std::string& path : paths) {
        if (IsCharacterFileName(path)) continue;
        others += others.empty() ? "" : ", ";
        others += FileNamePart(path).empty() ? path : FileNamePart(path);
    }
    if (others.empty()) return {};
    return "Only character files (*.sr3) can be dropped here; nothing was opened. Not a "
           "character file: " +
           others;
}

}  // namespace tw
