#pragma once
// The power and weakness catalogues Marrowfen reads from the data folder (cpowers.dat,
// cweak.dat), and the entries they give the creature's own lists.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Prompter;

constexpr int kMaxColumnType = 10;
constexpr int kMaxColumns = 30;

struct ColumnType {
    std::string name;
    int count = 0;
    std::array<std::string, kMaxColumns + 1> columns{};  // 1..count; 0 unused
};

// The column layout of each type 0..10 of one catalogue.
using ColumnTable = std::array<ColumnType, kMaxColumnType + 1>;

struct ReferenceList {
    ColumnTable columns{};
    std::vector<std::string> entries;  // one per item line, fields joined by TAB
};

inline constexpr const char* kPowerFileMessage = "Missing CPower file not DATA Directory";
inline constexpr const char* kWeaknessFileMessage = "Missing CWEAK.DAT file not in DATA directory";

// An item line as a list entry: every "1|" becomes a TAB, then every remaining "|" a TAB.
std::string ItemEntry(std::string_view line);

// Reads a catalogue in file order. A missing file or a malformed type header (a type above 10,
// more than 30 columns, too few fields) ends the reading with `failureMessage`; what was read
// before stays.
ReferenceList LoadReferenceList(const std::string& path, const char* failureMessage,
                                Prompter& prompter);
// DatDir's cpowers.dat and cweak.dat.
ReferenceList LoadPowerList(const std::string& datDir, Prompter& prompter);
ReferenceList LoadWeaknessList(const std::string& datDir, Prompter& prompter);

// The number of the column of type 1 named exactly `name` (case counts), or -1.
int FindColumn(const ColumnTable& table, std::string_view name);
// TAB field n of an entry, from 0; the empty text for -1; no value past the entry's last field.
std::optional<std::string> ItemField(std::string_view entry, int n);

// The entry's "->" replaced by "(", the answer, ")".
std::string FillArrow(std::string_view entry, std::string_view answer);
bool HasArrow(std::string_view entry);

// The ten-field row a power adds to the creature's powers: name, Type, -, Duration, Range,
// Action, -, -, -, Notes. No row when a column lies past the entry's fields.
std::optional<std::string> PowerRow(std::string_view entry, const ColumnTable& powerColumns);
// The row a weakness adds: field 0, four TABs, field 2, a TAB. No row for fewer than 3 fields.
std::optional<std::string> WeaknessRow(std::string_view entry);

}  // namespace tw
