/*
 * Keeps the log as two parallel vectors, the lines and a mark for each that says whether undo
 * keeps it. Add and Print reach them through Use, which notes that the log exists and evens out
 * the marks first. KeepNotes needs no desk: it merges the kept lines of one log into another.
 */
#include "state/gm_log.h"

#include <map>
#include <string_view>

#include "core/dialog_folders.h"
#include "core/files.h"
#include "core/paths.h"
#include "state/notes.h"

namespace tw {

const char* const kGMCaption = "GM Information";
const char* const kAddNotePrompt = " Enter your note";
const char* const kPrintTitle = "Print to File";

void KeepNotes(GMLogForm& to, const GMLogForm& from) {
    // The kept lines `to` holds, by text: each one there matches one of `from`'s.
    std::map<std::string_view, size_t> held;
    for (size_t i = 0; i < to.lstGMinfo.size() && i < to.kept.size(); ++i)
        if (to.kept[i]) ++held[to.lstGMinfo[i]];
    std::vector<std::string> lines;
    for (size_t i = 0; i < from.lstGMinfo.size() && i < from.kept.size(); ++i) {
        if (!from.kept[i]) continue;
        // Each match uses up one held copy, so duplicates count: with "a" kept once in `to` and
        // twice in `from`, the first is matched and the second appended.
        auto it = held.find(from.lstGMinfo[i]);
        if (it != held.end() && it->second > 0)
            --it->second;
        else
            lines.push_back(from.lstGMinfo[i]);
    }
    // Unmarked lines get false here; otherwise the marks pushed below would land on the wrong
    // lines.
    to.kept.resize(to.lstGMinfo.size());
    // `held` views strings inside `to`, which growing the list can move, so appending waits until
    // matching is done.
    for (std::string& line : lines) {
        to.lstGMinfo.push_back(std::move(line));
        to.kept.push_back(true);
    }
}

GMLogForm& GMDesk::Use() {
    exists_ = true;
    // A log read from elsewhere marks every line it lacks a mark for as the program's.
    log_->kept.resize(log_->lstGMinfo.size());
    return *log_;
}

void GMDesk::Add(const std::string& line, bool kept) {
    GMLogForm& log = Use();
    log.lstGMinfo.push_back(line);
    log.kept.push_back(kept);
}

void GMDesk::AddNote(Prompter& prompter) {
    Add(prompter.Input(kAddNotePrompt, ""), true);
    if (noteAdded) noteAdded();
}

bool GMDesk::Print(Prompter& prompter) {
    FileDialogRequest request;
    request.title = kPrintTitle;
    request.startFolder = DialogStartFolder(FileKind::Text);
    request.filter = kNoteFilter;
    request.defaultExtension = "txt";
    const std::string path = prompter.SaveFile(request);
    if (path.empty()) return false;
    // Runs before the write, so a path whose write then fails is remembered too.
    RememberDialogFile(FileKind::Text, path);
    std::string error;
    bool written = false;
    if (DirectoryExists(path))
        error = "it is a folder";
    else
        written = WriteLinesAtomic(path, Use().lstGMinfo, &error);
    if (!written)
        prompter.Message("The log could not be written to " + MessageText(path) + " (" +
                         MessageText(error) + "); the old file is unchanged.");
    return written;
}

}  // namespace tw
