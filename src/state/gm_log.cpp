/*
 * Keeps the log in a form that is created on first use, takes notes from the input box and writes
 * the log to a file chosen by the user.
 */
#include "state/gm_log.h"

#include "core/dialog_folders.h"
#include "core/files.h"
#include "core/paths.h"
#include "state/notes.h"

namespace tw {

const char* const kGMCaption = "GM Information";
const char* const kAddNotePrompt = " Enter your note";
const char* const kPrintTitle = "Print to File";

GMLogForm& GMDesk::Use() {
    if (!form_) form_.emplace();
    return *form_;
}

void GMDesk::AddNote(Prompter& prompter) { AddLine(prompter.Input(kAddNotePrompt, "")); }

bool GMDesk::Print(Prompter& prompter) {
    FileDialogRequest request;
    request.title = kPrintTitle;
    request.startFolder = DialogStartFolder(FileKind::Text);
    request.filter = kNoteFilter;
    request.defaultExtension = "txt";
    const std::string path = prompter.SaveFile(request);
    if (path.empty()) return false;
    // Remembered before the write, so the choice counts even when writing fails.
    RememberDialogFile(FileKind::Text, path);
    std::string error;
    bool written = false;
    // A folder is turned away before any write is tried, with its own reason in the message below.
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
