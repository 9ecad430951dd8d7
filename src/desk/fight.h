#pragma once
// The fight: everything a command of Tarnwick's desk reads or writes, as one plain value.
//
//   - What is in it: the roster, the character sheets (shared between copies, copied at the
//     first change after a copy), the order table with the turn state and its history (the
//     pending grenades and end-of-turn rockets live in the records and the roster), the phase
//     label and the grid, every page form of the detail panes as the game master left it,
//     stored back or not, the menus' check marks, the pages on top, and the roller's form with
//     the members the main window sets. Copies compare equal when every field does.
//   - The GM log is in it too; undo puts back the program's lines and keeps the game master's
//     notes (state/gm_log.h).
//   - Beside it, not in it: the settings and reference tables (the desk's configuration) and
//     the windows.
//   - How a command runs: every user action reaches the desk as one Action through
//     MainForm::Do, which runs it as one command on the fight (desk/action.h).
//   - Who is told: after the command the desk compares the fight with the value before it
//     and tells each observer once which parts changed (Changes); each view redraws only
//     those, and only what is on screen.

#include <bitset>
#include <string>
#include <vector>

#include "combat/base_stats_page.h"
#include "combat/damage.h"
#include "combat/weapon_mods_page.h"
#include "core/player.h"
#include "import/character_sheet.h"
#include "import/sheet_pages.h"
#include "initiative/combat_table.h"
#include "initiative/grid_marks.h"
#include "initiative/init_page.h"
#include "roller/roller_form.h"
#include "state/gm_log.h"
#include "state/notes_page.h"

namespace tw {

struct Fight {
    Roster roster;
    SharedSheets sheets;
    TableState table;

    // The pages of TabPlayer, then of TabInfo, in the order of the page walk.
    BaseStatsPageForm basePage;         // "Base Stats": lblName
    DamagePageForm damagePage;          // the damage monitors of "At/Pls/Hlth", lblDamMod
    InitPageForm initPage;              // "Initiative / Mods": lblNameX
    WeaponModsPageForm weaponModsPage;  // "Weapon Mods": lblNameY
    NotesPageForm notesPage;            // "Notes": lblNameZ, txtNotes, txtNoteFileName
    SheetPages sheetPages;              // the eight TabInfo pages, "At/Pls/Hlth" (lblName2) first

    // The menus' check marks and the pages on top.
    bool mnuPDelay = false;
    bool mnuPInactive = false;
    bool mnuPHideBoard = false;
    bool mnuPHideConditions = false;
    bool mnuViewStatusBar = true;
    int TabPlayer = 0;
    int TabInfo = 0;

    RollerState roller;
    GMLogForm gmLog;

    bool operator==(const Fight&) const = default;
};

// The page widgets of the main window, in the order of the page walk: the four TabPlayer
// pages, then the eight TabInfo pages.
enum PaneIndex : int {
    kPaneBaseStats = 0,
    kPaneInitiative = 1,
    kPaneWeaponMods = 2,
    kPaneNotes = 3,
    kPaneSheetFirst = 4,  // "At/Pls/Hlth" (with the damage monitors) .. "Armor"
    kPaneCount = 12,
};

// The captions of the pages of TabPlayer and of TabInfo, in order.
const std::vector<std::string>& PlayerPages();
const std::vector<std::string>& InfoPages();

// Which parts of the fight a command changed, for the views to redraw.
struct Changes {
    bool roster = false;                // any record or roster value
    std::bitset<kMaxSlot + 1> records;  // the records that differ
    bool sheets = false;
    bool grid = false;              // the grid's size, header or current cell; rows below
    std::vector<int> gridRows;      // grid rows (1..) whose texts, colours or marks changed
    bool phase = false;             // lblPhase
    bool turn = false;              // the turn state or the order table
    std::bitset<kPaneCount> panes;  // the page widgets to redraw
    bool menus = false;             // check marks, the status bar
    bool tabs = false;              // TabPlayer or TabInfo moved
    bool roller = false;
    bool gmLog = false;  // lines were added to the GM log
    // The part of the screen the command came from, drawn again whether or not it changed: a
    // refused click or a box whose rule replaced the text shows the fight.
    struct Source {
        std::bitset<kPaneCount> panes;
        bool grid = false;
        bool menus = false;
        bool tabs = false;
        bool roller = false;
    } source;
    bool DrawPane(int pane) const {
        return panes[static_cast<size_t>(pane)] || source.panes[static_cast<size_t>(pane)];
    }
    bool DrawGrid() const { return grid || source.grid; }
    bool DrawMenus() const { return menus || source.menus; }
    bool DrawTabs() const { return tabs || source.tabs; }
    bool DrawRoller() const { return roller || source.roller; }
    std::string spoken;  // the command's result as a screen reader hears it ("": nothing)

    bool Any() const {
        return roster || sheets || grid || !gridRows.empty() || phase || turn || panes.any() ||
               menus || tabs || roller || gmLog;
    }
    // Everything, for a view that has just been built.
    static Changes All(int gridRowCount);
};

// What differs between two values of a fight.
Changes Compare(const Fight& before, const Fight& after);
// The same, with the grid's row marks of `before` in `marks` (empty: not known), which are left
// as those of `after` (GridMarks), so a run of commands draws each fight's marks once.
Changes Compare(const Fight& before, const Fight& after, std::vector<GridRowMarks>& marks);

// The larger parts of a fight, which an undo level keeps as pieces of their own.
enum FightPart : int {
    kPartTable = 0,  // the turn, the order, the phase
    kPartSheetPages,
    kPartBasePage,
    kPartDamagePage,
    kPartInitPage,
    kPartWeaponModsPage,
    kPartNotesPage,
    kPartRoller,
    kPartGrid,  // the table's grid, which a step changes less often than the order
    kPartCount,
};

// What TakeChanges copied: the records, the parts, anything else but the sheets, the GM log.
struct Taken {
    std::bitset<kMaxSlot + 1> records;
    std::bitset<kPartCount> parts;
    bool rest = false;
    bool log = false;
};
// Makes `kept` equal to `now`, which differs from it only as `changes` (their Compare) says,
// copying only the parts that changed.
Taken TakeChanges(Fight& kept, const Fight& now, const Changes& changes);

}  // namespace tw
