// The weapons, firing and skills commands as the main window's form runs them, on the demo desk.

#include <gtest/gtest.h>

#include "core/paths.h"
#include "desk/desk_insides.h"
#include "desk/main_form.h"
#include "support/demo_desk.h"
#include "support/scripted_seams.h"

namespace tw {
namespace {

using testing::Demo;
using testing::LoadDemoDesk;

class MainFormCombatTest : public ::testing::Test {
protected:
    void SetUp() override {
        random.PushFaces(200, 6);
        LoadDemoDesk(form);
        Insides(form).onShowRoller = [this] { ++shown; };
        Insides(form).onSkillLevel = [this](SkillLevelForm& dialog) {
            asked.push_back(dialog.cmdSkillSelect[0] + "|" + dialog.cmdSkillSelect[1]);
            dialog.Select(1);
        };
        prompter.fileLists.push_back({Demo("vesna_kroll.sr3")});
        form.Run(MainCommand::FileOpen);
        ASSERT_TRUE(prompter.messages.empty()) << prompter.messages.front();
        form.Run(MainCommand::TurnNext);  // Vesna's action
        ASSERT_TRUE(Insides(form).table.CanAct());
    }
    const Player& Shown() { return form.Current().roster.Current(); }
    const WeaponSlotForm& Slot(int s) { return form.Current().basePage.weapons.slot[s]; }
    const RecoilRowForm& Row(int s) { return form.Current().weaponModsPage.mods.row[s]; }
    // Selects the weapon row holding the text and sets it into the slot.
    void Arm(int slot, const std::string& text) {
        const std::vector<std::string>& rows = form.Current().sheetPages.gear.lstWeapon.rows;
        int row = -1;
        for (size_t i = 0; i < rows.size() && row < 0; ++i)
            if (rows[i].find(text) != std::string::npos) row = static_cast<int>(i);
        ASSERT_GE(row, 0) << text;
        armed = row;
        form.Do({Act::SelectRow, static_cast<int>(SheetListId::Weapon), row});
        if (slot == 0)
            Insides(form).combat.cmdSetPrim();
        else
            Insides(form).combat.cmdSetSecond();
    }
    Roller& Roll() { return form.RollerEngine(); }

    testing::ScriptedPrompter prompter;
    testing::ScriptedUniform random;
    testing::MemorySettings store;
    MainForm form{prompter, random, store};
    int shown = 0;
    int armed = -1;  // the row last set
    std::vector<std::string> asked;
};

TEST_F(MainFormCombatTest, TheSmartlinkedPistolIsSetFiredInTwoBurstsAndReloaded) {
    Arm(0, "(HPist)");  // Vesper Heavy: the character has a smartlink implant
    EXPECT_EQ(Slot(0).lblWeapon.rfind("Vesper Heavy (HPist)", 0), 0u);
    EXPECT_EQ(Slot(0).lblDamage, "9M");
    EXPECT_EQ(Slot(0).lblAmmo, "12(c)");
    EXPECT_EQ(Slot(0).lblRng, (std::array<std::string, 4>{"5", "20", "40", "60"}));
    EXPECT_TRUE(form.Current().sheetPages.gear.lstWeapon.checked[armed]);
    EXPECT_EQ(asked, std::vector<std::string>{"Base : 5|Spec : 7"});
    EXPECT_EQ(Shown().SkillPrimaryValue, 7);
    EXPECT_EQ(form.Current().basePage.weapons.lblSkill, Shown().SkillPrimaryName);
    EXPECT_EQ(Row(0).chk, (std::array<int16_t, 3>{1, 0, 0}));
    EXPECT_EQ(form.Current().weaponModsPage.mods.lblWPrim, "-2");
    EXPECT_EQ(form.Current().basePage.weapons.lblTNMod, "Mod:-2");
    // SetWeapon stored the panes.
    EXPECT_EQ(Shown().PrimHand, Slot(0).lblWeapon);
    EXPECT_EQ(Shown().SmLPrim, 1);

    Insides(form).combat.cmdShots3(0);
    EXPECT_EQ(form.Current().basePage.firing.txtShots[0], "3");
    EXPECT_EQ(Row(0).txtTBTT, "3");
    EXPECT_EQ(Row(0).txtURC, "3");  // three rounds with the burst flag
    EXPECT_EQ(form.Current().weaponModsPage.mods.lblWPrim, "+1");
    EXPECT_EQ(Roll().DamageCode(), "9M");
    EXPECT_EQ(Roll().BulletCount(), 3);
    EXPECT_EQ(Roll().Form().tabTest, kRangedTab);
    EXPECT_EQ(Roll().vNumDice(), 7);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Shown().Fired);
    EXPECT_EQ(Shown().SkillWeapType, 1);

    Insides(form).combat.cmdShots3(0);  // the same action: recoil builds up
    EXPECT_EQ(Row(0).txtTBTT, "6");
    EXPECT_EQ(form.Current().basePage.firing.txtShots[0], "6");

    Insides(form).combat.cmdShotsZ(0);
    const std::vector<std::string>& log = form.GMLog().Use().lstGMinfo;  // the GM window's log
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "Vesna Kroll");
    EXPECT_EQ(log.back(), "Reload:" + Slot(0).lblWeapon + "Shots fired:6");
    EXPECT_EQ(form.Current().basePage.firing.txtShots[0], "0");

    // Next: the next action starts without recoil counted.
    form.Run(MainCommand::TurnNext);
    EXPECT_EQ(form.Current().basePage.firing.RecoilPrim, 0);
}

TEST_F(MainFormCombatTest, TheDemoKnifeIsMeleeAndTheSmgReadsItsCompensation) {
    Arm(1, "(Knife)");           // Tessel Combat Knife: the demo table gives the class code EDG
    EXPECT_TRUE(asked.empty());  // EDG names no active skill: the skill stays as it was
    const std::string shotsBefore = form.Current().basePage.firing.txtShots[1];
    Insides(form).combat.cmdShots1(1);
    EXPECT_EQ(form.Current().basePage.firing.txtShots[1], shotsBefore);  // no rounds counted
    EXPECT_EQ(Roll().Form().tabTest, kMeleeTab);
    EXPECT_EQ(Roll().BulletCount(), 0);
    EXPECT_FALSE(Shown().Fired);

    Arm(0, "(SMG)");  // Marlin SMG with "Gas Vent Recoil 2"
    EXPECT_EQ(Row(0).txtRC, "2");
    EXPECT_EQ(form.Current().basePage.weapons.lblTNMod, "Mod:+0/+0");
    prompter.inputs = {"19", "5"};
    Insides(form).combat.cmdShotsFA(0);
    EXPECT_EQ(prompter.LastMessage(), kFullAutoRange);
    EXPECT_EQ(prompter.prompts.back(), kFullAutoPrompt);
    Insides(form).combat.cmdShotsFA(0);
    EXPECT_EQ(form.Current().basePage.firing.txtShots[0], "5");
    EXPECT_EQ(Row(0).txtURC, "3");  // 5 rounds less compensation 2
    EXPECT_EQ(form.Current().weaponModsPage.mods.lblWPrim, "+3");
}

TEST_F(MainFormCombatTest, ShowingACombatantRunsTheModifierHandlersWithItsAmbidexterity) {
    EXPECT_EQ(static_cast<RollerHost&>(form).CheckPCAmbidexterity(), 2);  // "Ambidexterity-4"
    Fight armed = form.Current();
    Player& p = armed.roster.Current();
    p.TwoGuns = 1;
    p.SmLPrim = 1;
    p.TBTTPrim = "3";
    p.SecHand = "Tessel Combat Knife (Knife)";
    form.Replace(armed);
    Insides(form).XFerPC(form.Current().roster.CurrentPCpointer);
    const WeaponModsForm& mods = form.Current().weaponModsPage.mods;
    EXPECT_FALSE(mods.sightingEnabled);  // two guns: the aids disabled, their checks kept
    EXPECT_EQ(mods.row[0].chk[0], 1);
    // Recoil 3 without a burst counts 2; two guns +2; ambidexterity 2 takes 1 from each.
    EXPECT_EQ(mods.row[0].txtURC, "2");
    EXPECT_EQ(mods.lblWPrim, "+3");
    EXPECT_EQ(mods.lblWSec, "+1");
    EXPECT_EQ(form.Current().basePage.weapons.lblTNMod, "Mod:+3/+1");
}

TEST_F(MainFormCombatTest, SkillsTestsAndTheRollerCommands) {
    int unarmed = Insides(form).combat.FindActiveSkill("Unarmed Combat");
    ASSERT_GE(unarmed, 0);
    form.Do({Act::SelectRow, static_cast<int>(SheetListId::Active), unarmed});
    Insides(form).combat.cmdMeleeSkill();
    EXPECT_EQ(Shown().SkillUnarmedValue, 4);
    Insides(form).combat.cmdUnarmed();
    EXPECT_EQ(Roll().Form().tabTest, kMeleeTab);
    EXPECT_EQ(Roll().vNumDice(), 4);

    Insides(form).combat.cmdBody();  // her own action
    EXPECT_EQ(prompter.LastMessage(), kNoDodgeOnOwnTurn);

    form.Do({Act::SelectRow, static_cast<int>(SheetListId::Other),
             0});  // a click in the other list tests the skill
    Insides(form).combat.OtherClick();
    EXPECT_EQ(Roll().Form().tabTest, kSkillTab);
    EXPECT_EQ(Shown().SkillLastValue, 3);

    int before = shown;
    form.Run(MainCommand::ShowRoller);
    EXPECT_EQ(shown, before + 1);
    EXPECT_EQ(Roll().Form().tabTest, kDamageTab);
}

// Each test starts from its own combatant: the Skill tab's target number from the difficulty
// chosen, the pool from the record of the combatant tested, and a roll hands the pool back to
// that combatant only.
TEST_F(MainFormCombatTest, EachTestLoadsItsOwnTargetAndPool) {
    random.PushFaces(400, 3);  // the import's rolls and the tests'
    auto skillTest = [&] {
        form.Do({Act::SelectRow, static_cast<int>(SheetListId::Active), 0});
        Insides(form).combat.ActiveDoubleClick();
        ASSERT_EQ(Roll().Form().tabTest, kSkillTab);
    };
    Roll().TypeText(RollerText::TargetNum, "9");  // what an earlier test left
    skillTest();
    EXPECT_EQ(Roll().Form().optDifficulty, 2);
    EXPECT_EQ(Roll().Form().txtTargetNum, "4");
    Roll().ChooseDifficulty(4);
    const std::string chosen = Roll().Form().txtTargetNum;
    Roll().TypeText(RollerText::TargetNum, "2");
    skillTest();
    EXPECT_EQ(Roll().Form().txtTargetNum, chosen);
    Roll().ChooseDifficulty(2);

    const int vesna = form.Current().roster.CurrentPCpointer;
    const int16_t vesnaPool = Shown().CP;
    ASSERT_GE(vesnaPool, 1);
    EXPECT_EQ(Roll().Form().txtCPx, std::to_string(vesnaPool));
    Roll().PressCPplusMinus(0);  // a pool die into the roll, then Done without rolling
    EXPECT_EQ(Roll().Form().txtCPx, std::to_string(vesnaPool - 1));

    prompter.choices.push_back(1);  // a turn is in progress: New Turn, the import's reset
    Insides(form).ImportFiles({testing::Demo("brekka_stone.sr3")});
    ASSERT_TRUE(prompter.messages.empty()) << prompter.messages.front();
    const int brekka = form.Current().roster.CurrentPCpointer;
    ASSERT_NE(brekka, vesna);
    Fight pooled = form.Current();
    // a pool the first one's cannot pass for
    pooled.roster.Players[brekka].CP = static_cast<int16_t>(vesnaPool + 2);
    form.Replace(pooled);
    Insides(form).XFerPC(brekka);
    skillTest();
    EXPECT_EQ(Roll().Form().lblName, "Brekka Stone");
    EXPECT_EQ(Roll().Form().txtCPx, std::to_string(vesnaPool + 2));
    Roll().PressCPplusMinus(0);
    Roll().PressRoll();
    EXPECT_EQ(form.Current().roster.Players[brekka].CP, vesnaPool + 1);
    EXPECT_EQ(form.Current().roster.Players[vesna].CP, vesnaPool) << "Done handed nothing back";

    // The grid moved on to another combatant before the roll: that one's pool stays.
    skillTest();
    Roll().PressCPplusMinus(0);
    Insides(form).StorePC();
    Insides(form).XFerPC(vesna);
    Roll().PressRoll();
    EXPECT_EQ(form.Current().roster.Players[vesna].CP, vesnaPool);
}

// "Skill Used" names the skill the primary weapon's shot rolls, also after a skill test.
TEST_F(MainFormCombatTest, SkillUsedStaysTheWeaponsSkillAfterASkillTest) {
    Arm(0, "(HPist)");
    const std::string weaponSkill = Shown().SkillPrimaryName;
    ASSERT_EQ(form.Current().basePage.weapons.lblSkill, weaponSkill);
    const int athletics = Insides(form).combat.FindActiveSkill("Athletics");
    ASSERT_GE(athletics, 0);
    form.Do({Act::SelectRow, static_cast<int>(SheetListId::Active), athletics});
    Insides(form).combat.ActiveDoubleClick();
    ASSERT_NE(Shown().SkillLastName, weaponSkill);
    EXPECT_EQ(form.Current().basePage.weapons.lblSkill, weaponSkill);
    Insides(form).combat.cmdShots1(0);
    EXPECT_EQ(Roll().Form().lblSkill, form.Current().basePage.weapons.lblSkill);
}

}  // namespace
}  // namespace tw
