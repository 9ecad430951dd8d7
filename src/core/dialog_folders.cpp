/*
 * Holds one record for the whole run: a fallback folder and the last folder used for each file
 * kind, where a kind's own folder wins over the fallback.
 */
#include "core/dialog_folders.h"

#include <array>

#include "core/paths.h"

namespace tw {

namespace {
struct DialogFolders {
    std::string character;
    std::array<std::string, 3> last;
};
DialogFolders& Folders() {
    static DialogFolders folders;
    return folders;
}
// The enum's values 0 to 2 are the slots of the array of three.
size_t Index(FileKind kind) { return static_cast<size_t>(kind); }
}  // namespace

void SetDialogCharacterFolder(const std::string& folder) { Folders().character = folder; }

std::string DialogStartFolder(FileKind kind) {
    const std::string& last = Folders().last[Index(kind)];
    return last.empty() ? Folders().character : last;
}

void RememberDialogFile(FileKind kind, const std::string& path) {
    if (path.empty()) return;
    std::string folder = FolderPart(path);
    // An empty folder part leaves the kind's earlier folder in place.
    if (!folder.empty()) Folders().last[Index(kind)] = folder;
}

void ForgetDialogFolders() { Folders() = DialogFolders{}; }

}  // namespace tw
