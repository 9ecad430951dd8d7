/*
 * Keeps the running fight in files across a close and a start, and words the messages about it.
 * OfferRestore reads a leftover autosave and either hands it over or has KeepAside rename it, so
 * that a refused or unreadable fight is not simply dropped. KeepLastFight writes the last fight
 * before it removes the autosave. AutosaveWatch remembers whether writing fails, so a notice comes
 * only when that changes, and OfferSaveElsewhere asks for another file when the folder cannot be
 * written.
 */
#include "desk/autosave.h"

#include <filesystem>
#include <system_error>

#include "core/dialog_folders.h"
#include "core/files.h"
#include "core/fs_path.h"
#include "core/paths.h"
#include "desk/fight_file.h"

namespace tw {

const char* const kRestoreQuestion =
    "Restore the fight that was running when Tarnwick last closed?";

namespace {

std::string Numbered(const char* stem, int place, const char* extension) {
    std::string name = stem;
    // Place 1 carries no number: it gives "autosave.fight", place 2 "autosave-2.fight".
    if (place > 1) name += "-" + std::to_string(place);
    return name + extension;
}

}  // namespace

std::string AutosavePath(const std::string& folder, int place) {
    return JoinPath(folder, Numbered("autosave", place, ".fight"));
}

// The same place number pairs a lock with its autosave: "tarnwick-2.lock" goes with
// "autosave-2.fight".
std::string AutosaveLockPath(const std::string& folder, int place) {
    return JoinPath(folder, Numbered("tarnwick", place, ".lock"));
}

// Has no place number, so a folder holds one last fight whichever place wrote it.
std::string LastFightPath(const std::string& folder) { return JoinPath(folder, "last.fight"); }

std::string KeepAside(const std::string& path, const std::string& stamp) {
    const std::filesystem::path from = FsPath(path);
    const std::string stem = FsBytes(from.stem());
    const std::string extension = FsBytes(from.extension());
    const std::string folder = FolderPart(path);
    // Tries "autosave kept STAMP.fight", then the same with " (2)" and so on up to " (99)", and
    // gives up with an empty string when all are taken.
    for (int n = 1; n < 100; ++n) {
        std::string name = stem + " kept " + stamp;
        if (n > 1) name += " (" + std::to_string(n) + ")";
        const std::string target = JoinPath(folder, name + extension);
        std::error_code ec;
        // Needed because a rename can replace an existing file, which would lose a fight kept
        // earlier under the same stamp.
        if (std::filesystem::exists(FsPath(target), ec)) continue;
        std::filesystem::rename(from, FsPath(target), ec);
        // A failed rename ends the search at once. The empty string tells the caller that the file
        // is still at its old path.
        return ec ? std::string() : target;
    }
    return {};
}

std::string KeptAsideText(const std::string& aside) {
    return "The fight was kept as " + MessageText(aside) + ". File, Open Fight reads it back.";
}

Restore OfferRestore(const std::string& autosave, const std::string& stamp, Prompter& prompter,
                     Fight& fight) {
    std::error_code ec;
    if (!std::filesystem::exists(FsPath(autosave), ec)) return Restore::None;
    std::string error;
    // The file is read into a fight of its own, so `fight` stays untouched unless the answer is
    // yes.
    Fight read;
    if (!ReadFightFile(autosave, read, &error)) {
        // Moved before the message is built, because the message says where the file went or that
        // it could not be moved.
        const std::string aside = KeepAside(autosave, stamp);
        std::string text = "The autosave " + autosave + " cannot be read (" + error + ").";
        text += aside.empty() ? " It could not be moved aside either."
                              : " It was kept as " + aside + ".";
        prompter.Message(text + " Tarnwick starts with an empty fight.");
        return Restore::Unreadable;
    }
    if (!prompter.AskYesNo(kRestoreQuestion)) {
        // Not lost: Open Fight reads it, its dialog starting in the folder it was kept in.
        const std::string aside = KeepAside(autosave, stamp);
        // If the move failed, the refused autosave stays in place and nothing is said of it.
        if (!aside.empty()) {
            RememberDialogFile(FileKind::Fight, aside);
            prompter.Message(KeptAsideText(aside));
        }
        return Restore::Declined;
    }
    fight = std::move(read);
    return Restore::Restored;
}

bool KeepLastFight(const std::string& autosave, const std::string& lastFight, const Fight& fight,
                   std::string* error) {
    // The order matters: the autosave goes only once the last fight is written, so a failed write
    // leaves it as the copy on disk.
    if (!WriteFightFile(lastFight, fight, error)) return false;
    DropAutosave(autosave);
    return true;
}

std::string AutosaveFailedNotice(const std::string& folder, const std::string& why) {
    return "The autosave cannot be written to " + folder + " (" + why +
           "); your fight is kept in memory. Tarnwick tries again at the next change.";
}

std::string AutosaveBackNotice(const std::string& folder) {
    return "The autosave is written to " + folder + " again.";
}

std::string AutosaveOffNotice(const std::string& folder, const std::string& why) {
    return "The autosave is off: " + folder + " cannot be written (" + why +
           "); your fight is kept in memory. Save it with Save Fight As before you exit.";
}

// Speaks only on a change of state. Good, failed, failed, good gives nothing, the failure notice,
// nothing, then the notice that it works again. The reason is still updated at each failure.
std::string AutosaveWatch::Written(bool ok, const std::string& why) {
    if (ok) {
        const bool was = failing_;
        failing_ = false;
        why_.clear();
        return was ? AutosaveBackNotice(folder_) : std::string();
    }
    const bool was = failing_;
    failing_ = true;
    why_ = why;
    return was ? std::string() : AutosaveFailedNotice(folder_, why);
}

const char* const kSaveFightAsTitle = "Save Fight As";
const char* const kFightFilter = "Tarnwick Fight (*.fight)|*.fight";

bool OfferSaveElsewhere(const Fight& fight, const std::string& folder, const std::string& why,
                        Prompter& prompter) {
    std::string text = "The autosave cannot be written to " + folder + " (" + why +
                       "), so the fight on the desk is in no file. Choose another folder to "
                       "save it in.";
    // Repeats until a write succeeds or the dialog comes back with an empty path; each failure
    // puts its own path and reason into the next message.
    for (;;) {
        prompter.Message(text);
        FileDialogRequest request;
        request.title = kSaveFightAsTitle;
        request.filter = kFightFilter;
        request.defaultExtension = "fight";
        request.startFolder = DialogStartFolder(FileKind::State);  // where saved fights go
        const std::string path = prompter.SaveFile(request);
        if (path.empty()) break;
        std::string error;
        // Tested before the write so that the message can give this plain reason.
        if (DirectoryExists(path))
            error = "it is a folder";
        else if (WriteFightFile(path, fight, &error))
            return true;
        text = "The fight could not be written to " + path + " (" + error +
               "). Choose another file or folder.";
    }
    prompter.Message("The fight was not saved.");
    return false;
}

void DropAutosave(const std::string& autosave) {
    // With an error code the removal does not throw, and a missing file counts as no error.
    std::error_code ec;
    std::filesystem::remove(FsPath(autosave), ec);
}

}  // namespace tw
