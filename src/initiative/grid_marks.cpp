#include "initiative/grid_marks.h"

#include <algorithm>

namespace tw {

namespace {

// The combatant of a grid row; 0 for the header, an empty row or a slot without a name.
int SlotAtRow(const CombatTable& table, int row) {
    const int slot = table.SlotAt(row);
    return slot != 0 && !table.GetRoster().Players[slot].Name.empty() ? slot : 0;
}

}  // namespace

std::vector<GridRowMarks> GridMarks(const CombatTable& table) {
    std::vector<GridRowMarks> marks(static_cast<size_t>(table.Grid.RowCount()));
    int shown = ShownRow(table);
    for (int row = 1; row < table.Grid.RowCount(); ++row) {
        int slot = SlotAtRow(table, row);
        if (slot == 0) continue;
        const Player& p = table.GetRoster().Players[slot];
        GridRowMarks& m = marks[static_cast<size_t>(row)];
        m.Shown = row == shown;
        m.Bold = p.SetGreen;
        m.Italic = p.Delay;
        m.Struck = p.inactive;
    }
    return marks;
}

int ShownRow(const CombatTable& table) {
    int slot = table.GetRoster().CurrentPCpointer;
    if (slot < 1 || slot > kMaxSlot || table.GetRoster().Players[slot].Name.empty()) return 0;
    int row = FindOrderPos(table.Order, slot);
    return row < table.Grid.RowCount() ? row : 0;
}

void FollowShown(CombatTable& table) {
    int row = ShownRow(table);
    if (row < 1) return;
    table.SetCurrentCell(row, std::max(table.Grid.CurrentCol, 1));
}

int GridStep(CombatTable& table, int delta) {
    int used = table.UsedCount();
    if (used < 1) return 0;
    int from = table.Grid.CurrentRow >= 1 ? table.Grid.CurrentRow : ShownRow(table);
    int row = std::clamp(from + delta, 1, used);
    if (SlotAtRow(table, row) == 0) return 0;
    int col = std::max(table.Grid.CurrentCol, 1);
    int slot = table.GridClick(row);
    table.SetCurrentCell(row, col);
    return slot;
}

}  // namespace tw
