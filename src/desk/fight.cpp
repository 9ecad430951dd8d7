/*
 * Finds what a command changed in a fight and copies just those changes into a second copy of it.
 * Compare sets the value before the command against the value after it, part by part, and fills a
 * Changes. TakeChanges uses such a Changes as its guide, so it has to come from a Compare of the
 * very two fights it is given, in that order. The grid's row marks can be handed on from one
 * Compare to the next, which spares working them out again for the earlier fight.
 */
#include "desk/fight.h"

#include <algorithm>

#include "core/field_count.h"
#include "initiative/grid_marks.h"

namespace tw {

// Built at the first call and kept for the rest of the run, so the reference stays valid. The
// order is that of panes 0 to 3: "Weapon Mods" at index 2 is kPaneWeaponMods.
const std::vector<std::string>& PlayerPages() {
    static const std::vector<std::string> pages = {"Base Stats", "Initiative / Mods", "Weapon Mods",
                                                   "Notes"};
    return pages;
}

// Index i here is pane kPaneSheetFirst + i, so "Magic" at index 3 is pane 7. A page moved in this
// list has to move in Compare and TakeChanges as well.
const std::vector<std::string>& InfoPages() {
    static const std::vector<std::string> pages = {"At/Pls/Hlth", "Gear/Wpn.", "Skills",   "Magic",
                                                   "Edge/Race",   "Augments",  "Contacts", "Armor"};
    return pages;
}

Changes Changes::All(int gridRowCount) {
    Changes c;
    c.roster = c.sheets = c.grid = c.phase = c.turn = c.menus = c.tabs = c.roller = c.gmLog = true;
    c.panes.set();
    // Row 0 is the header, which c.grid covers, so a count of 4 names rows 1, 2 and 3, and a count
    // of 0 or 1 names none.
    for (int row = 1; row < gridRowCount; ++row) c.gridRows.push_back(row);
    return c;
}

Changes Compare(const Fight& before, const Fight& after) {
    // An empty list tells the longer form that the marks of `before` are not known, so it works
    // them out if it needs them.
    std::vector<GridRowMarks> marks;
    return Compare(before, after, marks);
}

Changes Compare(const Fight& before, const Fight& after, std::vector<GridRowMarks>& marks) {
    Changes c;
    const Roster& r0 = before.roster;
    const Roster& r1 = after.roster;
    for (size_t i = 0; i < r0.Players.size(); ++i)
        if (!(r0.Players[i] == r1.Players[i])) c.records.set(i);
    c.roster = c.records.any() || r0.CurrentPCpointer != r1.CurrentPCpointer ||
               r0.RoundCount != r1.RoundCount || r0.EndOfTurnText != r1.EndOfTurnText ||
               r0.NumPlayers != r1.NumPlayers || r0.InfoCnt != r1.InfoCnt ||
               r0.InitPhase != r1.InitPhase;
    c.sheets = before.sheets != after.sheets;
    c.turn = before.table.Order != after.table.Order || before.table.State != after.table.State;
    // The effects a turn command ended are heard with the phase.
    c.phase =
        before.table.lblPhase != after.table.lblPhase || before.table.Ended != after.table.Ended;
    const GridModel& g0 = before.table.Grid;
    const GridModel& g1 = after.table.Grid;
    // A changed text in a row below the header leaves this false; the row loop further down finds
    // it and names that row alone.
    c.grid = g0.RowCount() != g1.RowCount() || g0.Rows[0] != g1.Rows[0] ||
             g0.CurrentRow != g1.CurrentRow || g0.CurrentCol != g1.CurrentCol;
    // The marks depend on the records and the turn as well as on the cells, so a change of either
    // leads here even when the texts are the same. If nothing here differs, `marks` stays as it
    // came in.
    if (c.grid || g0.Rows != g1.Rows || c.roster || c.turn) {
        // A row is drawn from its cells and its marks (shown, acting, delaying, inactive).
        if (marks.empty()) marks = GridMarks(before.table, before.roster);
        // The old marks are moved aside because `marks` is filled again for `after`, and the row
        // loop needs both sets.
        const std::vector<GridRowMarks> m0 = std::move(marks);
        // With the same order, size and combatant shown, only the rows of the records that
        // changed can have other marks.
        if (!c.grid && !c.turn && r0.CurrentPCpointer == r1.CurrentPCpointer) {
            marks = m0;
            const int shown = ShownRow(after.table, after.roster);
            // The row number is also the place in the order. If the record of slot 4 changed and
            // place 2 of the order holds 4, row 2 is worked out again and rows of unchanged
            // records keep their old marks.
            for (int row = 1; row < g1.RowCount() && row <= kMaxSlot; ++row) {
                const int slot = after.table.Order.Order[static_cast<size_t>(row)];
                if (slot >= 1 && slot <= kMaxSlot && c.records[static_cast<size_t>(slot)])
                    marks[static_cast<size_t>(row)] =
                        GridMarksOfRow(after.table, after.roster, row, shown);
            }
        } else {
            marks = GridMarks(after.table, after.roster);
        }
        const std::vector<GridRowMarks>& m1 = marks;
        for (int row = 1; row < g1.RowCount(); ++row) {
            const size_t r = static_cast<size_t>(row);
            // The size test has to come first, as a row that is new in `after` has nothing to
            // index in g0.Rows or m0. With 5 rows before and 7 after, rows 5 and 6 are named
            // without a look at the old ones.
            if (row >= g0.RowCount() || g0.Rows[r] != g1.Rows[r] || m0[r] != m1[r])
                c.gridRows.push_back(row);
        }
    }

    // The page widgets and the forms each one shows.
    const SheetPages& s0 = before.sheetPages;
    const SheetPages& s1 = after.sheetPages;
    const bool damage = before.damagePage != after.damagePage;
    // The page also depends on two labels that are kept in other forms, so a change of either
    // marks it too.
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
    c.gmLog = before.gmLog != after.gmLog;
    return c;
}

namespace {

// A field, or a whole part, copied when it differs; whether it did.
template <class T>
bool Take(T& kept, const T& now) {
    if (kept == now) return false;
    kept = now;
    return true;
}

// The lists below name every field: one added fails here until it is taken too.
static_assert(FieldCount<Fight>() == 18, "a field of the fight is not taken");
static_assert(FieldCount<Roster>() == 7, "a field of the roster is not taken");
static_assert(FieldCount<TableState>() == 5, "a field of the table is not taken");
static_assert(FieldCount<SheetPages>() == 10, "a field of the sheet pages is not taken");
// The grid has a constructor: its six fields are named in TakeChanges by hand.

}  // namespace

// Copies where a flag of `c` points to a change, and notes in Taken which parts really differed.
// Values that no flag stands for, such as the sheet shown, the column widths and the last edited
// row, are compared on each call.
Taken TakeChanges(Fight& kept, const Fight& now, const Changes& c) {
    Taken t;
    bool& rest = t.rest;
    Roster& r = kept.roster;
    for (size_t i = 0; i < r.Players.size(); ++i)
        if (c.records[i]) r.Players[i] = now.roster.Players[i];
    t.records = c.records;
    // Joined with |= and not with ||, which would skip the later copies as soon as one had
    // answered true.
    rest |= Take(r.CurrentPCpointer, now.roster.CurrentPCpointer);
    rest |= Take(r.RoundCount, now.roster.RoundCount);
    rest |= Take(r.EndOfTurnText, now.roster.EndOfTurnText);
    rest |= Take(r.NumPlayers, now.roster.NumPlayers);
    rest |= Take(r.InfoCnt, now.roster.InfoCnt);
    rest |= Take(r.InitPhase, now.roster.InitPhase);
    // Copied without a note, as Taken has no place for the sheets.
    kept.sheets = now.sheets;

    const auto part = [&t](FightPart p) { return t.parts[static_cast<size_t>(p)]; };
    bool table = false, grid = false, pages = false;
    TableState& tab = kept.table;
    if (c.turn) {
        table |= Take(tab.Order, now.table.Order);
        table |= Take(tab.State, now.table.State);
    }
    if (c.phase) {
        table |= Take(tab.lblPhase, now.table.lblPhase);
        table |= Take(tab.Ended, now.table.Ended);
    }
    GridModel& g = tab.Grid;
    const GridModel& g1 = now.table.Grid;
    // Whether the size, the header or the cursor moved; else only the rows named changed.
    if (c.grid) {
        grid |= Take(g.Rows, g1.Rows);
        grid |= Take(g.CurrentRow, g1.CurrentRow);
        grid |= Take(g.CurrentCol, g1.CurrentCol);
    } else {
        // With c.grid false both grids have the same number of rows and the same header, so a row
        // number of `now` is a valid index in `kept`.
        for (int row : c.gridRows)
            grid |= Take(g.Rows[static_cast<size_t>(row)], g1.Rows[static_cast<size_t>(row)]);
    }
    grid |= Take(g.ColumnWidthsTwips, g1.ColumnWidthsTwips);
    grid |= Take(g.Centred, g1.Centred);
    grid |= Take(g.LastEditedRow, g1.LastEditedRow);

    const auto pane = [&](int index) { return c.panes[static_cast<size_t>(index)]; };
    // The pane may be marked for a label of another form alone; Take then finds basePage equal and
    // the part is not noted.
    if (pane(kPaneBaseStats)) part(kPartBasePage) = Take(kept.basePage, now.basePage);
    // The damage form has no pane of its own. Compare marks the first sheet pane when it differs,
    // so that flag guards the copy.
    if (pane(kPaneSheetFirst)) part(kPartDamagePage) = Take(kept.damagePage, now.damagePage);
    if (pane(kPaneInitiative)) part(kPartInitPage) = Take(kept.initPage, now.initPage);
    if (pane(kPaneWeaponMods))
        part(kPartWeaponModsPage) = Take(kept.weaponModsPage, now.weaponModsPage);
    if (pane(kPaneNotes)) part(kPartNotesPage) = Take(kept.notesPage, now.notesPage);
    SheetPages& s = kept.sheetPages;
    const SheetPages& s1 = now.sheetPages;
    pages |= Take(s.CurrentSheet, s1.CurrentSheet);
    if (pane(kPaneSheetFirst + 0)) pages |= Take(s.attr, s1.attr);
    if (pane(kPaneSheetFirst + 1)) pages |= Take(s.gear, s1.gear);
    if (pane(kPaneSheetFirst + 2)) pages |= Take(s.skills, s1.skills);
    if (pane(kPaneSheetFirst + 3)) pages |= Take(s.magic, s1.magic);
    if (pane(kPaneSheetFirst + 4)) pages |= Take(s.edgeRace, s1.edgeRace);
    if (pane(kPaneSheetFirst + 5)) pages |= Take(s.augments, s1.augments);
    if (pane(kPaneSheetFirst + 6)) pages |= Take(s.contacts, s1.contacts);
    if (pane(kPaneSheetFirst + 7)) pages |= Take(s.armor, s1.armor);
    pages |= Take(s.lblLWght, s1.lblLWght);
    // Set last, because each of these three answers is gathered from several copies above.
    part(kPartTable) = table;
    part(kPartGrid) = grid;
    part(kPartSheetPages) = pages;

    rest |= Take(kept.mnuPDelay, now.mnuPDelay);
    rest |= Take(kept.mnuPInactive, now.mnuPInactive);
    rest |= Take(kept.mnuPHideBoard, now.mnuPHideBoard);
    rest |= Take(kept.mnuPHideConditions, now.mnuPHideConditions);
    rest |= Take(kept.mnuViewStatusBar, now.mnuViewStatusBar);
    rest |= Take(kept.TabPlayer, now.TabPlayer);
    rest |= Take(kept.TabInfo, now.TabInfo);
    if (c.roller) part(kPartRoller) = Take(kept.roller, now.roller);
    if (c.gmLog) t.log = Take(kept.gmLog, now.gmLog);
    return t;
}

}  // namespace tw
