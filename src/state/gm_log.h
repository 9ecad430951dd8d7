#pragma once
// The game master's log of the "GM Information" window: lines the program adds (reloads,
// grenades, rockets) and the game master's own notes. The log lives as long as its window.

#include <optional>
#include <string>
#include <vector>

#include "core/seams.h"

namespace tw {

extern const char* const kGMCaption;      // "GM Information"
extern const char* const kAddNotePrompt;  // " Enter your note"

struct GMLogForm {
    std::vector<std::string> lstGMinfo;  // one line per entry, in the order added
};

// The window's engine side: whether the window exists, and its log.
class GMDesk {
public:
    bool Exists() const { return form_.has_value(); }
    // The log, creating the window's form (empty) when it does not exist.
    GMLogForm& Use();
    // The close box discards the window and its log; the next use starts empty.
    void Discard() { form_.reset(); }
    // A line from another command (created, not shown, when needed).
    void AddLine(const std::string& line) { Use().lstGMinfo.push_back(line); }
    // cmdAddNote: the input box's answer as a new last line, also when empty (Cancel).
    void AddNote(Prompter& prompter);
    // cmdPrint ("Print to File") has no action.
    void Print() {}

private:
    std::optional<GMLogForm> form_;
};

}  // namespace tw
