// The combat log's commands of the desk: the jump back to a step and the log saved as text.

#include <string>

#include "core/files.h"
#include "core/paths.h"
#include "desk/main_form.h"

namespace tw {

// Turns a log row into a whole fight from the history and puts it in place of fight_. No steps are
// replayed, and Do's comparison afterwards finds what changed.
bool MainForm::LogJump(int row) {
    if (row < 0 || static_cast<size_t>(row) >= log_.Size()) return false;
    CombatLog::Place place;
    if (!log_.Locate(row, history_, place)) {
        prompter_.Message("That step is older than the undo history: the fight can go back " +
                          std::to_string(kUndoLevels) + " steps.");
        return false;
    }
    // An undo level holds the fight before its step, so the place just after the newest step is
    // the current fight. With 3 undo levels, levels 0 to 2 are read from the stack and level 3
    // gives fight_.
    Fight target = place.redo                           ? history_.RedoLevel(place.level)
                   : place.level < history_.UndoCount() ? history_.UndoLevel(place.level)
                                                        : fight_;
    if (target == fight_) return false;  // the fight already stands there
    // TakeStep uses this name instead of the usual one, then clears it.
    stepName_ = "Go Back to: " + log_.Line(row);
    fight_ = std::move(target);
    return true;
}

bool MainForm::SaveLog() {
    FileDialogRequest request;
    request.title = "Save Log";
    request.filter = "Text Files (*.txt)|*.txt";
    request.defaultExtension = "txt";
    request.fileName = "combat log.txt";
    const std::string path = prompter_.SaveFile(request);
    if (path.empty()) return false;
    std::string error;
    if (!WriteAllAtomic(path, log_.Text(history_), &error)) {
        prompter_.Message("The log cannot be written to " + MessageText(path) + " (" + error +
                          ").");
        return false;
    }
    return true;
}

}  // namespace tw
