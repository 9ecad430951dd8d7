/*
 * Turns the text file of visibility conditions into a table and looks up the modifier text an
 * entry gives one combatant. Loading walks the file line by line: a usable line is split at its
 * bars, checked and appended, while the numbers of rejected lines are collected and reported after
 * the walk. A lookup picks a column from the combatant's vision flags and prints its number. The
 * functions keep no state between calls; the caller holds the table.
 */
#include "roller/visibility.h"

#include "core/files.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/player.h"
#include "core/seams.h"

namespace tw {

namespace {

// How many skipped line numbers a message lists before it only counts the rest.
constexpr int kListedSkippedLines = 10;

// Empty fields are kept: "a||3" gives "a", "" and "3", and an empty line gives one empty field.
std::vector<std::string> SplitBars(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        size_t bar = line.find('|', start);
        fields.push_back(line.substr(start, bar == std::string::npos ? bar : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return fields;
}

// A name and five whole numbers, or nothing.
bool ParseEntry(const std::string& line, VisibilityEntry& entry) {
    auto fields = SplitBars(line);
    // Fields after the sixth are ignored. On any false return the entry may be half filled, so the
    // caller must drop it.
    if (fields.size() < 6) return false;
    entry.name = fields[0];
    for (int c = 0; c < 5; ++c) {
        const std::string& f = fields[static_cast<size_t>(c) + 1];
        if (!IsNumeric(f)) return false;
        // Being numeric is not enough: the text must also convert to a 16-bit value, or the whole
        // line is rejected.
        auto v = TextToInt16(f);
        if (!v) return false;
        entry.columns[static_cast<size_t>(c)] = *v;
    }
    return true;
}

}  // namespace

VisibilityTable LoadVisibilityTable(const std::string& datDir, Prompter& prompter) {
    VisibilityTable table;
    const std::string path = JoinPath(datDir, kVisibilityFileName);
    std::string skipped;
    int skippedCount = 0;
    bool full = false;
    // The callback returns true to get the next line and false to end the walk early.
    bool read = ForEachLine(path, [&](size_t number, std::string_view text) {
        std::string line(text);
        // A line of blanks only counts as empty.
        if (Trim(line).empty() || line[0] == '!') return true;
        VisibilityEntry entry;
        if (!ParseEntry(line, entry)) {
            // The message names the first few lines only, so it stays one screen.
            if (skippedCount < kListedSkippedLines) {
                if (skippedCount) skipped += ", ";
                skipped += std::to_string(number);
            }
            ++skippedCount;
            return true;
        }
        table.entries.push_back(std::move(entry));
        // Tested after the append, so the eleventh entry is kept and the lines behind it are
        // neither parsed nor reported.
        if (static_cast<int>(table.entries.size()) >= kMaxVisibilityEntries) {
            full = true;
            return false;
        }
        return true;
    });
    if (!read) {
        // Entries gathered before a read failure are dropped too, so the caller gets an empty
        // table, not a partial one.
        table.entries.clear();
        prompter.Message("Cannot read " + MessageText(path) +
                         "\nThe visibility lists stay empty; the roller works without them.");
        return table;
    }
    if (full) prompter.Message("Error loading : visability.dat");
    // With 13 rejected lines the text lists the first ten numbers and ends in "and 3 more".
    if (skippedCount) {
        prompter.Message(
            std::string(kVisibilityFileName) + ": " + (skippedCount == 1 ? "line " : "lines ") +
            skipped +
            (skippedCount > kListedSkippedLines
                 ? " and " + std::to_string(skippedCount - kListedSkippedLines) + " more"
                 : std::string()) +
            " skipped; each entry needs a name and five whole numbers separated "
            "by \"|\".");
    }
    return table;
}

// The order of the tests is the rule: with natural low-light and augmented thermographic both set,
// the result is 3, not 2.
int VisionColumn(const Player& p) {
    if (p.natThermographic) return 4;
    if (p.augThermographic) return 3;
    if (p.natLowLight) return 2;
    if (p.augLowLight) return 1;
    return 0;
}

std::string VisibilityValue(const VisibilityEntry& entry, const Player& p) {
    // The name must match exactly as it stood before the first bar, because loading does not trim
    // it.
    if (entry.name == kThermalSmoke) return p.augLowLight && p.augThermographic ? "+8" : "+4";
    return PlainDecimal(entry.columns[static_cast<size_t>(VisionColumn(p))]);
}

}  // namespace tw
