#pragma once
// Where the file dialogs of each kind of file start: the folder last used for that kind in
// this run, else the character folder.

#include <string>

namespace tw {

enum class FileKind { State, Text, Fight };

// The character folder the dialogs fall back on; the program sets it from SR3Dir at start
// and whenever the Options change it.
void SetDialogCharacterFolder(const std::string& folder);
// The start folder for a dialog of `kind`.
std::string DialogStartFolder(FileKind kind);
// A file picked for `kind`: its folder is where the next dialog of that kind starts.
void RememberDialogFile(FileKind kind, const std::string& path);
// Back to no folder used and no character folder (a test's fresh start).
void ForgetDialogFolders();

}  // namespace tw
