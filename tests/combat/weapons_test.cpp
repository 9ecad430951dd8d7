/*
 * Checks the functions that read weapon facts out of free sheet text: class tag, item name, recoil
 * compensation, smart and laser equipment, ammunition and the ambidexterity edge. Most cases are
 * tables of an input line and its expected result. Matching respects upper and lower case wherever
 * the tables try it, and a text without the wanted part gives a fixed fallback such as "(XXX)" or
 * 0.
 */
#include "combat/weapons.h"

#include <gtest/gtest.h>

#include "core/player.h"
#include "import/character_sheet.h"
#include "import/sheet_pages.h"

namespace tw {
namespace {

TEST(ClassTag, FromTheFirstParenthesisWithin39Characters) {
    struct Case {
        std::string line, tag;
    };
    // With 38 letters in front, the next character is the 39th. Only the opening parenthesis must
    // lie within that limit; the rest of the tag may run past it.
    const std::string pad38(38, 'a');
    for (const Case& c : std::vector<Case>{
             {"Kestrel (HvPist)  \t9M", "(HvPist)"},
             {"Club\t(STR)M", "(STR)"},  // the whole line counts, not only its name
             {"Club\tM", "(XXX)"},
             {pad38 + "(AsltR)", "(AsltR)"},       // "(" at the 39th character
             {pad38 + "x(AsltR)", "(XXX)"},        // "(" at the 40th
             {"Odd (Tag without close", "(XXX)"},  // no ")": the open question
             {"a) b (LMG) c (HMG)", "(LMG)"},      // the ")" after the "("
         })
        EXPECT_EQ(ClassTag(c.line), c.tag) << c.line;
}

TEST(CleanItemName, FoldsBlanksAndDropsTheCarriedMark) {
    // The 80 blanks fold into one, which stays at the end, so code that compares cleaned names
    // must allow for a trailing blank.
    EXPECT_EQ(CleanItemName("X:Kestrel" + std::string(80, ' ')), "Kestrel ");
    // Replacing each pair of blanks in a single pass would not do: three blanks would still leave
    // two.
    EXPECT_EQ(CleanItemName("Two  blanks   here"), "Two blanks here");
}

// A "Recoil" number is taken before an "RC:" number wherever the two stand in the line.
TEST(RecoilComp, RecoilWinsOverRC) {
    struct Case {
        std::string text;
        int16_t rc;
    };
    for (const Case& c : std::vector<Case>{
             {"Rifle RC:2 Recoil 3 pad", 3},
             {"Rifle Recoil 3 RC:2", 3},
             {"Rifle RC:2", 2},
             {"Rifle RC: 1.5", 2},  // halves to even
             {"Rifle RC: 2.5", 2},
             {"Rifle", 0},
             {"Rifle RC:", 0},
             {"Rifle RC:999999", 32767},  // held at the limit, never wrapped
             {"rc:4 recoil 5", 0},        // case matters
         })
        EXPECT_EQ(RecoilComp(c.text), c.rc) << c.text;
}

// The flag matters only for counts of 2 and 3, which lose one while it is clear. A count of 1
// gives 0 either way, and the other counts pass unchanged.
TEST(RecoilCount, TheBurstFlagRaisesTwoAndThree) {
    struct Case {
        int16_t n;
        int16_t clear, burst;
    };
    for (const Case& c : std::vector<Case>{
             {0, 0, 0}, {1, 0, 0}, {2, 1, 2}, {3, 2, 3}, {4, 4, 4}, {6, 6, 6}, {-1, -1, -1}}) {
        EXPECT_EQ(RecoilCount(c.n, false), c.clear) << c.n;
        EXPECT_EQ(RecoilCount(c.n, true), c.burst) << c.n;
    }
}

TEST(TextTests, HeavyWeaponsSmartAndLaser) {
    EXPECT_TRUE(IsHeavyWeapon("Vandal (LMG)"));
    EXPECT_TRUE(IsHeavyWeapon("x (MinG) y"));
    EXPECT_FALSE(IsHeavyWeapon("Vandal (lmg)"));
    EXPECT_FALSE(IsHeavyWeapon("Vandal LMG"));
    EXPECT_TRUE(HasSmart("Smartgun"));
    EXPECT_FALSE(HasSmart("smartgun"));
    EXPECT_TRUE(HasLaser("Laser Sight"));
    CharacterSheet sheet;
    EXPECT_FALSE(HasSmartlink(sheet));
    sheet.ImplantList = {"BIO: Muscle", "CYB: Smartlink II"};
    sheet.GearList = {"Smart Goggles\t1"};
    EXPECT_TRUE(HasSmartlink(sheet));
    EXPECT_TRUE(HasSmartGoggles(sheet));
}

TEST(IsMeleeClass, WholeTextsOnly) {
    // "Not Found" counts as melee too, so a class that carries this text is treated like a hand
    // weapon.
    for (const char* c : {"CLB", "Taser", "CYB", "EDG", "POL", "WHP", "Not Found"})
        EXPECT_TRUE(IsMeleeClass(c)) << c;
    for (const char* c : {"Pistols", "CLB ", "clb", ""}) EXPECT_FALSE(IsMeleeClass(c)) << c;
}

// All digits of the first text form one number, so "2x10(m)" reads as 210 and not 20. The result
// may fall below zero, 10 - 12 = -2, but is held at 32767 at the top.
TEST(AmmoLeft, DigitsRunTogetherLessTheShotsFired) {
    EXPECT_EQ(AmmoLeft("10(c)", "9"), 1);
    EXPECT_EQ(AmmoLeft("15(c)", "0"), 15);
    EXPECT_EQ(AmmoLeft("2x10(m)", ""), 210);  // two numbers run together
    EXPECT_EQ(AmmoLeft("", "12"), 10000);
    EXPECT_EQ(AmmoLeft("(b)", "0"), 0);
    EXPECT_EQ(AmmoLeft("10(c)", "12"), -2);
    EXPECT_EQ(AmmoLeft("99999999", "0"), 32767);
}

TEST(CheckPCAmbidexterity, FirstEdgeWithTheWordDecides) {
    Roster roster;
    SheetTable sheets;
    EXPECT_EQ(CheckPCAmbidexterity(roster, sheets), 0);  // no combatant selected
    roster.Players[3].Name = "Ash";
    // The lookup goes from the selected slot to its SheetIndex and then to that sheet's edges, so
    // the cases below must fill sheet 2 and not sheet 3.
    roster.Players[3].SheetIndex = 2;
    roster.CurrentPCpointer = 3;
    struct Case {
        std::vector<std::string> edges;
        int16_t level;
    };
    for (const Case& c : std::vector<Case>{
             {{}, 0},
             {{"Tough", "Ambidexterity-6\t3"}, 3},
             {{"Ambidexterity-2 Ambidexterity-8"}, 4},   // a later grade overrides
             {{"Ambidexterity-8 Ambidexterity-2"}, 4},   // tested in grade order
             {{"Ambidexterity", "Ambidexterity-4"}, 0},  // the first line decides
             {{"ambidexterity-4"}, 0},
         }) {
        sheets.Sheets[2].EdgeList = c.edges;
        EXPECT_EQ(CheckPCAmbidexterity(roster, sheets), c.level);
    }
}

}  // namespace
}  // namespace tw
