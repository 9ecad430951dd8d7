#pragma once
// What a screen reader hears after a command: one sentence in words, from the action and the
// fight before and after it. The main window only speaks it, through the same notification
// as the turn, wherever the keyboard focus is.

#include <string>
#include <string_view>

#include "desk/action.h"
#include "desk/fight.h"

namespace tw {

// The steps Edit's Undo and Redo would take back or replay before the command ran ("" none).
struct PendingSteps {
    std::string undo;
    std::string redo;
};

// The sentence for one command; "" where the command has nothing to say (a typed box, a click
// that only shows another combatant with the turn as it was). A command this does not name is
// heard as the turn whenever the phase or who acts changed.
std::string Announcement(const Action& action, const Fight& before, const Fight& after,
                         const PendingSteps& steps = {});

// A roll of the roller as heard: "3 successes, highest 14"; "Rule of One!" when every die
// showed a one.
std::string RollAnnouncement(const RollerForm& roller);

// The board on the network started at `address` or stopped (address "").
std::string NetBoardAnnouncement(bool running, std::string_view address);

}  // namespace tw
