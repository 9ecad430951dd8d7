/*
 * The tests fill the character sheet pages from a Player and a CharacterSheet, simulate clicks,
 * and compare labels, list rows and totals. A leading "X:" in a stored row means worn or carried:
 * filling turns it into a check mark and removes it from the shown text, and Store writes it back.
 * Clicks change the marks and recompute the armor and weight labels, including the load label
 * shared by the armor and gear pages. The fixture's Show must run after the test data is set and
 * before a click, since the pages work from what was filled.
 */
#include "import/sheet_pages.h"

#include <gtest/gtest.h>

#include "core/player.h"
#include "import/info_table.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using testing::ScriptedPrompter;

// The text has no "X:" mark, yet the armor tests expect this row to count as worn. Its leading
// blank and trailing padding are part of the stored name and must survive filling and storing.
const std::string kLace = " Cyber:Bone Lace" + std::string(25, ' ');

class SheetPagesTest : public ::testing::Test {
protected:
    SheetTable sheets;
    Player player;
    ScriptedPrompter prompter;
    SheetPages pages;

    // Returns a reference to the slot that Show displays, so tests edit the sheet in place and
    // then call Show.
    CharacterSheet& Sheet() { return sheets.Sheets[1]; }
    // The pages come first because the derivation step afterwards works out totals for what they
    // show. Calling it again rebuilds lists and check marks from the stored rows, dropping clicks
    // that were not stored.
    void Show() {
        player.SheetIndex = 1;
        // As the panes' walk shows a combatant: every page, then the sheet's derivations.
        for (PageForm* page : pages.All()) page->Fill(player, &Sheet());
        pages.ShowCharacterSheet(player, sheets, 1, prompter);
    }
};

TEST_F(SheetPagesTest, TwoArmorsWithStrengthFour) {
    Sheet().Strength = "4";
    player.ArmorList = {"X:Vest\t8\t5\t3\t2", "X:Coat\t8\t3\t1\t1"};
    Show();
    EXPECT_EQ(pages.armor.lstArmor.rows,
              (std::vector<std::string>{"Vest\t8\t5\t3\t2", "Coat\t8\t3\t1\t1"}));
    EXPECT_EQ(pages.armor.lstArmor.checked, (std::vector<bool>{true, true}));
    // The first armor counts in full and the other by half, each half rounded to even: 5 + 1.5
    // becomes 5 + 2 = 7 ballistic, and 3 + 0.5 becomes 3 + 0 = 3 impact. The quickness loss uses
    // the unhalved sum less strength, 5 + 3 - 4 = 4.
    EXPECT_EQ(pages.armor.lblBAL, "BAL=7");
    EXPECT_EQ(pages.armor.lblIMP, "IMP=3");
    EXPECT_EQ(pages.armor.lblCPmod, "- CPmod = 1");
    EXPECT_EQ(pages.armor.lblQCKmod, "-QCK=4");
    EXPECT_EQ(player.ArmorCPmod, 1);
    EXPECT_EQ(player.ArmorQCKmod, 4);
    EXPECT_EQ(pages.armor.lblWeight2, "Total Weight: 3.00");
    EXPECT_EQ(pages.lblLWght, "Wgt:3.00");
    // Taking the vest off makes the coat the primary armor.
    pages.ClickArmor(0, false, player, Sheet(), prompter);
    EXPECT_EQ(pages.armor.lblBAL, "BAL=3");
    EXPECT_EQ(pages.armor.lblIMP, "IMP=1");
    EXPECT_EQ(pages.armor.lblCPmod, "");
    EXPECT_EQ(pages.armor.lblQCKmod, "");
    EXPECT_EQ(pages.lblLWght, "Wgt:1.00");
}

TEST_F(SheetPagesTest, ArmorTotalsByCase) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        const char* strength;
        const char* bal;
        const char* imp;
        const char* cpMod;
        const char* qckMod;
    } cases[] = {
        {"equal ballistic: the first is primary",
         {"X:A\t8\t4\t1\t0", "X:B\t8\t4\t3\t0"},
         "0",
         "BAL=6",
         "IMP=3",
         "- CPmod = 3",
         "-QCK=8"},
        {"bone lacing counts in full",
         {"X:A\t8\t4\t2\t0", kLace + "\t-\t0\t2\t0"},
         "9",
         "BAL=4",
         "IMP=4",
         "",
         ""},
        {"strength 3(5)", {"X:A\t8\t9\t1\t0"}, "3(5)", "BAL=9", "IMP=1", "- CPmod = 2", "-QCK=4"},
        {"nothing worn", {"A\t8\t9\t1\t0"}, "2", "BAL=0", "IMP=0", "", ""},
        {"empty strength counts 0", {"X:A\t8\t1\t1\t0"}, "", "BAL=1", "IMP=1", "", "-QCK=1"},
    };
    // The fixture is reused for all cases, so every Show must replace the lists and labels left by
    // the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sheet().Strength = c.strength;
        player.ArmorList = c.rows;
        Show();
        EXPECT_EQ(pages.armor.lblBAL, c.bal);
        EXPECT_EQ(pages.armor.lblIMP, c.imp);
        EXPECT_EQ(pages.armor.lblCPmod, c.cpMod);
        EXPECT_EQ(pages.armor.lblQCKmod, c.qckMod);
    }
}

TEST_F(SheetPagesTest, BoneLacingStaysWornAndIsStoredWithoutMark) {
    player.ArmorList = {kLace + "\t-\t0\t2\t0", "X:Vest\t8\t3\t1\t0", "Coat\t8\t4\t2\t0"};
    Show();
    EXPECT_EQ(pages.armor.lstArmor.rows[0], player.ArmorList[0]);  // added as it stands
    EXPECT_EQ(pages.armor.lstArmor.checked, (std::vector<bool>{true, true, false}));
    const std::string bal = pages.armor.lblBAL;
    // Unchecking the lacing is refused: its mark returns and the ballistic total does not move.
    // The two clicks after it are ordinary ones and do change what Store writes.
    pages.ClickArmor(0, false, player, Sheet(), prompter);
    EXPECT_TRUE(pages.armor.lstArmor.checked[0]);
    EXPECT_EQ(pages.armor.lblBAL, bal);
    pages.ClickArmor(2, true, player, Sheet(), prompter);
    pages.ClickArmor(1, false, player, Sheet(), prompter);
    pages.armor.Store(player, prompter);
    // Store moves the "X:" mark from the vest to the coat according to the check marks, but writes
    // the lacing without one although it is checked.
    EXPECT_EQ(player.ArmorList,
              (std::vector<std::string>{kLace + "\t-\t0\t2\t0", "Vest\t8\t3\t1\t0",
                                        "X:Coat\t8\t4\t2\t0"}));
    // Showing again resets the marks from the stored rows.
    Show();
    EXPECT_EQ(pages.armor.lstArmor.checked, (std::vector<bool>{true, false, true}));
}

TEST_F(SheetPagesTest, WeightsOfCarriedGearAndWeapons) {
    // The weight is the last field of a weapon row, and the unarmed row leaves it empty. Only
    // checked rows count: 1.5 for the pistol and .25 for the radio make 1.75, and the rope's 3 is
    // left out.
    Sheet().WeaponList = {"Unarmed\t(STR)M Stun\t\t\t\t",
                          "X:Pistol" + std::string(80, ' ') + "\t9M\t5/SA\t\t12\t1.5"};
    Sheet().GearList = {"X:Radio\t.25", "Rope  Coil\t3"};
    Show();
    EXPECT_EQ(pages.gear.lstWeapon.checked, (std::vector<bool>{false, true}));
    EXPECT_EQ(pages.gear.lstGear.checked, (std::vector<bool>{true, false}));
    EXPECT_EQ(pages.gear.lblWeight, "Total Weight: 1.75");
    pages.ClickWeapon(1, false, player, Sheet(), prompter);
    // A click names the row even when it unchecks it. The weapon title has its run of 80 blanks
    // reduced to one, while gear titles keep double blanks. Weights below 1 are shown without a
    // leading zero.
    EXPECT_EQ(pages.gear.lblTitle, "Pistol ");
    EXPECT_EQ(pages.gear.lblWeight, "Total Weight: .25");
    pages.ClickGear(0, false, player, Sheet(), prompter);
    EXPECT_EQ(pages.gear.lblTitle, "Radio");
    EXPECT_EQ(pages.gear.lblWeight, "Total Weight: .00");
    EXPECT_EQ(pages.lblLWght, "Wgt:.00");
    pages.ClickGear(1, true, player, Sheet(), prompter);
    EXPECT_EQ(pages.gear.lblTitle, "Rope  Coil");  // gear names as they stand
    EXPECT_EQ(pages.lblLWght, "Wgt:3.00");
    // A click past the last row names nothing and reads no row, whatever was selected.
    pages.ClickGear(5, true, player, Sheet(), prompter);
    pages.ClickWeapon(7, true, player, Sheet(), prompter);
    EXPECT_EQ(pages.gear.lblTitle, "Rope  Coil");
    EXPECT_EQ(pages.lblLWght, "Wgt:3.00");
}

TEST_F(SheetPagesTest, AttributesPoolsSkillsAndContacts) {
    Sheet().Body = "4";
    Sheet().Strength = "3(5)";
    Sheet().Initiative = "1(3)";
    Sheet().RunMult = "3";
    Sheet().CombatPool = "6";
    Sheet().ControlPool = "0";
    Sheet().CombatPoolMod = "+1";
    Sheet().KarmaPool = "2";
    Sheet().SkillList = {"Pistols\t5", "Biology (KNO)\t3", "Sperethiel (LAN)\t2", "Stealth\t4"};
    Sheet().ContactList = {"Mira\tf1\t2\tf3\tFixer\tStreet", "Short\tf1"};
    Sheet().RaceName = "Elf";
    player.Name = "Ash";
    Show();
    EXPECT_EQ(pages.attr.lblName, "Ash");
    EXPECT_EQ(pages.attr.lblAttr[0], "BOD");
    EXPECT_EQ(pages.attr.lblAttr[9], "INI");
    // Captions fill slots 0 to 9 and the matching values follow ten places later, so "BOD" at 0
    // goes with "4" at 10 and "INI" at 9 with "1(3)" at 19.
    EXPECT_EQ(pages.attr.lblAttr[10], "4");
    EXPECT_EQ(pages.attr.lblAttr[12], "3(5)");
    EXPECT_EQ(pages.attr.lblAttr[19], "1(3)");
    EXPECT_EQ(pages.attr.lblRunMult, "Run Mult:3");
    EXPECT_EQ(pages.attr.lblPool[0], "Combat 6");
    EXPECT_EQ(pages.attr.lblPool[1], "");  // exactly "0"
    EXPECT_EQ(pages.attr.lblPool[3], "");  // empty
    EXPECT_EQ(pages.attr.lblPool[5], " +1");
    EXPECT_EQ(pages.attr.lblPool[7], "Karma 2");
    EXPECT_EQ(pages.skills.lstActive.rows, (std::vector<std::string>{"Pistols\t5", "Stealth\t4"}));
    EXPECT_EQ(pages.skills.lstOther.rows,
              (std::vector<std::string>{"Biology (KNO)\t3", "Sperethiel (LAN)\t2"}));
    // The shown columns are stored fields 1, 5, 6 and 3, in that order. A contact with too few
    // fields still gets all its tabs, with the absent columns empty.
    EXPECT_EQ(pages.contacts.lstContacts.rows,
              (std::vector<std::string>{"Mira\tFixer\tStreet\t2", "Short\t\t\t"}));
    EXPECT_EQ(pages.edgeRace.lblrace, "Elf");
}

TEST(SheetText, CleanItemNameAndTabStops) {
    // Runs of blanks shrink to one but are not trimmed at the end, so the padded name keeps a
    // final blank. A list without tab stops, such as lstArmor, gets an empty vector.
    EXPECT_EQ(CleanItemName("Pistol" + std::string(80, ' ')), "Pistol ");
    EXPECT_EQ(CleanItemName("X:Heavy  Pistol"), "Heavy Pistol");
    EXPECT_EQ(CleanItemName("a   b"), "a b");
    EXPECT_EQ(TabStopsOf("lstMagic"), (std::vector<int>{120, 140, 180, 200, 240, 280}));
    EXPECT_EQ(TabStopsOf("lstContacts"), (std::vector<int>{120, 220, 260}));
    EXPECT_EQ(TabStopsOf("lstOther"), (std::vector<int>{152}));
    EXPECT_TRUE(TabStopsOf("lstArmor").empty());
}

TEST_F(SheetPagesTest, InformationButtons) {
    testing::TempDir dir;
    std::string path = dir.Write("info.dat",
                                 "Vest|A light vest.\r\nFireball|Burns.\r\n"
                                 "Ambidextrous|Both hands.\r\nWired|Fast.\r\n");
    Info info;
    info.Init(path, prompter);
    ASSERT_TRUE(prompter.messages.empty());
    player.ArmorList = {"X:Vest\t8\t3\t1\t0"};
    // The spell's note is its tenth field, while an edge keeps its note in the second. The unknown
    // spell has neither a note nor an info entry, so its answer is empty apart from the separator.
    Sheet().MagicList = {"Fireball\tC\tL\tI\tLOS\t+1\t4\ta\tb\tmy note", "Unknown\tx"};
    Sheet().EdgeList = {"Ambidextrous\tnote\t2"};
    Sheet().ImplantList = {"CYB: Wired Reflexes\t1"};
    Show();
    pages.ArInfo(info, prompter);  // nothing selected: nothing happens
    EXPECT_TRUE(prompter.messages.empty());
    pages.armor.lstArmor.selected = 0;
    pages.ArInfo(info, prompter);
    pages.magic.lstMagic.selected = 0;
    pages.MInfo(info, prompter);
    pages.magic.lstMagic.selected = 1;
    pages.MInfo(info, prompter);  // "/" alone is not shown
    pages.edgeRace.lstEdges.selected = 0;
    pages.EInfo(info, prompter);
    pages.augments.lstAugments.selected = 0;
    pages.AInfo(info, prompter);
    // cmdGInfo asks for the weapon row, else for the gear row.
    pages.gear.lstGear.rows = {"Vest spare\t1"};
    pages.gear.lstGear.selected = 0;
    pages.GInfo(info, prompter);
    pages.gear.lstWeapon.rows = {"Fireball wand\t1"};
    pages.gear.lstWeapon.selected = 0;
    pages.GInfo(info, prompter);
    SheetPages::Inventory(prompter);
    EXPECT_EQ(prompter.messages,
              (std::vector<std::string>{"A light vest.", "Notes:my note/Burns.",
                                        "Notes:note/Both hands.", "Fast.", "A light vest.",
                                        "Burns.", "Not implemented yet.  Inventory control"}));
}

}  // namespace
}  // namespace tw
