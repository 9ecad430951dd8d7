/*
 * Shows hand-made combatants through XFerPC, types into the pages' boxes and lists, and checks
 * what reaches the Player records. XFerPC carries a record out to the pages and StoreAll carries
 * the pages back, while some commands write to the record at once. A value set on a page stays
 * there until a store-back runs. Two combatants are needed because text left over from the one
 * shown before is noticed only when another record is shown.
 */
#include <gtest/gtest.h>

#include "core/paths.h"
#include "desk/main_form.h"
#include "initiative/initiative.h"
#include "support/scripted_seams.h"

namespace tw {
namespace {

// The page walk of the main window's form on a desk of two combatants with sheets.
class DetailPanesTest : public ::testing::Test {
protected:
    // These three must stay above desk: members are built in declaration order, and desk is
    // constructed from them.
    testing::ScriptedPrompter prompter;
    testing::ScriptedUniform random;
    testing::MemorySettings store;
    MainForm desk{prompter, random, store};
    int ash = 0, birch = 0;

    void SetUp() override {
        // The demo's data folder: showing a combatant hands its recoil to the roller, which
        // reads its visibility table there.
        desk.settings.DatDir = JoinPath(TARNWICK_EXAMPLES, "data");
        // The last argument is the row in the sheet table, so 1 and 2 must match the rows filled
        // below.
        ash = Add("Ash", 12, 1);
        birch = Add("Birch", 8, 2);
        SheetTable& sheets = desk.sheets.Edit();
        sheets.Sheets[1].RaceName = "Elf";
        sheets.Sheets[1].Strength = "4";
        sheets.Sheets[1].CombatPool = "7";
        sheets.Sheets[2].RaceName = "Dwarf";
    }
    // Puts a combatant into the first free slot, enters that slot in the turn order and returns
    // it. The record is reset first, so only the name, roll and sheet row differ from a default
    // Player.
    int Add(const std::string& name, int rolled, int sheet) {
        int slot = FirstFreeSlot(desk.roster);
        Player& p = desk.roster.Players[slot];
        p = Player{};
        p.Name = name;
        p.RRSLT = static_cast<int16_t>(rolled);
        p.SheetIndex = static_cast<int16_t>(sheet);
        AddToOrder(desk.table.Order, slot);
        return slot;
    }
    Player& P(int slot) { return desk.roster.Players[slot]; }
};

// Compares addresses, so each entry must be the desk's own page object. The order is visible to
// the user: refused boxes are reported page by page in it.
TEST_F(DetailPanesTest, PagesAreListedInTheOrderOfTheRecordTable) {
    std::vector<PageForm*> pages = desk.Pages();
    std::vector<PageForm*> expected = {&desk.basePage,
                                       &desk.damagePage,
                                       &desk.initPage,
                                       &desk.weaponModsPage,
                                       &desk.notesPage,
                                       &desk.sheetPages.attr,
                                       &desk.sheetPages.gear,
                                       &desk.sheetPages.skills,
                                       &desk.sheetPages.magic,
                                       &desk.sheetPages.edgeRace,
                                       &desk.sheetPages.augments,
                                       &desk.sheetPages.contacts,
                                       &desk.sheetPages.armor};
    EXPECT_EQ(pages, expected);
}

TEST_F(DetailPanesTest, ShowingFillsEveryPageInOrder) {
    Player& p = P(ash);
    p.CurDamPhysical = 13;
    // Does not fit the 13 boxes above: the caption can read 3 only if showing recomputes the
    // overflow, 13 less the ten boxes of the track.
    p.CurDamOver = 1;
    p.PrimHand = "Pistol";
    p.PrimWeapStatRng3 = "40";
    p.SecWeapStatAmmo = "12(c)";
    p.Skill = "Pistols 5";
    p.Race = "old";
    p.RangeSel = 2;
    p.CP = 5;
    p.SD = 2;
    p.TBTTSec = "3";
    p.SmtGogSec = 1;
    p.PainResistance = 2;
    p.NotesText = "hurt";
    p.Delay = true;
    p.lastTab = 7;
    // X: marks a worn piece. After the name, the second column is the 5 that shows as BAL and the
    // last is the weight, 2.
    p.ArmorList = {"X:Vest\t8\t5\t3\t2"};
    desk.XFerPC(ash);
    EXPECT_EQ(desk.roster.CurrentPCpointer, ash);
    EXPECT_EQ(desk.basePage.lblName, "Ash");
    EXPECT_EQ(desk.initPage.lblName, "Ash");
    EXPECT_EQ(desk.weaponModsPage.lblName, "Ash");
    EXPECT_EQ(desk.notesPage.lblName, "Ash");
    EXPECT_EQ(desk.sheetPages.attr.lblName, "Ash");
    EXPECT_EQ(desk.basePage.weapons.slot[0].lblWeapon, "Pistol");
    EXPECT_EQ(desk.basePage.weapons.slot[0].lblRng[2], "40");
    EXPECT_EQ(desk.basePage.weapons.slot[1].lblAmmo, "12(c)");
    EXPECT_EQ(desk.basePage.weapons.lblSkill, "Pistols 5");
    EXPECT_EQ(desk.basePage.lblRace2, "Elf");  // replaced by the sheet's race
    EXPECT_EQ(desk.basePage.weapons.optRangeSel, 2);
    EXPECT_EQ(desk.basePage.pools.CP, "5");
    EXPECT_EQ(desk.basePage.pools.SD, "2");
    EXPECT_EQ(desk.damagePage.lblOverDamage, "3");  // 13 boxes: overflow 3 after the update
    EXPECT_EQ(desk.damagePage.lblPhysical, "Dying");
    // Row 0 holds the primary weapon's modifiers and row 1 the secondary's, so the Sec fields land
    // here.
    EXPECT_EQ(desk.weaponModsPage.mods.row[1].txtTBTT, "3");
    EXPECT_EQ(desk.weaponModsPage.mods.row[1].chk[2], 1);
    EXPECT_EQ(desk.weaponModsPage.txtPainResistance, "2");
    EXPECT_EQ(desk.notesPage.txtNotes, "hurt");
    EXPECT_TRUE(desk.mnuPDelay);
    EXPECT_EQ(desk.sheetPages.armor.lblBAL, "BAL=5");
    EXPECT_EQ(desk.sheetPages.lblLWght, "Wgt:2.00");
    EXPECT_EQ(desk.TabInfo, 7);
}

TEST_F(DetailPanesTest, StoreBackKeepsTypedPoolsButNotTheCombatPool) {
    P(ash).CP = 5;
    desk.XFerPC(ash);
    // In the order CP, SP, SD, AS, KP. The typed 9 must be ignored, because the combat pool
    // reaches the record through its own commands and not through StoreAll.
    desk.basePage.pools = {"9", "4.5", "1", "3", "2"};
    desk.basePage.weapons.lblSkill = "Blades 4";
    desk.weaponModsPage.mods.row[0].txtRC = "2";
    desk.weaponModsPage.mods.chkTwoGuns = 1;
    desk.notesPage.txtNotes = "new";
    ASSERT_TRUE(desk.StoreAll());
    const Player& p = P(ash);
    EXPECT_EQ(p.CP, 5);
    EXPECT_EQ(p.SP, 4);  // halves to even
    EXPECT_EQ(p.SD, 1);
    EXPECT_EQ(p.AS, 3);
    EXPECT_EQ(p.KP, 2);
    EXPECT_EQ(p.Skill, "Blades 4");
    EXPECT_EQ(p.RCPrim, "2");
    EXPECT_EQ(p.TwoGuns, 1);
    EXPECT_EQ(p.NotesText, "new");
    desk.XFerPC(birch);
    desk.XFerPC(ash);
    EXPECT_EQ(desk.basePage.pools.CP, "5");
    EXPECT_EQ(desk.basePage.pools.SP, "4");
}

TEST_F(DetailPanesTest, ABoxPastSixteenBitsIsRefusedAndTheRestStored) {
    P(ash).KP = 3;
    P(ash).PainResistance = 1;
    desk.XFerPC(ash);
    desk.basePage.pools.KP = "40000";
    desk.weaponModsPage.txtPainResistance = "-40000";
    desk.basePage.pools.AS = "6";
    // False means that at least one box was refused; the store still goes on, so AS takes its 6
    // although KP was turned down.
    EXPECT_FALSE(desk.StoreAll());
    EXPECT_EQ(P(ash).KP, 3);
    EXPECT_EQ(P(ash).PainResistance, 1);
    EXPECT_EQ(P(ash).AS, 6);
    // One message per refused box, in the order of the pages.
    EXPECT_EQ(prompter.messages,
              (std::vector<std::string>{
                  "Karma Pool: 40000 is outside -32768 to 32767; the old value 3 is kept.",
                  "Pain Resistance: -40000 is outside -32768 to 32767; the old value 1 is kept."}));
}

TEST_F(DetailPanesTest, ArmorListRebuiltAndInfoPageRemembered) {
    // A row of this kind counts as worn without the X: mark, and the store-back must return it
    // unchanged, padding included.
    const std::string lace = " Cyber:Bone Lace" + std::string(25, ' ') + "\t-\t0\t2\t0";
    P(ash).ArmorList = {lace, "X:Vest\t8\t5\t3\t2", "Coat\t8\t3\t1\t1"};
    desk.XFerPC(ash);
    desk.ClickArmor(2, true);
    // The vest's 5 and the coat's 3 give 7 and not 8, so the second layer does not count in full.
    EXPECT_EQ(P(ash).ArmorBAL, 7);
    desk.SelectInfoPage(4);
    desk.StoreAll();
    EXPECT_EQ(P(ash).ArmorList,
              (std::vector<std::string>{lace, "X:Vest\t8\t5\t3\t2", "X:Coat\t8\t3\t1\t1"}));
    desk.XFerPC(birch);
    // The open page is kept per combatant; none was chosen for Birch, so it shows 0.
    EXPECT_EQ(desk.TabInfo, 0);
    desk.XFerPC(ash);
    EXPECT_EQ(desk.TabInfo, 4);
    EXPECT_EQ(desk.sheetPages.armor.lstArmor.checked, (std::vector<bool>{true, true, true}));
}

TEST_F(DetailPanesTest, RefusedArmorTotalsKeepTheShownCombatantsWeight) {
    P(birch).ArmorList = {"X:Vest\t8\t5\t3\t2"};
    // Each value fits 16 bits, but layered the two pieces pass 32767, so the totals are refused.
    P(ash).ArmorList = {"X:A\t8\t30000\t0\t1", "X:B\t8\t30000\t0\t1"};
    P(ash).LastWeight = "Wgt:7.00";
    // Birch goes first so that a wrong weight, 2.00, is on the caption when Ash's totals fail.
    desk.XFerPC(birch);
    ASSERT_EQ(desk.sheetPages.lblLWght, "Wgt:2.00");
    desk.XFerPC(ash);
    ASSERT_EQ(prompter.messages.size(), 1u);  // the totals leave 16 bits
    // The weight caption is the record's, not the one of the combatant shown before.
    EXPECT_EQ(desk.sheetPages.lblLWght, "Wgt:7.00");
    desk.ClickArmor(0, true);  // refused again: the caption stays
    EXPECT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(desk.sheetPages.lblLWght, "Wgt:7.00");
    desk.StoreAll();
    EXPECT_EQ(P(ash).LastWeight, "Wgt:7.00");
}

TEST_F(DetailPanesTest, DamageAndPoolCommandsReachTheRecordAtOnce) {
    desk.XFerPC(ash);
    ASSERT_TRUE(desk.PressDamage(DamageButton::S, kPhysicalTrack));
    EXPECT_EQ(P(ash).CurDamPhysical, 6);
    EXPECT_EQ(desk.damagePage.lblDamMod, "DamMod:+3");
    EXPECT_EQ(P(ash).DamCode, "0S");
    desk.PressPool(PoolButton::CPplus);
    EXPECT_EQ(P(ash).CP, 1);
    desk.PressPool(PoolButton::SPplus);
    EXPECT_EQ(P(ash).SP, 0);  // until the store-back
    desk.CP(9);               // the roller's write-back
    EXPECT_EQ(P(ash).CP, 9);
    EXPECT_EQ(desk.basePage.pools.CP, "9");
    desk.ClickRange(3);
    EXPECT_EQ(P(ash).RangeSel, 3);
    desk.PainResistanceChanged("3");
    EXPECT_EQ(P(ash).PainResistance, 3);
    // A later command has stored the panes by now, so the box raised by SPplus has reached the
    // record.
    EXPECT_EQ(P(ash).SP, 1);
}

}  // namespace
}  // namespace tw
