#pragma once
// The state file (*.srt): the whole fight written as one INI-style file and read back by
// importing every combatant's character file again and putting the saved values on top.

#include <functional>
#include <string>
#include <vector>

#include "core/player.h"
#include "core/seams.h"

namespace tw {

class CombatTable;
class SharedSheets;
struct SheetTable;
struct ReferenceTables;
struct Settings;

extern const char* const kStateSaveTitle;  // "Save State File"
extern const char* const kStateOpenTitle;  // "Open State File"
extern const char* const kStateFilter;     // "State File (*.srt)|*.srt"

// Everything a save or a load touches. The hooks are the main window's: storePC brings the
// detail panes into the selected combatant before anything is read or written, xferPC shows a
// combatant (it also selects it), loaded derives what the file does not carry (the damage
// code) for each combatant once its saved values are read. Any may be empty.
struct StateDesk {
    Roster& roster;
    CombatTable& table;
    SharedSheets& sheets;  // a load imports into them; a save only reads
    const ReferenceTables& tables;
    const Settings& settings;
    Prompter& prompter;
    UniformSource& random;
    std::function<void()> storePC;
    std::function<void(int slot)> xferPC;
    std::function<void(Player&)> loaded = {};
};

// The common dialogs of the two commands: title, the folder a state file was last picked in
// (else the character folder), the filter.
FileDialogRequest StateFileDialog(bool save);

// The whole file as it is written (CR LF lines). Slot numbers in CurrentPCpointer and the
// history are written as the file's own section numbers, so a roster with gaps comes back
// pointing at the same combatants. Writes nothing into the fight; the save stores the number
// of combatants in roster.NumPlayers once the file is written.
std::string StateFileText(const Roster& roster, const CombatTable& table, const SheetTable& sheets);

// Writes the file atomically. A failure says so in a message naming the file; the old file
// is left as it was. Returns whether the file was written.
bool SaveStateFile(StateDesk& desk, const std::string& path);

struct StateLoadResult {
    bool read = false;        // the file was a state file and the load ran
    int sections = 0;         // NumPlayers of the file
    std::vector<int> slotOf;  // roster slot of each section 1..N (index k - 1), 0 when skipped
    std::vector<std::string> problems;  // "Slot3: ..." lines, also shown in one message
};

// Reads the file into the roster (added to whatever it holds), then the turn reset. A file
// that cannot be read or is no state file changes nothing and says so. Everything else is
// loaded as far as it can be; what could not (slot, key, file) is listed in one message.
StateLoadResult LoadStateFile(StateDesk& desk, const std::string& path);

// mnuFileSave / mnuFileLoad: the dialog, then the save or the load; a cancelled dialog does
// nothing. Save returns whether a file was written, Load whether a load ran.
bool FileSave(StateDesk& desk);
bool FileLoad(StateDesk& desk);

}  // namespace tw
