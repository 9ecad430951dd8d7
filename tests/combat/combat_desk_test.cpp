/*
 * Drives a CombatDesk through DeskFixture, with one combatant on sheet 1, small skill and range
 * tables and a host that counts what the desk asks of it. A test usually arms a slot with a weapon
 * row, fires or edits a box, then reads the page forms, the Player record and the real roller
 * engine. Forms and record are separate: the host's StorePC copies forms to record, and the
 * fixture's Show copies back and recomputes. Dialog choices and prompt inputs are queues, filled
 * before the call that takes them. The closing test uses the demo data.
 */
#include "combat/combat_desk.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "combat_fakes.h"
#include "core/paths.h"
#include "import/character_file.h"

namespace tw {
namespace {

using testing::DeskFixture;

// Forty blanks before the first tab give a range name its full ten characters: "(HvPist)" has
// eight and needs two blanks behind it. The weapon label folds the run to one blank.
const std::string kPad(40, ' ');
// Tabs split the row: damage 9M, conceal 5, a firing mode field, then 10(c) as ammunition. The
// leading "X:" does not reach the weapon label.
const std::string kHeavyPistol = "X:Kestrel Heavy (HvPist)" + kPad + "\t9M\t5\tSA\t10(c)\t2";
// "RC:1" sets the slot's recoil compensation to 1, and "Smart" makes the smart aids possible
// without checking one by itself.
const std::string kSmartRifle = "Vandal Smartgun (AsltR) RC:1" + kPad + "\t8M\t3\tSA/BF\t30(c)\t4";
// The fifth field is empty, so this weapon has no ammunition label and never runs dry.
const std::string kLmg = "Thresher (LMG) Recoil 1" + kPad + "\t7S\t-\tFA\t\t9";
// "(Club)" leads to the CLB row of the skill table, which makes the desk treat the weapon as a
// melee one.
const std::string kClub = "Club (Club)" + kPad + "\t(STR)M\t2\t\t\t1";

// Adds short readers for the modifier rows. GoogleTest builds a new object, and with it a new
// fixture, for each test, so forms, record and queues start afresh.
class DeskTest : public ::testing::Test, public DeskFixture {
protected:
    // Slot 0 is the primary weapon and slot 1 the secondary; no other index is valid.
    const RecoilRowForm& Row(int s) const { return desk.mods.row[static_cast<size_t>(s)]; }
    // The enum value is the index into chk, so the result is 1 for a checked box and 0 for a clear
    // one.
    int16_t Aid(int s, SightingAid a) const { return Row(s).chk[static_cast<size_t>(a)]; }
};

// The skill list must be filled before Arm, because SetWeapon searches the filled list for the
// weapon's skill. "(HvPist)" leads to Pistols, and its "[4/6]" opens the dialog, whose queued
// answer 1 takes the specialization, 6.
TEST_F(DeskTest, SetWeaponFillsTheSlotAndStoresIt) {
    Sheet().SkillList = {"Athletics\t[3]", "Pistols\t[4/6]"};
    desk.skills.Fill(P(), &Sheet());
    host.skillChoices = {1};
    Arm(0, kHeavyPistol);
    const WeaponSlotForm& w = desk.weaponSlots.slot[0];
    EXPECT_EQ(host.carried, std::vector<int>{0});
    EXPECT_EQ(w.lblDamage, "9M");
    EXPECT_EQ(w.lblConceal, "5");
    EXPECT_EQ(w.lblAmmo, "10(c)");
    EXPECT_EQ(w.lblWeapon, "Kestrel Heavy (HvPist) \t9M\t5\tSA\t10(c)\t2");
    EXPECT_EQ(w.lblRng, (std::array<std::string, 4>{"5", "20", "40", "60"}));
    EXPECT_EQ(desk.skills.lstActive.selected, 1);
    EXPECT_EQ(P().SkillPrimaryName, "Pistols      [4/6]");
    EXPECT_EQ(P().SkillPrimaryValue, 6);
    EXPECT_EQ(desk.weaponSlots.lblSkill, "Pistols      [4/6]");
    EXPECT_EQ(host.armorUpdates, 1);
    // Asserted before going on, since the record's weapon fields checked below are what StorePC
    // copies out of the forms.
    ASSERT_EQ(host.stores, 1);
    EXPECT_EQ(P().PrimWeapStatDamage, "9M");
    EXPECT_EQ(P().PrimWeapStatRng4, "60");
    EXPECT_EQ(P().RCPrim, "0");
    EXPECT_EQ(P().Skill, "Pistols      [4/6]");

    // The same skill again: no new choice, no dialog.
    Arm(0, kHeavyPistol);
    // The choice queue is empty by now, so a second dialog would also be reported by the host as
    // unexpected.
    EXPECT_EQ(host.dialogs.size(), 1u);
}

// The row is put on the sheet by hand because Arm would select it; with position -1 SetWeapon
// returns without marking, storing or writing a label.
TEST_F(DeskTest, NoSelectedWeaponDoesNothing) {
    Sheet().WeaponList = {kHeavyPistol};
    host.selectedWeapon = -1;
    desk.SetWeapon(0);
    EXPECT_TRUE(host.carried.empty());
    EXPECT_EQ(host.stores, 0);
    EXPECT_EQ(desk.weaponSlots.slot[0].lblAmmo, "");
}

// The "(" of "(Taser)" comes after 41 characters, too far along to count, so the desk looks up
// "(XXX)" instead and finds Unarmed Combat. Its single rating, 5, needs no dialog.
TEST_F(DeskTest, ALineWithoutAnEarlyParenthesisUsesXXX) {
    // Rows are used from 0 up to and including ConvCount: the fixture fills 0 to 3 with a count of
    // 3, so row 4 needs a count of 4.
    tables.Conversions.Rows[4] = {"Unarmed Combat", "(XXX)"};
    tables.Conversions.ConvCount = 4;
    Sheet().SkillList = {"Pistols\t[4]", "Unarmed Combat\t[5]"};
    desk.skills.Fill(P(), &Sheet());
    Arm(1, "Stun Baton with a long name that runs on (Taser)\tS\t4\t\t\t1");
    EXPECT_EQ(P().SkillSecondaryName, "Unarmed Combat      [5]");
    EXPECT_EQ(P().SkillSecondaryValue, 5);
}

TEST_F(DeskTest, AnUnknownClassSelectsNoSkill) {
    Sheet().SkillList = {"Pistols\t[4]"};
    desk.skills.Fill(P(), &Sheet());
    // A line is selected first, so that the -1 below shows the old selection being cleared and not
    // merely never set.
    desk.SelectActive(0);
    Arm(0, "Odd Gun (Odd)\t5L\t4\t\t6\t1");
    EXPECT_EQ(desk.skills.lstActive.selected, -1);
    EXPECT_EQ(P().SkillPrimaryName, "");
}

TEST_F(DeskTest, RangeNamesMatchWithTheirTenCharacters) {
    // "(HvPist)" is stored with two blanks: a name with one blank after it does not match.
    desk.weaponSlots.slot[0].lblRng[0] = "before";
    // The ten characters from the parenthesis are "(HvPist) x" here, which differ from the table's
    // name in the last one.
    Arm(0, "Kestrel (HvPist) x\t9M\t5\t\t10\t2");
    EXPECT_EQ(desk.weaponSlots.slot[0].lblRng[0], "before");  // the labels keep their text
    Arm(0, "Kestrel (HvPist)  x\t9M\t5\t\t10\t2");
    EXPECT_EQ(desk.weaponSlots.slot[0].lblRng[0], "5");
    // A range name only in a later field does not count.
    Arm(1, "Knife\t(HvPist)  \t1\t\t\t1");
    EXPECT_EQ(desk.weaponSlots.slot[1].lblRng[0], "");
}

// Each Arm decides the aids again from the weapon text, the gear and the implants. The steps build
// on each other: first nothing, then goggles from the gear, then a smartlink implant that takes
// precedence over both the goggles and the word "Laser".
TEST_F(DeskTest, SightingAidsFromTheWeaponText) {
    Arm(0, kSmartRifle);  // no smartlink implant: "Smart" alone checks nothing
    EXPECT_EQ(Aid(0, SightingAid::SmartLink), 0);
    EXPECT_EQ(Aid(0, SightingAid::SmartGoggles), 0);
    EXPECT_EQ(Row(0).txtRC, "1");

    Sheet().GearList = {"Smart Goggles\t1"};
    Arm(0, kSmartRifle);
    EXPECT_EQ(Aid(0, SightingAid::SmartGoggles), 1);

    // The gear line with the goggles is still on the sheet, so this step also settles which aid
    // wins when several are possible.
    Sheet().ImplantList = {"CYB: Smartlink"};
    Arm(0, kSmartRifle + " Laser");
    EXPECT_EQ(Aid(0, SightingAid::SmartLink), 1);
    EXPECT_EQ(Aid(0, SightingAid::LaserSight), 0);
    EXPECT_EQ(Aid(0, SightingAid::SmartGoggles), 0);  // one aid per slot
    EXPECT_EQ(desk.mods.lblWPrim, "-2");

    // The word "Laser" in the weapon's own name is enough to check the laser box, worth -1 on the
    // target number.
    Arm(1, "Pocket Laser Pistol (LtPist)\t4L\t8\t\t6\t1");
    EXPECT_EQ(Aid(1, SightingAid::LaserSight), 1);
    EXPECT_EQ(desk.mods.lblWSec, "-1");
}

// With the flag a recoil number of 3 counts as 3: 3 - 1 = 2, doubled for a heavy weapon to 4.
// Without it 3 counts as 2: 2 - 1 = 1, doubled to 2. The "(LMG)" in the label is what makes the
// weapon heavy.
TEST_F(DeskTest, RecoilThreeWithTheBurstFlagOnAHeavyWeapon) {
    desk.firing.BurstFlag = true;
    desk.weaponSlots.slot[0].lblWeapon = "Thresher (LMG)";
    desk.SetRC(0, "1");
    desk.SetTBTT(0, "3");
    EXPECT_EQ(Row(0).txtURC, "4");  // r 3, u 2, doubled
    EXPECT_EQ(desk.mods.lblWPrim, "+4");
    EXPECT_EQ(desk.weaponSlots.lblTNMod, "Mod:+4");
    desk.firing.BurstFlag = false;
    // BurstFlag is a plain field, so a change to it shows only after the modifiers are computed
    // again.
    desk.CalcTNMods();
    EXPECT_EQ(Row(0).txtURC, "2");  // r 2 without the flag
}

// Uncompensated recoil is recoil minus compensation minus gyro, held at zero: 6 - 2 - 5 gives 0,
// not -1. Text that is no number counts as 0, and a negative compensation adds, so 8 + 2 gives 10.
// Slot 1 has no weapon text, so nothing is doubled.
TEST_F(DeskTest, RecoilNeverGoesNegative) {
    struct Case {
        const char *tbtt, *rc, *gyro, *urc;
    };
    for (const Case& c : std::vector<Case>{{"1", "2", "0", "0"},
                                           {"6", "2", "5", "0"},
                                           {"5", "1", "1.5", "2"},  // 2.5 halves to even
                                           {"abc", "0", "0", "0"},
                                           {"8", "-2", "0", "10"}}) {
        desk.SetTBTT(1, c.tbtt);
        desk.SetRC(1, c.rc);
        desk.SetGyro(1, c.gyro);
        EXPECT_EQ(Row(1).txtURC, c.urc) << c.tbtt << " " << c.rc << " " << c.gyro;
    }
}

// The slots hold different results, 5 for the primary and 4 - 1 = 3 for the secondary, so reading
// the wrong slot would show.
TEST_F(DeskTest, TheRollerGetsTheUncompensatedRecoil) {
    desk.SetTBTT(0, "5");
    desk.SetTBTT(1, "4");
    desk.SetRC(1, "1");
    P().CP = 0;
    // 1 marks the primary weapon as the one in use and 2 the secondary; the roller picks the
    // recoil by it.
    P().SkillWeapType = 1;
    Roller& roller = host.RollerEngine();
    roller.SetActiveTab(kRangedTab);
    roller.tabTest_Click(0);
    EXPECT_EQ(host.RollerShown().txtRVar[0], "5");  // a primary attack reads URCprimary
}

// The three boxes of a slot act like option buttons that can also all be off. Smartlink is worth
// -2 and laser sight -1, and replacing one by the other must drop the old bonus rather than add to
// it.
TEST_F(DeskTest, CheckingOneAidUnchecksTheOthers) {
    desk.ClickAid(SightingAid::SmartLink, 0);
    desk.ClickAid(SightingAid::LaserSight, 0);
    EXPECT_EQ(Aid(0, SightingAid::SmartLink), 0);
    EXPECT_EQ(Aid(0, SightingAid::LaserSight), 1);
    EXPECT_EQ(desk.mods.lblWPrim, "-1");
    desk.ClickAid(SightingAid::SmartLink, 1);  // the other slot is on its own
    EXPECT_EQ(Aid(0, SightingAid::LaserSight), 1);
    EXPECT_EQ(desk.mods.lblWSec, "-2");
    desk.ClickAid(SightingAid::LaserSight, 0);  // unchecking checks nothing else
    EXPECT_EQ(Row(0).chk, (std::array<int16_t, 3>{0, 0, 0}));
    EXPECT_EQ(desk.mods.lblWPrim, "+0");
}

// The edge's suffix is twice its level, so "-6" is level 3. Two guns cost +2 on each slot, which
// level 3 lowers by 2 for the primary and by 1 for the secondary.
TEST_F(DeskTest, TwoGunsWithAmbidexterityThree) {
    Sheet().EdgeList = {"Ambidexterity-6\t3"};
    desk.weaponSlots.slot[1].lblWeapon = "Second gun";
    desk.ClickTwoGuns();
    EXPECT_EQ(desk.mods.lblWPrim, "+0");
    EXPECT_EQ(desk.mods.lblWSec, "+1");
    EXPECT_EQ(desk.weaponSlots.lblTNMod, "Mod:+0/+1");
    // The wound modifier is added to both sums: 0 - 3 = -3 and 1 - 3 = -2. It is written straight
    // into the record, so CalcTNMods has to be called by hand.
    P().TNDamMod = -3;  // a wound of the record counts in both
    desk.CalcTNMods();
    EXPECT_EQ(desk.weaponSlots.lblTNMod, "Mod:-3/-2");
}

// From +2 on both slots each level takes 1 off, in turn: the primary at levels 1 and 3, the
// secondary at 2 and 4, until both stand at +0.
TEST_F(DeskTest, AmbidexterityLevelsWithTwoGuns) {
    desk.ClickTwoGuns();
    const char* edges[] = {"", "Ambidexterity-2", "Ambidexterity-4", "Ambidexterity-6",
                           "Ambidexterity-8"};
    const char* expected[][2] = {
        {"+2", "+2"}, {"+1", "+2"}, {"+1", "+1"}, {"+0", "+1"}, {"+0", "+0"}};
    for (int level = 0; level <= 4; ++level) {
        // Replaces the whole list, so only one edge is present at a time; the empty text of level
        // 0 stands for no edge.
        Sheet().EdgeList = {edges[level]};
        desk.CalcTNMods();
        EXPECT_EQ(desk.mods.lblWPrim, expected[level][0]) << level;
        EXPECT_EQ(desk.mods.lblWSec, expected[level][1]) << level;
    }
}

// The check mark outlives the disabling, so that ending the two-gun turn brings the smartlink
// back. While disabled it counts for nothing: the modifier is +2, not 2 - 2 = 0.
TEST_F(DeskTest, TwoGunsDisableACheckedSmartlink) {
    desk.ClickAid(SightingAid::SmartLink, 0);
    ASSERT_EQ(desk.mods.lblWPrim, "-2");
    desk.ClickTwoGuns();
    EXPECT_EQ(Aid(0, SightingAid::SmartLink), 1);
    EXPECT_FALSE(desk.mods.sightingEnabled);
    EXPECT_EQ(desk.mods.lblWPrim, "+2");        // the -2 no longer applies
    desk.ClickAid(SightingAid::LaserSight, 0);  // a disabled box takes no click
    EXPECT_EQ(Aid(0, SightingAid::LaserSight), 0);
    desk.ClickTwoGuns();
    EXPECT_TRUE(desk.mods.sightingEnabled);
    EXPECT_EQ(desk.mods.lblWPrim, "-2");
}

// Disarming clears what came from the weapon: labels, aids and the compensation read from its
// text. What the player set for the turn stays: recoil number, gyro, two guns and range.
TEST_F(DeskTest, DisarmClearsTheSlotsButKeepsRecoil) {
    // The implant makes Arm check the smartlink box, so that the disarm has a mark to remove.
    Sheet().ImplantList = {"CYB: Smartlink"};
    Arm(0, kSmartRifle);
    desk.SetTBTT(0, "3");
    desk.SetGyro(0, "1");
    desk.ClickTwoGuns();
    desk.ClickRange(2);
    desk.cmdDisarm();
    EXPECT_EQ(desk.weaponSlots.slot[0].lblWeapon, "");
    EXPECT_EQ(desk.weaponSlots.slot[0].lblDamage, "");
    EXPECT_EQ(desk.weaponSlots.slot[0].lblRng[3], "");
    EXPECT_EQ(Row(0).chk, (std::array<int16_t, 3>{0, 0, 0}));
    EXPECT_EQ(Row(0).txtRC, "0");
    EXPECT_EQ(Row(0).txtTBTT, "3");
    EXPECT_EQ(Row(0).txtGyro, "1");
    EXPECT_EQ(desk.mods.chkTwoGuns, 1);
    EXPECT_EQ(P().PrimHand, "");
    EXPECT_EQ(P().SmLPrim, 0);
    EXPECT_EQ(P().RangeSel, 2);
    // One update comes from SetWeapon and one from cmdDisarm, since both change what is carried.
    EXPECT_EQ(host.armorUpdates, 2);
}

// The record goes to the forms through Show, is then blanked, and comes back through Store, so the
// values checked last can only have come from the forms.
TEST_F(DeskTest, FillAndStoreRoundTrip) {
    Player& p = P();
    p.PrimHand = "Kestrel";
    p.SecHand = "Knife";
    p.PrimAmmo = "4";
    p.SecWeapStatRng3 = "12";
    p.TBTTPrim = "3";
    p.RCSec = "2";
    p.LaserSec = 1;
    p.TwoGuns = 1;
    p.RangeSel = 3;
    p.Skill = "Pistols";
    Show();
    EXPECT_EQ(desk.weaponSlots.slot[1].lblRng[2], "12");
    EXPECT_EQ(desk.firing.txtShots[0], "4");
    EXPECT_EQ(desk.weaponSlots.optRangeSel, 3);
    EXPECT_FALSE(desk.mods.sightingEnabled);
    EXPECT_EQ(Row(0).txtURC, "2");
    // Primary: recoil 3 counts as 2 without the burst flag, plus 2 for two guns. Secondary: no
    // recoil, plus 2; its laser sight gives no -1 because two guns disable the aids.
    EXPECT_EQ(desk.weaponSlots.lblTNMod, "Mod:+4/+2");

    Player copy = p;
    copy.PrimHand = copy.SecWeapStatRng3 = copy.TBTTPrim = copy.Skill = "";
    copy.LaserSec = copy.TwoGuns = 0;
    // Overwrites the record on display while the forms still hold the first values.
    roster.Players[1] = copy;
    Store();
    EXPECT_EQ(P().PrimHand, "Kestrel");
    EXPECT_EQ(P().SecWeapStatRng3, "12");
    EXPECT_EQ(P().TBTTPrim, "3");
    EXPECT_EQ(P().URCPrim, "2");
    EXPECT_EQ(P().LaserSec, 1);
    EXPECT_EQ(P().TwoGuns, 1);
    EXPECT_EQ(P().Skill, "Pistols");
}

// Only the record's secondary skill is set, so the label can get this text from nowhere else.
TEST_F(DeskTest, ALabelClickShowsTheSlotsSkill) {
    P().SkillSecondaryName = "Edged Weapons";
    desk.ClickWeaponLabel(1);
    EXPECT_EQ(desk.weaponSlots.lblSkill, "Edged Weapons");
}

// Firing.

TEST_F(DeskTest, ABurstPreparesTheRoller) {
    // No skill list is filled, so Arm finds no line to select and the skill set here by hand is
    // the one the roller receives.
    P().SkillPrimaryName = "Pistols";
    P().SkillPrimaryValue = 5;
    Arm(0, kHeavyPistol);
    desk.cmdShots3(0);
    EXPECT_EQ(desk.firing.txtShots[0], "3");
    EXPECT_EQ(Row(0).txtTBTT, "3");
    EXPECT_EQ(Row(0).txtURC, "3");  // burst flag: RecoilCount(3) is 3
    EXPECT_TRUE(desk.BurstFire());
    EXPECT_TRUE(P().Fired);
    EXPECT_EQ(P().SkillWeapType, 1);
    Roller& roller = host.RollerEngine();
    EXPECT_EQ(roller.DamageCode(), "9M");
    EXPECT_EQ(roller.BulletCount(), 3);
    // The number of dice is the value of the weapon's skill, 5 here, and the box on the form shows
    // the same number.
    EXPECT_EQ(roller.vNumDice(), 5);
    EXPECT_EQ(roller.Form().tabTest, kRangedTab);
    EXPECT_EQ(roller.Form().lblSkill, "Pistols");
    EXPECT_EQ(roller.Form().txtNumDice, "5");
    EXPECT_EQ(host.shows, 1);
}

// With 9 of 10 rounds spent a burst can fire only the one that is left: ShotsNow is 1, the box
// stops at 10 and AmmoLeft is 0.
TEST_F(DeskTest, TheLastRoundsOfAMagazine) {
    Arm(0, kHeavyPistol);
    desk.SetShots(0, "9");
    desk.cmdShots3(0);
    EXPECT_EQ(desk.firing.ShotsNow, 1);
    EXPECT_EQ(desk.firing.txtShots[0], "10");
    EXPECT_EQ(desk.AmmoLeft(0), 0);
    // Drops earlier messages, so that the count of three below means one refusal for each button.
    prompter.messages.clear();
    for (int button = 0; button < 3; ++button) {
        if (button == 0) desk.cmdShots1(0);
        if (button == 1) desk.cmdShots3(0);
        if (button == 2) desk.cmdShotsFA(0);  // refused before the prompt
        EXPECT_EQ(prompter.LastMessage(), kWeaponEmpty);
    }
    EXPECT_EQ(prompter.messages.size(), 3u);
    EXPECT_EQ(desk.firing.txtShots[0], "10");
}

// Eighteen is the largest burst the prompt accepts, and without an ammunition label no magazine
// size cuts it down.
TEST_F(DeskTest, AnEmptyAmmunitionLabelFiresEighteen) {
    Arm(1, kLmg);
    prompter.inputs = {"18"};
    desk.cmdShotsFA(1);
    EXPECT_EQ(prompter.prompts, std::vector<std::string>{kFullAutoPrompt});
    EXPECT_EQ(desk.firing.txtShots[1], "18");
    EXPECT_EQ(Row(1).txtTBTT, "18");
    EXPECT_EQ(P().SkillWeapType, 2);
    EXPECT_EQ(host.RollerEngine().BulletCount(), 18);
}

TEST_F(DeskTest, AClubCountsNoRoundsAndOpensTheMeleeTab) {
    Arm(0, kClub);
    // Starts at 2 so that an untouched box can be told from one reset to zero.
    desk.SetShots(0, "2");
    desk.cmdShots3(0);
    EXPECT_EQ(desk.firing.txtShots[0], "2");
    EXPECT_EQ(Row(0).txtTBTT, "0");
    EXPECT_FALSE(P().Fired);
    EXPECT_TRUE(desk.BurstFire());  // follows the number asked for
    EXPECT_EQ(host.RollerEngine().Form().tabTest, kMeleeTab);
    EXPECT_EQ(host.RollerEngine().BulletCount(), 0);
    desk.cmdShots1(0);
    EXPECT_FALSE(desk.BurstFire());
}

// The limits are tested before rounding: 18.5 would round to 18 and is still refused, as is 0.5.
// Text that is not a number is refused with the same message.
TEST_F(DeskTest, FullAutoRefusesAnswersOutsideOneToEighteen) {
    Arm(0, kLmg);
    for (const char* answer : {"0", "19", "lots", "", "0.5", "18.5"}) {
        prompter.messages.clear();
        prompter.inputs = {answer};
        desk.cmdShotsFA(0);
        EXPECT_EQ(prompter.messages, std::vector<std::string>{kFullAutoRange}) << answer;
    }
    // None of the refused answers may have counted a round or opened the roller.
    EXPECT_EQ(desk.firing.txtShots[0], "0");
    EXPECT_EQ(host.shows, 0);
    prompter.inputs = {"2.5"};  // halves to even
    desk.cmdShotsFA(0);
    EXPECT_EQ(desk.firing.txtShots[0], "2");
}

// The recoil number adds up within an action, 3 + 3 = 6, less 1 compensation is 5. NextAction
// starts it again, so one more shot makes it 1, while the shots box goes on from 6 to 7.
TEST_F(DeskTest, TwoBurstsInOneActionMakeRecoilSix) {
    Arm(0, kSmartRifle);
    desk.cmdShots3(0);
    desk.cmdShots3(0);
    EXPECT_EQ(Row(0).txtTBTT, "6");
    EXPECT_EQ(Row(0).txtURC, "5");  // RC 1 from the text
    EXPECT_EQ(desk.firing.txtShots[0], "6");
    desk.NextAction();
    desk.cmdShots1(0);
    EXPECT_EQ(Row(0).txtTBTT, "1");
    EXPECT_EQ(desk.firing.txtShots[0], "7");
}

// The box is read as a number that may have a fraction, and trailing text is ignored: "4 left"
// counts as 4, and an empty box as 0.
TEST_F(DeskTest, TheShotsBoxAddsTheRoundsToItsValue) {
    struct Case {
        const char *before, *after;
    };
    for (const Case& c :
         std::vector<Case>{{"2", "5"}, {"2.5", "5.5"}, {"4 left", "7"}, {"", "3"}}) {
        Arm(0, kLmg);  // no ammunition label: never dry
        desk.SetShots(0, c.before);
        desk.cmdShots3(0);
        EXPECT_EQ(desk.firing.txtShots[0], c.after) << c.before;
    }
}

// Both buttons are refused before anything else happens. No input is queued for full auto, because
// its prompt must not be reached.
TEST_F(DeskTest, FiringOnlyOnTheCombatantsAction) {
    Arm(0, kHeavyPistol);
    host.canAct = false;
    desk.cmdShots1(0);
    desk.cmdShotsFA(0);
    EXPECT_EQ(prompter.messages,
              (std::vector<std::string>{kNotYourTurnToShoot, kNotYourTurnToShoot}));
    EXPECT_EQ(desk.firing.txtShots[0], "0");
    EXPECT_EQ(P().SkillWeapType, 0);
}

// The setting suppresses only the showing; the engine still gets its bullet count, ready for a
// roll.
TEST_F(DeskTest, DisableSRDRPreparesTheRollerWithoutShowingIt) {
    host.disableSRDR = true;
    Arm(0, kHeavyPistol);
    desk.cmdShots1(0);
    EXPECT_EQ(host.shows, 0);
    EXPECT_EQ(host.RollerEngine().BulletCount(), 1);
}

// Logs the combatant's name, then the weapon label with the count directly behind it, and only
// then sets the box to zero. The log needs the count from before the reset.
TEST_F(DeskTest, ReloadLogsAndZeroes) {
    Arm(0, "Kestrel (HvPist)\t9M\t5\t\t10(c)\t2");
    desk.SetShots(0, "7");
    desk.cmdShotsZ(0);
    EXPECT_EQ(gmLog,
              (std::vector<std::string>{
                  "Vessa Quill", "Reload:Kestrel (HvPist)\t9M\t5\t\t10(c)\t2Shots fired:7"}));
    EXPECT_EQ(desk.firing.txtShots[0], "0");
}

// Skills.

TEST(SkillLevelForm, RatingsInBrackets) {
    // valid says that there are two ratings to choose from, not that the text was understood. A
    // single rating leaves it false and is already in SelValue, and a missing rating gives 0.
    struct Case {
        std::string text;
        bool valid;
        int16_t sel, base, spec;
    };
    // The last row shows both directions of rounding halves to even: 4.5 becomes 4 and 5.5 becomes
    // 6.
    for (const Case& c : std::vector<Case>{
             {"Pistols      [6]", false, 6, 6, 6},
             {"Pistols      [4/6]", true, 0, 4, 6},
             {"Pistols", false, 0, 0, 0},
             {"Pistols [5", false, 0, 0, 0},      // no "]": no rating
             {"Pistols ]2 [3]", false, 3, 3, 3},  // the "]" after the "["
             {"Pistols [4.5/5.5]", true, 0, 4, 6},
         }) {
        SkillLevelForm f;
        f.SkillString(c.text);
        EXPECT_EQ(f.lblSkill, c.text);
        EXPECT_EQ(f.valid, c.valid) << c.text;
        EXPECT_EQ(f.SelValue, c.sel) << c.text;
        // base and spec are compared only where there is a choice; in the other rows those columns
        // go unchecked.
        if (c.valid) {
            EXPECT_EQ(f.base, c.base);
            EXPECT_EQ(f.spec, c.spec);
        }
    }
    SkillLevelForm f;
    f.SkillString("Pistols [4/6]");
    EXPECT_EQ(f.cmdSkillSelect[0], "Base : 4");
    EXPECT_EQ(f.cmdSkillSelect[1], "Spec : 6");
    f.Select(1);
    EXPECT_EQ(f.SelValue, 6);
    EXPECT_TRUE(f.hidden);
    f.Select(0);
    EXPECT_EQ(f.SelValue, 4);
}

// The "(KNO)" line goes to the other list, so the active rows are 0 Pistols, 1 Unarmed Combat, 2
// Cyber-implant Combat and 3 Martial Arts.
TEST_F(DeskTest, SetSkillButtons) {
    Sheet().SkillList = {"Pistols\t[4/6]", "Unarmed Combat\t[3]", "Sorcery (KNO)\t[2]",
                         "Cyber-implant Combat\t[2]", "Martial Arts\t[5]"};
    desk.skills.Fill(P(), &Sheet());
    EXPECT_EQ(desk.skills.lstOther.rows, std::vector<std::string>{"Sorcery (KNO)\t[2]"});
    desk.cmdSkillPrimary();  // no line selected
    EXPECT_TRUE(host.dialogs.empty());
    EXPECT_EQ(P().SkillPrimaryName, "");

    desk.SelectActive(0);
    // The first button takes the base rating, 4; the second closes its dialog, which must leave
    // the secondary skill as it was.
    host.skillChoices = {0, -1};
    desk.cmdSkillPrimary();
    EXPECT_EQ(host.dialogs.at(0).cmdSkillSelect[0], "Base : 4");
    EXPECT_EQ(P().SkillPrimaryValue, 4);
    P().SkillSecondaryName = "Submachine Guns      [5]";
    P().SkillSecondaryValue = 5;
    const std::string shownSkill = desk.weaponSlots.lblSkill;
    desk.cmdSkillSecondary();  // closed without a choice: the slot keeps what it had
    EXPECT_EQ(host.dialogs.size(), 2u);
    EXPECT_EQ(P().SkillSecondaryName, "Submachine Guns      [5]");
    EXPECT_EQ(P().SkillSecondaryValue, 5);
    EXPECT_EQ(desk.weaponSlots.lblSkill, shownSkill);
    host.skillChoices = {-1};
    P().SkillLastName = "Stealth      [4]";
    P().SkillLastValue = 4;
    const int shows = host.shows;
    desk.ActiveDoubleClick();  // a skill test closed without a choice rolls nothing
    EXPECT_EQ(P().SkillLastName, "Stealth      [4]");
    EXPECT_EQ(P().SkillLastValue, 4);
    EXPECT_EQ(host.shows, shows);

    desk.SelectActive(2);  // "cyber" anywhere
    desk.cmdMeleeSkill();
    EXPECT_EQ(P().SkillUnarmedName, "Cyber-implant Combat      [2]");
    EXPECT_EQ(P().SkillUnarmedValue, 2);
    desk.SelectActive(3);  // martial arts without "ma:" is ignored
    desk.cmdMeleeSkill();
    EXPECT_EQ(P().SkillUnarmedName, "Cyber-implant Combat      [2]");
    // Pistols is no melee skill, so the button ignores it without a message. No choice is queued,
    // so opening the dialog would fail the test.
    desk.SelectActive(0);
    desk.cmdMeleeSkill();
    EXPECT_EQ(P().SkillUnarmedValue, 2);
    EXPECT_TRUE(prompter.messages.empty());
}

// Skill tests do not ask whose action it is. Both lists write the same last-used skill, so the
// second test replaces the first in the record and in the dice count.
TEST_F(DeskTest, SkillTestsOpenTheSkillPageOnAnyAction) {
    Sheet().SkillList = {"Stealth\t[4]", "Orbital Law (KNO)\t[3]"};
    desk.skills.Fill(P(), &Sheet());
    host.canAct = false;
    desk.SelectActive(0);
    desk.ActiveDoubleClick();
    Roller& roller = host.RollerEngine();
    EXPECT_EQ(roller.Form().tabTest, kSkillTab);
    EXPECT_EQ(roller.Form().lblSkill, "Stealth      [4]");
    EXPECT_EQ(roller.vNumDice(), 4);
    EXPECT_EQ(P().SkillLastValue, 4);
    EXPECT_EQ(host.shows, 1);
    desk.SelectOther(0);
    desk.OtherClick();
    EXPECT_EQ(P().SkillLastName, "Orbital Law (KNO)      [3]");
    EXPECT_EQ(roller.vNumDice(), 3);
}

// Unarmed attacks need the combatant's own action, while the dodge and body test needs somebody
// else's. The running count of shows tells which commands obey DisableSRDR and which pass over it.
TEST_F(DeskTest, UnarmedBodyAndShowRoller) {
    P().SkillUnarmedName = "Unarmed Combat      [3]";
    P().SkillUnarmedValue = 3;
    Roller& roller = host.RollerEngine();
    host.canAct = false;
    desk.cmdUnarmed();
    EXPECT_EQ(prompter.LastMessage(), kNotYourTurnToFight);
    desk.cmdBody();
    EXPECT_EQ(roller.Form().tabTest, kDamageTab);
    EXPECT_EQ(host.shows, 1);

    host.canAct = true;
    host.disableSRDR = true;
    desk.cmdUnarmed();
    EXPECT_EQ(roller.Form().tabTest, kMeleeTab);
    EXPECT_EQ(roller.Form().lblSkill, "Unarmed Combat      [3]");
    EXPECT_EQ(roller.vNumDice(), 3);
    EXPECT_EQ(host.shows, 1);  // DisableSRDR applies to the unarmed attack
    desk.cmdBody();
    EXPECT_EQ(prompter.LastMessage(), kNoDodgeOnOwnTurn);
    desk.ShowRoller();  // the menu command ignores the action and the setting
    EXPECT_EQ(roller.Form().tabTest, kDamageTab);
    EXPECT_EQ(host.shows, 2);
    desk.cmdPerception();  // so does the perception test
    EXPECT_EQ(roller.Form().tabTest, kPercepTab);
    EXPECT_EQ(host.shows, 3);
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

using testing::DeskFixture;

class DeskRangeTest : public ::testing::Test, public DeskFixture {};

// 40000 is beyond 32767, the largest 16-bit value, so the desk gives one message and leaves the
// last computed results, 4 and +4, on the form.
TEST_F(DeskRangeTest, ARecoilBoxBeyondSixteenBitsKeepsTheModifiers) {
    desk.SetTBTT(0, "4");
    ASSERT_EQ(desk.mods.lblWPrim, "+4");
    desk.SetTBTT(0, "40000");
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.LastMessage().find("32767"), std::string::npos);
    EXPECT_EQ(desk.mods.row[0].txtURC, "4");
    EXPECT_EQ(desk.mods.lblWPrim, "+4");
    desk.SetRC(0, "-32768");  // 4 + 32768 leaves the range as well
    EXPECT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(desk.mods.lblWPrim, "+4");
}

// One more shot would make 32768. The large ammunition number keeps the empty-magazine refusal out
// of the way, and the checks cover each place a half-done shot could leave a trace.
TEST_F(DeskRangeTest, FiringThatWouldLeaveSixteenBitsChangesNothing) {
    Sheet().WeaponList = {"Hose (LMG)\t6S\t-\tFA\t99999\t9"};  // rounds enough
    host.selectedWeapon = 0;
    desk.SetWeapon(0);
    desk.SetShots(0, "32767");
    prompter.messages.clear();
    desk.cmdShots1(0);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_NE(prompter.LastMessage().find("32767"), std::string::npos);
    EXPECT_EQ(desk.firing.txtShots[0], "32767");
    EXPECT_EQ(desk.firing.RecoilPrim, 0);
    EXPECT_FALSE(P().Fired);
    EXPECT_EQ(host.shows, 0);
}

// The boxes allow one aid per slot even when the record holds two. Smart goggles come after
// smartlink, so they stay, and the modifier is -1 instead of -2.
TEST_F(DeskRangeTest, ShowingARecordWithTwoAidsOfOneSlotKeepsTheLaterOne) {
    P().SmLPrim = 1;
    P().SmtGogPrim = 1;
    Show();
    EXPECT_EQ(desk.mods.row[0].chk, (std::array<int16_t, 3>{0, 0, 1}));
    EXPECT_EQ(desk.mods.lblWPrim, "-1");
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// The demo desk's smartlinked character, read by the real reader with the demo tables.
TEST(DemoCharacter, SetsTheSmartlinkedPistolAndFiresABurst) {
    // The small tables are dropped and the demo ones loaded in their place. A message at this
    // point means the data did not load, and the later checks would mislead.
    DeskFixture d;
    d.tables = ReferenceTables{};
    LoadReferenceTables(d.tables, JoinPath(TARNWICK_EXAMPLES, "data"), d.prompter);
    ASSERT_TRUE(d.prompter.messages.empty());
    std::string error;
    int16_t index = ParseCharacter(d.sheets, d.tables.Gear,
                                   JoinPath(JoinPath(TARNWICK_EXAMPLES, "sr3"), "vesna_kroll.sr3"),
                                   d.P(), &error);
    ASSERT_GT(index, 0) << error;
    // The host takes the current sheet from this index, which the fixture set to 1. Without it
    // SetWeapon could look up the weapon position on another sheet.
    d.P().SheetIndex = index;  // the sheet on display is the record's
    const CharacterSheet& sheet = d.sheets.Sheets[static_cast<size_t>(index)];
    d.desk.skills.Fill(d.P(), &sheet);
    const auto& weapons = sheet.WeaponList;
    // Found by its range name rather than by a fixed position, so the order of the weapons in the
    // character file does not matter.
    auto pistol = std::find_if(weapons.begin(), weapons.end(), [](const std::string& w) {
        return w.find("(HPist)") != std::string::npos;
    });
    ASSERT_NE(pistol, weapons.end());
    d.host.selectedWeapon = static_cast<int>(pistol - weapons.begin());
    d.host.skillChoices = {1};
    d.desk.SetWeapon(0);
    // rfind with position 0 tests for a prefix, which leaves the rating text behind the name out
    // of the comparison.
    EXPECT_EQ(d.P().SkillPrimaryName.rfind("Pistols (Heavy Pistols)", 0), 0u);
    EXPECT_EQ(d.P().SkillPrimaryValue, 7);
    EXPECT_EQ(d.desk.mods.row[0].chk[0], 1);  // the smartlink box
    EXPECT_EQ(d.desk.weaponSlots.slot[0].lblRng[1], "20");
    EXPECT_EQ(d.desk.mods.lblWPrim, "-2");

    d.desk.cmdShots3(0);
    EXPECT_EQ(d.desk.firing.txtShots[0], "3");
    EXPECT_EQ(d.desk.mods.row[0].txtTBTT, "3");
    EXPECT_EQ(d.desk.mods.lblWPrim, "+1");  // recoil 3 with the burst flag, smartlink -2
    Roller& roller = d.host.RollerEngine();
    EXPECT_EQ(roller.DamageCode(), "9M");
    EXPECT_EQ(roller.Form().tabTest, kRangedTab);
    EXPECT_EQ(roller.vNumDice(), 7);
}

}  // namespace
}  // namespace tw
