#pragma once
// The "Initiative / Mods" page of the detail panes: the five boxes and the mode option. Its
// name label is lblNameX.

#include <array>
#include <string>
#include <vector>

#include "core/page_form.h"

namespace tw {

class CombatTable;

struct InitPageForm : PageForm {
    std::array<std::string, 2> txtReac;   // 0 natural, 1 augmented reaction
    std::array<std::string, 2> txtInit;   // 0 natural, 1 augmented initiative dice
    std::string txtRRSLT;                 // "Rolled Result (No Modifiers)"
    int optInitMode = 0;                  // 0 "Physical", 1 "Astral"
    std::vector<std::string> lstEffects;  // the combatant's effects, as the record holds them
    int lstEffectsIndex = -1;             // the selected row, -1 for none

    // XFerPC: the name, the boxes and the mode option from the record.
    void Fill(const Player& player, const CharacterSheet* sheet) override;
    // StorePC: the five boxes into the record, each refused on its own when it does not fit.
    bool Store(Player& player, Prompter& prompter) override;
    // lstEffects from the record (the desk runs it after every command: the turn loop counts
    // the effects down); the selection stays on its row while there is one.
    void ShowEffects(const Player& player);
    // cmdRemoveEffect: the selected effect leaves the record; whether there was one.
    bool RemoveSelectedEffect(Player& player);
    // cmdApply on the selected combatant: the augmented boxes and the rolled result are stored
    // (leading number, 0 when none), then the roster is sorted. A value outside the 16-bit
    // range is refused with a message, nothing stored; returns whether it was applied.
    bool Apply(Player& player, Prompter& prompter, CombatTable& table);
    // A command changed the record's roll directly (the damage update zeroes the roll of the
    // unconscious and the dying): txtRRSLT shows it, so the next store-back keeps it.
    void ShowRoll(const Player& player);
    // cmdCancel: the boxes again from the record.
    void Cancel(const Player& player);
    // cmdReRoll ("Reroll me"): store the augmented boxes as Apply does, roll, show the roll in
    // txtRRSLT. No sort until Apply or a turn reset. Refused like Apply.
    bool ReRollMe(Player& player, UniformSource& random, Prompter& prompter);
    // optInitMode clicked: element 0 Physical, else Astral. Nothing is re-rolled.
    void ClickInitMode(int element, Player& player);
    bool operator==(const InitPageForm&) const = default;
};

}  // namespace tw
