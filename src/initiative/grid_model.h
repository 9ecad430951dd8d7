#pragma once
// The roster grid as plain data: the main window's GridX renders it cell by cell.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/key_codes.h"

namespace tw {

struct Rgb {
    uint8_t R = 255, G = 255, B = 255;
    bool operator==(const Rgb&) const = default;
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGreen{0, 255, 0};     // holds the current action
constexpr Rgb kYellow{255, 255, 0};  // delaying
constexpr Rgb kRed{255, 0, 0};       // inactive

constexpr Rgb kBlack{0, 0, 0};

enum class RowColour { White, Green, Yellow, Red };
Rgb ColourOf(RowColour colour);

// Relative luminance (0 black to 1 white) and the contrast ratio of two colours (1 to 21), as
// the accessibility guidelines reckon them; 4.5 is the least that body text may have.
double RelativeLuminance(Rgb colour);
double ContrastRatio(Rgb a, Rgb b);
constexpr double kTextContrast = 4.5;
// The text colour on a fixed background: black or white, whichever stands out more. A row's
// colours are then whole: the palette's text colour never lands on a row's own background.
Rgb TextColourOn(Rgb back);

// The players' board's row of the combatant acting now; its other rows take the palette's.
constexpr Rgb kBoardNowBack{0, 128, 0};

struct GridCell {
    std::string Text;
    Rgb Back = kWhite;
    Rgb Fore() const { return TextColourOn(Back); }
    bool operator==(const GridCell&) const = default;
};

using GridRow = std::array<GridCell, 3>;

struct GridModel {
    static constexpr int kColumns = 3;
    static constexpr int kMinRows = 29;  // header row plus 28 combatant rows
    // Row 0 is the fixed header ("Name", "Roll", "PM"); row p shows order position p.
    // The grid grows past 28 combatants: row count = max(29, N + 2).
    std::vector<GridRow> Rows;
    std::array<int, 3> ColumnWidthsTwips{1850, 350, 350};
    std::array<bool, 3> Centred{false, true, true};
    int CurrentRow = 0;  // the current cell
    int CurrentCol = 0;
    int LastEditedRow = 0;  // typing in this row appends, elsewhere it starts afresh

    GridModel();
    int RowCount() const { return static_cast<int>(Rows.size()); }
    // Grows or shrinks to the row count (never below kMinRows); new rows are blank and white.
    void SetRowCount(int rows);
    const std::string& Text(int row, int col) const { return Rows[row][col].Text; }
    Rgb Colour(int row) const { return Rows[row][0].Back; }
    bool operator==(const GridModel&) const = default;
};

}  // namespace tw
