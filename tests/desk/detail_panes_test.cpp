/*
 * Checks how a combatant's record and the pages of the main window feed each other.
 * Insides(desk).XFerPC fills the pages from the record of one slot, and StoreAll writes the boxes
 * back; commands given through desk.Do may reach the record sooner, without a store. The tests
 * change the fight by copying Current(), altering the copy and handing it to Replace, then compare
 * records, labels and the prompter's messages. Order matters: a box is edited only after the
 * combatant is shown, since showing refills the pages.
 */
#include <gtest/gtest.h>

#include <utility>

#include "core/paths.h"
#include "desk/desk_insides.h"
#include "desk/main_form.h"
#include "initiative/initiative.h"
#include "support/scripted_seams.h"

namespace tw {
namespace {

// The page walk of the main window's form on a desk of two combatants with sheets.
class DetailPanesTest : public ::testing::Test {
protected:
    // The three seams stand before the desk because members are built in order of declaration and
    // destroyed in reverse, so they exist for as long as the desk does.
    testing::ScriptedPrompter prompter;
    testing::ScriptedUniform random;
    testing::MemorySettings store;
    MainForm desk{prompter, random, store};
    int ash = 0, birch = 0;

    void SetUp() override {
        // The demo's data folder: showing a combatant hands its recoil to the roller, which
        // reads its visibility table there.
        desk.Options().DatDir = JoinPath(TARNWICK_EXAMPLES, "data");
        // Sheet numbers 1 and 2 tie the two records to the sheets filled in below.
        ash = Add("Ash", 12, 1);
        birch = Add("Birch", 8, 2);
        // The copy is taken after both Add calls. One taken earlier would lack the new combatants,
        // and Replace would put that older roster back.
        Fight f = desk.Current();
        SheetTable& sheets = f.sheets.Edit();
        sheets.Sheets[1].RaceName = "Elf";
        sheets.Sheets[1].Strength = "4";
        sheets.Sheets[1].CombatPool = "7";
        sheets.Sheets[2].RaceName = "Dwarf";
        desk.Replace(f);
    }
    // Puts a fresh record in the first free slot and returns the slot, which the tests use as the
    // combatant's handle. The order entry is added after Replace, straight to the live table,
    // because the copy was taken before that entry existed.
    int Add(const std::string& name, int rolled, int sheet) {
        int slot = FirstFreeSlot(desk.Current().roster);
        Fight f = desk.Current();
        Player& p = f.roster.Players[slot];
        p = Player{};
        p.Name = name;
        p.RRSLT = static_cast<int16_t>(rolled);
        p.SheetIndex = static_cast<int16_t>(sheet);
        desk.Replace(f);
        AddToOrder(Insides(desk).table.Order, slot);
        return slot;
    }
    // Looks the record up in the current fight on every call, so a check made after a command sees
    // what the command left.
    const Player& P(int slot) { return desk.Current().roster.Players[slot]; }
    // A test's own change of the fight: made on a copy, put in place.
    template <typename F>
    void Edit(F&& change) {
        Fight f = desk.Current();
        change(f);
        desk.Replace(f);
    }
    template <typename F>
    void EditP(int slot, F&& change) {
        // The slot is the index into roster.Players, not a position in the turn order.
        Edit([&](Fight& f) { change(f.roster.Players[slot]); });
    }
};

TEST_F(DetailPanesTest, PagesAreListedInTheOrderOfTheRecordTable) {
    const std::vector<PageForm*> walk = Insides(desk).Pages();
    // A vector of plain pointers does not compare with one of const pointers, and Current() yields
    // const pages, so the walk is copied into the const kind first.
    const std::vector<const PageForm*> pages(walk.begin(), walk.end());
    // Addresses are compared, not contents: the walk must hand out the page objects of the current
    // fight itself, and a changed order fails as surely as a missing page.
    std::vector<const PageForm*> expected = {&desk.Current().basePage,
                                             &desk.Current().damagePage,
                                             &desk.Current().initPage,
                                             &desk.Current().weaponModsPage,
                                             &desk.Current().notesPage,
                                             &desk.Current().sheetPages.attr,
                                             &desk.Current().sheetPages.gear,
                                             &desk.Current().sheetPages.skills,
                                             &desk.Current().sheetPages.magic,
                                             &desk.Current().sheetPages.edgeRace,
                                             &desk.Current().sheetPages.augments,
                                             &desk.Current().sheetPages.contacts,
                                             &desk.Current().sheetPages.armor};
    EXPECT_EQ(pages, expected);
}

TEST_F(DetailPanesTest, ShowingFillsEveryPageInOrder) {
    Fight f = desk.Current();
    Player& p = f.roster.Players[ash];
    p.CurDamPhysical = 13;
    // The overflow of 1 does not fit 13 boxes on purpose. The label below expects 3, so showing
    // has to work the overflow out anew instead of copying the stored number.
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
    // A leading "X:" marks a worn row, and tabs part the columns. In the captions checked below,
    // the 5 comes out as BAL and the last column, 2, as the weight.
    p.ArmorList = {"X:Vest\t8\t5\t3\t2"};
    desk.Replace(f);
    Insides(desk).XFerPC(ash);
    EXPECT_EQ(desk.Current().roster.CurrentPCpointer, ash);
    EXPECT_EQ(desk.Current().basePage.lblName, "Ash");
    EXPECT_EQ(desk.Current().initPage.lblName, "Ash");
    EXPECT_EQ(desk.Current().weaponModsPage.lblName, "Ash");
    EXPECT_EQ(desk.Current().notesPage.lblName, "Ash");
    EXPECT_EQ(desk.Current().sheetPages.attr.lblName, "Ash");
    EXPECT_EQ(desk.Current().basePage.weapons.slot[0].lblWeapon, "Pistol");
    EXPECT_EQ(desk.Current().basePage.weapons.slot[0].lblRng[2], "40");
    EXPECT_EQ(desk.Current().basePage.weapons.slot[1].lblAmmo, "12(c)");
    EXPECT_EQ(desk.Current().basePage.weapons.lblSkill, "Pistols 5");
    EXPECT_EQ(desk.Current().basePage.lblRace2, "Elf");  // replaced by the sheet's race
    EXPECT_EQ(desk.Current().basePage.weapons.optRangeSel, 2);
    EXPECT_EQ(desk.Current().basePage.pools.CP, "5");
    EXPECT_EQ(desk.Current().basePage.pools.SD, "2");
    EXPECT_EQ(desk.Current().damagePage.lblOverDamage,
              "3");  // 13 boxes: overflow 3 after the update
    EXPECT_EQ(desk.Current().damagePage.lblPhysical, "Dying");
    // Row 1 holds the Sec fields and row 0 the Prim ones, so "3" from TBTTSec must not turn up in
    // row 0.
    EXPECT_EQ(desk.Current().weaponModsPage.mods.row[1].txtTBTT, "3");
    EXPECT_EQ(desk.Current().weaponModsPage.mods.row[1].chk[2], 1);
    EXPECT_EQ(desk.Current().weaponModsPage.txtPainResistance, "2");
    EXPECT_EQ(desk.Current().notesPage.txtNotes, "hurt");
    EXPECT_TRUE(desk.Current().mnuPDelay);
    EXPECT_EQ(desk.Current().sheetPages.armor.lblBAL, "BAL=5");
    EXPECT_EQ(desk.Current().sheetPages.lblLWght, "Wgt:2.00");
    EXPECT_EQ(desk.Current().TabInfo, 7);
}

TEST_F(DetailPanesTest, StoreBackKeepsTypedPoolsButNotTheCombatPool) {
    EditP(ash, [](Player& p) { p.CP = 5; });
    Insides(desk).XFerPC(ash);
    Edit([](Fight& f) {
        // The boxes run CP, SP, SD, AS, KP. "9" is the one the store has to pass over, and "4.5"
        // is there for the rounding.
        f.basePage.pools = {"9", "4.5", "1", "3", "2"};
        f.basePage.weapons.lblSkill = "Blades 4";
        f.weaponModsPage.mods.row[0].txtRC = "2";
        f.weaponModsPage.mods.chkTwoGuns = 1;
        f.notesPage.txtNotes = "new";
    });
    ASSERT_TRUE(Insides(desk).StoreAll());
    const Player& p = P(ash);
    // The store does not read the combat pool's box. The pool changes through its own commands and
    // the roller, which write the record directly, so the shown "9" gives way to the record's 5.
    EXPECT_EQ(p.CP, 5);
    EXPECT_EQ(p.SP, 4);  // halves to even
    EXPECT_EQ(p.SD, 1);
    EXPECT_EQ(p.AS, 3);
    EXPECT_EQ(p.KP, 2);
    EXPECT_EQ(p.Skill, "Blades 4");
    EXPECT_EQ(p.RCPrim, "2");
    EXPECT_EQ(p.TwoGuns, 1);
    EXPECT_EQ(p.NotesText, "new");
    // Going to Birch and back refills the boxes from Ash's record, so the typed "9" and "4.5" are
    // replaced by "5" and "4".
    Insides(desk).XFerPC(birch);
    Insides(desk).XFerPC(ash);
    EXPECT_EQ(desk.Current().basePage.pools.CP, "5");
    EXPECT_EQ(desk.Current().basePage.pools.SP, "4");
}

TEST_F(DetailPanesTest, ABoxPastSixteenBitsIsRefusedAndTheRestStored) {
    EditP(ash, [](Player& p) {
        p.KP = 3;
        p.PainResistance = 1;
    });
    Insides(desk).XFerPC(ash);
    // Two boxes on different pages are out of range and one is good, so the test can tell a
    // skipped box from an abandoned store.
    Edit([](Fight& f) {
        f.basePage.pools.KP = "40000";
        f.weaponModsPage.txtPainResistance = "-40000";
        f.basePage.pools.AS = "6";
    });
    // False means that at least one box was refused, not that nothing was stored: AS still becomes
    // 6. The second message shows that the walk went on to later pages after the first refusal.
    EXPECT_FALSE(Insides(desk).StoreAll());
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
    // This row has no "X:" mark, yet it is expected to be checked like the worn ones and to come
    // back with its leading blank and padding intact.
    const std::string lace = " Cyber:Bone Lace" + std::string(25, ' ') + "\t-\t0\t2\t0";
    EditP(ash, [&](Player& p) { p.ArmorList = {lace, "X:Vest\t8\t5\t3\t2", "Coat\t8\t3\t1\t1"}; });
    Insides(desk).XFerPC(ash);
    // Rows count from 0, so row 2 is the Coat, and "1" sets the check.
    desk.Do({Act::CheckRow, static_cast<int>(SheetListId::Armor), 2, "1"});
    EXPECT_EQ(P(ash).ArmorBAL, 7);
    desk.Do({Act::InfoPage, 4});
    Insides(desk).StoreAll();
    EXPECT_EQ(P(ash).ArmorList,
              (std::vector<std::string>{lace, "X:Vest\t8\t5\t3\t2", "X:Coat\t8\t3\t1\t1"}));
    // Birch never had a page chosen, so its page 0 is shown; Ash's 4 returns with Ash, which shows
    // that the page is kept per combatant.
    Insides(desk).XFerPC(birch);
    EXPECT_EQ(desk.Current().TabInfo, 0);
    Insides(desk).XFerPC(ash);
    EXPECT_EQ(desk.Current().TabInfo, 4);
    EXPECT_EQ(desk.Current().sheetPages.armor.lstArmor.checked,
              (std::vector<bool>{true, true, true}));
}

TEST_F(DetailPanesTest, AWornMarkIsTheRecordsFromTheClickOnAndUndoTakesItBack) {
    const std::vector<std::string> worn = {"X:Vest\t8\t5\t3\t2", "Coat\t8\t3\t1\t1"};
    EditP(ash, [&](Player& p) { p.ArmorList = worn; });
    Insides(desk).XFerPC(ash);
    desk.Do({Act::CheckRow, static_cast<int>(SheetListId::Armor), 1, "1"});
    // No store has run: the click itself wrote the mark, and the totals read it.
    EXPECT_EQ(P(ash).ArmorList,
              (std::vector<std::string>{"X:Vest\t8\t5\t3\t2", "X:Coat\t8\t3\t1\t1"}));
    // Worn layers are not simply summed: 5 for the Vest and 3 for the Coat would give 8, but 7 is
    // expected.
    EXPECT_EQ(P(ash).ArmorBAL, 7);
    desk.Do({Act::Menu, static_cast<int>(MainCommand::EditUndo)});
    EXPECT_EQ(P(ash).ArmorList, worn);
    // Undo has to take back the drawn check marks along with the record, or the list would show a
    // Coat that the record says is not worn.
    EXPECT_EQ(desk.Current().sheetPages.armor.lstArmor.checked, (std::vector<bool>{true, false}));
    // Showing another combatant and coming back leaves the list as the record holds it.
    Insides(desk).XFerPC(birch);
    Insides(desk).XFerPC(ash);
    EXPECT_EQ(P(ash).ArmorList, worn);
}

TEST_F(DetailPanesTest, TheInfoPageTheWeightAndTheNameAreTheRecordsWithoutAStore) {
    EditP(ash, [](Player& p) { p.ArmorList = {"X:Vest\t8\t5\t3\t2", "Coat\t8\t3\t1\t1"}; });
    Insides(desk).XFerPC(ash);
    desk.Do({Act::InfoPage, 4});
    desk.Do({Act::CheckRow, static_cast<int>(SheetListId::Armor), 1, "1"});
    EXPECT_EQ(P(ash).lastTab, 4);
    EXPECT_EQ(P(ash).LastWeight, desk.Current().sheetPages.lblLWght);
    // The last columns of the two worn rows add up: 2 for the Vest and 1 for the Coat.
    EXPECT_EQ(P(ash).LastWeight, "Wgt:3.00");
    // Showing another combatant straight away loses neither.
    Insides(desk).XFerPC(birch);
    EXPECT_EQ(P(ash).lastTab, 4);
    EXPECT_EQ(P(ash).LastWeight, "Wgt:3.00");
    // The name label is drawn from the record and never written back: a page that shows
    // another name renames nobody.
    Insides(desk).XFerPC(ash);
    Edit([](Fight& f) { f.basePage.lblName = "Birch"; });
    ASSERT_TRUE(Insides(desk).StoreAll());
    EXPECT_EQ(P(ash).Name, "Ash");
}

TEST_F(DetailPanesTest, ACombatantWithoutASheetRaceKeepsTheRaceOfItsRecord) {
    // Birch's sheet names no race, Ash's has none at all: showing and storing each keeps the
    // race the record (a state file) holds; a sheet that names one still shows it.
    Edit([&](Fight& f) {
        // Three cases are covered: a sheet with an empty race, no sheet at all (index 0), and, at
        // the end, a sheet that names a race.
        f.sheets.Edit().Sheets[2].RaceName.clear();
        f.roster.Players[birch].Race = "Dwarf";
        f.roster.Players[ash].Race = "Troll";
        f.roster.Players[ash].SheetIndex = 0;
    });
    for (const auto& [slot, race] : {std::pair{birch, "Dwarf"}, std::pair{ash, "Troll"}}) {
        Insides(desk).XFerPC(slot);
        EXPECT_EQ(desk.Current().basePage.lblRace2, race);
        ASSERT_TRUE(Insides(desk).StoreAll());
        EXPECT_EQ(P(slot).Race, race);
    }
    // The record still says "Dwarf" here, so the longer text can only have come from the sheet.
    Edit([&](Fight& f) { f.sheets.Edit().Sheets[2].RaceName = "Dwarf (Gnome)"; });
    Insides(desk).XFerPC(birch);
    EXPECT_EQ(desk.Current().basePage.lblRace2, "Dwarf (Gnome)");
}

TEST_F(DetailPanesTest, RefusedArmorTotalsKeepTheShownCombatantsWeight) {
    EditP(birch, [](Player& p) { p.ArmorList = {"X:Vest\t8\t5\t3\t2"}; });
    EditP(ash, [](Player& p) {
        // Each 30000 fits in 16 bits, whose top is 32767, but the two layers together do not, so
        // showing Ash refuses the totals.
        p.ArmorList = {"X:A\t8\t30000\t0\t1", "X:B\t8\t30000\t0\t1"};
        p.LastWeight = "Wgt:7.00";
    });
    // Birch is shown first to leave "Wgt:2.00" in the caption; without that, a caption left over
    // from another combatant could not be noticed.
    Insides(desk).XFerPC(birch);
    ASSERT_EQ(desk.Current().sheetPages.lblLWght, "Wgt:2.00");
    Insides(desk).XFerPC(ash);
    ASSERT_EQ(prompter.messages.size(), 1u);  // the totals leave 16 bits
    // The weight caption is the record's, not the one of the combatant shown before.
    EXPECT_EQ(desk.Current().sheetPages.lblLWght, "Wgt:7.00");
    desk.Do({Act::CheckRow, static_cast<int>(SheetListId::Armor), 0,
             "1"});  // refused again: the caption stays
    EXPECT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(desk.Current().sheetPages.lblLWght, "Wgt:7.00");
    // The store must not replace the record's weight with anything else after the two refusals.
    Insides(desk).StoreAll();
    EXPECT_EQ(P(ash).LastWeight, "Wgt:7.00");
}

TEST_F(DetailPanesTest, DamageAndPoolCommandsReachTheRecordAtOnce) {
    Insides(desk).XFerPC(ash);
    // One press of S on the physical track fills 6 boxes, which gives the modifier +3.
    desk.Do({Act::Damage, static_cast<int>(DamageButton::S), kPhysicalTrack});
    EXPECT_EQ(P(ash).CurDamPhysical, 6);
    EXPECT_EQ(desk.Current().damagePage.lblDamMod, "DamMod:+3");
    EXPECT_EQ(P(ash).DamCode, "0S");
    desk.Do({Act::Pool, static_cast<int>(PoolButton::CPplus)});
    EXPECT_EQ(P(ash).CP, 1);
    desk.Do({Act::Pool, static_cast<int>(PoolButton::SPplus)});
    // Unlike CPplus, SPplus changes only the box, so the record still reads 0.
    EXPECT_EQ(P(ash).SP, 0);               // until the store-back
    // The cast calls the desk through the interface the roller uses; both the record and the box
    // must follow.
    static_cast<RollerHost&>(desk).CP(9);  // the roller's write-back
    EXPECT_EQ(P(ash).CP, 9);
    EXPECT_EQ(desk.Current().basePage.pools.CP, "9");
    desk.Do({Act::RangeSel, 3});
    EXPECT_EQ(P(ash).RangeSel, 3);
    desk.Do({Act::TypePainResistance, 0, 0, "3"});
    EXPECT_EQ(P(ash).PainResistance, 3);
    // The SP pressed earlier has now reached the record without StoreAll being called here: one of
    // the commands since then stored the pages.
    EXPECT_EQ(P(ash).SP, 1);
}

}  // namespace
}  // namespace tw
