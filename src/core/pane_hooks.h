#pragma once
// What every part of the desk may ask of the main window's engine: storing the panes back and
// a line of the game master's log. The turn table's and the combat desk's hooks build on it.

#include <string>

namespace tw {

struct PaneHooks {
    virtual ~PaneHooks() = default;
    // Store the detail panes back into the selected combatant (Roster::CurrentPCpointer);
    // nothing when no combatant is selected.
    virtual void StorePC() = 0;
    // Add a line to the game master's log.
    virtual void AddLog(const std::string& line) = 0;
};

}  // namespace tw
