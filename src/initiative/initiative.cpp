/*
 * Rolls initiative and keeps the order table, which lists slots by rank from position 1 and uses 0
 * for an empty position. RebuildOrder and AddToOrder fill the table, and SortOrder then computes
 * each used slot's FRSLT and ranks the entries with RanksAbove. The remaining functions are roster
 * scans that start at slot 1, so 0 is free to mean "none".
 */
#include "initiative/initiative.h"

#include <algorithm>
#include <cmath>

#include "core/saturate.h"

namespace tw {

int16_t RollInitiative(const Player& player, UniformSource& random) {
    bool physical = player.CurInitMode == 0;
    // With a reaction of 8 and dice adding up to 12, mode 0 gives 20; the other mode, with the
    // same natural values, gives 40. A dice count of 0 or less rolls nothing and leaves the
    // reaction, plus 20 outside mode 0.
    int dice = physical ? player.CurInitAugmented : player.CurInitNatural;
    long long sum = 0;
    for (int i = 0; i < dice; ++i) sum += RandomInt(6, random);
    long long result =
        physical ? player.CurReactAugmented + sum : player.CurReactNatural + sum + 20;
    return Saturate16(result);
}

int16_t FindOrderPos(const OrderTable& order, int slot) {
    for (int p = 1; p <= kMaxSlot; ++p)
        if (order.Order[p] == slot) return static_cast<int16_t>(p);
    return 0;
}

// A table with no 0 left is unchanged, and the caller is not told. Duplicates are not checked for
// either.
void AddToOrder(OrderTable& order, int slot) {
    for (int p = 1; p <= kMaxSlot; ++p) {
        if (order.Order[p] == 0) {
            order.Order[p] = static_cast<int16_t>(slot);
            return;
        }
    }
}

void SwapOrder(OrderTable& order, int i, int j) { std::swap(order.Order[i], order.Order[j]); }

void RebuildOrder(OrderTable& order, const Roster& roster) {
    order.Order.fill(0);
    int p = 1;
    for (int slot = 1; slot <= kMaxSlot; ++slot)
        if (roster.Players[slot].Used()) order.Order[p++] = static_cast<int16_t>(slot);
}

bool RanksAbove(const Player& a, const Player& b) {
    if (a.FRSLT != b.FRSLT) return a.FRSLT > b.FRSLT;
    if (a.CurReactAugmented != b.CurReactAugmented)
        return a.CurReactAugmented > b.CurReactAugmented;
    return a.CurReactNatural > b.CurReactNatural;
}

// Positions 1..n must already hold the used slots, n being their count, because only that stretch
// is sorted. FRSLT is computed for them all first, since the comparison reads it: an RRSLT of 15
// with a TNDamMod of 2 ranks as 13.
void SortOrder(OrderTable& order, Roster& roster) {
    int n = 0;
    for (int slot = 1; slot <= kMaxSlot; ++slot) {
        Player& p = roster.Players[slot];
        if (!p.Used()) continue;
        ++n;
        p.FRSLT = Saturate16(static_cast<long long>(p.RRSLT) - p.TNDamMod);
        // A full track (unconscious or dying) sorts to the bottom.
        if (p.CurDamPhysical >= 10 || p.CurDamStun >= 10) {
            p.RRSLT = 0;
            p.FRSLT = 0;
        }
    }
    // Ranked by the exchange order's rule, but stable: combatants equal in all three keep
    // their places even when another combatant moves past them.
    std::stable_sort(order.Order.begin() + 1, order.Order.begin() + 1 + n,
                     [&roster](int16_t a, int16_t b) {
                         return RanksAbove(roster.Players[a], roster.Players[b]);
                     });
}

int16_t CountPlayers(const Roster& roster) {
    int16_t n = 0;
    for (int slot = 1; slot <= kMaxSlot; ++slot)
        if (roster.Players[slot].Used()) ++n;
    return n;
}

int16_t FirstFreeSlot(const Roster& roster) {
    // Free here means a SheetIndex of 0, whereas the counting functions ask Used().
    for (int slot = 1; slot <= kMaxSlot; ++slot)
        if (roster.Players[slot].SheetIndex == 0) return static_cast<int16_t>(slot);
    return 0;
}

int16_t CountByFilename(const Roster& roster, const std::string& path) {
    int16_t n = 0;
    for (int slot = 1; slot <= kMaxSlot; ++slot) {
        const Player& p = roster.Players[slot];
        if (p.Used() && p.Filename == path) ++n;
    }
    return n;
}

}  // namespace tw
