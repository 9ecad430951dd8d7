/*
 * Gives the grid its colours, header texts and size, keeping the row count at or above the
 * minimum.
 */
#include "initiative/grid_model.h"

#include <algorithm>

namespace tw {

Rgb ColourOf(RowColour colour) {
    switch (colour) {
        case RowColour::Green:
            return kGreen;
        case RowColour::Yellow:
            return kYellow;
        case RowColour::Red:
            return kRed;
        case RowColour::White:
            break;
    }
    return kWhite;
}

GridModel::GridModel() {
    SetRowCount(kMinRows);
    Rows[0][0].Text = "Name";
    Rows[0][1].Text = "Roll";
    Rows[0][2].Text = "PM";
}

void GridModel::SetRowCount(int rows) {
    Rows.resize(static_cast<size_t>(std::max(rows, kMinRows)));
    // Rows may have gone, so the cursor is pulled back to the last one, while a lost edited row
    // becomes 0.
    CurrentRow = std::min(CurrentRow, RowCount() - 1);
    if (LastEditedRow >= RowCount()) LastEditedRow = 0;
}

}  // namespace tw
