#pragma once
// The status bar's line: where the fight stands, as the game master reads it at a glance.

#include <string>

#include "core/player.h"

namespace tw {

struct TableState;

// One line, in Windows-1252 (the parts are joined by a middle dot):
//   - no combatant in the roster: "No combatants yet"
//   - a turn reset, before the first step: "Turn 1 · Beginning of turn"
//   - a combatant holds the action: "Turn 1 · Pass 1 · Brekka Stone acts" ("... delays" while
//     it delays); browsing the history shows the pass of the step on display
//   - the combat turn is over: "Turn 1 · End of turn"
//   - a step that no combatant holds: "Turn 1 · Pass 3 · nobody acts"
// The turn is CombatTurn's.
// The number of the combat turn, as everything that shows a turn shows it: 1 for the first
// turn of a fight; each Reset or ReRoll that ends a turn in which somebody acted adds one.
int CombatTurn(const Roster& roster);
std::string FightStatus(const Roster& roster, const TableState& table);

}  // namespace tw
