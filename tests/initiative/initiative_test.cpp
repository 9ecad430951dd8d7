// The random integer, the initiative roll, the sort and the roster re-roll.

#include <gtest/gtest.h>

#include "table_fixture.h"

namespace tw::testing {
namespace {

// The draw is the fraction handed to RandomInt, and the result is expected in the range 1 to n.
struct RandomCase {
    float draw;
    int16_t n;
    int16_t expected;
};

// The expected values follow from draw times 2,000,000,000, rounded to a whole number, modulo n,
// plus 1. For 0.5 and n = 6 that is 1,000,000,000, remainder 4, result 5. Halves go to the even
// neighbour, and the product must be formed in double, since float would change the last digits
// that the modulo keeps.
TEST(RandomInt, ScalesRoundsHalfEvenInDoubleThenTakesModulo) {
    const RandomCase cases[] = {
        {0.0f, 6, 1},
        {0.5f, 6, 5},              // 1,000,000,000 mod 6 = 4
        {1.0f / 2048, 1000, 563},  // 976,562.5 rounds down to the even 976,562
        {3.0f / 2048, 1000, 689},  // 2,929,687.5 rounds up to the even 2,929,688
        {0.1f, 1000, 4},           // in double 200,000,002.98 -> ...003; in float ...000
        {0.99999994f, 1000, 882},  // the largest draw: 1,999,999,880.79 -> ...881
        {0.99999994f, 6, 4},
    };
    for (const RandomCase& c : cases) {
        ScriptedUniform random({c.draw});
        EXPECT_EQ(RandomInt(c.n, random), c.expected) << "draw " << c.draw << " n " << c.n;
        // One call uses exactly one draw; tests that script a longer sequence depend on this.
        EXPECT_EQ(random.Left(), 0u);
    }
}

// DieDraw has to be the inverse of RandomInt(6). The roll tests below script their dice through
// it, so if this test fails their results mean nothing.
TEST(RandomInt, EveryFaceOfTheTestDrawHelperComesOut) {
    for (int face = 1; face <= 6; ++face) {
        ScriptedUniform random({DieDraw(face)});
        EXPECT_EQ(RandomInt(6, random), face);
    }
}

// The length of faces is the number of dice the roll should draw, so it is an expectation as well
// as an input.
struct RollCase {
    int mode, natDice, augDice, natReact, augReact;
    std::vector<int> faces;
    int expected;
};

// The dice and reaction that the mode should ignore are given different values, so picking the
// wrong pair shows in the sum. Physical with two ones gives 5 + 1 + 1 = 7; Astral with a one gives
// 4 + 1 + 20 = 25. A dice count of zero or below draws nothing.
TEST(RollInitiative, UsesTheDiceAndReactionOfTheMode) {
    const RollCase cases[] = {
        {0, 9, 2, 9, 5, {1, 1}, 7},  // Physical: augmented dice and reaction
        {0, 9, 2, 9, 5, {6, 6}, 17},
        {1, 1, 9, 4, 9, {1}, 25},  // Astral: natural dice and reaction, plus 20
        {1, 1, 9, 4, 9, {6}, 30},
        {7, 1, 9, 4, 9, {3}, 27},  // any mode but 0 is Astral
        {0, 3, 0, 2, 5, {}, 5},    // no dice: the reaction alone
        {0, 3, -2, 2, 5, {}, 5},
        {1, -1, 3, 4, 9, {}, 24},
    };
    for (const RollCase& c : cases) {
        Player p;
        p.CurInitMode = c.mode;
        p.CurInitNatural = static_cast<int16_t>(c.natDice);
        p.CurInitAugmented = static_cast<int16_t>(c.augDice);
        p.CurReactNatural = static_cast<int16_t>(c.natReact);
        p.CurReactAugmented = static_cast<int16_t>(c.augReact);
        ScriptedUniform random;
        for (int f : c.faces) random.Push(DieDraw(f));
        EXPECT_EQ(RollInitiative(p, random), c.expected) << "expected " << c.expected;
        EXPECT_EQ(random.Left(), 0u) << "every die drawn, and only those";
    }
}

// 32767 sixes make 196,602, and the reaction brings that to 229,369, far beyond 16 bits. The sum
// has to be built in a wider type and cut to 32767 at the end.
TEST(RollInitiative, AnAbsurdSumIsHeldAtTheEdgeNotWrapped) {
    Player p;
    p.CurInitAugmented = 32767;
    p.CurReactAugmented = 32767;
    ScriptedUniform random;
    for (int i = 0; i < 32767; ++i) random.Push(DieDraw(6));
    EXPECT_EQ(RollInitiative(p, random), 32767);
}

using SortTest = TableTest;

struct TieCase {
    const char* what;
    int frsltA, augA, natA;
    int frsltB, augB, natB;
    bool bFirst;
};

// Each key is consulted only when the ones before it are equal: in the second case B's augmented
// reaction of 5 beats 4, although A's natural reaction is 9 against 1.
TEST_F(SortTest, RanksByFinalResultThenAugmentedThenNaturalReaction) {
    const TieCase cases[] = {
        {"higher final result", 10, 1, 1, 12, 1, 1, true},
        {"equal final, higher augmented reaction", 10, 4, 9, 10, 5, 1, true},
        {"equal final and augmented, higher natural", 10, 5, 3, 10, 5, 4, true},
        {"A higher natural", 10, 5, 4, 10, 5, 3, false},
        {"all three equal stay as they were", 10, 5, 4, 10, 5, 4, false},
    };
    for (const TieCase& c : cases) {
        // Roster and order are cleared together, because the order table holds slot numbers that
        // would otherwise refer to the previous case's combatants.
        roster = Roster{};
        table.Order = OrderTable{};
        int a = Add("A", c.frsltA);
        int b = Add("B", c.frsltB);
        P(a).CurReactAugmented = static_cast<int16_t>(c.augA);
        P(a).CurReactNatural = static_cast<int16_t>(c.natA);
        P(b).CurReactAugmented = static_cast<int16_t>(c.augB);
        P(b).CurReactNatural = static_cast<int16_t>(c.natB);
        table.SortInitiative();
        EXPECT_EQ(NameAt(1), c.bFirst ? "B" : "A") << c.what;
    }
}

// A damage track at 10 or more sets the rolled result to 0 as well as the final one, so the 30 and
// 25 of C and D are lost and both sink below E with its 3.
TEST_F(SortTest, FinalResultSubtractsTheDamageModifierAndAFullTrackSinksToZero) {
    int a = Add("A", 20);
    int b = Add("B", 18);
    int c = Add("C", 30);
    int d = Add("D", 25);
    int e = Add("E", 3);
    P(a).TNDamMod = 3;         // 17
    P(c).CurDamPhysical = 10;  // unconscious or dying
    P(d).CurDamStun = 12;
    table.SortInitiative();
    EXPECT_EQ(P(a).FRSLT, 17);
    EXPECT_EQ(P(b).FRSLT, 18);
    for (int slot : {c, d}) {
        EXPECT_EQ(P(slot).RRSLT, 0);
        EXPECT_EQ(P(slot).FRSLT, 0);
    }
    std::vector<std::string> order;
    for (int p = 1; p <= 5; ++p) order.push_back(NameAt(p));
    EXPECT_EQ(order, (std::vector<std::string>{"B", "A", "E", "C", "D"}))
        << "C and D, tied, keep their places while E moves past them";
    // A zero slot number ends the order table, directly after the five combatants.
    EXPECT_EQ(table.Order.Order[6], 0);
    // The grid follows the sort, "Roll" showing the rolled result.
    EXPECT_EQ(table.Grid.Text(1, 0), "B");
    // Grid row 4 is C, whose roll was 30 before the sort cleared it.
    EXPECT_EQ(table.Grid.Text(4, 1), "0");
    (void)e;
}

// X rises from third place to first. Exchanging it directly with the first entry would leave
// Ganger::2 ahead of Ganger::1, so the sort has to shift the tied pair down together.
TEST_F(SortTest, TiedCombatantsKeepTheirPlacesWhenAnotherMovesUp) {
    int g1 = Add("Ganger::1", 8);
    int g2 = Add("Ganger::2", 8);
    int x = Add("X", 6);
    table.SortInitiative();
    P(x).RRSLT = 9;
    table.SortInitiative();
    EXPECT_EQ((std::vector<int>{table.Order.Order[1], table.Order.Order[2], table.Order.Order[3]}),
              (std::vector<int>{x, g1, g2}));
}

// -32768 minus 5 does not fit in 16 bits; wrapping would give a large positive result and put A at
// the top.
TEST_F(SortTest, FinalResultNeverWraps) {
    int a = Add("A", -32768);
    P(a).TNDamMod = 5;
    table.SortInitiative();
    EXPECT_EQ(P(a).FRSLT, -32768);
}

// Positions start at 1, which lets 0 mean both "not found" as a position and "end of the list" as
// an entry.
TEST(OrderTable, FindAddSwapAndRebuild) {
    Roster roster;
    OrderTable order;
    for (int slot : {4, 2, 7}) {
        roster.Players[slot].Name = "X" + std::to_string(slot);
        AddToOrder(order, slot);
    }
    EXPECT_EQ(FindOrderPos(order, 2), 2);
    EXPECT_EQ(FindOrderPos(order, 9), 0);
    SwapOrder(order, 1, 3);
    EXPECT_EQ(order.Order[1], 7);
    EXPECT_EQ(order.Order[3], 4);
    // Rebuilding takes the slots from the roster in ascending order and discards both the order of
    // adding and the swap.
    RebuildOrder(order, roster);
    EXPECT_EQ((std::vector<int>{order.Order[1], order.Order[2], order.Order[3], order.Order[4]}),
              (std::vector<int>{2, 4, 7, 0}));
}

// The used slots have gaps and reach up to 100, so a count or search that stopped at the first
// empty slot would miss some.
TEST(RosterQueries, CountFreeSlotAndFilenameSeeEverySlotWhereverItLies) {
    Roster roster;
    EXPECT_EQ(FirstFreeSlot(roster), 1);
    for (int slot : {1, 2, 5, 100}) {
        roster.Players[slot].Name = "N";
        roster.Players[slot].SheetIndex = 1;
        roster.Players[slot].Filename = slot == 100 ? "c:\\sr3\\b.sr3" : "c:\\sr3\\a.sr3";
    }
    roster.Players[0].Name = "spare";  // never counted
    EXPECT_EQ(CountPlayers(roster), 4);
    EXPECT_EQ(FirstFreeSlot(roster), 3);
    EXPECT_EQ(CountByFilename(roster, "c:\\sr3\\a.sr3"), 3);
    EXPECT_EQ(CountByFilename(roster, "c:\\sr3\\b.sr3"), 1);
    EXPECT_EQ(CountByFilename(roster, "C:\\SR3\\B.SR3"), 0);  // exact match only
    // These slots get a SheetIndex but mostly no name, so it is the SheetIndex that marks a slot
    // as taken. With none left the answer is 0, which is not a usable slot.
    for (int slot = 1; slot <= kMaxSlot; ++slot) roster.Players[slot].SheetIndex = 1;
    EXPECT_EQ(FirstFreeSlot(roster), 0);
}

using ReRollTest = TableTest;

// The order of the scripted draws is part of the test: for each combatant the initiative dice come
// first, then the Random value, before the next combatant is handled. A gets 5 + 4 = 9.
TEST_F(ReRollTest, RollsEveryoneDrawsRandomAndResetsTheTurn) {
    int a = Add("A", 0);
    int b = Add("B", 0);
    P(a).CurInitAugmented = 1;
    P(a).CurReactAugmented = 5;
    P(b).CurInitAugmented = 1;
    P(b).CurReactAugmented = 3;
    P(b).inactive = true;
    table.State.PhaseCnt = 4;  // a turn in its fourth pass
    table.State.SeqNum = 5;
    random.Push(DieDraw(4));   // A's die
    random.Push(1.0f / 2048);  // A's Random: 563
    random.Push(3.0f / 2048);  // B's Random: 689 (inactive: no die)
    table.ReRollAll();
    EXPECT_EQ(P(a).RRSLT, 9);
    EXPECT_EQ(P(a).Random, 563);
    // Being inactive gives 0 in spite of a reaction of 3, but the Random value is still drawn.
    EXPECT_EQ(P(b).RRSLT, 0);
    EXPECT_EQ(P(b).Random, 689);
    EXPECT_EQ(random.Left(), 0u);
    EXPECT_EQ(table.State.PhaseCnt, 1);
    EXPECT_EQ(roster.RoundCount, 2);
    EXPECT_EQ(table.lblPhase, "Beginning of turn: Phase 0");
    // Pools are refilled once for the whole re-roll, not once per combatant.
    EXPECT_EQ(hooks.poolRefills, 1);
}

TEST_F(ReRollTest, CopiesShareTheRollOfTheirOriginalOnlyWithCloneInit) {
    for (bool cloneInit : {true, false}) {
        for (bool originalInactive : {false, true}) {
            roster = Roster{};
            table.Order = OrderTable{};
            settings.CloneInit = cloneInit;
            int g = Add("Ganger", 0, 1);
            int g1 = Add("Ganger::1", 0, 1);
            int g2 = Add("Ganger::2", 0, 1);
            int other = Add("Gangers", 0, 2);  // the name alone is not a copy
            for (int slot : {g, g1, g2, other}) P(slot).CurInitAugmented = 1;
            P(g).inactive = originalInactive;
            if (!originalInactive) random.Push(DieDraw(6));
            random.Push(0.0f);
            // The copies' own dice are scripted in both settings and must be used up. With
            // CloneInit on, each copy still draws its die, and the original's roll then replaces
            // the result.
            for (int face : {1, 2, 3}) {
                random.Push(DieDraw(face));
                random.Push(0.0f);
            }
            table.ReRollAll();
            // Sharing includes the zero of an inactive original: its copies get 0 although they
            // are active and drew dice.
            int expected = originalInactive ? 0 : 6;
            EXPECT_EQ(P(g).RRSLT, expected);
            EXPECT_EQ(P(g1).RRSLT, cloneInit ? expected : 1);
            EXPECT_EQ(P(g2).RRSLT, cloneInit ? expected : 2);
            EXPECT_EQ(P(other).RRSLT, 3);
            EXPECT_EQ(random.Left(), 0u);
        }
    }
}

}  // namespace
}  // namespace tw::testing
