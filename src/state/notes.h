#pragma once
// Note files (one escaped line) and the "Notes" page of the detail panes.

#include <optional>
#include <string>

#include "core/files.h"
#include "core/page_form.h"
#include "core/player.h"
#include "core/seams.h"

namespace tw {

extern const char* const kNoteFilter;  // "Text Files (*.txt)|*.txt"

// The decoded first line of a note file; empty when it is not a regular file that can be read
// (`failure` says why).
std::optional<std::string> ReadNoteFile(const std::string& path, ReadFailure* failure = nullptr);
// One line, EncodeSR3 of the notes, written atomically; `error` says why it failed.
bool WriteNoteFile(const std::string& path, const std::string& notes, std::string* error);

// The note file dialogs: default extension ".txt", the text-file filter.
FileDialogRequest NoteFileDialog(bool save);

// The "Notes" page: lblName is the page's name label lblNameZ.
struct NotesPageForm : PageForm {
    std::string txtNotes;         // the notes box, line breaks as CR LF
    std::string txtNoteFileName;  // one box for all combatants: kept when another is shown

    // XFerPC: name and notes from the record; the file name box keeps its text.
    void Fill(const Player& player, const CharacterSheet* sheet) override;
    // StorePC: the notes box into NotesText; a text box refuses nothing.
    bool Store(Player& player, Prompter& prompter) override;

    // The multi-line box speaks LF; the record and the file keep CR LF.
    void EditNotes(const std::string& viewText);
    std::string NotesViewText() const;

    // cmdNoteSave on the selected combatant: asks for a file when the box is empty (Cancel
    // ends the command), writes EncodeSR3 of the box. A failed write says so, naming the
    // file, and keeps the old file. A written file becomes the combatant's NoteFileName so
    // that the state file brings the notes back. Returns whether the file was written.
    bool Save(Player* selected, Prompter& prompter);
    // cmdNoteLoad: asks when the box is empty, reads the first line into the notes box.
    // Any failure ends silently with the box unchanged. Returns whether it read the file.
    bool Load(Player* selected, Prompter& prompter);
};

}  // namespace tw
