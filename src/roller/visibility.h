#pragma once
// The visibility conditions of the roller's two visibility lists, read from visability.dat in
// the data folder: a name and one modifier per vision column.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tw {

class Prompter;
struct Player;

constexpr int kMaxVisibilityEntries = 11;  // entries 0..10
constexpr const char* kVisibilityFileName = "visability.dat";
constexpr const char* kThermalSmoke = "Thermal Smoke";

struct VisibilityEntry {
    std::string name;
    // Column 0 normal vision, 1 augmented low-light, 2 natural low-light, 3 augmented
    // thermographic, 4 natural thermographic.
    std::array<int16_t, 5> columns{};
};

struct VisibilityTable {
    std::vector<VisibilityEntry> entries;  // file order, at most 11
};

// Reads `datDir`/visability.dat. Comment lines ("!" first) and empty lines are skipped. The
// eleventh entry ends the reading with "Error loading : visability.dat". A file that cannot be
// read, and lines that are not a name and five whole numbers, are reported in one message each
// and leave an empty or partial table; the roller stays usable either way.
VisibilityTable LoadVisibilityTable(const std::string& datDir, Prompter& prompter);

// The vision column that applies to a combatant: the first set flag of natural thermographic
// (4), augmented thermographic (3), natural low-light (2), augmented low-light (1); else 0.
int VisionColumn(const Player& p);

// The text an entry puts into the visibility boxes for a combatant. "Thermal Smoke" ignores
// its numbers: "+8" with augmented low-light and augmented thermographic vision, else "+4".
std::string VisibilityValue(const VisibilityEntry& entry, const Player& p);

}  // namespace tw
