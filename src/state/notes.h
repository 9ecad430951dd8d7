#pragma once
// Note files: one line, the notes escaped so that line breaks, TABs and blanks fit on it.

#include <optional>
#include <string>

#include "core/files.h"
#include "core/seams.h"

namespace tw {

extern const char* const kNoteFilter;  // "Text Files (*.txt)|*.txt"

// The decoded first line of a note file; empty when it is not a regular file that can be read
// (`failure` says why).
std::optional<std::string> ReadNoteFile(const std::string& path, ReadFailure* failure = nullptr);
// One line, EncodeSR3 of the notes, written atomically; `error` says why it failed.
bool WriteNoteFile(const std::string& path, const std::string& notes, std::string* error);

// The note file dialogs: default extension ".txt", the text-file filter, starting where a text
// file was last picked (else the character folder).
FileDialogRequest NoteFileDialog(bool save);

}  // namespace tw
