#pragma once
// The game master's log of the "GM Information" window: lines the program adds (reloads,
// grenades, rockets) and the game master's own notes. The log is part of the fight (the fight
// file, the autosave, the last fight, undo); the window's close box only hides it.
//
// Undo and redo put back the program's lines of the fight they return to, and keep every
// note the game master typed and every notice the program gave outside a command (an
// autosave's failure): neither is a step of the fight, so no undo takes it back.

#include <functional>
#include <string>
#include <vector>

#include "core/seams.h"

namespace tw {

extern const char* const kGMCaption;      // "GM Information"
extern const char* const kAddNotePrompt;  // " Enter your note"
extern const char* const kPrintTitle;     // "Print to File"

struct GMLogForm {
    std::vector<std::string> lstGMinfo;  // one line per entry, in the order added
    std::vector<bool> kept;              // for each line: whether undo keeps it (a note, a notice)

    bool operator==(const GMLogForm&) const = default;
};

// `to` with the kept lines of `from` that it lacks appended after its own lines, in their
// order: what the log of a fight that undo or redo puts back becomes.
void KeepNotes(GMLogForm& to, const GMLogForm& from);

// The window's engine side: whether the window exists, and its log.
class GMDesk {
public:
    // A log of its own, or the log of a fight that outlives the desk.
    GMDesk() : log_(&own_) {}
    explicit GMDesk(GMLogForm& log) : log_(&log) {}
    GMDesk(const GMDesk&) = delete;
    GMDesk& operator=(const GMDesk&) = delete;

    bool Exists() const { return exists_; }
    // The log, creating the window's form (empty) when it does not exist.
    GMLogForm& Use();
    // A line from another command (created, not shown, when needed).
    void AddLine(const std::string& line) { Add(line, false); }
    // A notice of the program's outside any command, kept as a note is.
    void AddNotice(const std::string& line) { Add(line, true); }
    // cmdAddNote: the input box's answer as a new last line, also when empty (Cancel).
    void AddNote(Prompter& prompter);
    // cmdPrint ("Print to File"): asks for a text file and writes the log into it, one line
    // per entry ending CR LF, atomically. Cancel writes nothing; a failed write says so and
    // leaves the old file. Returns whether the file was written.
    bool Print(Prompter& prompter);
    // Told after the game master added a note outside a command of the desk.
    std::function<void()> noteAdded;

private:
    void Add(const std::string& line, bool kept);

    GMLogForm own_;
    GMLogForm* log_;
    bool exists_ = false;
};

}  // namespace tw
