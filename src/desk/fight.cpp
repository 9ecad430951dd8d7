#include "desk/fight.h"

#include <algorithm>

#include "initiative/grid_marks.h"

namespace tw {

const std::vector<std::string>& PlayerPages() {
    static const std::vector<std::string> pages = {"Base Stats", "Initiative / Mods", "Weapon Mods",
                                                   "Notes"};
    return pages;
}

const std::vector<std::string>& InfoPages() {
    static const std::vector<std::string> pages = {"At/Pls/Hlth", "Gear/Wpn.", "Skills",   "Magic",
                                                   "Edge/Race",   "Augments",  "Contacts", "Armor"};
    return pages;
}

Changes Changes::All(int gridRowCount) {
    Changes c;
    c.roster = c.sheets = c.grid = c.phase = c.turn = c.menus = c.tabs = c.roller = c.gmLog = true;
    c.panes.set();
    for (int row = 1; row < gridRowCount; ++row) c.gridRows.push_back(row);
    return c;
}

Changes Compare(const Fight& before, const Fight& after) {
    Changes c;
    c.roster = before.roster != after.roster;
    c.sheets = before.sheets != after.sheets;
    c.turn = before.table.Order != after.table.Order || before.table.State != after.table.State;
    c.phase = before.table.lblPhase != after.table.lblPhase;
    const GridModel& g0 = before.table.Grid;
    const GridModel& g1 = after.table.Grid;
    c.grid = g0.RowCount() != g1.RowCount() || g0.Rows[0] != g1.Rows[0] ||
             g0.CurrentRow != g1.CurrentRow || g0.CurrentCol != g1.CurrentCol;
    if (c.grid || g0.Rows != g1.Rows || c.roster || c.turn) {
        // A row is drawn from its cells and its marks (shown, acting, delaying, inactive).
        const std::vector<GridRowMarks> m0 = GridMarks(before.table, before.roster);
        const std::vector<GridRowMarks> m1 = GridMarks(after.table, after.roster);
        for (int row = 1; row < g1.RowCount(); ++row) {
            const size_t r = static_cast<size_t>(row);
            if (row >= g0.RowCount() || g0.Rows[r] != g1.Rows[r] || m0[r] != m1[r])
                c.gridRows.push_back(row);
        }
    }

    // The page widgets and the forms each one shows.
    const SheetPages& s0 = before.sheetPages;
    const SheetPages& s1 = after.sheetPages;
    const bool damage = before.damagePage != after.damagePage;
    c.panes[kPaneBaseStats] = before.basePage != after.basePage ||
                              before.damagePage.lblDamMod != after.damagePage.lblDamMod ||
                              s0.lblLWght != s1.lblLWght;
    c.panes[kPaneInitiative] = before.initPage != after.initPage;
    c.panes[kPaneWeaponMods] = before.weaponModsPage != after.weaponModsPage;
    c.panes[kPaneNotes] = before.notesPage != after.notesPage;
    c.panes[kPaneSheetFirst + 0] = s0.attr != s1.attr || damage;
    c.panes[kPaneSheetFirst + 1] = s0.gear != s1.gear;
    c.panes[kPaneSheetFirst + 2] = s0.skills != s1.skills;
    c.panes[kPaneSheetFirst + 3] = s0.magic != s1.magic;
    c.panes[kPaneSheetFirst + 4] = s0.edgeRace != s1.edgeRace;
    c.panes[kPaneSheetFirst + 5] = s0.augments != s1.augments;
    c.panes[kPaneSheetFirst + 6] = s0.contacts != s1.contacts;
    c.panes[kPaneSheetFirst + 7] = s0.armor != s1.armor;

    c.menus = before.mnuPDelay != after.mnuPDelay || before.mnuPInactive != after.mnuPInactive ||
              before.mnuPHideBoard != after.mnuPHideBoard ||
              before.mnuPHideConditions != after.mnuPHideConditions ||
              before.mnuViewStatusBar != after.mnuViewStatusBar;
    c.tabs = before.TabPlayer != after.TabPlayer || before.TabInfo != after.TabInfo;
    c.roller = before.roller != after.roller;
    return c;
}

}  // namespace tw
