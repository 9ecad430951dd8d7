/*
 * Derives what the grid shows and says about the combatants from the order table, the roster and
 * the phase label: name styles, spoken row text and the announcement after a turn command. Rows
 * lead to combatants through SlotAtRow, and the flags SetGreen, Delay and inactive then decide the
 * marks, so the cell colours are not read. FollowShown and GridStep are the functions that change
 * the table; both move the current cell.
 */
#include "initiative/grid_marks.h"

#include <algorithm>
#include <string>

#include "initiative/effects.h"

namespace tw {

namespace {

// The combatant of a grid row; 0 for the header, an empty row or a slot without a name.
int SlotAtRow(const TableState& table, const Roster& roster, int row) {
    // Order is indexed only after the row is known to lie in 1..kMaxSlot, and the slot read from
    // it is checked again before it indexes Players. Callers can therefore pass any row and need
    // only test for 0.
    if (row < 1 || row > kMaxSlot) return 0;
    const int slot = table.Order.Order[static_cast<size_t>(row)];
    return slot >= 1 && slot <= kMaxSlot && !roster.Players[slot].Name.empty() ? slot : 0;
}

int SlotAtRow(const CombatTable& table, int row) {
    return SlotAtRow(table.Data, table.GetRoster(), row);
}

}  // namespace

std::vector<GridRowMarks> GridMarks(const CombatTable& table) {
    return GridMarks(table.Data, table.GetRoster());
}

std::vector<GridRowMarks> GridMarks(const TableState& table, const Roster& roster) {
    std::vector<GridRowMarks> marks(static_cast<size_t>(table.Grid.RowCount()));
    int shown = ShownRow(table, roster);
    for (int row = 1; row < table.Grid.RowCount(); ++row)
        marks[static_cast<size_t>(row)] = GridMarksOfRow(table, roster, row, shown);
    return marks;
}

GridRowMarks GridMarksOfRow(const TableState& table, const Roster& roster, int row, int shownRow) {
    GridRowMarks m;
    int slot = SlotAtRow(table, roster, row);
    if (slot == 0) return m;
    const Player& p = roster.Players[slot];
    m.Shown = row == shownRow;
    m.Bold = p.SetGreen;
    m.Italic = p.Delay;
    m.Struck = p.inactive;
    m.Effects = EffectWords(p);
    return m;
}

int ShownRow(const CombatTable& table) { return ShownRow(table.Data, table.GetRoster()); }

int ShownRow(const TableState& table, const Roster& roster) {
    int slot = roster.CurrentPCpointer;
    if (slot < 1 || slot > kMaxSlot || roster.Players[slot].Name.empty()) return 0;
    int row = FindOrderPos(table.Order, slot);
    // A row beyond the grid counts as not shown, so a caller can use a positive answer as a row
    // index.
    return row < table.Grid.RowCount() ? row : 0;
}

void FollowShown(CombatTable& table) {
    int row = ShownRow(table);
    if (row < 1) return;
    table.SetCurrentCell(row, std::max(table.Grid.CurrentCol, 1));
}

int GridStep(CombatTable& table, int delta) {
    int used = table.UsedCount();
    if (used < 1) return 0;
    // With no current row the move starts from the combatant on display, or from 0 when there is
    // none; clamping then lands either direction on row 1. With 5 combatants, Down from row 5
    // stays on 5, and the click is still made.
    int from = table.Grid.CurrentRow >= 1 ? table.Grid.CurrentRow : ShownRow(table);
    int row = std::clamp(from + delta, 1, used);
    if (SlotAtRow(table, row) == 0) return 0;
    // Read before the click so that the column survives whatever the click does to the current
    // cell.
    int col = std::max(table.Grid.CurrentCol, 1);
    int slot = table.GridClick(row);
    table.SetCurrentCell(row, col);
    return slot;
}

namespace {

// The letters of DamagePageForm's conditions, beside the gauges' own words.
const char* StunWords(char letter) {
    switch (letter) {
        case '0':
            return "";
        case 'L':
            return "light stun";
        case 'M':
            return "moderate stun";
        case 'S':
            return "serious stun";
        case 'U':
            return "unconscious";
        default:
            // Null means an unknown letter, while the empty string of '0' means no damage;
            // DamageCodeWords needs the two kept apart.
            return nullptr;
    }
}

const char* PhysicalWords(char letter) {
    switch (letter) {
        case '0':
            return "";
        case 'L':
            return "light physical";
        case 'M':
            return "moderate physical";
        case 'S':
            return "serious physical";
        case 'D':
            return "dying";
        default:
            return nullptr;
    }
}

void AddWords(std::string& text, std::string_view words) {
    if (words.empty()) return;
    if (!text.empty()) text += ", ";
    text += words;
}

}  // namespace

std::string DamageCodeWords(std::string_view code) {
    if (code.empty()) return {};
    const char* stun = code.size() == 2 ? StunWords(code[0]) : nullptr;
    const char* physical = code.size() == 2 ? PhysicalWords(code[1]) : nullptr;
    // One unknown letter makes the whole code be read as it stands: in "LX" the L is known but the
    // X is not, which gives "damage code LX".
    if (!stun || !physical) return "damage code " + std::string(code);
    std::string words;
    AddWords(words, stun);
    AddWords(words, physical);
    return words;
}

std::string SpokenRowName(std::string_view name, const GridRowMarks& marks,
                          std::string_view damageCode) {
    if (name.empty()) return {};
    std::string text(name);
    if (marks.Bold) AddWords(text, "acting");
    if (marks.Italic) AddWords(text, "delaying");
    if (marks.Struck) AddWords(text, "inactive");
    AddWords(text, DamageCodeWords(damageCode));
    if (!marks.Effects.empty()) AddWords(text, "effects: " + marks.Effects);
    return text;
}

std::string NameCellText(std::string_view name, const GridRowMarks& marks) {
    std::string text(name);
    if (!text.empty() && !marks.Effects.empty()) text += " \x95";  // a bullet in Windows-1252
    return text;
}

std::string TurnAnnouncement(const CombatTable& table) {
    return TurnAnnouncement(table.Data, table.GetRoster());
}

std::vector<int> ActingSlots(const TableState& table, const Roster& roster) {
    std::vector<int> acting;
    for (int position = 1; position <= kMaxSlot; ++position) {
        const int slot = SlotAtRow(table, roster, position);
        if (slot != 0 && roster.Players[slot].SetGreen) acting.push_back(slot);
    }
    return acting;
}

std::string SpokenPhase(std::string_view label) {
    // The label's forms, as the turn commands write them.
    struct Form {
        std::string_view prefix;
        std::string_view words;
    };
    static constexpr Form kForms[] = {
        {"NEW-Phase: ", "New phase "},
        {"History-Phase: ", "Recorded phase "},
        {"Phase: ", "Phase "},
    };
    // No prefix begins another, so the order of the forms does not matter. A label shorter than a
    // prefix is compared whole and simply fails to match.
    for (const Form& form : kForms)
        if (label.substr(0, form.prefix.size()) == form.prefix)
            return std::string(form.words) + std::string(label.substr(form.prefix.size()));
    if (label == "History-Delayed") return "Recorded delay";
    if (label == "Phase") return {};  // the caption before the first turn command
    // The phrase is exactly 17 characters long, so whatever follows it in the label is left
    // unsaid.
    if (label.substr(0, 17) == "Beginning of turn") return "Beginning of turn";
    std::string words;
    // A run of marks and spaces becomes one space, and none is put at the start: "A--B: c" becomes
    // "A B c".
    for (char c : label) {
        const bool gap = c == '-' || c == ':' || c == '!' || c == ' ';
        if (gap && (words.empty() || words.back() == ' ')) continue;
        words += gap ? ' ' : c;
    }
    while (!words.empty() && (words.back() == ' ' || words.back() == '.')) words.pop_back();
    return words;
}

std::string ActingNames(const TableState& table, const Roster& roster) {
    std::string acting;
    for (int slot : ActingSlots(table, roster)) AddWords(acting, roster.Players[slot].Name);
    return acting;
}

namespace {

// Ends a sentence of the announcement before the next one.
void AddSentence(std::string& text, std::string_view sentence) {
    if (!text.empty()) {
        const char last = text.back();
        // A text that already ends in a stop gets only the space, so "Moss: Stunned ends." is not
        // given a second full stop.
        if (last != '.' && last != '!' && last != '?') text += '.';
        text += ' ';
    }
    text += sentence;
}

}  // namespace

std::string TurnAnnouncement(const TableState& table, const Roster& roster) {
    const std::string acting = ActingNames(table, roster);
    std::string text = SpokenPhase(table.lblPhase);
    // When the phase is silent, the text begins with "Acting:" itself.
    if (!acting.empty()) AddSentence(text, "Acting: " + acting);
    for (const std::string& ended : table.Ended) AddSentence(text, ended + ".");
    return text;
}

}  // namespace tw
