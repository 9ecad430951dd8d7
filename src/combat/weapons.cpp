/*
 * Answers weapon questions from plain text: most functions search a weapon line, a label or a
 * sheet's lists for fixed, case-sensitive words and return a flag, tag or number. They keep no
 * state and change none of their arguments. Text without a match gives a defined fallback, such as
 * "(XXX)" or 0, not an error.
 */
#include "combat/weapons.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "core/player.h"
#include "import/character_sheet.h"

namespace tw {

namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

std::string ClassTag(std::string_view line) {
    size_t open = line.find('(');
    // Positions count from 0, so an opening bracket at 38 still counts and one at 39 does not.
    if (open == std::string_view::npos || open >= 39) return "(XXX)";
    size_t close = line.find(')', open);
    if (close == std::string_view::npos) return "(XXX)";
    return std::string(line.substr(open, close - open + 1));
}

bool IsHeavyWeapon(std::string_view text) {
    for (const char* tag : {"(ShtG)", "(MMG)", "(LMG)", "(HMG)", "(ACan)", "(MinG)"})
        if (Contains(text, tag)) return true;
    return false;
}

bool HasSmart(std::string_view text) { return Contains(text, "Smart"); }
bool HasLaser(std::string_view text) { return Contains(text, "Laser"); }

bool HasSmartlink(const CharacterSheet& sheet) {
    return std::any_of(sheet.ImplantList.begin(), sheet.ImplantList.end(),
                       [](const std::string& e) { return Contains(e, "Smartlink"); });
}

bool HasSmartGoggles(const CharacterSheet& sheet) {
    return std::any_of(sheet.GearList.begin(), sheet.GearList.end(),
                       [](const std::string& e) { return Contains(e, "Smart Goggles"); });
}

int16_t RecoilComp(std::string_view text) {
    size_t start = std::string_view::npos;
    if (size_t p = text.find("RC:"); p != std::string_view::npos) start = p + 3;
    // This runs second so that "Recoil" overrides "RC:". For "RC:3 Recoil 2" the text passed on is
    // " 2", not "3 Reco".
    if (size_t p = text.find("Recoil"); p != std::string_view::npos) start = p + 6;
    if (start == std::string_view::npos) return 0;
    std::string_view six = text.substr(std::min(start, text.size()), 6);
    return TextToInt16Clamped(six);
}

int16_t RecoilCount(int16_t n, bool burst) {
    switch (n) {
        case 0:
        case 1:
            return 0;
        case 2:
            return burst ? 2 : 1;
        case 3:
            return burst ? 3 : 2;
        // Four or more rounds, and also a negative count, pass through unchanged whether or not
        // the burst flag is set.
        default:
            return n;
    }
}

int16_t CheckPCAmbidexterity(const Roster& roster, const SheetTable& sheets) {
    int16_t level = 0;
    // Slots and sheets both count from 1; no selection or no sheet gives level 0.
    if (roster.CurrentPCpointer < 1 || roster.CurrentPCpointer > kMaxSlot) return level;
    int sheet = roster.Current().SheetIndex;
    if (sheet < 1 || sheet > kMaxSheet) return level;
    for (const std::string& edge : sheets.Sheets[static_cast<size_t>(sheet)].EdgeList) {
        if (!Contains(edge, "Ambidexterity")) continue;
        // A later grade overrides an earlier one.
        const char* grades[] = {"Ambidexterity-2", "Ambidexterity-4", "Ambidexterity-6",
                                "Ambidexterity-8"};
        for (int i = 0; i < 4; ++i)
            if (Contains(edge, grades[i])) level = static_cast<int16_t>(i + 1);
        // Only the first edge with the word counts, even when it has no known grade and leaves the
        // level at 0. "Ambidexterity-6" gives 3.
        break;
    }
    return level;
}

bool IsMeleeClass(std::string_view skillClass) {
    // The whole text must match here, unlike the heavy weapon test, which finds its tags anywhere
    // in a line.
    for (const char* c : {"CLB", "Taser", "CYB", "EDG", "POL", "WHP", "Not Found"})
        if (skillClass == c) return true;
    return false;
}

int16_t AmmoLeft(std::string_view ammoLabel, std::string_view shotsFired) {
    if (ammoLabel.empty()) return 10000;
    double digits = 0;
    // Characters between digits are skipped, so "2x15" reads as 215. The cap stops a long label
    // from growing without bound before the result is saturated to 16 bits.
    for (char c : ammoLabel)
        if (c >= '0' && c <= '9') digits = std::min(digits * 10 + (c - '0'), 1e9);
    return SaturateRounded16(digits - LeadingNumber(shotsFired));
}

}  // namespace tw
