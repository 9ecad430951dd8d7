#pragma once
// The grid beside its colours: which row shows the combatant on display, and the name styles
// that tell acting, delaying and inactive rows apart without colour. Also the cursor moves
// that keep the grid and the panes on the same combatant.

#include <string>
#include <string_view>
#include <vector>

#include "initiative/combat_table.h"

namespace tw {

struct GridRowMarks {
    bool Shown = false;   // the combatant the panes show
    bool Bold = false;    // holds the current action (green)
    bool Italic = false;  // delaying (yellow)
    bool Struck = false;  // inactive (red)
    std::string Effects;  // the combatant's effects in words, "" for none
    bool operator==(const GridRowMarks&) const = default;
};

// One entry per grid row (row 0, the header, and empty rows carry no mark).
std::vector<GridRowMarks> GridMarks(const CombatTable& table);
std::vector<GridRowMarks> GridMarks(const TableState& table, const Roster& roster);
// The marks of one row (1..), `shownRow` being ShownRow's answer.
GridRowMarks GridMarksOfRow(const TableState& table, const Roster& roster, int row, int shownRow);
// The grid row of the selected combatant, 0 when none is selected.
int ShownRow(const CombatTable& table);
int ShownRow(const TableState& table, const Roster& roster);
// The current cell moves to the row of the selected combatant, keeping its column (at least
// column 1, as a click puts it); nothing moves when none is selected.
void FollowShown(CombatTable& table);
// Up (-1) or Down (+1) in the grid: the combatant of the row reached is shown, as a click on
// it does. The cursor stays within the combatants' rows; returns the slot shown (0: none).
int GridStep(CombatTable& table, int delta);

// The words a screen reader says for what the grid tells the eye by colour and font.
// A damage code (stun letter, then physical letter, as the PM column shows it) in words:
// "MS" is "moderate stun, serious physical"; "00" and "" say nothing; a code of other letters
// is read out as it stands ("damage code Xy").
std::string DamageCodeWords(std::string_view code);
// The name cell's text: the name, and a mark after it while the combatant has effects.
std::string NameCellText(std::string_view name, const GridRowMarks& marks);
// A name cell as spoken: the name, then the row's state: "Vesna Kroll, acting, moderate stun".
// A row without a name says nothing.
std::string SpokenRowName(std::string_view name, const GridRowMarks& marks,
                          std::string_view damageCode);
// The combatants marked as holding the current action (MarkCurrent's green), in grid order.
std::vector<int> ActingSlots(const TableState& table, const Roster& roster);
// The phase label in words, without the marks a screen reader reads as symbols:
// "NEW-Phase: 3" is "New phase 3", "History-Phase: 2" "Recorded phase 2", "End of turn!" "End
// of turn"; the caption before the first turn command says nothing.
std::string SpokenPhase(std::string_view label);
// Who holds the action, in grid order ("Vesna Kroll, Brekka Stone"); "" for nobody.
std::string ActingNames(const TableState& table, const Roster& roster);
// What a turn command is heard as: the phase in words and who acts now, in grid order
// ("Phase 12. Acting: Vesna Kroll, Brekka Stone"), then the effects the command ended
// ("Moss: Stunned ends.").
std::string TurnAnnouncement(const CombatTable& table);
std::string TurnAnnouncement(const TableState& table, const Roster& roster);

}  // namespace tw
