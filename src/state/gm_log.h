#pragma once
// The game master's log of the "GM Information" window: lines the program adds (reloads,
// grenades, rockets) and the game master's own notes. The log lives for the whole run: the
// window's close box only hides it.

#include <optional>
#include <string>
#include <vector>

#include "core/seams.h"

namespace tw {

extern const char* const kGMCaption;      // "GM Information"
extern const char* const kAddNotePrompt;  // " Enter your note"
extern const char* const kPrintTitle;     // "Print to File"

struct GMLogForm {
    std::vector<std::string> lstGMinfo;  // one line per entry, in the order added
};

// The window's engine side: whether the window exists, and its log.
class GMDesk {
public:
    bool Exists() const { return form_.has_value(); }
    // The log, creating the window's form (empty) when it does not exist.
    GMLogForm& Use();
    // A line from another command (created, not shown, when needed).
    void AddLine(const std::string& line) { Use().lstGMinfo.push_back(line); }
    // cmdAddNote: the input box's answer as a new last line, also when empty (Cancel).
    void AddNote(Prompter& prompter);
    // cmdPrint ("Print to File"): asks for a text file and writes the log into it, one line
    // per entry ending CR LF, atomically. Cancel writes nothing; a failed write says so and
    // leaves the old file. Returns whether the file was written.
    bool Print(Prompter& prompter);

private:
    std::optional<GMLogForm> form_;
};

}  // namespace tw
