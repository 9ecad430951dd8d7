/*
 * Holds the grid's rows and header, maps row states to colours, and picks black or white text by
 * its contrast with the background. The contrast is worked out from the sRGB luminance of both
 * colours.
 */
#include "initiative/grid_model.h"

#include <algorithm>
#include <cmath>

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

namespace {

double Linear(uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(Rgb colour) {
    return 0.2126 * Linear(colour.R) + 0.7152 * Linear(colour.G) + 0.0722 * Linear(colour.B);
}

// The order of the arguments does not matter. The 0.05 keeps the divisor above zero: full white on
// full black gives 1.05 / 0.05 = 21, equal colours give 1.
double ContrastRatio(Rgb a, Rgb b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb TextColourOn(Rgb back) {
    return ContrastRatio(back, kBlack) >= ContrastRatio(back, kWhite) ? kBlack : kWhite;
}

GridModel::GridModel() {
    SetRowCount(kMinRows);
    Rows[0][0].Text = "Name";
    Rows[0][1].Text = "Roll";
    Rows[0][2].Text = "PM";
}

void GridModel::SetRowCount(int rows) {
    Rows.resize(static_cast<size_t>(std::max(rows, kMinRows)));
    // After shrinking, a cursor past the end moves up to the last row, while a LastEditedRow that
    // is gone becomes 0.
    CurrentRow = std::min(CurrentRow, RowCount() - 1);
    if (LastEditedRow >= RowCount()) LastEditedRow = 0;
}

}  // namespace tw
