#pragma once
// Effects with durations on the combatants ("Stunned", 2 passes; "Smoke", 3 turns): the form
// of the Add Effect dialog, the lines the "Initiative / Mods" page lists, and the countdown
// the turn loop runs.
//
// A count in passes goes down when an initiative pass ends in which the combatant had its
// action (it acted, or began to delay); a count in turns goes down when a combat turn ends.
// At 0 the effect ends and is removed.

#include <string>
#include <vector>

#include "core/player.h"
#include "core/seams.h"

namespace tw {

// frmEffect: what the dialog's boxes hold.
struct EffectForm {
    std::string txtEffectName;
    std::string txtEffectCount = "1";
    int optEffectUnit = 0;  // 0 passes, 1 turns
    bool chkEffectBoard = false;
    bool operator==(const EffectForm&) const = default;
};

// The dialog's OK: the effect the boxes describe, or a message saying what is wrong (an
// empty name, a count that is not a whole number 1..99) and nothing added. Returns whether
// the effect was added to the combatant.
bool AddEffect(const EffectForm& form, Player& player, Prompter& prompter);

// "Stunned, 2 passes" / "Smoke, 1 turn".
std::string EffectLine(const Effect& effect);
// The lines of lstEffects, one per effect in the record's order.
std::vector<std::string> EffectLines(const Player& player);
// Removes the effect at `index`; whether there was one.
bool RemoveEffect(Player& player, int index);
// The effects marked for the players' board, as the board shows them ("Stunned, 2 passes").
std::vector<std::string> BoardEffectLines(const Player& player);
// The spoken words of a combatant's effects ("Stunned, 2 passes; Smoke, 1 turn"), "" for none.
std::string EffectWords(const Player& player);

// The countdown. Each returns the effects that ended, as "Moss: Stunned ends", in slot order.
// The pass that ends: the pass effects of every combatant that had its action in it
// (TurnDone).
std::vector<std::string> EndPassEffects(Roster& roster);
// The combat turn that ends: the turn effects of every combatant.
std::vector<std::string> EndTurnEffects(Roster& roster);

}  // namespace tw
