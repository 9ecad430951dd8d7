// Roster operations (multiply, remove, file new) and the grid model.

#include <gtest/gtest.h>

#include <cmath>

#include "initiative/grid_marks.h"
#include "table_fixture.h"

namespace tw::testing {
namespace {

using RosterTest = TableTest;

// Boss (30) and Ganger (11) sort into rows 1 and 2, and the copies are looked for from row 3 on.
// The roster, the order table and the grid text are checked together, because Multiply has to
// bring all three into step without another sort.
TEST_F(RosterTest, MultiplyMakesNumberedCopiesAtTheEndOfTheGrid) {
    // The leading number of the answer counts and trailing text is ignored. An empty answer, a
    // word or 0 makes nothing and says nothing, while a number outside 1 to 20 gets a message. The
    // eleven-digit answer does not fit in 32 bits, so it shows that an oversized number is
    // reported rather than wrapped into a small one.
    const struct {
        const char* answer;
        int copies;
        const char* message;
    } cases[] = {
        {"3", 3, nullptr},
        {" 2 copies", 2, nullptr},
        {"2.5", 2, nullptr},  // halves to even
        {"3.5", 4, nullptr},
        {"20", 20, nullptr},
        {"", 0, nullptr},  // Cancel
        {"none", 0, nullptr},
        {"0", 0, nullptr},
        {"21", 0, " Number between 1...20"},
        {"-1", 0, " Number between 1...20"},
        {"99999999999", 0, " Number between 1...20"},
    };
    // One fixture serves the whole loop, so roster, order, messages and prompts are emptied by
    // hand. Otherwise the counts and recorded texts of one answer would carry over into the next.
    for (const auto& c : cases) {
        roster = Roster{};
        table.Order = OrderTable{};
        prompter.messages.clear();
        prompter.prompts.clear();
        Add("Boss", 30, 1);
        int g = Add("Ganger", 11, 2);
        P(g).CurInitAugmented = 2;
        table.SortInitiative();
        Select(g);
        prompter.inputs.push_back(c.answer);
        table.Multiply();
        // Exactly one prompt is expected for an answer, so a number out of range is not asked for
        // again.
        EXPECT_EQ(prompter.prompts,
                  std::vector<std::string>{" Enter number of additional copies needed"});
        if (c.message)
            EXPECT_EQ(prompter.messages, std::vector<std::string>{c.message}) << c.answer;
        else
            EXPECT_TRUE(prompter.messages.empty()) << c.answer;
        // An ASSERT, because the loop below would otherwise look at positions that hold no copy.
        ASSERT_EQ(CountPlayers(roster), 2 + c.copies) << c.answer;
        // Two originals come first, so copy k stands at position 2 + k: for the answer "3" the
        // copies Ganger::1 to Ganger::3 are in rows 3, 4 and 5.
        for (int k = 1; k <= c.copies; ++k) {
            int row = 2 + k;
            const Player& copy = P(table.Order.Order[row]);
            EXPECT_EQ(copy.Name, "Ganger::" + std::to_string(k));
            EXPECT_EQ(copy.RRSLT, 11);
            EXPECT_EQ(copy.CurInitAugmented, 2);
            EXPECT_EQ(copy.SheetIndex, 2) << "copies share the sheet";
            EXPECT_EQ(table.Grid.Text(row, 0), copy.Name);
            EXPECT_EQ(table.Grid.Text(row, 1), "11");
        }
    }
}

// With 98 slots taken only 99 and 100 are left, so two of the five requested copies are made. The
// shortfall is silent: no message is expected.
TEST_F(RosterTest, MultiplyIntoAFullRosterMakesOnlyWhatFits) {
    for (int i = 1; i <= 98; ++i) Add("F" + std::to_string(i), 5, 1);
    Select(1);
    prompter.inputs.push_back("5");
    table.Multiply();
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(CountPlayers(roster), kMaxSlot);
    EXPECT_EQ(P(99).Name, "F1::1");
    EXPECT_EQ(P(100).Name, "F1::2");
    // Position 100 is the last one, so here the order table is full and has no empty position to
    // mark its end.
    EXPECT_EQ(table.Order.Order[100], 100);
}

// Slot 0 stands for nobody selected. The refusal has to come before the question, which is why the
// list of prompts must stay empty.
TEST_F(RosterTest, MultiplyNeedsASelectedCombatant) {
    Add("A", 5);
    Select(0);
    table.Multiply();
    EXPECT_TRUE(prompter.prompts.empty());
    EXPECT_EQ(prompter.messages, std::vector<std::string>{"Must click on PC first"});
    EXPECT_EQ(CountPlayers(roster), 1);
}

// The copy needs an armor list of its own. If both combatants shared one list, blanking the
// removed original would strip the copy as well.
TEST_F(RosterTest, ACopyKeepsItsArmorWhenTheOriginalIsRemoved) {
    int a = Add("A", 5);
    P(a).ArmorList = {"X:Lined coat", "Helmet"};
    Select(a);
    prompter.inputs.push_back("1");
    table.Multiply();
    // The copy's slot is noted before the removal, because positions change when a combatant
    // leaves while slots stay fixed.
    int copy = table.Order.Order[2];
    table.Remove();
    EXPECT_TRUE(P(a).ArmorList.empty());
    EXPECT_EQ(P(copy).ArmorList, (std::vector<std::string>{"X:Lined coat", "Helmet"}));
}

// The five take slots 1 to 5, and removing C empties slot 3. E holds the highest slot and the
// highest roll, so a sort that ran only up to the number of combatants, now 4, would miss slot 5
// and lose the one who should act first.
TEST_F(RosterTest, RemovingFromTheMiddleLeavesAGapEveryoneStillReaches) {
    int a = Add("A", 5), b = Add("B", 9), c = Add("C", 7), d = Add("D", 15), e = Add("E", 25);
    table.Reset();
    P(c).DamCode = "Lt";
    P(c).ArmorList = {"Vest"};
    P(c).NotesText = "notes";
    P(c).PrimAmmo = "4";
    Select(c);
    // Earlier calls may already have recorded a shown slot. Clearing here leaves just what Remove
    // shows, which is slot 0, the empty panes.
    hooks.shown.clear();
    table.Remove();
    EXPECT_EQ(CountPlayers(roster), 4);
    EXPECT_EQ(roster.CurrentPCpointer, 0);
    EXPECT_EQ(hooks.shown, std::vector<int>{0});
    EXPECT_EQ(P(c).Name, "");
    EXPECT_EQ(P(c).SheetIndex, 0);
    EXPECT_TRUE(P(c).ArmorList.empty());
    EXPECT_EQ(P(c).NotesText, "");
    // An emptied slot holds the text "0" for ammunition, not an empty string as for the notes.
    EXPECT_EQ(P(c).PrimAmmo, "0");
    EXPECT_EQ(FirstFreeSlot(roster), c) << "the next new combatant fills the gap";
    // Sorted again over the remaining slots, the highest slot included.
    std::vector<int> order(table.Order.Order.begin() + 1, table.Order.Order.begin() + 6);
    // Five positions are compared although four combatants remain, so the vacated last position is
    // seen to hold 0 as well.
    EXPECT_EQ(order, (std::vector<int>{e, d, b, a, 0}));
    EXPECT_EQ(table.Grid.Text(4, 0), "A");
    EXPECT_EQ(table.Grid.Text(5, 0), "");
    EXPECT_EQ(table.Grid.Text(5, 1), "");
    std::vector<std::string> acted;
    table.Reset();
    // Six steps reach into pass 2: E (25), D (15), B (9) and A (5) act in pass 1, then E and D
    // again because their results exceed 10.
    for (int i = 0; i < 6; ++i) acted.push_back(NextName());
    EXPECT_EQ(acted, (std::vector<std::string>{"E", "D", "B", "A", "E", "D"}));

    // The sixth step left D selected, so the first Remove takes D and clears the selection. The
    // second then has nobody to remove, and three combatants are left.
    prompter.messages.clear();
    table.Remove();
    EXPECT_TRUE(prompter.messages.empty()) << "the last actor was selected";
    table.Remove();
    EXPECT_EQ(prompter.messages, std::vector<std::string>{"Must click on PC first"});
    EXPECT_EQ(CountPlayers(roster), 3);
}

// A and its copy both use sheet 3. The sheet may be cleared only when no remaining combatant
// refers to it, or the copy would lose its data with the original.
TEST_F(RosterTest, ASharedSheetIsFreedWithItsLastUser) {
    int a = Add("A", 5, 3);
    int copy = Add("A::1", 5, 3);
    Add("B", 5, 4);
    Select(a);
    table.Remove();
    EXPECT_TRUE(hooks.clearedSheets.empty());
    Select(copy);
    table.Remove();
    EXPECT_EQ(hooks.clearedSheets, std::vector<int>{3});
}

// Slots 1 and 3 share sheet 1, and slot 2 is emptied first to leave a gap. A loop that stopped at
// the first empty slot would leave C and D behind.
TEST_F(RosterTest, FileNewRemovesEveryoneAcrossAGap) {
    Add("A", 5, 1);
    int b = Add("B", 6, 2);
    Add("C", 7, 1);
    Add("D", 8, 3);
    table.RemovePlayer(b);
    Select(1);
    // Removing B is allowed to free sheet 2, so the record is cleared to keep just what FileNew
    // frees.
    hooks.clearedSheets.clear();
    table.FileNew();
    EXPECT_EQ(CountPlayers(roster), 0);
    // The order shows the walk from the highest slot down: D frees sheet 3, C frees nothing
    // because A still uses sheet 1, and A then frees it.
    EXPECT_EQ(hooks.clearedSheets, (std::vector<int>{3, 1}));
    EXPECT_EQ(table.Order.Order, OrderTable{}.Order);
    EXPECT_EQ(roster.CurrentPCpointer, 0);
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(table.Grid.Text(row, 0), "") << row;
}

using GridTest = TableTest;

// The grid never shrinks below 29 rows here, the header and 28 others. Beyond that it follows the
// roster and keeps a blank row after the last combatant.
TEST_F(GridTest, LayoutHeaderAndGrowthPastTwentyEightCombatants) {
    EXPECT_EQ(table.Grid.RowCount(), 29);
    EXPECT_EQ(table.Grid.Text(0, 0), "Name");
    EXPECT_EQ(table.Grid.Text(0, 1), "Roll");
    EXPECT_EQ(table.Grid.Text(0, 2), "PM");
    EXPECT_EQ(table.Grid.ColumnWidthsTwips, (std::array<int, 3>{1850, 350, 350}));
    EXPECT_EQ(table.Grid.Centred, (std::array<bool, 3>{false, true, true}));
    for (int i = 1; i <= 40; ++i) Add("F" + std::to_string(i), i);
    table.SortInitiative();
    // 42 rows are the header, 40 combatants and the blank row 41.
    EXPECT_EQ(table.Grid.RowCount(), 42);
    EXPECT_EQ(table.Grid.Text(1, 0), "F40");
    EXPECT_EQ(table.Grid.Text(40, 0), "F1");
    EXPECT_EQ(table.Grid.Text(40, 1), "1");
    EXPECT_EQ(table.Grid.Text(41, 0), "");
    // The order closes up after a removal, so position 1 is a new combatant each time. After 15
    // rounds 25 are left, which would need 27 rows, and the count falls back to the minimum of 29.
    for (int i = 0; i < 15; ++i) table.RemovePlayer(table.Order.Order[1]);
    EXPECT_EQ(table.Grid.RowCount(), 29);
}

// When a combatant leaves, its old row becomes the blank one after the last. Name, roll, damage
// code and colour must all be wiped there, or the row would still look occupied.
TEST_F(GridTest, TheRowAfterTheLastKeepsNothingOfTheCombatantRemoved) {
    int a = Add("A", 5);
    int b = Add("B", 3);
    P(b).DamCode = "Mo";
    P(b).inactive = true;
    table.RefreshGrid();
    EXPECT_EQ(table.Grid.Text(2, 2), "Mo");
    EXPECT_EQ(table.Grid.Rows[2][0].Back, kRed);
    table.RemovePlayer(b);
    EXPECT_EQ(table.Grid.Text(2, 0), "");
    EXPECT_EQ(table.Grid.Text(2, 1), "");
    EXPECT_EQ(table.Grid.Text(2, 2), "");
    for (int col = 0; col < 3; ++col) EXPECT_EQ(table.Grid.Rows[2][col].Back, kWhite) << col;
    EXPECT_EQ(table.Grid.Text(1, 0), "A");
    // File New empties the roster from the highest slot down: no row keeps a code.
    P(a).DamCode = "LS";
    // C takes slot 2, which B left free, so rows 1 and 2 are occupied again before the roster is
    // emptied.
    Add("C", 2);
    table.RefreshGrid();
    EXPECT_EQ(table.Grid.Text(1, 2), "LS");
    table.FileNew();
    for (int row = 1; row <= 3; ++row)
        for (int col = 0; col < 3; ++col) EXPECT_EQ(table.Grid.Text(row, col), "") << row << col;
}

// The eight cases are every combination of the three flags. Red stands for inactive, yellow for
// delaying and green for acting, so a combatant with all three set is shown red.
TEST_F(GridTest, RedWinsOverYellowAndYellowOverGreen) {
    const struct {
        bool green, delay, inactive;
        Rgb colour;
    } cases[] = {
        {false, false, false, kWhite}, {true, false, false, kGreen}, {false, true, false, kYellow},
        {false, false, true, kRed},    {true, true, false, kYellow}, {true, false, true, kRed},
        {false, true, true, kRed},     {true, true, true, kRed},
    };
    int a = Add("A", 5);
    for (const auto& c : cases) {
        P(a).SetGreen = c.green;
        P(a).Delay = c.delay;
        P(a).inactive = c.inactive;
        table.RefreshGrid();
        // The colour belongs to the row as a whole, so the three columns are compared one by one.
        for (int col = 0; col < 3; ++col) EXPECT_EQ(table.Grid.Rows[1][col].Back, c.colour);
    }
}

// Each row colour carries its own text colour, readable whatever the palette's text is.
TEST(GridColours, EveryRowColourSetsATextColourThatReads) {
    const struct {
        RowColour row;
        Rgb text;
    } cases[] = {{RowColour::White, kBlack},
                 {RowColour::Green, kBlack},
                 {RowColour::Yellow, kBlack},
                 {RowColour::Red, kBlack}};
    // Only the background is set. Fore() has to derive the text colour from it, so the two cannot
    // drift apart.
    for (const auto& c : cases) {
        GridCell cell;
        cell.Back = ColourOf(c.row);
        EXPECT_EQ(cell.Fore(), c.text) << static_cast<int>(c.row);
        EXPECT_GE(ContrastRatio(cell.Back, cell.Fore()), kTextContrast) << static_cast<int>(c.row);
    }
    // The reckoning itself, against known values: black on white 21, white on pure red 4.0
    // (too little: the reason red rows take black text), and on a dark grey white wins.
    EXPECT_DOUBLE_EQ(ContrastRatio(kWhite, kBlack), 21.0);
    // The ratio does not depend on the order of its arguments: the lighter colour is always the
    // numerator, (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_DOUBLE_EQ(ContrastRatio(kBlack, kWhite), 21.0);
    EXPECT_NEAR(ContrastRatio(kWhite, kRed), 4.0, 0.01);
    EXPECT_NEAR(ContrastRatio(kBlack, kRed), 5.25, 0.01);
    EXPECT_NEAR(ContrastRatio(kBlack, kGreen), 15.3, 0.05);
    EXPECT_DOUBLE_EQ(ContrastRatio(kYellow, kYellow), 1.0);
    EXPECT_EQ(TextColourOn(Rgb{53, 53, 53}), kWhite);
    // A close case: this green has a luminance of about 0.154, so white reaches about 5.1 and
    // black about 4.1.
    EXPECT_EQ(TextColourOn(Rgb{0, 128, 0}), kWhite);
    EXPECT_EQ(TextColourOn(Rgb{0, 0, 160}), kWhite);
    EXPECT_EQ(TextColourOn(Rgb{200, 200, 200}), kBlack);
}

// The luminance of every level of every channel against the sRGB transfer function, each
// channel with its own weight: a wrong entry of the written-out table shows here.
TEST(GridColours, LuminanceOfEveryChannelLevelFollowsTheTransferFunction) {
    // Each entry builds a colour with one channel set and the other two at 0, so the luminance
    // measured is that channel's share alone.
    const struct {
        Rgb (*colour)(uint8_t);
        double weight;
    } channels[] = {{[](uint8_t v) {
                         return Rgb{v, 0, 0};
                     },
                     0.2126},
                    {[](uint8_t v) {
                         return Rgb{0, v, 0};
                     },
                     0.7152},
                    {[](uint8_t v) {
                         return Rgb{0, 0, v};
                     },
                     0.0722}};
    for (const auto& ch : channels) {
        // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would
        // never end.
        for (int level = 0; level <= 255; ++level) {
            const double c = level / 255.0;
            // The curve is a straight line near black and a power above it. Level 10 (0.0392)
            // still takes the division, and level 11 (0.0431) is the first to take the power.
            const double linear = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            EXPECT_NEAR(RelativeLuminance(ch.colour(static_cast<uint8_t>(level))),
                        ch.weight * linear, 1e-15)
                << ch.weight << " " << level;
        }
    }
    // The three weights add up to 1, so full white must give 1.
    EXPECT_DOUBLE_EQ(RelativeLuminance(kWhite), 1.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(kBlack), 0.0);
}

// lastGreen follows green paint on a real row only. Painting yellow, or painting a row that does
// not exist, must leave it at the row last painted green.
TEST_F(GridTest, PaintRowLeavesTheHeaderAloneAndGreenIsRemembered) {
    Add("A", 5);
    Add("B", 4);
    table.RefreshGrid();
    table.PaintRow(0, RowColour::Red);
    EXPECT_EQ(table.Grid.Colour(0), kWhite);
    table.PaintRow(2, RowColour::Green);
    EXPECT_EQ(table.State.lastGreen, 2);
    table.PaintRow(1, RowColour::Yellow);
    EXPECT_EQ(table.State.lastGreen, 2);
    table.PaintRow(500, RowColour::Green);  // outside the grid: nothing
    EXPECT_EQ(table.State.lastGreen, 2);
}

// B sorts above A, so row 1 is B's although B sits in slot 2. The click returns the slot and not
// the row.
TEST_F(GridTest, AClickStoresThePanesAndShowsThatRowsCombatant) {
    Add("A", 5);
    int b = Add("B", 9);
    table.SortInitiative();
    EXPECT_EQ(table.GridClick(1), b);
    EXPECT_EQ(hooks.stores, 1);
    EXPECT_EQ(hooks.shown, std::vector<int>{b});
    EXPECT_EQ(roster.CurrentPCpointer, b);
    EXPECT_EQ(table.Grid.CurrentRow, 1);
    EXPECT_EQ(table.Grid.CurrentCol, 1);
    // A click on the header returns 0 and stores nothing, so the stores counter must still be 1.
    EXPECT_EQ(table.GridClick(0), 0);
    EXPECT_EQ(hooks.stores, 1) << "the header does nothing";
    EXPECT_EQ(table.GridClick(5), 0) << "an empty row leaves no one selected";
    EXPECT_EQ(roster.CurrentPCpointer, 0);
}

// Typed characters change the cell text alone. The first key after moving to another cell replaces
// the content, later keys append, and the next RefreshGrid writes the roster's values back over
// it.
TEST_F(GridTest, TypingEditsOnlyTheGridUntilTheNextRedraw) {
    Add("A", 7);
    Add("B", 5);
    table.RefreshGrid();
    table.SetCurrentCell(1, 1);
    table.GridKeyPress('1');
    table.GridKeyPress('2');
    EXPECT_EQ(table.Grid.Text(1, 1), "12");
    table.SetCurrentCell(2, 1);
    table.GridKeyPress('3');
    EXPECT_EQ(table.Grid.Text(2, 1), "3") << "another row starts afresh";
    table.SetCurrentCell(1, 1);
    table.GridKeyPress('4');
    // Coming back to row 1 counts as a fresh start too: the "12" typed earlier is replaced, not
    // extended to "124".
    EXPECT_EQ(table.Grid.Text(1, 1), "4");
    // The minus and the full stop do not append: the first leaves just "-", the second empties the
    // cell.
    table.GridKeyPress('-');
    EXPECT_EQ(table.Grid.Text(1, 1), "-");
    table.GridKeyPress('.');
    EXPECT_EQ(table.Grid.Text(1, 1), "");
    table.SetCurrentCell(1, 2);
    table.GridKeyPress(kKeyBackspace);
    EXPECT_EQ(table.Grid.Text(1, 2), "");
    // Enter goes from the last column of row 1 to the Roll column of row 2, passing over the name,
    // which cannot be typed into.
    table.GridKeyPress(kKeyEnter);
    EXPECT_EQ(table.Grid.CurrentRow, 2);
    EXPECT_EQ(table.Grid.CurrentCol, 1);
    EXPECT_EQ(P(1).RRSLT, 7) << "nothing is read back into the roster";
    table.SetCurrentCell(1, 0);  // names and the header take no typing
    table.GridKeyPress('x');
    table.SetCurrentCell(0, 1);
    table.GridKeyPress('x');
    EXPECT_EQ(table.Grid.Text(1, 0), "A");
    EXPECT_EQ(table.Grid.Text(0, 1), "Roll");
    table.RefreshGrid();
    EXPECT_EQ(table.Grid.Text(1, 1), "7");
    EXPECT_EQ(table.Grid.Text(2, 1), "5");
}

// A cell that holds nothing but blanks is left as it is, not shortened by one.
TEST_F(GridTest, BackspaceKeepsACellOfBlanks) {
    Add("A", 7);
    table.RefreshGrid();
    table.Grid.Rows[1][1].Text = "  ";
    table.SetCurrentCell(1, 1);
    table.GridKeyPress(kKeyBackspace);
    EXPECT_EQ(table.Grid.Text(1, 1), "  ");
}

// The first character is the stun track and the second the physical one, so MS and SM differ, and
// 0 leaves its track out. Text that is not a pair of known codes is read out literally.
TEST(SpokenGrid, DamageCodesInWords) {
    const struct {
        const char* code;
        const char* words;
    } cases[] = {
        {"MS", "moderate stun, serious physical"},
        {"SM", "serious stun, moderate physical"},
        {"L0", "light stun"},
        {"0L", "light physical"},
        {"UD", "unconscious, dying"},
        {"00", ""},
        {"", ""},
        // What the PM column can hold after typing: read out as it stands.
        {"Mo", "damage code Mo"},
        {"0", "damage code 0"},
        {"MSL", "damage code MSL"},
    };
    for (const auto& c : cases) EXPECT_EQ(DamageCodeWords(c.code), c.words) << c.code;
}

// The parts come in a fixed order: name, acting, delaying, inactive, damage, effects. Parts that
// do not apply are left out together with their comma.
TEST(SpokenGrid, TheNameCellSaysTheRowsState) {
    const struct {
        GridRowMarks marks;
        const char* code;
        const char* spoken;
    } cases[] = {
        {{}, "00", "Vesna Kroll"},
        {{true, true, false, false, ""}, "00", "Vesna Kroll, acting"},
        {{false, false, true, false, ""}, "M0", "Vesna Kroll, delaying, moderate stun"},
        {{false, false, false, true, ""},
         "MS",
         "Vesna Kroll, inactive, moderate stun, serious physical"},
        {{false, true, true, true, ""}, "0D", "Vesna Kroll, acting, delaying, inactive, dying"},
        {{false, true, false, false, "Stunned, 2 passes; Smoke, 1 turn"},
         "L0",
         "Vesna Kroll, acting, light stun, effects: Stunned, 2 passes; Smoke, 1 turn"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpokenRowName("Vesna Kroll", c.marks, c.code), c.spoken) << c.spoken;
    // A row without a name says nothing, even if its marks and damage code are set.
    EXPECT_EQ(SpokenRowName("", GridRowMarks{false, true, false, false, ""}, "MS"), "");
    // The name cell carries a mark while the combatant has effects, and only then.
    EXPECT_EQ(NameCellText("Moss", GridRowMarks{}), "Moss");
    EXPECT_EQ(NameCellText("Moss", GridRowMarks{false, false, false, false, "Stunned, 1 pass"}),
              "Moss \x95");
    EXPECT_EQ(NameCellText("", GridRowMarks{false, false, false, false, "Stunned, 1 pass"}), "");
}

// The announcement joins the spoken phase label with the names of those marked as acting, and
// drops the second part when there are none.
TEST_F(GridTest, TurnsAreHeardAsThePhaseAndWhoActs) {
    int a = Add("A", 25), b = Add("B", 18);
    EXPECT_EQ(TurnAnnouncement(table), SpokenPhase(table.lblPhase));  // nobody acts yet
    table.Reset();
    EXPECT_EQ(TurnAnnouncement(table), "Beginning of turn");
    table.Next();
    EXPECT_EQ(TurnAnnouncement(table), "New phase 1. Acting: A");
    std::vector<GridRowMarks> marks = GridMarks(table);
    // Marks and grid text are indexed by row, so the slot is first turned into its position in the
    // order.
    const int rowA = FindOrderPos(table.Order, a);
    EXPECT_EQ(
        SpokenRowName(table.Grid.Text(rowA, 0), marks[size_t(rowA)], table.Grid.Text(rowA, 2)),
        "A, acting");
    // Two acting at once are named in grid order.
    P(b).SetGreen = true;
    // Both the label and B's acting flag are set by hand without a redraw, so the announcement
    // must come from the roster's flags and not from the row colours.
    table.lblPhase = "End of turn!";
    EXPECT_EQ(TurnAnnouncement(table), "End of turn. Acting: A, B");
    P(a).SetGreen = P(b).SetGreen = false;
    EXPECT_EQ(TurnAnnouncement(table), "End of turn");
}

// Prefixes become words, and the colon, hyphen and exclamation mark disappear. The two end labels,
// with and without the mark, therefore sound the same, and a label of an unknown kind is still
// cleaned in the same way.
TEST(SpokenPhaseTest, EveryPhaseLabelIsWordsWithoutMarks) {
    const struct {
        const char* label;
        const char* spoken;
    } cases[] = {
        {"NEW-Phase: 1", "New phase 1"},
        {"NEW-Phase: 10", "New phase 10"},
        {"History-Phase: 2", "Recorded phase 2"},
        {"History-Delayed", "Recorded delay"},
        {"Phase: 3", "Phase 3"},
        {"Delayed", "Delayed"},
        {"End of turn", "End of turn"},
        {"End of turn!", "End of turn"},
        {"Beginning of turn: Phase 0", "Beginning of turn"},
        {"Phase", ""},
        {"", ""},
        {"Odd-label: x!", "Odd label x"},
    };
    for (const auto& c : cases) EXPECT_EQ(SpokenPhase(c.label), c.spoken) << c.label;
}

}  // namespace
}  // namespace tw::testing
