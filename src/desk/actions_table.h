#pragma once
// The table of actions: one row per action of the main window and the dice roller, holding
// what the desk runs for it, whether and how it is an undo step and what the step is called,
// which part of the screen it comes from, and, for a command, its menu item, toolbar button
// and key. The menus, the toolbar, the dispatch of the entry point and the history all read
// this one table; adding a command is adding its row and its handler.

#include <optional>
#include <string>
#include <vector>

#include "desk/action.h"
#include "desk/fight.h"

namespace tw {

class MainForm;

// How an action can become a step.
enum class StepKind {
    Never,    // it changes no fight the game master would take back: a window, a save, a view
    Command,  // a command: a step whenever it changed the fight
    Record,   // a selection or a typed box: a step only when it stored into the records, the
              // sheets or the turn (a click that only shows another combatant is none)
};

// The part of the screen an action comes from, drawn again after it (desk/fight.h).
enum class ActionSource {
    None,
    Menus,      // a menu item or toolbar button: the check marks
    Grid,       // GridX
    Tabs,       // TabPlayer, TabInfo
    Pane,       // the page `pane` of the row
    SheetList,  // the page of the list `a` names (SheetListId)
    Roller,     // the roller window
};

// Where a command sits in a menu: the menu's caption, the item's name (its objectName),
// caption, shortcut in Qt's portable text ("" none), check mark, separator line before it, a
// second key ("" none). A row with no menu has `Menu` null.
struct MenuPlace {
    const char* Menu = nullptr;
    const char* Name = "";
    const char* Caption = "";
    const char* Shortcut = "";
    bool Checkable = false;
    bool SeparatorBefore = false;
    const char* AlternateShortcut = "";
};

// Where a command sits on the toolbar: its place from the left (0: not there), key (also its
// objectName), tool tip and picture key.
struct ToolbarPlace {
    int Position = 0;
    const char* Key = "";
    const char* ToolTip = "";
    const char* Picture = "";
};

struct ActionRow {
    Act act = Act::Menu;
    MainCommand command = MainCommand::FileNew;  // the command of an Act::Menu row
    // What the desk runs; null for a command the window runs itself (Options, About, Exit,
    // GM Screens, the boards).
    void (*run)(MainForm& desk, const Action& action) = nullptr;
    StepKind step = StepKind::Never;
    const char* stepName = "";
    // The name for one action when it depends on the action's numbers (a heal is no damage).
    const char* (*stepNameOf)(const Action& action) = nullptr;
    bool namesWhom = false;  // the step names the combatant shown: "Apply Damage: Vesna Kroll"
    const char* box = "";    // a typed box's name: its edits are typing ("Pain Resistance")
    ActionSource source = ActionSource::None;
    int pane = -1;  // PaneIndex, for ActionSource::Pane
    MenuPlace menu;
    ToolbarPlace toolbar;
    bool Fight::*mark = nullptr;  // the field a checkable item's mark shows
};

// The page (PaneIndex) that shows a list of the character sheet.
int SheetListPane(SheetListId list);

// Every row, the commands' rows in the order of the menus.
const std::vector<ActionRow>& ActionTable();
// The row of an action (a command's row for Act::Menu); null for none.
const ActionRow* RowOf(const Action& action);
const ActionRow* RowOf(MainCommand command);

// The menus and the toolbar as the table places them.
struct MenuItem {
    const char* Name;
    const char* Caption;
    const char* Shortcut;
    MainCommand Command;
    bool Checkable = false;
    bool SeparatorBefore = false;
    const char* AlternateShortcut = "";
};
struct Menu {
    const char* Caption;
    std::vector<MenuItem> Items;
};
const std::vector<Menu>& MainMenus();
// The commands of the Turn menu: after one the keyboard is the grid's, so a key meant for the
// next step never presses a button of the combatant now shown.
bool IsTurnCommand(MainCommand command);
struct ToolbarButton {
    const char* Key;
    const char* ToolTip;
    const char* Picture;
    MainCommand Command;
};
const std::vector<ToolbarButton>& MainToolbar();
// The check mark of a command's menu item in a fight: Delay and Inactive follow the selected
// combatant, Status Bar the bar; every other item carries none.
bool MenuChecked(const Fight& fight, MainCommand command);
// The command of a toolbar key (matched exactly); none for a key not on the toolbar.
std::optional<MainCommand> ToolbarCommand(const std::string& key);

// What the rows say of an action.
StepKind StepKindOf(const Action& action);
// What the Edit menu calls the step: "Next", "Apply Damage", ...
std::string StepName(const Action& action);
// The same with whom it concerns, for a step on the combatant shown (`whom`, "" for none):
// "Apply Damage: Vesna Kroll"; a turn or file step names nobody ("Next").
std::string StepName(const Action& action, const std::string& whom);
// Whether the action edits a box, and the box's name: "Pain Resistance".
bool IsTyping(Act act);
std::string BoxName(Act act);
// "Typing in Pain Resistance: Vesna Kroll".
std::string TypingStepName(Act act, const std::string& whom);

}  // namespace tw
