/*
 * Drives the detail panes against an in-memory table of two players and checks both directions of
 * the traffic between a player record and the boxes on screen. XFerPC loads a record into the
 * pages, a test then edits the page fields directly, and StorePC writes them back. Button and
 * click handlers are checked separately, because some change the record immediately and others
 * wait for the store-back. A player must be shown with XFerPC before any edit, since the panes act
 * on the player on display.
 */
#include "ui/detail_panes.h"

#include <gtest/gtest.h>

#include "import/info_table.h"
#include "initiative/table_fixture.h"

namespace tw {
namespace {

using testing::TableTest;

class DetailPanesTest : public TableTest {
protected:
    SheetTable sheets;
    Info info;
    // Declared after sheets and info because members are built in order and panes takes both.
    // SetUp fills the sheets later, and the panes still see those values.
    DetailPanes panes{table, sheets, info};
    int ash = 0, birch = 0;

    void SetUp() override {
        ash = Add("Ash", 12, 1);
        birch = Add("Birch", 8, 2);
        sheets.Sheets[1].RaceName = "Elf";
        sheets.Sheets[1].Strength = "4";
        sheets.Sheets[1].CombatPool = "7";
        sheets.Sheets[2].RaceName = "Dwarf";
    }
};

TEST_F(DetailPanesTest, ShowingFillsEveryPageInOrder) {
    Player& p = P(ash);
    p.CurDamPhysical = 13;
    p.CurDamOver = 1;
    p.PrimHand = "Pistol";
    p.PrimWeapStatRng3 = "40";
    p.SecWeapStatAmmo = "12(c)";
    p.Skill = "Pistols 5";
    // A stale value, so the later check can tell the sheet's race from the record's own.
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
    p.ArmorList = {"X:Vest\t8\t5\t3\t2"};
    panes.XFerPC(ash);
    EXPECT_EQ(roster.CurrentPCpointer, ash);
    EXPECT_EQ(panes.base.lblName, "Ash");
    EXPECT_EQ(panes.lblNameX, "Ash");
    EXPECT_EQ(panes.weapons.lblNameY, "Ash");
    EXPECT_EQ(panes.notes.lblNameZ, "Ash");
    EXPECT_EQ(panes.sheet.attr.lblName2, "Ash");
    // In the paired boxes index 0 is the primary weapon and 1 the secondary, while lblPRng[2]
    // holds the third range.
    EXPECT_EQ(panes.base.lblPrimaryHand[0], "Pistol");
    EXPECT_EQ(panes.base.lblPRng[2], "40");
    EXPECT_EQ(panes.base.lblAmmo[1], "12(c)");
    EXPECT_EQ(panes.base.lblSkill, "Pistols 5");
    EXPECT_EQ(panes.base.lblRace2, "Elf");  // replaced by the sheet's race
    EXPECT_EQ(panes.base.optRangeSel, 2);
    EXPECT_EQ(panes.base.pools.CP, "5");
    EXPECT_EQ(panes.base.pools.SD, "2");
    EXPECT_EQ(panes.damage.lblOverDamage, "3");  // 13 boxes: overflow 3 after the update
    EXPECT_EQ(panes.damage.lblPhysical, "Dying");
    EXPECT_EQ(panes.weapons.txtTBTT[1], "3");
    EXPECT_EQ(panes.weapons.chkSmtGoggles[1], 1);
    EXPECT_EQ(panes.weapons.txtPainResistance, "2");
    EXPECT_EQ(panes.notes.txtNotes, "hurt");
    EXPECT_TRUE(panes.mnuPDelay);
    EXPECT_EQ(panes.sheet.armor.lblBAL, "BAL=5");
    EXPECT_EQ(panes.base.lblLWght, "Wgt:2.00");
    EXPECT_EQ(panes.TabInfo, 7);
}

TEST_F(DetailPanesTest, StoreBackKeepsTypedPoolsButNotTheCombatPool) {
    P(ash).CP = 5;
    panes.XFerPC(ash);
    // In the order CP, SP, SD, AS, KP. The typed 9 must not reach the record, so CP stays 5.
    panes.base.pools = {"9", "4.5", "1", "3", "2"};
    panes.base.lblSkill = "Blades 4";
    panes.weapons.txtRC[0] = "2";
    panes.weapons.chkTwoGuns = 1;
    panes.notes.txtNotes = "new";
    ASSERT_TRUE(panes.StorePC());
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
    // Showing the other player and coming back reloads the boxes from the record, so the typed 9
    // and 4.5 give way to 5 and 4.
    panes.XFerPC(birch);
    panes.XFerPC(ash);
    EXPECT_EQ(panes.base.pools.CP, "5");
    EXPECT_EQ(panes.base.pools.SP, "4");
}

TEST_F(DetailPanesTest, ABoxPastSixteenBitsIsRefusedAndTheRestStored) {
    P(ash).KP = 3;
    P(ash).PainResistance = 1;
    panes.XFerPC(ash);
    panes.base.pools.KP = "40000";
    panes.weapons.txtPainResistance = "-40000";
    panes.base.pools.AS = "6";
    EXPECT_FALSE(panes.StorePC());
    EXPECT_EQ(P(ash).KP, 3);
    EXPECT_EQ(P(ash).PainResistance, 1);
    EXPECT_EQ(P(ash).AS, 6);
    // One message for each refused box. The assertion stops the test here if there are none, as
    // messages[0] would then be out of range.
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[0],
              "Pain Resistance: -40000 is outside -32768 to 32767; the old value 1 is kept.");
}

TEST_F(DetailPanesTest, ArmorListRebuiltAndInfoPageRemembered) {
    // The leading space and the padding must survive the round trip unchanged. This row never
    // gains an "X:" mark, yet it shows as checked after reloading.
    const std::string lace = " Cyber:Bone Lace" + std::string(25, ' ') + "\t-\t0\t2\t0";
    P(ash).ArmorList = {lace, "X:Vest\t8\t5\t3\t2", "Coat\t8\t3\t1\t1"};
    panes.XFerPC(ash);
    // Rows count from 0, so this ticks the unmarked Coat, which StorePC then writes with "X:".
    panes.ClickArmor(2, true);
    EXPECT_EQ(P(ash).ArmorBAL, 7);
    panes.SelectInfoPage(4);
    panes.StorePC();
    EXPECT_EQ(P(ash).ArmorList,
              (std::vector<std::string>{lace, "X:Vest\t8\t5\t3\t2", "X:Coat\t8\t3\t1\t1"}));
    panes.XFerPC(birch);
    EXPECT_EQ(panes.TabInfo, 0);
    panes.XFerPC(ash);
    EXPECT_EQ(panes.TabInfo, 4);
    EXPECT_EQ(panes.sheet.armor.lstArmor.checked, (std::vector<bool>{true, true, true}));
}

TEST_F(DetailPanesTest, DamageAndPoolCommandsReachTheRecordAtOnce) {
    panes.XFerPC(ash);
    ASSERT_TRUE(panes.PressDamage(DamageButton::S, kPhysicalTrack));
    EXPECT_EQ(P(ash).CurDamPhysical, 6);
    EXPECT_EQ(panes.damage.lblDamMod, "DamMod:+3");
    EXPECT_EQ(P(ash).DamCode, "0S");
    panes.PressPool(PoolButton::CPplus);
    EXPECT_EQ(P(ash).CP, 1);
    // Unlike CPplus, this changes only the box: the record still holds 0 here and shows 1 at the
    // end of the test, without an explicit StorePC.
    panes.PressPool(PoolButton::SPplus);
    EXPECT_EQ(P(ash).SP, 0);  // until the store-back
    panes.CP(9);              // the roller's write-back
    EXPECT_EQ(P(ash).CP, 9);
    EXPECT_EQ(panes.base.pools.CP, "9");
    panes.ClickRange(3);
    EXPECT_EQ(P(ash).RangeSel, 3);
    panes.PainResistanceChanged("3");
    EXPECT_EQ(P(ash).PainResistance, 3);
    EXPECT_EQ(P(ash).SP, 1);
}

}  // namespace
}  // namespace tw
