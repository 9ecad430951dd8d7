/*
 * Checks how hits on the stun and physical tracks change a combatant's record and the damage page
 * that shows it. The fixture tests write box counts straight into the record, then press a button
 * or run the update, and compare the record, labels and gauges afterwards. Labels, DamCode and the
 * modifier follow a changed count only after such a press or update. The first test stands apart
 * and pins the level table with the words, letters and classes that the others expect.
 */
#include "combat/damage.h"

#include <gtest/gtest.h>

#include "initiative/table_fixture.h"

namespace tw {
namespace {

using testing::TableTest;

class DamageTest : public TableTest {
protected:
    DamagePageForm form;
    int slot = 0;

    void SetUp() override {
        slot = Add("Ash", 12);
        // Press goes through roster.Current() while Me() looks the record up by slot number, so
        // the slot must be selected for both to reach the same combatant.
        Select(slot);
    }
    Player& Me() { return P(slot); }
    void Press(DamageButton button, int track) {
        form.Press(button, track, roster.Current(), prompter, table);
    }
};

TEST(DamageConditions, TableOfLevels) {
    // The levels sit at the edges of the bands, such as 3 and 5 or 6 and 9, so a limit moved by
    // one shows up. Level 10 has its own words and letters but keeps class 3.
    struct Case {
        int level;
        const char* stun;
        const char* physical;
        char stunLetter, physicalLetter;
        int cls;
    } cases[] = {
        {0, "No Stun Damage", "No Phys. Damage", '0', '0', 0},
        {1, "Light Stun Damage", "Light Phys. Damage", 'L', 'L', 1},
        {2, "Light Stun Damage", "Light Phys. Damage", 'L', 'L', 1},
        {3, "Mod. Stun Damage", "Mod. Phys. Damage", 'M', 'M', 2},
        {5, "Mod. Stun Damage", "Mod. Phys. Damage", 'M', 'M', 2},
        {6, "Ser. Stun Damage", "Ser. Phys. Damage", 'S', 'S', 3},
        {9, "Ser. Stun Damage", "Ser. Phys. Damage", 'S', 'S', 3},
        {10, "Unconscious", "Dying", 'U', 'D', 3},
    };
    for (const auto& c : cases) {
        const Condition& row = ConditionOf(c.level);
        EXPECT_STREQ(row.stun, c.stun) << c.level;
        EXPECT_STREQ(row.physical, c.physical) << c.level;
        EXPECT_EQ(row.stunLetter, c.stunLetter) << c.level;
        EXPECT_EQ(row.physicalLetter, c.physicalLetter) << c.level;
        EXPECT_EQ(row.damageClass, c.cls) << c.level;
    }
    EXPECT_EQ(BoxesOf(DamageButton::L), 1);
    EXPECT_EQ(BoxesOf(DamageButton::M), 3);
    EXPECT_EQ(BoxesOf(DamageButton::S), 6);
    EXPECT_EQ(BoxesOf(DamageButton::D), 10);
    EXPECT_EQ(BoxesOf(DamageButton::Reduce), -1);
}

// Stun 5 plus 10 boxes makes 15: the stun track keeps 10 and the other 5 move on. The modifier
// adds the classes of both tracks, 3 + 2 = 5, and DamCode puts the stun letter first.
TEST_F(DamageTest, StunOverflowMovesOntoThePhysicalTrack) {
    Me().CurDamStun = 5;
    Press(DamageButton::D, kStunTrack);
    EXPECT_EQ(Me().CurDamStun, 10);
    EXPECT_EQ(Me().CurDamPhysical, 5);
    EXPECT_EQ(form.lblStun, "Unconscious");
    EXPECT_EQ(form.lblPhysical, "Mod. Phys. Damage");
    EXPECT_EQ(Me().DamCode, "UM");
    EXPECT_EQ(form.arPBDamage[kStunTrack], 10);
    EXPECT_EQ(form.arPBDamage[kPhysicalTrack], 5);
    EXPECT_EQ(Me().TNDamMod, 5);
    EXPECT_EQ(form.lblDamMod, "DamMod:+5");
}

// The press at 9 still counts in full, 9 + 6 = 15, because the track was not yet full. After that
// a hit of any size adds one box, so four presses reach 19 and the overflow reads 19 - 10 = 9.
TEST_F(DamageTest, AFullPhysicalTrackTakesOneBoxPerHit) {
    Me().CurDamPhysical = 9;
    Press(DamageButton::S, kPhysicalTrack);
    EXPECT_EQ(Me().CurDamPhysical, 15);
    EXPECT_EQ(form.lblPhysical, "Dying");
    EXPECT_EQ(form.lblOverDamage, "5");
    EXPECT_EQ(form.lblPDam, "15");
    EXPECT_EQ(form.arPBDamage[kPhysicalTrack], 10);  // the gauge stops at ten
    for (DamageButton b : {DamageButton::L, DamageButton::M, DamageButton::S, DamageButton::D}) {
        int before = Me().CurDamPhysical;
        Press(b, kPhysicalTrack);
        EXPECT_EQ(Me().CurDamPhysical, before + 1);
    }
    EXPECT_EQ(form.lblOverDamage, "9");
    Press(DamageButton::Reduce, kPhysicalTrack);
    EXPECT_EQ(Me().CurDamPhysical, 18);
    EXPECT_EQ(form.lblOverDamage, "8");
}

TEST_F(DamageTest, ReduceStopsAtZeroAndStepsDownFromUnconscious) {
    Press(DamageButton::Reduce, kPhysicalTrack);
    EXPECT_EQ(Me().CurDamPhysical, 0);
    EXPECT_EQ(form.lblPhysical, "No Phys. Damage");
    Me().CurDamStun = 10;
    // Going from 10 to 9 changes the words, but both levels are class 3, so the modifier stays at
    // 3.
    Press(DamageButton::Reduce, kStunTrack);
    EXPECT_EQ(Me().CurDamStun, 9);
    EXPECT_EQ(form.lblStun, "Ser. Stun Damage");
    EXPECT_EQ(Me().TNDamMod, 3);
}

TEST_F(DamageTest, PainResistanceIsSpentOnStunFirst) {
    Me().PainResistance = 4;
    Me().CurDamStun = 3;
    Me().CurDamPhysical = 4;
    // Resistance lowers only the modifier. The labels and DamCode still come from the full counts
    // 3 and 4, while the 3 physical boxes left after resistance are class 2.
    UpdateDamage(form, roster.Current(), table);
    EXPECT_EQ(Me().TNDamMod, 2);  // stun 3-3 = 0, physical 4-1 = 3
    EXPECT_EQ(form.lblStun, "Mod. Stun Damage");
    EXPECT_EQ(form.lblPhysical, "Mod. Phys. Damage");
    EXPECT_EQ(Me().DamCode, "MM");
}

TEST_F(DamageTest, BothTracksFullGiveSixAndDropTheRoll) {
    int other = Add("Birch", 8);
    table.SortInitiative();
    ASSERT_EQ(NameAt(1), "Ash");
    Me().CurDamStun = 10;
    Me().CurDamPhysical = 10;
    // Update does not sort, which leaves the interim result visible: roll 0 less modifier 6 gives
    // -6.
    form.Update(Me());  // the page's own steps, before the re-ordering
    EXPECT_EQ(Me().TNDamMod, 6);
    EXPECT_EQ(Me().DamCode, "UD");
    EXPECT_EQ(Me().RRSLT, 0);
    EXPECT_EQ(Me().FRSLT, -6);
    EXPECT_EQ(form.lblDamMod, "DamMod:+6");
    // The re-ordering puts the full tracks at the bottom with roll 0.
    UpdateDamage(form, roster.Current(), table);
    EXPECT_EQ(Me().FRSLT, 0);
    EXPECT_EQ(NameAt(1), P(other).Name);
    EXPECT_EQ(NameAt(2), "Ash");
}

TEST_F(DamageTest, HealCompletelyWithOverflowShown) {
    Me().CurDamPhysical = 13;
    Me().CurDamOver = 3;
    UpdateDamage(form, roster.Current(), table);
    ASSERT_EQ(form.lblOverDamage, "3");
    // Healing clears the track and the label at once, but the record's overflow count changes only
    // when Store copies the page back.
    Press(DamageButton::Zero, kPhysicalTrack);
    EXPECT_EQ(Me().CurDamPhysical, 0);
    EXPECT_EQ(form.lblOverDamage, "0");
    EXPECT_EQ(form.lblPhysical, "No Phys. Damage");
    EXPECT_EQ(Me().CurDamOver, 3);  // until the store-back
    form.Store(Me(), prompter);
    EXPECT_EQ(Me().CurDamOver, 0);
    Me().CurDamStun = 4;
    Press(DamageButton::Zero, kStunTrack);
    EXPECT_EQ(Me().CurDamStun, 0);
}

TEST_F(DamageTest, ShowingAndStoringKeepsBoxesPastTen) {
    Me().CurDamPhysical = 13;
    Me().CurDamOver = 7;
    // The stored 7 does not match 13 boxes, which tells the two sources apart: Fill shows the
    // stored count, and the update works out 13 - 10 = 3.
    form.Fill(Me(), nullptr);
    EXPECT_EQ(form.lblOverDamage, "7");  // the record's count first
    UpdateDamage(form, roster.Current(), table);
    EXPECT_EQ(form.lblOverDamage, "3");
    EXPECT_EQ(form.arPBDamage[kPhysicalTrack], 10);
    form.Store(Me(), prompter);
    EXPECT_EQ(Me().CurDamPhysical, 13);
    EXPECT_EQ(Me().CurDamOver, 3);
    // Below ten the gauge is the count.
    form.arPBDamage[kPhysicalTrack] = 4;
    // The overflow label still reads 3 here, yet the result is 4 and not 7: the label is added
    // only when the gauge stands at ten.
    form.Store(Me(), prompter);
    EXPECT_EQ(Me().CurDamPhysical, 4);
}

TEST_F(DamageTest, ATrackPastSixteenBitsIsRefused) {
    Me().CurDamPhysical = 32767;
    Press(DamageButton::L, kPhysicalTrack);
    EXPECT_EQ(Me().CurDamPhysical, 32767);
    ASSERT_EQ(prompter.messages.size(), 1u);
    Me().CurDamPhysical = 32765;
    Me().CurDamStun = 9;
    Press(DamageButton::D, kStunTrack);  // 9 boxes of excess would wrap the physical track
    // The hit is refused as a whole. Stun had room for one more box, but 32765 + 9 = 32774 does
    // not fit the physical track, so neither count may be written before both are checked.
    EXPECT_EQ(Me().CurDamStun, 9);
    EXPECT_EQ(Me().CurDamPhysical, 32765);
    EXPECT_EQ(prompter.messages.size(), 2u);
}

}  // namespace
}  // namespace tw
