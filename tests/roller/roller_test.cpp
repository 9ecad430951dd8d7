/*
 * Drives the Roller engine without a window: a test types, clicks or changes tabs and then
 * compares the texts of its RollerForm. What the engine takes from outside comes from fakes: the
 * host supplies the combatant and records pool changes, the scripted source supplies the die
 * faces, and the prompter collects messages and beeps. The tab handler copies the combatant's
 * values into the boxes, so a test sets the host first and changes the tab afterwards. State
 * carries over from step to step within a test, and many expected numbers depend on the steps
 * before them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "roller/roller_form.h"
#include "roller_fakes.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using testing::FakeRollerHost;
using testing::ScriptedPrompter;
using testing::ScriptedUniform;
using testing::TempDir;

// The line starting with "!" gives no entry. Mist has a different number in each column, so the
// text in a visibility box tells which column was used. Normal is 0 throughout, so applying it at
// loading leaves the target at 4.
constexpr const char* kTable =
    "! demo conditions\r\nNormal|0|0|0|0|0\r\nMist|1|2|3|4|5\r\nThermal Smoke|1|1|1|1|1\r\n";

// GoogleTest builds a new fixture for each test. The roller is the last member because it refers
// to the fakes above it and has to be destroyed before them.
class RollerTest : public ::testing::Test {
protected:
    // The table has to be on disk before Load reads it, and the combatant has to be in place
    // because loading already applies the first visibility entry to them.
    void SetUp() override {
        dir.Write("visability.dat", kTable);
        host.player.Name = "Vessa Quill";
        host.player.CP = 5;
        roller = std::make_unique<Roller>(host, prompter, random);
        roller->Load(dir.Path());
    }
    const RollerForm& F() const { return roller->Form(); }
    const std::string& Box(int box) const { return F().txtRVar[static_cast<size_t>(box)]; }
    void Click(int box, int times = 1) {
        for (int i = 0; i < times; ++i) roller->ClickCaption(box);
    }
    // Choosing the tab and running its handler are separate steps. The handler runs here even when
    // the tab is already active, which SelectTab would not do; the tests that loop over cases on
    // one tab rely on that.
    void GoTo(int tab) {
        roller->SetActiveTab(tab);
        roller->tabTest_Click(0);
    }

    TempDir dir;
    FakeRollerHost host;
    ScriptedPrompter prompter;
    ScriptedUniform random;
    std::unique_ptr<Roller> roller;
};

TEST_F(RollerTest, StartsWithTheDocumentedTexts) {
    EXPECT_EQ(F().txtNumDice, "4");
    EXPECT_EQ(F().txtTargetNum, "4");
    EXPECT_EQ(F().txtCPx, "0");
    EXPECT_EQ(F().txtResult, "");
    EXPECT_EQ(F().txtSuccess, "0");
    EXPECT_FALSE(F().lblRuleOfOneVisible);
    EXPECT_EQ(F().optDifficulty, 2);
    EXPECT_TRUE(F().optArmorBAL);
    EXPECT_EQ(F().cmbVisability, (std::vector<std::string>{"Normal", "Mist", "Thermal Smoke"}));
    EXPECT_EQ(F().cmbVisabilityIndex, 0);
    EXPECT_EQ(F().cmbVisability2Index, 0);
    ASSERT_EQ(F().cmbAttackerMove.size(), 5u);
    EXPECT_EQ(F().cmbAttackerMove[1], "Attacker Running (Diff. Ground)");
    EXPECT_EQ(F().cmbAttackerMoveIndex, 0);
    // The numbering of the boxes has gaps. A number without a box keeps an empty text, while a
    // real box starts at "0".
    for (int box = 0; box < kRVarCount; ++box)
        EXPECT_EQ(Box(box), RVarExists(box) ? "0" : "") << box;
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(RollerTest, RollShowsTheDiceAndHandsThePoolBack) {
    roller->TypeText(RollerText::NumDice, "6");
    roller->TypeText(RollerText::TargetNum, "4");
    roller->TypeText(RollerText::CPx, "2");
    // Six dice use seven faces, because a 6 is rolled again and added: 6 + 3 = 9. The dice 4, 5
    // and 9 reach the target, hence three successes with 9 the highest.
    random.PushFaces({1, 2, 4, 5, 6, 3, 3});
    roller->PressRoll();
    EXPECT_EQ(F().txtResult, "01 02 04 05 09 03 ");
    EXPECT_EQ(F().txtSuccess, "3");
    EXPECT_EQ(F().txtHighNumber, "9");
    EXPECT_FALSE(F().lblRuleOfOneVisible);
    EXPECT_EQ(host.cpCalls, std::vector<int16_t>{2});
    EXPECT_EQ(host.player.CP, 2) << "whatever the pool was before";
    EXPECT_EQ(F().txtLastSuccesses, "3") << "a roll on the Ranged tab";
    EXPECT_EQ(prompter.beeps, 1);

    // On the Melee tab the last ranged successes stay.
    GoTo(kMeleeTab);
    roller->TypeText(RollerText::NumDice, "2");
    random.PushFaces({5, 5});
    roller->PressRoll();
    EXPECT_EQ(F().txtSuccess, "2");
    EXPECT_EQ(F().txtLastSuccesses, "3");
}

// With no dice or fewer the roll still goes through, with empty results and the notice shown, and
// it asks for no faces.
TEST_F(RollerTest, NoDiceShowsRuleOfOne) {
    for (const char* dice : {"0", "-2"}) {
        roller->TypeText(RollerText::NumDice, dice);
        roller->PressRoll();
        EXPECT_EQ(F().txtResult, "");
        EXPECT_EQ(F().txtSuccess, "0");
        EXPECT_EQ(F().txtHighNumber, "0");
        EXPECT_TRUE(F().lblRuleOfOneVisible);
    }
    // The notice keeps its visibility across a tab change, until the next roll.
    GoTo(kSkillTab);
    EXPECT_TRUE(F().lblRuleOfOneVisible);
    roller->TypeText(RollerText::NumDice, "1");
    // A single 2 misses the target too, but it is not a one, so the notice goes away even though
    // there is no success.
    random.PushFaces({2});
    roller->PressRoll();
    EXPECT_FALSE(F().lblRuleOfOneVisible);
}

TEST_F(RollerTest, RollOutsideSixteenBitsIsRefused) {
    struct Case {
        const char* dice;
        const char* pool;
        const char* message;
    } cases[] = {
        {"32768", "0", "Number of Dice: 32768 is outside -32768 to 32767; no roll was made."},
        {"-40000", "0", "Number of Dice: -40000 is outside -32768 to 32767; no roll was made."},
        {"1", "32767.6", "CP Adjust: 32767.6 is outside -32768 to 32767; no roll was made."},
        {"1", "-99999", "CP Adjust: -99999 is outside -32768 to 32767; no roll was made."},
    };
    for (const auto& c : cases) {
        prompter.messages.clear();
        roller->TypeText(RollerText::Result, "previous");
        roller->TypeText(RollerText::NumDice, c.dice);
        roller->TypeText(RollerText::CPx, c.pool);
        random.PushFaces({5});
        roller->PressRoll();
        EXPECT_EQ(prompter.messages, std::vector<std::string>{c.message}) << c.dice;
        EXPECT_EQ(random.Left(), 1u) << "no die was rolled";
        EXPECT_EQ(F().txtResult, "previous");
        EXPECT_TRUE(host.cpCalls.empty());
        EXPECT_EQ(prompter.beeps, 0);
        // Takes the unused face out again, so that the next case also finds exactly one left.
        random.Next();
    }
    // The edge of the range still rolls.
    roller->TypeText(RollerText::NumDice, "0");
    roller->TypeText(RollerText::CPx, "-32768");
    roller->PressRoll();
    EXPECT_EQ(host.cpCalls, std::vector<int16_t>{-32768});
}

// The number at the start of the text counts and the rest is dropped; without one the box shows 0.
// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. A value like 40000 is accepted here,
// as the range is only checked when rolling.
TEST_F(RollerTest, NumberOfDiceKeepsOnlyItsWholeNumber) {
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {{"2.5", "2"},   {"3.5", "4"}, {"abc", "0"},  {"7 dice", "7"},   {"+4", "4"},
                 {"-2.5", "-2"}, {"", "0"},    {" 12", "12"}, {"40000", "40000"}};
    for (const auto& c : cases) {
        roller->TypeText(RollerText::NumDice, c.typed);
        EXPECT_EQ(F().txtNumDice, c.shown) << c.typed;
    }
    roller->SetvNumDice(7);
    EXPECT_EQ(F().txtNumDice, "7");
    EXPECT_EQ(roller->vNumDice(), 7);
    GoTo(kDamageTab);
    roller->SetvNumDice(3);
    EXPECT_EQ(F().txtNumDice, "3") << "at once, whatever tab is active";
}

// Button 0 adds one and button 1 takes one off. Only the minus stops at 0, so 0.5 goes to 0, while
// plus takes -3 to -2 without lifting it to 0. The target keeps its fraction.
TEST_F(RollerTest, PlusAndMinusButtons) {
    struct Case {
        bool dice;  // else the target number
        const char* before;
        int button;
        const char* after;
    } cases[] = {
        {true, "0", 1, "0"},      {true, "3", 1, "2"},  {true, "1", 1, "0"},
        {true, "abc", 0, "1"},    {true, "9", 0, "10"}, {false, "4.5", 0, "5.5"},
        {false, "4.5", 1, "3.5"}, {false, "1", 1, "0"}, {false, "0.5", 1, "0"},
        {false, "-3", 0, "-2"},   {false, "x", 0, "1"},
    };
    for (const auto& c : cases) {
        roller->TypeText(c.dice ? RollerText::NumDice : RollerText::TargetNum, c.before);
        if (c.dice) {
            roller->PressDicePlusMinus(c.button);
        } else {
            roller->PressTargetPlusMinus(c.button);
        }
        EXPECT_EQ(c.dice ? F().txtNumDice : F().txtTargetNum, c.after) << c.before;
    }
}

// Button 0 moves a die from the pool box into the roll and button 1 moves it back, changing both
// boxes or neither. The pool box stays between 0 and the combatant's CP, here 2.
TEST_F(RollerTest, PoolButtonsMoveOneDie) {
    host.player.CP = 2;
    roller->TypeText(RollerText::NumDice, "4");
    roller->TypeText(RollerText::CPx, "0");
    roller->PressCPplusMinus(0);  // nothing left in the pool
    EXPECT_EQ(F().txtNumDice, "4");
    EXPECT_EQ(F().txtCPx, "0");
    roller->PressCPplusMinus(1);
    EXPECT_EQ(F().txtCPx, "1");
    EXPECT_EQ(F().txtNumDice, "3");
    roller->PressCPplusMinus(1);
    // The first of these two clicks brings the pool to 2 and the dice to 2; the second is refused
    // and changes neither box.
    roller->PressCPplusMinus(1);  // the pool holds back all of the combatant's dice
    EXPECT_EQ(F().txtCPx, "2");
    EXPECT_EQ(F().txtNumDice, "2");
    roller->PressCPplusMinus(0);
    EXPECT_EQ(F().txtCPx, "1");
    EXPECT_EQ(F().txtNumDice, "3");

    // "-" does not floor the number of dice.
    roller->TypeText(RollerText::NumDice, "0");
    roller->PressCPplusMinus(1);
    EXPECT_EQ(F().txtNumDice, "-1");
    EXPECT_EQ(F().txtCPx, "2");
    // A typed fraction keeps it.
    roller->TypeText(RollerText::CPx, "1.5");
    roller->PressCPplusMinus(0);
    EXPECT_EQ(F().txtCPx, "0.5");
}

TEST_F(RollerTest, DifficultyTableSetsTheTarget) {
    // There is no 7 in the list: index 4 gives 6 and index 5 gives 8.
    const char* targets[] = {"2", "3", "4", "5", "6", "8", "9", "10"};
    for (int i = 0; i < 8; ++i) {
        roller->ChooseDifficulty(i);
        EXPECT_EQ(F().txtTargetNum, targets[i]);
        EXPECT_EQ(F().optDifficulty, i);
    }
}

// Boxes of two kinds. Cycling ones step through fixed texts and come back to "0", as box 4 does by
// "+2" and "-1". Adding ones, such as 3, 5 and 10, add their step to whatever number stands in the
// box.
TEST_F(RollerTest, CyclingAndTogglingCaptions) {
    struct Case {
        int box;
        std::vector<std::string> steps;
    } cases[] = {
        {1, {"+4", "+8", "0"}},  {4, {"+2", "-1", "0"}}, {11, {"+4", "0"}},
        {14, {"+4", "0"}},       {22, {"-1", "0"}},      {23, {"-2", "0"}},
        {3, {"+2", "+4", "+6"}}, {5, {"+2", "+4"}},      {10, {"-1", "-2", "-3"}},
        {21, {"2", "4", "6"}},   {26, {"1", "2"}},
    };
    for (const auto& c : cases) {
        // Boxes up to 12 lie on the Ranged tab, 13 to 23 on the Melee tab and the later ones on
        // the Damage tab.
        GoTo(c.box <= 12 ? kRangedTab : c.box <= 23 ? kMeleeTab : kDamageTab);
        for (const auto& expected : c.steps) {
            Click(c.box);
            EXPECT_EQ(Box(c.box), expected) << "box " << c.box;
        }
    }
    // A typed text is none of the cycle's texts: the caption leaves it alone.
    GoTo(kRangedTab);
    roller->TypeModifier(1, "5");
    Click(1);
    EXPECT_EQ(Box(1), "5");
    // Adding captions take the value; only a negative sum carries no "+".
    roller->TypeModifier(3, "-6");
    Click(3);
    EXPECT_EQ(Box(3), "-4");
    // -2 plus the step of 2 is 0, and as 0 is not negative it is written "+0", unlike the plain
    // "0" of a cleared box.
    roller->TypeModifier(3, "-2");
    Click(3);
    EXPECT_EQ(Box(3), "+0");
    // Text that is no number counts as 0, so one step of 2 gives "+2".
    roller->TypeModifier(5, "x");
    Click(5);
    EXPECT_EQ(Box(5), "+2");
}

// Boxes 15 and 16 exclude each other: a click that leaves one at a value other than 0 resets the
// other to "0" and strikes its caption. Box 16 counts up to 4 and box 15 down to -4, and further
// clicks change nothing. Boxes 19 and 20 form the second such pair.
TEST_F(RollerTest, FriendsInMeleeClampAndStrikeThrough) {
    GoTo(kMeleeTab);
    Click(16, 6);
    EXPECT_EQ(Box(16), "4");
    Click(15);
    EXPECT_EQ(Box(15), "-1");
    EXPECT_EQ(Box(16), "0");
    EXPECT_TRUE(F().captionStruck[16]);
    EXPECT_FALSE(F().captionStruck[15]);
    Click(15, 5);
    EXPECT_EQ(Box(15), "-4");

    // Neither a tab change nor "Zero" removes the strike-through.
    roller->PressZero(1);
    GoTo(kRangedTab);
    GoTo(kMeleeTab);
    EXPECT_TRUE(F().captionStruck[16]);
    // Only a click on the struck caption does; a clicked box back at "0" strikes nothing.
    roller->TypeModifier(16, "-1");
    // -1 plus 1 gives 0, so this click frees its own caption and has no reason to strike the other
    // one.
    Click(16);
    EXPECT_EQ(Box(16), "0");
    EXPECT_FALSE(F().captionStruck[16]);
    EXPECT_FALSE(F().captionStruck[15]);

    // The reach pair works the same way.
    Click(20, 9);
    EXPECT_EQ(Box(20), "4");
    Click(19);
    EXPECT_EQ(Box(19), "-1");
    EXPECT_EQ(Box(20), "0");
    EXPECT_TRUE(F().captionStruck[20]);
    Click(20);
    EXPECT_EQ(Box(19), "0");
    EXPECT_TRUE(F().captionStruck[19]);
    EXPECT_FALSE(F().captionStruck[20]);
}

// Weapon 1 reads only the Prim fields and weapon 2 only the Sec fields; aids on the other weapon
// give "0". SmL alone gives -2, but a Laser or SmtGog field set on the same weapon wins over it
// and gives -1.
TEST_F(RollerTest, WeaponAidsOfTheWeaponInUse) {
    struct Case {
        int16_t weapType;
        int16_t smlPrim, smlSec, laserPrim, laserSec, gogPrim, gogSec;
        const char* box8;
    } cases[] = {
        {1, 1, 0, 0, 0, 0, 0, "-2"}, {1, 1, 0, 1, 0, 0, 0, "-1"}, {1, 1, 0, 0, 0, 1, 0, "-1"},
        {1, 0, 1, 0, 1, 0, 0, "0"},  {2, 0, 1, 0, 0, 0, 0, "-2"}, {2, 0, 1, 0, 1, 0, 0, "-1"},
        {2, 1, 0, 1, 0, 1, 0, "0"},  {2, 0, 0, 0, 0, 0, 1, "-1"},
    };
    for (const auto& c : cases) {
        Player& p = host.player;
        p.SkillWeapType = c.weapType;
        p.SmLPrim = c.smlPrim;
        p.SmLSec = c.smlSec;
        p.LaserPrim = c.laserPrim;
        p.LaserSec = c.laserSec;
        p.SmtGogPrim = c.gogPrim;
        p.SmtGogSec = c.gogSec;
        // A value the handler would not produce, so a box it failed to rewrite shows up as "7".
        roller->TypeModifier(8, "7");
        GoTo(kRangedTab);
        EXPECT_EQ(Box(8), c.box8) << "weapon " << c.weapType << " case " << (&c - cases);
    }
}

// Without two guns the level does not matter. With them, level 0 costs 2 on either weapon, and
// higher levels reduce that until level 4 costs nothing; at levels 1 and 3 the first weapon is one
// better than the second.
TEST_F(RollerTest, TwoGunsByAmbidexterity) {
    struct Case {
        int16_t twoGuns;
        int16_t level;
        const char* prim;
        const char* sec;
    } cases[] = {
        {0, 3, "0", "0"}, {1, 0, "2", "2"}, {1, 1, "1", "2"},
        {1, 2, "1", "1"}, {1, 3, "0", "1"}, {1, 4, "0", "0"},
    };
    for (const auto& c : cases) {
        host.player.TwoGuns = c.twoGuns;
        host.ambidexterity = c.level;
        for (int16_t weapon : {1, 2}) {
            host.player.SkillWeapType = weapon;
            GoTo(kRangedTab);
            EXPECT_EQ(Box(9), weapon == 1 ? c.prim : c.sec)
                << "level " << c.level << " weapon " << weapon;
        }
    }
}

// Range bands 0 to 3 give 4, 5, 6 and 9 in box 12, and the weapon in use decides which of the two
// URC values goes into box 0.
TEST_F(RollerTest, RangedTabFillsFromTheCombatant) {
    Player& p = host.player;
    p.TNDamMod = 2;
    p.CP = 6;
    roller->SetURCprimary(3);
    roller->SetURCsecondary(5);
    struct Case {
        int16_t weapType;
        int16_t rangeSel;
        const char* box0;
        const char* box12;
    } cases[] = {
        {1, 0, "3", "4"}, {2, 1, "5", "5"},     {1, 2, "3", "6"},
        {2, 3, "5", "9"}, {0, 7, "leave", "0"},  // neither weapon, no range band
    };
    for (const auto& c : cases) {
        p.SkillWeapType = c.weapType;
        p.RangeSel = c.rangeSel;
        // The marker shows whether the handler wrote to a box. Box 0 keeps it when neither weapon
        // is in use, since the tab change does not clear that box.
        roller->TypeModifier(0, "leave");
        roller->TypeModifier(8, "leave");
        roller->TypeModifier(12, "leave");
        GoTo(kRangedTab);
        EXPECT_EQ(Box(0), c.box0);
        EXPECT_EQ(Box(12), c.box12);
        EXPECT_EQ(Box(7), "2");
        EXPECT_EQ(F().txtCPx, "6");
        EXPECT_EQ(F().lblName, "Vessa Quill");
        // Boxes 8 and 12 are cleared by the tab change and only refilled when they apply.
        if (c.weapType == 0) {
            EXPECT_EQ(Box(8), "0");
        }
    }
}

// The Ranged total is the plain sum of its boxes, with the range box supplying the usual 4 or
// more: 6 + 4 - 1 = 9. The Melee total has no range box and starts from 4 instead.
TEST_F(RollerTest, TotalsFollowEveryBoxChange) {
    host.player.RangeSel = 2;  // range "6"
    GoTo(kRangedTab);
    EXPECT_EQ(F().txtTargetNum, "6");
    Click(1);     // "+4"
    Click(4, 2);  // "-1"
    EXPECT_EQ(F().txtRangeTargetNumber, "9");
    EXPECT_EQ(F().txtTargetNum, "9");
    roller->ChooseAttackerMove(2);  // "+4"
    EXPECT_EQ(Box(6), "+4");
    EXPECT_EQ(F().txtTargetNum, "13");
    // The total is rounded after each addition, halves to even.
    roller->PressZero(0);
    roller->TypeModifier(12, "0");
    roller->TypeModifier(0, "0.5");
    // 0 + 0.5 rounds to 0, and adding the second 0.5 rounds to 0 again; rounding the sum once
    // would give 1. The 1.5 that follows then makes 2.
    roller->TypeModifier(1, "0.5");
    EXPECT_EQ(F().txtRangeTargetNumber, "0");
    roller->TypeModifier(3, "1.5");
    EXPECT_EQ(F().txtRangeTargetNumber, "2");
    roller->TypeModifier(5, "junk");
    EXPECT_EQ(F().txtRangeTargetNumber, "2");

    GoTo(kMeleeTab);
    EXPECT_EQ(F().txtMeleeNumber, "4") << "all melee boxes at 0";
    EXPECT_EQ(F().txtTargetNum, "4");
    // Box 23 takes off 2 and box 21 adds 2, so the total comes back to 4.
    Click(23);
    Click(21);
    EXPECT_EQ(F().txtMeleeNumber, "4");
    EXPECT_EQ(F().txtRangeTargetNumber, "2") << "the Ranged total waits for its tab";
}

// The first argument names the list used, 0 for Ranged and 1 for Melee, but both lists and both
// boxes follow. The combatant's vision picks the column at the moment of the choice, so the vision
// fields are set beforehand.
TEST_F(RollerTest, VisibilityChoiceFillsBothTabs) {
    host.player.natLowLight = true;
    roller->ChooseVisibility(1, 1);  // Mist from the Melee list: column 2
    EXPECT_EQ(Box(2), "3");
    EXPECT_EQ(Box(17), "3");
    EXPECT_EQ(F().cmbVisabilityIndex, 1);
    EXPECT_EQ(F().cmbVisability2Index, 1);
    host.player.augLowLight = true;
    host.player.augThermographic = true;
    host.player.natLowLight = false;
    // The table has 1 in every column for this entry. The "+8" therefore does not come from the
    // table but from the combination of this condition with the augmented vision set above.
    roller->ChooseVisibility(0, 2);
    EXPECT_EQ(Box(2), "+8");
    EXPECT_EQ(Box(17), "+8");
    EXPECT_EQ(F().cmbVisability2Index, 2);
    roller->ChooseVisibility(0, 9);  // no such entry
    EXPECT_EQ(Box(2), "+8");

    // The first entry is applied at loading, for the combatant selected then.
    TempDir other;
    // This table has no line of zeros at the top, so what loading does with the first entry can be
    // seen. It also ends its line with a bare newline, where the fixture's table uses CRLF.
    other.Write("visability.dat", "Mist|1|2|3|4|5\n");
    host.player = Player{};
    host.player.natThermographic = true;
    Roller fresh(host, prompter, random);
    fresh.Load(other.Path());
    EXPECT_EQ(fresh.Form().txtRVar[2], "5");
    EXPECT_EQ(fresh.Form().txtRVar[17], "5");
    EXPECT_EQ(fresh.Form().txtTargetNum, "5") << "the Ranged tab is active at loading";
}

TEST_F(RollerTest, WithoutAVisibilityFileTheRollerStillWorks) {
    TempDir empty;
    // A prompter of its own keeps the count to the messages of this one roller.
    ScriptedPrompter quiet;
    Roller bare(host, quiet, random);
    bare.Load(empty.Path());
    EXPECT_EQ(quiet.messages.size(), 1u);
    EXPECT_TRUE(bare.Form().cmbVisability.empty());
    EXPECT_EQ(bare.Form().cmbVisabilityIndex, -1);
    EXPECT_EQ(bare.Form().txtRVar[2], "0");
    // With an empty list every index is out of range, so the choice is ignored.
    bare.ChooseVisibility(0, 0);
    EXPECT_EQ(bare.Form().txtRVar[2], "0");
    bare.SetActiveTab(kMeleeTab);
    bare.tabTest_Click(0);
    EXPECT_EQ(bare.Form().txtTargetNum, "4");
    random.PushFaces({4, 3, 2, 1});
    bare.PressRoll();
    EXPECT_EQ(bare.Form().txtResult, "04 03 02 01 ");
    EXPECT_EQ(bare.Form().txtSuccess, "1");
}

// A tab change clears the modifier boxes except box 0, then fills again what comes from the
// combatant, while the visibility boxes keep their value. The dice and the last ranged successes
// stay as well.
TEST_F(RollerTest, TabChangeRules) {
    host.player.TNDamMod = 3;
    host.player.SkillWeapType = 1;
    roller->SetURCprimary(2);
    roller->ChooseVisibility(0, 1);  // Mist, normal vision: "1"
    GoTo(kRangedTab);
    for (int box : {1, 3, 4, 5, 10, 11}) Click(box);
    // Recoil 2, visibility 1, wounds 3 and range 4 make 10, and the six clicks add 4 + 2 + 2 + 2 -
    // 1 + 4 = 13.
    ASSERT_EQ(F().txtTargetNum, "23");
    // A typed target stands until the next total is worked out, so the dice 5, 5 and 2 are counted
    // against 4 and not 23.
    roller->TypeText(RollerText::TargetNum, "4");
    roller->TypeText(RollerText::NumDice, "3");
    random.PushFaces({5, 5, 2});
    roller->PressRoll();
    ASSERT_EQ(F().txtSuccess, "2");

    roller->SelectTab(kMeleeTab);
    EXPECT_EQ(F().tabTest, kMeleeTab);
    for (int box = 1; box <= 23; ++box) {
        if (!RVarExists(box) || box == 2 || box == 17 || box == 18) continue;
        EXPECT_EQ(Box(box), "0") << box;
    }
    EXPECT_EQ(Box(0), "2") << "box 0 is not cleared";
    EXPECT_EQ(Box(2), "1");
    EXPECT_EQ(Box(17), "1");
    EXPECT_EQ(Box(18), "3");
    EXPECT_EQ(F().txtTargetNum, "8") << "4 plus boxes 17 and 18";
    EXPECT_EQ(F().txtResult, "");
    EXPECT_EQ(F().txtSuccess, "0");
    EXPECT_EQ(F().txtHighNumber, "0");
    EXPECT_EQ(F().txtLastSuccesses, "2");
    EXPECT_EQ(F().txtNumDice, "3");

    // The Skill tab keeps the dice, takes the target of the difficulty chosen (not the Melee
    // total left in the box) and clears the results.
    random.PushFaces({6, 2, 4, 4});
    // Three dice take the four faces, as the 6 is rolled again. The roll fills the result boxes so
    // that the next tab change has something to clear.
    roller->PressRoll();
    roller->SelectTab(kSkillTab);
    EXPECT_EQ(F().txtNumDice, "3");
    EXPECT_EQ(F().txtTargetNum, kDifficulties[static_cast<size_t>(F().optDifficulty)].target);
    EXPECT_EQ(F().txtResult, "");
    EXPECT_EQ(F().txtSuccess, "0");
    EXPECT_EQ(F().txtHighNumber, "0");

    // The main window's tab choice waits for its call of the tab handler.
    roller->TypeText(RollerText::Result, "kept");
    roller->SetActiveTab(kRangedTab);
    EXPECT_EQ(F().txtResult, "kept");
    roller->tabTest_Click(0);
    EXPECT_EQ(F().txtResult, "");
    EXPECT_EQ(F().txtTargetNum, "10") << "recoil 2, visibility 1, wounds 3, range 4";
}

// Zero resets what the user clicked or chose on the tab and leaves what came from the combatant.
// The visibility box is treated differently: the Ranged button clears box 2, the Melee button
// leaves box 17.
TEST_F(RollerTest, ZeroButtons) {
    host.player.SkillWeapType = 1;
    host.player.TNDamMod = 1;
    roller->SetURCprimary(2);
    roller->ChooseVisibility(0, 1);
    GoTo(kRangedTab);
    for (int box : {1, 3, 4, 5, 10, 11}) Click(box);
    roller->ChooseAttackerMove(1);
    roller->PressZero(0);
    for (int box : {1, 3, 4, 5, 6, 10, 11}) EXPECT_EQ(Box(box), "0") << box;
    EXPECT_EQ(Box(2), "0") << "although its list keeps the condition";
    EXPECT_EQ(F().cmbVisabilityIndex, 1);
    EXPECT_EQ(F().cmbAttackerMoveIndex, 0);
    EXPECT_EQ(Box(0), "2");
    EXPECT_EQ(Box(7), "1");
    EXPECT_EQ(Box(12), "4");

    // Puts the visibility value back, which the Ranged Zero has just cleared, before the Melee tab
    // is tried.
    roller->ChooseVisibility(0, 1);
    GoTo(kMeleeTab);
    for (int box : {14, 15, 16, 19, 20, 21, 22, 23}) Click(box);
    roller->PressZero(1);
    for (int box : {14, 15, 16, 19, 20, 21, 22, 23}) EXPECT_EQ(Box(box), "0") << box;
    EXPECT_EQ(Box(17), "1");
    EXPECT_EQ(Box(18), "1");
    // The base 4 plus visibility 1 and wounds 1, the only two boxes left above 0.
    EXPECT_EQ(F().txtTargetNum, "6");

    GoTo(kDamageTab);
    Click(26);
    roller->PressZero(2);
    EXPECT_EQ(Box(26), "1") << "the Damage tab's Zero does nothing";
}

// Rounds stage the code: the power rises by the rounds less one and the level by one step for each
// full three, with D the highest. So 9M with 6 rounds gives 9 + 5 = 14 and M to S to D, and 10
// rounds still end at D. Melee ignores the rounds, and Ranged shows "0" when there are none. A
// code staged by rounds loses its " Stun".
TEST_F(RollerTest, DamageCodeByTabAndRounds) {
    struct Case {
        const char* code;
        int16_t bullets;
        int tab;
        const char* shown;
        int power;
    } cases[] = {
        {"9M", 1, kDamageTab, "9M", 9},
        {"9M", 3, kDamageTab, "11S", 11},
        {"9M", 6, kDamageTab, "14D", 14},
        {"9M", 10, kDamageTab, "18D", 18},
        {"6L Stun", 2, kDamageTab, "7L", 7},
        {"10S", 0, kDamageTab, "10S", 10},
        {"100M", 3, kDamageTab, "100M", 0},
        {"(STR)M Stun", 0, kDamageTab, "(STR)M Stun", 0},
        {"9M", 0, kRangedTab, "0", 0},
        {"9M", 3, kRangedTab, "11S", 11},
        {"9M", 3, kMeleeTab, "9M", 9},
        {"(STR)M Stun", 0, kMeleeTab, "(STR)M Stun", 0},
        {"9M", 3, kSkillTab, "11S", 11},
        // Staged past two digits the level letter stands fourth: power 0, also when the tab
        // handler runs again over the box that already shows that code.
        {"98M", 3, kDamageTab, "100S", 0},
        {"98M", 3, kDamageTab, "100S", 0},
    };
    for (const auto& c : cases) {
        // Staging starts from the code set here and not from the text in the box, so running the
        // handler again does not raise the code a second time.
        roller->SetDamageCode(c.code);
        roller->SetBulletCount(c.bullets);
        GoTo(c.tab);
        EXPECT_EQ(F().txtDamCode, c.shown) << c.code << " x" << c.bullets << " tab " << c.tab;
        EXPECT_EQ(roller->DamagePower(), c.power) << c.code << " x" << c.bullets;
    }
    // Typing a code keeps the power in step.
    roller->TypeText(RollerText::DamCode, "12S");
    EXPECT_EQ(roller->DamagePower(), 12);
    roller->TypeText(RollerText::DamCode, "abc");
    EXPECT_EQ(roller->DamagePower(), 0);
}

// The target is 4 plus box 25, which the seven rounds set to 2, plus box 26. Opening the tab gives
// 6, and two clicks on box 26 followed by the button give 8.
TEST_F(RollerTest, DodgeTest) {
    host.player.CP = 4;
    roller->SetBulletCount(7);
    // Straight from the start, when clearing the tabs changes no box at all.
    GoTo(kDamageTab);
    EXPECT_EQ(Box(25), "2");
    EXPECT_EQ(Box(26), "0");
    EXPECT_EQ(F().txtTargetNum, "6");
    EXPECT_EQ(F().txtNumDice, "0");
    EXPECT_EQ(F().txtCPx, "4");
    EXPECT_EQ(F().lblSkill, "Dodge Test");
    // The burst box always shows the rounds on this tab; a click is replaced at once.
    Click(25);
    EXPECT_EQ(Box(25), "2");
    roller->TypeModifier(25, "5");
    EXPECT_EQ(Box(25), "2");
    Click(26, 2);
    roller->PressDodgeSet();
    EXPECT_EQ(F().txtTargetNum, "8");
    // And from the Ranged tab, whose range box changes when the tabs are cleared.
    GoTo(kRangedTab);
    GoTo(kDamageTab);
    EXPECT_EQ(F().txtTargetNum, "6");
}

// The dice are the number in brackets if the body has one, otherwise the plain number, and 0 for
// an empty body. The target is the damage power less the chosen armour and has no lower limit: 8 -
// 10 = -2. "100M" has power 0, so armour 4 gives -4.
TEST_F(RollerTest, BodyTest) {
    struct Case {
        const char* body;
        const char* code;
        int16_t bal, imp;
        bool ballistic;
        const char* dice;
        const char* target;
    } cases[] = {
        {"4(6)", "8M", 5, 1, true, "6", "3"}, {"5", "8M", 10, 1, true, "5", "-2"},
        {"5", "8M", 10, 2, false, "5", "6"},  {"3", "100M", 4, 0, true, "3", "-4"},
        {"", "8M", 0, 0, true, "0", "8"},
    };
    for (const auto& c : cases) {
        host.body = c.body;
        host.player.ArmorBAL = c.bal;
        host.player.ArmorIMP = c.imp;
        roller->SetDamageCode(c.code);
        // Without rounds the code is not staged, so its power goes into the target unchanged.
        roller->SetBulletCount(0);
        roller->ChooseArmor(c.ballistic);
        GoTo(kDamageTab);
        EXPECT_EQ(F().lblBody, std::string("BOD = ") + c.body);
        EXPECT_EQ(F().lblArmorBAL, "BAL = " + std::to_string(c.bal));
        EXPECT_EQ(F().lblArmorIMP, "IMP = " + std::to_string(c.imp));
        roller->PressBodySet();
        EXPECT_EQ(F().lblSkill, F().lblBody);
        EXPECT_EQ(F().txtNumDice, c.dice) << c.body;
        EXPECT_EQ(F().txtTargetNum, c.target) << c.body << " " << c.code;
    }
}

// A command may change many texts, but the listener is called once for the command and not once
// for each text. That holds for commands that change nothing, too.
TEST_F(RollerTest, EveryOutsideCommandRendersOnce) {
    int renders = 0;
    roller->SetChangedListener([&] { ++renders; });
    roller->SelectTab(kMeleeTab);
    EXPECT_EQ(renders, 1);
    roller->SelectTab(kMeleeTab);  // the same tab: no handler runs, one render all the same
    EXPECT_EQ(renders, 2);
    roller->PressZero(1);
    EXPECT_EQ(renders, 3);
    roller->SetvNumDice(2);
    EXPECT_EQ(renders, 4);
}

TEST_F(RollerTest, ShowRollerCommandOpensTheDamageTabThroughItsHandler) {
    roller->SetDamageCode("9M");
    roller->SetBulletCount(3);
    roller->TypeText(RollerText::Result, "01 02 ");
    roller->TypeText(RollerText::Success, "2");
    // Counting starts after the preparation, as the setters above count as commands of their own.
    int renders = 0;
    roller->SetChangedListener([&] { ++renders; });
    roller->OpenFromMenu();
    EXPECT_EQ(F().tabTest, kDamageTab);
    // The handler ran: results cleared, the combatant named, the code staged by the rounds.
    EXPECT_EQ(F().txtResult, "");
    EXPECT_EQ(F().txtSuccess, "0");
    EXPECT_EQ(F().lblName, "Vessa Quill");
    EXPECT_EQ(F().txtDamCode, "11S");
    EXPECT_EQ(F().lblSkill, "Dodge Test");
    EXPECT_EQ(renders, 1);
    // From the Damage tab already, it runs again all the same.
    roller->TypeText(RollerText::Result, "03 ");
    roller->OpenFromMenu();
    EXPECT_EQ(F().txtResult, "");
}

// SelectsAllOnFocus is static, so this needs neither the fixture nor a roller.
TEST(RollerFocus, OnlyTheDiceAndTargetBoxesSelectAllOfTheText) {
    const std::pair<RollerText, bool> cases[] = {
        {RollerText::NumDice, true},
        {RollerText::TargetNum, true},
        {RollerText::CPx, false},
        {RollerText::Result, false},
        {RollerText::Success, false},
        {RollerText::HighNumber, false},
        {RollerText::LastSuccesses, false},
        {RollerText::DamCode, false},
        {RollerText::RangeTargetNumber, false},
        {RollerText::MeleeNumber, false},
    };
    for (const auto& [box, selects] : cases)
        EXPECT_EQ(Roller::SelectsAllOnFocus(box), selects) << static_cast<int>(box);
}

TEST_F(RollerTest, NoCombatantReadsAsABlankRecord) {
    // The fake still holds a named combatant with CP 5, so the blank texts below can only come
    // from the missing selection.
    host.hasCombatant = false;
    GoTo(kRangedTab);
    EXPECT_EQ(F().lblName, "");
    EXPECT_EQ(F().txtCPx, "0");
    GoTo(kDamageTab);
    EXPECT_EQ(F().lblArmorBAL, "BAL = 0");
}

}  // namespace
}  // namespace tw
