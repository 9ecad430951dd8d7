#pragma once
// Initiative: the random integer of the main window's dice, the initiative roll, the order
// table and the roster queries the import and the turn loop share.

#include <array>
#include <cstdint>
#include <string>

#include "core/player.h"
#include "core/random.h"
#include "core/seams.h"

namespace tw {

// Positions 1..N hold each used slot once, later positions 0; position 0 is not used.
struct OrderTable {
    std::array<int16_t, kMaxSlot + 1> Order{};
    bool operator==(const OrderTable&) const = default;
};

// A fresh initiative roll for the combatant (Physical or Astral by CurInitMode); not stored.
// A sum beyond the 16-bit range (absurd dice counts) is held at the range's edge, never wrapped.
int16_t RollInitiative(const Player& player, UniformSource& random);

// The first position 1..100 whose entry is the slot, 0 when there is none.
int16_t FindOrderPos(const OrderTable& order, int slot);
// Adds the slot at the first position holding 0 (after all others until the next sort).
void AddToOrder(OrderTable& order, int slot);
void SwapOrder(OrderTable& order, int i, int j);
// The used slots in ascending slot order at positions 1, 2, ..., and 0 at every later position.
void RebuildOrder(OrderTable& order, const Roster& roster);

// FRSLT = RRSLT - TNDamMod for every used slot (a full damage track zeroes RRSLT and FRSLT),
// then sorts positions 1..N: higher FRSLT, then higher CurReactAugmented, then higher
// CurReactNatural first; combatants equal in all three keep their places. No grid redraw:
// CombatTable::SortInitiative adds that.
void SortOrder(OrderTable& order, Roster& roster);
// Whether the combatant a ranks strictly above b in the order.
bool RanksAbove(const Player& a, const Player& b);

// Roster queries.
int16_t CountPlayers(const Roster& roster);
// The lowest slot 1..100 whose SheetIndex is 0; 0 when the roster is full.
int16_t FirstFreeSlot(const Roster& roster);
int16_t CountByFilename(const Roster& roster, const std::string& path);

}  // namespace tw
