// What the panes and the grid show is what the record holds: after a command that changes the
// record directly (the roller's pool hand-back, the damage update, the aids' check boxes, a
// state load, a removal) and after another combatant is shown.

#include <gtest/gtest.h>

#include <map>

#include "core/numbers.h"
#include "core/paths.h"
#include "desk/desk_insides.h"
#include "desk/main_form.h"
#include "roller/roller_form.h"
#include "support/demo_desk.h"
#include "support/scripted_seams.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

// The demo's Jory is not finalized: the import marks his name.
const std::string kJory = "Jory Fenn(NF)";

using testing::Demo;
using testing::LoadDemoDesk;

class ShownValuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        random.PushFaces(600, 4);
        LoadDemoDesk(form);
        Insides(form).ImportFiles({Demo("vesna_kroll.sr3"), Demo("brekka_stone.sr3"),
                                   Demo("jory_fenn.sr3"), Demo("Bog Lurker.sr3")});
        ASSERT_TRUE(prompter.messages.empty()) << prompter.messages.front();
        ASSERT_EQ(Insides(form).table.UsedCount(), 4);
    }

    int RowOf(const std::string& name) {
        for (int row = 1; row < Insides(form).table.Grid.RowCount(); ++row)
            if (Insides(form).table.Grid.Text(row, 0) == name) return row;
        return 0;
    }
    // A click on the combatant's row: the panes are stored back, the combatant is shown.
    const Player& Show(const std::string& name) {
        const int row = RowOf(name);
        EXPECT_GE(row, 1) << name;
        form.Do({Act::GridClick, row, 1});
        EXPECT_EQ(form.Current().roster.Current().Name, name);
        return form.Current().roster.Current();
    }
    void Damage(DamageButton button, int track) {
        form.Do({Act::Damage, static_cast<int>(button), track});
    }
    // The roller's Ranged tab loaded afresh from the combatant shown.
    const RollerForm& Ranged() {
        form.Do({Act::RollerTab, 1});
        form.Do({Act::RollerTab, 0});
        return form.Current().roller.form;
    }

    testing::ScriptedPrompter prompter;
    testing::ScriptedUniform random;
    testing::MemorySettings store;
    MainForm form{prompter, random, store};
};

TEST_F(ShownValuesTest, TheCombatPoolTheRollerHandsBackShowsInItsBox) {
    const Player& vesna = Show("Vesna Kroll");
    const int16_t pool = vesna.CP;
    ASSERT_GE(pool, 2);
    ASSERT_EQ(form.Current().basePage.pools.CP, PlainDecimal(pool));
    Ranged();
    form.Do({Act::RollerCP, 0});  // one pool die into the roll
    form.Do({Act::RollerRoll});
    EXPECT_EQ(vesna.CP, pool - 1);
    EXPECT_EQ(form.Current().basePage.pools.CP, PlainDecimal(pool - 1));
    EXPECT_TRUE(form.LastChanges().panes[kPaneBaseStats]);
    // The next "-" counts down from what the record holds.
    form.Do({Act::Pool, static_cast<int>(PoolButton::CPnegative)});
    EXPECT_EQ(vesna.CP, pool - 2);
    EXPECT_EQ(form.Current().basePage.pools.CP, PlainDecimal(pool - 2));
}

TEST_F(ShownValuesTest, ARollTheDamageUpdateZeroesShowsInItsBoxAndStaysZero) {
    const struct {
        const char* name;
        int track;
    } cases[] = {{"Vesna Kroll", kPhysicalTrack}, {"Brekka Stone", kStunTrack}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Player& p = Show(c.name);
        ASSERT_GT(p.RRSLT, 0);
        ASSERT_EQ(form.Current().initPage.txtRRSLT, PlainDecimal(p.RRSLT));
        Damage(DamageButton::D, c.track);  // dying, or unconscious
        EXPECT_EQ(p.RRSLT, 0);
        EXPECT_EQ(form.Current().initPage.txtRRSLT, "0");
        EXPECT_TRUE(form.LastChanges().panes[kPaneInitiative]);
        // Healed, stored back by showing another and shown again: the roll stays 0 until the
        // next roll.
        Damage(DamageButton::Zero, c.track);
        Show("Bog Lurker");
        const Player& again = Show(c.name);
        EXPECT_EQ(again.RRSLT, 0);
        EXPECT_EQ(form.Current().initPage.txtRRSLT, "0");
        EXPECT_EQ(Insides(form).table.Grid.Text(RowOf(c.name), 1), "0");
    }
}

TEST_F(ShownValuesTest, ATypedRollStaysInItsBoxWhenTheDamageLeavesTheRollAlone) {
    const Player& jory = Show(kJory);
    const int16_t roll = jory.RRSLT;
    form.Do({Act::TypeRRSLT, 0, 0, "15"});
    Damage(DamageButton::L, kPhysicalTrack);
    EXPECT_EQ(form.Current().initPage.txtRRSLT, "15");
    EXPECT_EQ(jory.RRSLT, roll);
}

TEST_F(ShownValuesTest, TheAidsCheckBoxesReachTheRecordAtOnceAndTheRollerCountsThem) {
    const Player& brekka = Show("Brekka Stone");
    ASSERT_EQ(static_cast<RollerHost&>(form).CheckPCAmbidexterity(), 0);
    Fight armed = form.Current();
    armed.roster.Current().SkillWeapType = 1;  // a primary-weapon attack, as a set weapon gives
    form.Replace(armed);
    ASSERT_EQ(Ranged().txtRVar[8], "0");

    form.Do({Act::Aid, static_cast<int>(SightingAid::SmartLink), 0});
    EXPECT_EQ(brekka.SmLPrim, 1);
    EXPECT_EQ(Ranged().txtRVar[8], "-2");
    // Checking the laser sight unchecks the smartlink, in the record too.
    form.Do({Act::Aid, static_cast<int>(SightingAid::LaserSight), 0});
    EXPECT_EQ(brekka.SmLPrim, 0);
    EXPECT_EQ(brekka.LaserPrim, 1);
    EXPECT_EQ(Ranged().txtRVar[8], "-1");
    form.Do({Act::Aid, static_cast<int>(SightingAid::LaserSight), 0});
    EXPECT_EQ(brekka.LaserPrim, 0);
    EXPECT_EQ(Ranged().txtRVar[8], "0");

    form.Do({Act::TwoGuns});
    EXPECT_EQ(brekka.TwoGuns, 1);
    EXPECT_EQ(form.Current().weaponModsPage.mods.lblWSec, "+2");
    EXPECT_EQ(Ranged().txtRVar[9], "2");
    form.Do({Act::TwoGuns});
    EXPECT_EQ(brekka.TwoGuns, 0);
    EXPECT_EQ(Ranged().txtRVar[9], "0");
}

TEST_F(ShownValuesTest, ALoadedFightShowsEveryDamageCodeAndFileNewLeavesNone) {
    testing::TempDir dir;
    Show("Vesna Kroll");
    Damage(DamageButton::M, kPhysicalTrack);
    Show("Brekka Stone");
    Damage(DamageButton::S, kStunTrack);
    Show(kJory);
    Damage(DamageButton::L, kStunTrack);
    Damage(DamageButton::L, kPhysicalTrack);
    const std::map<std::string, std::string> codes = {
        {"Vesna Kroll", "0M"}, {"Brekka Stone", "S0"}, {kJory, "LL"}, {"Bog Lurker", "00"}};
    for (const auto& [name, code] : codes)
        ASSERT_EQ(Insides(form).table.Grid.Text(RowOf(name), 2), code);
    prompter.files.push_back(dir.File("fight.srt"));
    form.Do({Act::Menu, static_cast<int>(MainCommand::FileSave)});

    form.Do({Act::Menu, static_cast<int>(MainCommand::FileNew)});
    EXPECT_EQ(Insides(form).table.UsedCount(), 0);
    for (int row = 1; row <= 4; ++row)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(Insides(form).table.Grid.Text(row, col), "")
                << "row " << row << " column " << col;

    prompter.files.push_back(dir.File("fight.srt"));
    form.Do({Act::Menu, static_cast<int>(MainCommand::FileLoad)});
    ASSERT_TRUE(prompter.messages.empty()) << prompter.messages.front();
    ASSERT_EQ(Insides(form).table.UsedCount(), 4);
    for (const auto& [name, code] : codes) {
        EXPECT_EQ(Insides(form).table.Grid.Text(RowOf(name), 2), code) << name;
        for (int slot : form.Current().roster.UsedSlots()) {
            if (form.Current().roster.Players[slot].Name == name) {
                EXPECT_EQ(form.Current().roster.Players[slot].DamCode, code) << name;
            }
        }
    }

    // Remove empties the last row of the grid whole.
    Show("Bog Lurker");
    form.Do({Act::Menu, static_cast<int>(MainCommand::PlayerRemove)});
    for (int col = 0; col < 3; ++col) EXPECT_EQ(Insides(form).table.Grid.Text(4, col), "") << col;
}

// The pages after a damage step, a load and a File New are what showing the combatant again
// gives: no field keeps the value of the command before.
TEST_F(ShownValuesTest, PagesAfterADamageStepALoadAndFileNewAreWhatShowingAgainGives) {
    auto showingAgain = [this](const char* what) {
        SCOPED_TRACE(what);
        const Fight now = form.Current();
        Insides(form).StorePC();
        Insides(form).XFerPC(form.Current().roster.CurrentPCpointer);
        const Fight again = form.Current();
        EXPECT_EQ(now.basePage.weapons.lblTNMod, again.basePage.weapons.lblTNMod);
        EXPECT_TRUE(now.basePage == again.basePage);
        EXPECT_TRUE(now.weaponModsPage == again.weaponModsPage);
        EXPECT_TRUE(now.damagePage == again.damagePage);
        EXPECT_EQ(now.sheetPages.lblLWght, again.sheetPages.lblLWght);
        form.Replace(now);
    };
    testing::TempDir dir;
    Show("Vesna Kroll");
    Damage(DamageButton::S, kPhysicalTrack);
    EXPECT_EQ(form.Current().basePage.weapons.lblTNMod, "Mod:+3");
    showingAgain("serious physical");
    Damage(DamageButton::M, kStunTrack);
    showingAgain("moderate stun");
    prompter.files.push_back(dir.File("fight.srt"));
    form.Do({Act::Menu, static_cast<int>(MainCommand::FileSave)});
    Show("Bog Lurker");
    prompter.files.push_back(dir.File("fight.srt"));
    prompter.choices.push_back(1);  // Add, beside the combatants on the desk
    form.Do({Act::Menu, static_cast<int>(MainCommand::FileLoad)});
    ASSERT_TRUE(prompter.messages.empty()) << prompter.messages.front();
    showingAgain("loaded");

    for (int i = 0; i < 3; ++i) form.Do({Act::Menu, static_cast<int>(MainCommand::TurnNext)});
    ASSERT_NE(Insides(form).table.lblPhase, "Phase");
    form.Do({Act::Menu, static_cast<int>(MainCommand::FileNew)});
    EXPECT_EQ(Insides(form).table.lblPhase, "Phase");  // as the empty desk said at start
}

TEST_F(ShownValuesTest, TheGearTitleAndTheNoteFileAreTheShownCombatantsOwn) {
    Show("Vesna Kroll");
    ASSERT_FALSE(form.Current().sheetPages.gear.lstGear.rows.empty());
    form.Do({Act::SelectRow, static_cast<int>(SheetListId::Gear), 0});
    form.Do({Act::CheckRow, static_cast<int>(SheetListId::Gear), 0,
             form.Current().sheetPages.gear.lstGear.checked[0] ? "" : "1"});
    EXPECT_FALSE(form.Current().sheetPages.gear.lblTitle.empty());
    Show("Brekka Stone");
    EXPECT_EQ(form.Current().sheetPages.gear.lblTitle, "");

    testing::TempDir dir;
    const std::string joryFile = dir.File("jory.txt");
    const Player& jory = Show(kJory);
    form.Do({Act::TypeNotes, 0, 0, "Owes the fence"});
    form.Do({Act::TypeNoteFileName, 0, 0, joryFile});
    form.Do({Act::NoteSave});
    ASSERT_EQ(jory.NoteFileName, joryFile);
    const std::string written = dir.Read("jory.txt");
    ASSERT_FALSE(written.empty());

    // Another combatant's Save asks for its own file; Cancel writes nothing.
    Show("Bog Lurker");
    EXPECT_EQ(form.Current().notesPage.txtNoteFileName, "");
    prompter.files.push_back("");
    const size_t dialogs = prompter.dialogs.size();
    form.Do({Act::NoteSave});
    EXPECT_EQ(prompter.dialogs.size(), dialogs + 1);
    EXPECT_EQ(dir.Read("jory.txt"), written);
    EXPECT_EQ(form.Current().notesPage.txtNoteFileName, "");

    Show(kJory);
    EXPECT_EQ(form.Current().notesPage.txtNoteFileName, joryFile);
}

}  // namespace
}  // namespace tw
