#pragma once
// The "Notes" page of the player tabs: the name label lblNameZ, the notes box and the note file
// name box of the combatant shown, with the page's Save and Load buttons.

#include <string>

#include "core/page_form.h"
#include "core/player.h"
#include "core/seams.h"

namespace tw {

// The "Notes" page: lblName is the page's name label lblNameZ.
struct NotesPageForm : PageForm {
    std::string txtNotes;  // the notes box, line breaks as CR LF
    // The combatant's own note file, so that Save never writes one combatant's notes over
    // another's file; empty when it has none.
    std::string txtNoteFileName;

    // XFerPC: name, notes and the note file name from the record.
    void Fill(const Player& player, const CharacterSheet* sheet) override;
    // StorePC: the notes box into NotesText; a text box refuses nothing. A typed file name
    // becomes the combatant's NoteFileName only once a Save or a Load has used it.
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
    bool operator==(const NotesPageForm&) const = default;
};

}  // namespace tw
