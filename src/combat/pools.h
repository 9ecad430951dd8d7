#pragma once
// The dice pools of the base-statistics page: the "+" and "-" rules on the pool boxes, the
// roller's write-back of the combat pool and the per-turn refill.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/player.h"

namespace tw {

class Prompter;
struct SheetTable;

// The value of the text plus 1, as text ("abc" gives "1").
std::string PlusOne(std::string_view text);
// The value minus 1 when it rounds to at least 1, else "0".
std::string MinusOne(std::string_view text);

// The five pool boxes of the page, as texts.
struct PoolBoxes {
    std::string CP = "0", SP = "0", SD = "0", AS = "0", KP = "0";
    bool operator==(const PoolBoxes&) const = default;
};
// Box i of the row, 0 CP .. 4 KP; nullptr for any other index.
std::string* PoolText(PoolBoxes& boxes, int i);
const std::string* PoolText(const PoolBoxes& boxes, int i);

enum class PoolButton {
    CPplus,
    CPnegative,  // cmdCPplus, cmdCPnegative: also write CP into the record
    SPplus,
    SPnegative,  // cmdSPplus, cmdSPnegative
    SDplus,
    SDnegative,  // cmdSDplus, cmdSDnegative: move one die between SP and SD
    ADplus,
    ASnegative,  // cmdADplus, cmdASnegative (astral pool)
    KPplus,
    KPnegative,  // cmdKPplus, cmdKPnegative
};

// One click of a pool button on the boxes of the shown combatant `player`. The combat-pool
// buttons store the new box value into `player.CP`; when it would leave 16 bits the click is
// refused with a message and boxes and record stay. Returns whether anything changed.
bool PressPoolButton(PoolBoxes& boxes, PoolButton button, Player& player, Prompter& prompter);

// The record part of the main window's CP(n): the selected combatant's CP = n. Returns the
// text for the combat-pool box.
std::string CP(Roster& roster, int16_t n);

// The refill at the turn reset, for every used slot in ascending order: CP = CombatPool -
// ArmorCPmod, SP = SpellPool - SD, AS = AstralPool, both recoil counts "0"; SD and KP stay.
// A slot whose result would leave 16 bits keeps its pools, with a message naming it.
void RefreshPools(Roster& roster, const SheetTable& sheets, Prompter& prompter);

}  // namespace tw
