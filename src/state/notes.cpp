#include "state/notes.h"

#include "core/escaping.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/paths.h"

namespace tw {

const char* const kNoteFilter = "Text Files (*.txt)|*.txt";

std::optional<std::string> ReadNoteFile(const std::string& path, ReadFailure* failure) {
    if (path.empty()) {
        if (failure) *failure = ReadFailure::Missing;
        return std::nullopt;
    }
    // Only the first line counts; an empty file reads as empty notes.
    std::string first;
    auto firstLine = [&first](size_t, std::string_view line) {
        first = line;
        return false;
    };
    if (!ForEachLine(path, firstLine, failure)) return std::nullopt;
    return DecodeSR3(first);
}

bool WriteNoteFile(const std::string& path, const std::string& notes, std::string* error) {
    if (DirectoryExists(path)) {
        if (error) *error = "it is a folder";
        return false;
    }
    return WriteLinesAtomic(path, {EncodeSR3(notes)}, error);
}

FileDialogRequest NoteFileDialog(bool save) {
    FileDialogRequest r;
    r.title = save ? "Save Note File" : "Open Note File";
    r.filter = kNoteFilter;
    r.defaultExtension = "txt";
    return r;
}

void NotesPageForm::Fill(const Player& player, const CharacterSheet* sheet) {
    PageForm::Fill(player, sheet);
    txtNotes = player.NotesText;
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
        txtNoteFileName = chosen;
    }
    auto notes = ReadNoteFile(txtNoteFileName);
    if (!notes) return false;
    txtNotes = *notes;
    if (selected) selected->NoteFileName = txtNoteFileName;
    return true;
}

}  // namespace tw
