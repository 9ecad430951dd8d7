/*
 * Holds the notes page's text and file name between the player, the view and a note file. Fill
 * copies both from the player, and Store hands back the text alone; the file name reaches the
 * player only through a successful Save or Load. The text is kept with CR LF breaks for the view's
 * edits, and the view gets plain LF.
 */
#include "state/notes_page.h"

#include "core/dialog_folders.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "state/notes.h"

namespace tw {

void NotesPageForm::Fill(const Player& player, const CharacterSheet* sheet) {
    PageForm::Fill(player, sheet);
    txtNotes = player.NotesText;
    txtNoteFileName = player.NoteFileName;
}

bool NotesPageForm::Store(Player& player, Prompter&) {
    player.NotesText = txtNotes;
    return true;
}

void NotesPageForm::EditNotes(const std::string& viewText) {
    std::string crlf;
    crlf.reserve(viewText.size() + 16);
    for (size_t i = 0; i < viewText.size(); ++i) {
        char c = viewText[i];
        // Only a lone LF gains a CR: "a\nb" becomes "a\r\nb", while an existing "\r\n" stays as it
        // is and is not doubled.
        if (c == '\n' && (i == 0 || viewText[i - 1] != '\r')) crlf += '\r';
        crlf += c;
    }
    txtNotes = std::move(crlf);
}

std::string NotesPageForm::NotesViewText() const { return ReplaceAll(txtNotes, "\r\n", "\n"); }

bool NotesPageForm::Save(Player* selected, Prompter& prompter) {
    if (txtNoteFileName.empty()) {
        std::string chosen = prompter.SaveFile(NoteFileDialog(true));
        if (chosen.empty()) return false;
        RememberDialogFile(FileKind::Text, chosen);
        // The name stays in the form even if the write below fails, so the next Save tries the
        // same file without asking.
        txtNoteFileName = chosen;
    }
    std::string error;
    if (!WriteNoteFile(txtNoteFileName, txtNotes, &error)) {
        prompter.Message("The note file " + MessageText(txtNoteFileName) +
                         " could not be written (" + MessageText(error) +
                         "); the old file is unchanged.");
        return false;
    }
    if (selected) selected->NoteFileName = txtNoteFileName;
    return true;
}

bool NotesPageForm::Load(Player* selected, Prompter& prompter) {
    if (txtNoteFileName.empty()) {
        std::string chosen = prompter.OpenFile(NoteFileDialog(false));
        if (chosen.empty()) return false;
        RememberDialogFile(FileKind::Text, chosen);
        txtNoteFileName = chosen;
    }
    auto notes = ReadNoteFile(txtNoteFileName);
    // A failed read leaves the current notes and the player untouched.
    if (!notes) return false;
    // Only the form changes here; the player's own notes follow when Store runs.
    txtNotes = *notes;
    if (selected) selected->NoteFileName = txtNoteFileName;
    return true;
}

}  // namespace tw
