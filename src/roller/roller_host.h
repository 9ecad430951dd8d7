#pragma once
// What the roller needs from the main window: the selected combatant, read directly, and the
// main window's CP operation, the only way the roller changes that combatant.

#include <cstdint>
#include <string>

namespace tw {

struct Player;

struct RollerHost {
    virtual ~RollerHost() = default;
    // The record in slot CurrentPCpointer; nullptr when there is none to read.
    virtual const Player* SelectedCombatant() = 0;
    // The main window's CP(n): the selected combatant's remaining combat pool becomes n.
    virtual void CP(int16_t n) = 0;
    // The main window's CheckPCAmbidexterity: 0..4 for the selected combatant.
    virtual int16_t CheckPCAmbidexterity() = 0;
    // The Body text of the selected combatant's character sheet ("4(6)", "5"); empty if none.
    virtual std::string SelectedBody() = 0;
};

}  // namespace tw
