/*
 * Checks the dice pool arithmetic on three levels: single box texts, the page's buttons, and the
 * refresh of a whole roster from its character sheets. Box texts may hold halves while the records
 * hold whole numbers, so rounding half to even decides several results. A button works from the
 * text in its box, and only the combat pool buttons also write the record. Results that do not fit
 * sixteen bits are refused with a message and leave the old values in place.
 */
#include "combat/pools.h"

#include <gtest/gtest.h>

#include "import/character_sheet.h"
#include "support/comma_locale.h"
#include "support/scripted_seams.h"

namespace tw {
namespace {

using testing::ScriptedPrompter;

// Text that is not a number counts as 0. MinusOne rounds the value only to decide whether there is
// a die to take, then subtracts from the unrounded value: 1.5 rounds to 2, so the result is 0.5.
TEST(Pools, PlusAndMinusOnBoxTexts) {
    struct Case {
        const char* box;
        const char* plus;
        const char* minus;
    } cases[] = {
        {"0", "1", "0"},       {"5", "6", "4"},
        {"abc", "1", "0"},     {"0.5", "1.5", "0"},  // one half rounds to 0: nothing to take
        {"1.5", "2.5", "0.5"},                       // one and a half rounds to 2
        {"2.5", "3.5", "1.5"}, {" 3 ", "4", "2"},
        {"-2", "-1", "0"},     {"", "1", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlusOne(c.box), c.plus) << c.box;
        EXPECT_EQ(MinusOne(c.box), c.minus) << c.box;
    }
}

TEST(Pools, HalvesKeepTheirPointUnderACommaDecimalLocale) {
    // C library number functions follow the locale's decimal sign. Under a comma locale they would
    // stop reading "0.5" at the point and write "1,5", so the pool code must not depend on the
    // locale.
    testing::CommaLocale locale;
    TW_REQUIRE_COMMA_LOCALE(locale);
    EXPECT_EQ(PlusOne("0.5"), "1.5");
    EXPECT_EQ(MinusOne("2.5"), "1.5");
    PoolBoxes boxes;
    boxes.SP = "3.5";
    Player player;
    ScriptedPrompter prompter;
    EXPECT_TRUE(PressPoolButton(boxes, PoolButton::SDplus, player, prompter));
    EXPECT_EQ(boxes.SP, "2.5");
    EXPECT_EQ(WeightText(2.75), "2.75");
}

TEST(Pools, CombatPoolButtonsWriteTheRecordAtOnce) {
    ScriptedPrompter prompter;
    Player p;
    p.CP = 4;
    PoolBoxes boxes;
    boxes.CP = "4";
    EXPECT_TRUE(PressPoolButton(boxes, PoolButton::CPplus, p, prompter));
    EXPECT_EQ(boxes.CP, "5");
    EXPECT_EQ(p.CP, 5);
    boxes.CP = "2.5";  // typed by hand: the next click takes it
    EXPECT_TRUE(PressPoolButton(boxes, PoolButton::CPnegative, p, prompter));
    EXPECT_EQ(boxes.CP, "1.5");
    // The box keeps the half, but the record takes a whole number: 1.5 rounds to the even 2. The
    // record's earlier 5 plays no part, since the click starts from the box.
    EXPECT_EQ(p.CP, 2);
    // Other pools change only in their boxes.
    p.SP = 9;
    boxes.SP = "3";
    EXPECT_TRUE(PressPoolButton(boxes, PoolButton::SPnegative, p, prompter));
    EXPECT_TRUE(PressPoolButton(boxes, PoolButton::ADplus, p, prompter));
    EXPECT_TRUE(PressPoolButton(boxes, PoolButton::KPnegative, p, prompter));
    EXPECT_EQ(boxes.SP, "2");
    EXPECT_EQ(boxes.AS, "1");
    EXPECT_EQ(boxes.KP, "0");
    EXPECT_EQ(p.SP, 9);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST(Pools, CombatPoolBeyondSixteenBitsIsRefused) {
    ScriptedPrompter prompter;
    Player p;
    p.CP = 32767;
    PoolBoxes boxes;
    boxes.CP = "32767";
    EXPECT_FALSE(PressPoolButton(boxes, PoolButton::CPplus, p, prompter));
    EXPECT_EQ(boxes.CP, "32767");
    EXPECT_EQ(p.CP, 32767);
    EXPECT_EQ(prompter.messages.size(), 1u);
}

// SDplus moves one die from SP to SD and SDnegative moves it back, so their sum stays the same,
// here 2. With nothing in the source box the press returns false and changes neither box.
TEST(Pools, SpellDefenseMovesDiceOnlyWhenThereAreSome) {
    ScriptedPrompter prompter;
    Player p;
    PoolBoxes boxes;
    boxes.SP = "0";
    boxes.SD = "0";
    EXPECT_FALSE(PressPoolButton(boxes, PoolButton::SDplus, p, prompter));
    EXPECT_FALSE(PressPoolButton(boxes, PoolButton::SDnegative, p, prompter));
    EXPECT_EQ(boxes.SP, "0");
    EXPECT_EQ(boxes.SD, "0");
    boxes.SP = "2";
    EXPECT_TRUE(PressPoolButton(boxes, PoolButton::SDplus, p, prompter));
    EXPECT_EQ(boxes.SP, "1");
    EXPECT_EQ(boxes.SD, "1");
    EXPECT_TRUE(PressPoolButton(boxes, PoolButton::SDnegative, p, prompter));
    EXPECT_EQ(boxes.SP, "2");
    EXPECT_EQ(boxes.SD, "0");
}

TEST(Pools, RollerWriteBackSetsTheSelectedCombatant) {
    Roster roster;
    roster.Players[4].Name = "Vey";
    roster.CurrentPCpointer = 4;
    EXPECT_EQ(CP(roster, 3), "3");
    EXPECT_EQ(roster.Players[4].CP, 3);
    EXPECT_EQ(roster.Players[0].CP, 0);
    // A pointer outside the roster writes no record; the box still shows the value.
    for (int16_t pointer : {-1, 101}) {
        // Both values lie just outside the slots 0 to 100, so a check that is off by one at either
        // end would fail here.
        roster.CurrentPCpointer = pointer;
        EXPECT_EQ(CP(roster, 2), "2");
    }
    EXPECT_EQ(roster.Players[4].CP, 3);
}

TEST(Pools, RefreshReachesEveryUsedSlotAndKeepsSpellDefense) {
    SheetTable sheets;
    sheets.SheetCount = 2;
    sheets.Sheets[1].CombatPool = "7";
    sheets.Sheets[1].SpellPool = "6";
    sheets.Sheets[1].AstralPool = "4.5";
    sheets.Sheets[2].CombatPool = "5";
    Roster roster;
    Player& mage = roster.Players[3];  // slots need not be contiguous
    mage.Name = "Mage";
    mage.SheetIndex = 1;
    mage.ArmorCPmod = 2;
    mage.SP = 6;
    mage.SD = 2;
    mage.KP = 3;
    mage.TBTTPrim = "4";
    mage.TBTTSec = "1";
    Player& last = roster.Players[100];
    last.Name = "Last";
    last.SheetIndex = 2;
    last.CP = 0;
    // Its sheet would give a combat pool of 7, so the 9 that remains shows that the slot was
    // skipped.
    Player& empty = roster.Players[50];  // no name: not visited
    empty.SheetIndex = 1;
    empty.CP = 9;

    ScriptedPrompter prompter;
    RefreshPools(roster, sheets, prompter);
    EXPECT_TRUE(prompter.messages.empty());
    // The sheet's 7 less the armor modifier 2.
    EXPECT_EQ(mage.CP, 5);
    // The two dice already in spell defense come off the sheet's 6. Writing the full 6 would count
    // them twice.
    EXPECT_EQ(mage.SP, 4);
    EXPECT_EQ(mage.SD, 2);
    EXPECT_EQ(mage.AS, 4);  // 4.5 rounds to the even 4
    EXPECT_EQ(mage.KP, 3);
    EXPECT_EQ(mage.TBTTPrim, "0");
    EXPECT_EQ(mage.TBTTSec, "0");
    EXPECT_EQ(last.CP, 5);
    EXPECT_EQ(empty.CP, 9);
}

// A negative SD makes the subtraction grow: 32767 - (-5) = 32772 is too large for the record. CP
// keeps its 2 as well, so one pool that does not fit holds back the combatant's whole refresh, and
// the message names the combatant.
TEST(Pools, RefreshThatWouldOverflowKeepsTheCombatantsPools) {
    SheetTable sheets;
    sheets.Sheets[1].SpellPool = "32767";
    Roster roster;
    Player& p = roster.Players[1];
    p.Name = "Odd";
    p.SheetIndex = 1;
    p.SD = -5;
    p.SP = 7;
    p.CP = 2;
    ScriptedPrompter prompter;
    RefreshPools(roster, sheets, prompter);
    EXPECT_EQ(p.SP, 7);
    EXPECT_EQ(p.CP, 2);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.messages[0].find("Odd"), std::string::npos);
}

}  // namespace
}  // namespace tw
