#pragma once
// The "Notes" page of the player tabs: the name label lblNameZ, the notes box and the one note
// file name box, with the page's Save and Load buttons.

#include <string>

#include "core/page_form.h"
#include "core/player.h"
#include "core/seams.h"

namespace tw {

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
    bool operator==(const NotesPageForm&) const = default;
};

}  // namespace tw
