#pragma once
// The fight file: the whole fight as text, field for field, so that reading it back gives an
// equal fight (turn, pass, whose action, the history Previous walks, every record, the sheets,
// the panes as they were left, the roller's form). The autosave and the last fight are such
// files. A state file is not: it keeps what a new turn starts from.
//
// The text is Windows-1252 lines ending in CR LF: a header line with the format's version,
// then one line per field, "path=value", in the fields' order. A list says its length first
// ("path#=3"); a long fixed table (the roster's slots, the sheets) and a list of records say
// which places hold something ("path[]=1 4") and write only those, so an empty desk's file is
// small. Bytes below 32 and the backslash are written as \xHH. A line whose key this version
// does not know (a field a later version added) is passed over; any other line, a path out of
// order or a value that does not fit its field makes the whole file unreadable; a reader never
// keeps half a fight. Files of the first version, which wrote every place, still read.

#include <string>
#include <string_view>

#include "desk/fight.h"

namespace tw {

extern const char* const kFightFileHeader;  // the first line, with the version

std::string FightText(const Fight& fight);
// False, with `error` saying where, when the text is not a whole fight of this version.
bool ParseFight(std::string_view text, Fight& fight, std::string* error = nullptr);

// Written atomically; on failure the old file is kept and `error` says why.
bool WriteFightFile(const std::string& path, const Fight& fight, std::string* error = nullptr);
// Read by the readers' rules (a regular file within the bound); `error` says why not.
bool ReadFightFile(const std::string& path, Fight& fight, std::string* error = nullptr);

// The packed form the undo history keeps fights in: the values alone, in the fields' order,
// by the file's rules of what is written (a record that holds nothing is a few bytes). Not a
// file format: it is read back only by the same program. A fight is packed without its sheets
// (shared as they are) and unpacked leaving them as they were.
std::string PackedRecord(const Player& record);
bool UnpackRecord(std::string_view bytes, Player& record);
std::string PackedFight(const Fight& fight);
bool UnpackFight(std::string_view bytes, Fight& fight);
// The fight packed as PackedFight packs it with its records, its GM log and its parts
// (FightPart) emptied, without copying it; each part packed on its own.
std::string PackedRest(const Fight& fight);
std::string PackedPart(const Fight& fight, int part);
bool UnpackPart(std::string_view bytes, Fight& fight, int part);

}  // namespace tw
