/*
 * Reads and writes note files and prepares their dialogs. The text is encoded into a single line
 * on writing and decoded on reading, so both sides must use the same escaping.
 */
#include "state/notes.h"

#include "core/dialog_folders.h"
#include "core/escaping.h"
#include "core/files.h"

namespace tw {

const char* const kNoteFilter = "Text Files (*.txt)|*.txt";

std::optional<std::string> ReadNoteFile(const std::string& path, ReadFailure* failure) {
    // An empty path counts as a missing file and is never opened.
    if (path.empty()) {
        if (failure) *failure = ReadFailure::Missing;
        return std::nullopt;
    }
    // Only the first line counts; an empty file reads as empty notes.
    std::string first;
    auto firstLine = [&first](size_t, std::string_view line) {
        first = line;
        // Ends the walk after one line, which does not count as a read failure.
        return false;
    };
    if (!ForEachLine(path, firstLine, failure)) return std::nullopt;
    return DecodeSR3(first);
}

bool WriteNoteFile(const std::string& path, const std::string& notes, std::string* error) {
    // A folder is refused here, so the caller gets a plain reason and nothing is written.
    if (DirectoryExists(path)) {
        if (error) *error = "it is a folder";
        return false;
    }
    return WriteLinesAtomic(path, {EncodeSR3(notes)}, error);
}

FileDialogRequest NoteFileDialog(bool save) {
    FileDialogRequest r;
    r.title = save ? "Save Note File" : "Open Note File";
    r.startFolder = DialogStartFolder(FileKind::Text);
    r.filter = kNoteFilter;
    r.defaultExtension = "txt";
    return r;
}

}  // namespace tw
