#include "initiative/fight_status.h"

#include <algorithm>

#include "core/numbers.h"
#include "initiative/combat_table.h"
#include "initiative/grid_marks.h"
#include "initiative/initiative.h"

namespace tw {

namespace {

constexpr const char* kDot = " \xB7 ";  // a middle dot in Windows-1252

// The slot of the combatant marked as holding the action, 0 when none is.
int Holder(const Roster& roster, const TableState& table) {
    const std::vector<int> acting = ActingSlots(table, roster);
    return acting.empty() ? 0 : acting.front();
}

}  // namespace

int CombatTurn(const Roster& roster) { return std::max<int>(1, roster.RoundCount); }

std::string FightStatus(const Roster& roster, const TableState& table) {
    if (CountPlayers(roster) == 0) return "No combatants yet";
    const TurnState& s = table.State;
    const std::string turn = "Turn " + PlainDecimal(CombatTurn(roster)) + kDot;
    if (s.SeqNum <= 0) return turn + "Beginning of turn";
    const int slot = Holder(roster, table);
    if (slot == 0 && s.PhaseCnt > kLastPass) return turn + "End of turn";
    int pass = s.PhaseCnt;
    // A step of the history on display: the pass it was taken in.
    if (slot != 0 && s.SeqNum <= kHistoryLast && s.Turn[s.SeqNum] == slot &&
        s.Turn2[s.SeqNum] >= 1 && s.Turn2[s.SeqNum] <= kLastPass)
        pass = s.Turn2[s.SeqNum];
    const std::string passText = "Pass " + PlainDecimal(pass) + kDot;
    if (slot == 0) return turn + passText + "nobody acts";
    const Player& actor = roster.Players[slot];
    return turn + passText + actor.Name + (actor.Delay ? " delays" : " acts");
}

}  // namespace tw
