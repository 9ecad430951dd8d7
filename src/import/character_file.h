#pragma once
// The character-file reader: one file into a character sheet, and the import of one file as
// a new combatant of the roster.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/player.h"
#include "import/character_sheet.h"
#include "import/reference_tables.h"

namespace tw {

class Prompter;
class ProfileFile;
class UniformSource;
struct OrderTable;
struct Settings;

// What one reading of a file gives: the sheet, and what only the first combatant read from
// that file receives (its armor rows and vision flags, its armor totals).
struct CharacterRead {
    CharacterSheet Sheet;
    std::vector<std::string> ArmorList;
    bool natThermographic = false, natLowLight = false;
    bool augThermographic = false, augLowLight = false;
    ArmorTotals Armor;
};

// Reads and checks one character file (through the cached profile reader). Empty, with the
// reason in `error`, when the file cannot be read as a character.
std::optional<CharacterRead> ReadCharacterFile(const std::string& path, const GearTypeTable& gear,
                                               std::string* error);

// The full path of a picked name: a name with a drive letter and colon, or an absolute path,
// as it stands; a bare name inside SR3Dir.
std::string CharacterPath(const std::string& sr3Dir, const std::string& fileName);

// Index of the sheet for `path`, reading the file only when no sheet has that path. A fresh
// read also gives `player` its armor rows, vision flags and armor totals. A new sheet goes
// after the highest one in use; once all 50 have been used, into one freed by ClearSheet.
// 0 (nothing changed) when the file cannot be read as a character or every sheet is in use;
// `error` says why.
int16_t ParseCharacter(SheetTable& sheets, const GearTypeTable& gear, const std::string& path,
                       Player& player, std::string* error);

// Imports one character file into the first free slot, adds it to the order table and makes
// it the current combatant. Returns the slot, or 0 when refused: then one message names the
// file and the reason, and roster, order table and sheets are as they were.
int16_t ImportCharacter(Roster& roster, OrderTable& order, SheetTable& sheets,
                        const ReferenceTables& tables, const Settings& settings,
                        const std::string& fileName, Prompter& prompter, UniformSource& random);

// The same for the full path of a file the caller has opened through the profile cache
// (nullptr: the path names no regular file). `sameFile` is the number of combatants of the
// roster read from that path when the caller keeps count, else -1.
int16_t ImportOpenedCharacter(Roster& roster, OrderTable& order, SheetTable& sheets,
                              const ReferenceTables& tables, const std::string& path,
                              const std::shared_ptr<const ProfileFile>& opened, Prompter& prompter,
                              UniformSource& random, int16_t sameFile = -1);

// A combatant whose character file is missing: an empty sheet that keeps the path, the
// record blank but for `name` and Filename, in the first free slot, in the order table and
// selected. The caller puts the values it has on top. 0 (nothing changed) when the roster
// or the sheets are full; `error` says which.
int16_t AddWithoutFile(Roster& roster, OrderTable& order, SheetTable& sheets,
                       const std::string& path, const std::string& name, std::string* error);

}  // namespace tw
