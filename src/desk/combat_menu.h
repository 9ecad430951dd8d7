#pragma once
// The main window's Combat menu: the shown combatant's damage and healing on both tracks, the
// pools' "+" and "-", and firing and reloading of both weapons, by key. Each item sends the
// same Action as the button it stands for, so the menu adds no command of its own.

#include <vector>

#include "desk/action.h"

namespace tw {

extern const char* const kCombatMenuCaption;  // "&Combat", the menu mnuCombat

// One submenu of the Combat menu: its name (objectName) and caption.
struct CombatSubmenu {
    const char* Name;
    const char* Caption;
};
const std::vector<CombatSubmenu>& CombatSubmenus();

// One item: the submenu it is in (an index into CombatSubmenus()), its name (objectName),
// caption, shortcut in Qt's portable text form ("" none), and the Action it sends.
struct CombatMenuItem {
    int Submenu;
    const char* Name;
    const char* Caption;
    const char* Shortcut;
    Action Sends;
};
const std::vector<CombatMenuItem>& CombatMenuItems();

}  // namespace tw
