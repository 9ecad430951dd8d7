// The fight as one value and the desk's one way in: copies, the notice of what changed, and
// the commands that agree on storing the panes.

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

class FightTest : public ::testing::Test {
protected:
    void SetUp() override {
        random.PushFaces(400, 4);
        LoadDemoDesk(form);
        Insides(form).ImportFiles(
            {Demo("vesna_kroll.sr3"), Demo("brekka_stone.sr3"), Demo("Bog Lurker.sr3")});
        ASSERT_TRUE(prompter.messages.empty()) << prompter.messages.front();
        ASSERT_EQ(Insides(form).table.UsedCount(), 3);
        key = form.Observe([this](const Changes& c) { told.push_back(c); });
    }
    void TearDown() override { form.Unobserve(key); }

    testing::ScriptedPrompter prompter;
    testing::ScriptedUniform random;
    testing::MemorySettings store;
    MainForm form{prompter, random, store};
    std::vector<Changes> told;
    int key = 0;
};

TEST_F(FightTest, ACopyIsEqualSharesItsSheetsAndKeepsThemWhenTheDeskImportsAgain) {
    const Fight copy = form.Current();
    EXPECT_TRUE(copy == form.Current());
    EXPECT_TRUE(copy.sheets.SharedWith(form.Current().sheets));
    EXPECT_EQ(copy.sheets->SheetCount, 3);

    form.Do({Act::Drop, 0, 0, "", {Demo("jory_fenn.sr3")}});
    EXPECT_FALSE(copy == form.Current());
    // The import wrote into the desk's own sheets; the copy kept the table it was made with.
    EXPECT_FALSE(copy.sheets.SharedWith(form.Current().sheets));
    EXPECT_EQ(copy.sheets->SheetCount, 3);
    EXPECT_EQ(form.Current().sheets->SheetCount, 4);
    EXPECT_EQ(copy.sheets->Sheets[4].Path, "");

    // Put back, the earlier fight is the desk's again, field for field.
    form.Replace(copy);
    EXPECT_TRUE(form.Current() == copy);
    EXPECT_EQ(Insides(form).table.UsedCount(), 3);
}

TEST_F(FightTest, EachCommandIsToldOnceWithWhatItChanged) {
    const int shown = form.Current().roster.CurrentPCpointer;
    ASSERT_GE(shown, 1);
    const long before = form.CommandCount();

    form.Do({Act::Damage, static_cast<int>(DamageButton::M), kPhysicalTrack});
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(form.CommandCount(), before + 1);
    const Changes& damage = told.back();
    EXPECT_TRUE(damage.roster);
    EXPECT_TRUE(damage.panes[kPaneSheetFirst]);  // the monitors of "At/Pls/Hlth"
    EXPECT_FALSE(damage.panes[kPaneNotes]);
    EXPECT_FALSE(damage.roller);
    EXPECT_FALSE(damage.sheets);
    // The damage code of the row shows in the grid.
    const int row = FindOrderPos(Insides(form).table.Order, shown);
    EXPECT_NE(std::find(damage.gridRows.begin(), damage.gridRows.end(), row),
              damage.gridRows.end());

    form.Do({Act::Menu, static_cast<int>(MainCommand::TurnNext)});
    ASSERT_EQ(told.size(), 2u);
    EXPECT_TRUE(told.back().phase);
    EXPECT_TRUE(told.back().turn);

    // A command that changes nothing is told as such.
    form.Do({Act::InfoButton, static_cast<int>(SheetListId::Magic)});
    ASSERT_EQ(told.size(), 3u);
    EXPECT_FALSE(told.back().Any());

    // A roller command changes the roller only.
    form.Do({Act::RollerDice, 0});
    ASSERT_EQ(told.size(), 4u);
    EXPECT_TRUE(told.back().roller);
    EXPECT_FALSE(told.back().roster);
}

// What changes the desk outside a game master's command still tells the observers: the load at
// start (no command), an Options OK and the GM window's notes (actions of the table).
TEST_F(FightTest, TheLoadTheOptionsAndTheGMNotesTellTheObservers) {
    const long commands = form.CommandCount();
    form.Do({Act::Menu, static_cast<int>(MainCommand::TurnNext)});
    form.Load();
    EXPECT_EQ(form.CommandCount(), commands + 1);  // the load is no command
    ASSERT_EQ(told.size(), 2u);
    EXPECT_TRUE(told.back().phase);  // "Phase" again, as at start
    EXPECT_EQ(Insides(form).table.lblPhase, "Phase");

    form.Options().DatDir = JoinPath(TARNWICK_FIXTURES, "nowhere");
    form.Do({Act::OptionsApplied});
    EXPECT_EQ(told.size(), 3u);
    EXPECT_FALSE(prompter.messages.empty());  // the tables are read from the new folder
    prompter.messages.clear();

    const size_t levels = form.Steps().UndoCount();
    prompter.inputs = {"Watch the bridge"};
    form.Do({Act::GMAddNote});
    ASSERT_EQ(told.size(), 4u);
    EXPECT_TRUE(told.back().gmLog);
    EXPECT_EQ(form.GMLog().Use().lstGMinfo.back(), "Watch the bridge");
    EXPECT_EQ(form.Steps().UndoCount(), levels);  // the log keeps its lines whatever is undone
}

// A command that shows a combatant draws the grid once, after everything it did: the re-ordering
// that showing runs included.
TEST_F(FightTest, ANextAClickAndInactiveDrawTheGridOnce) {
    const Action actions[] = {{Act::Menu, static_cast<int>(MainCommand::TurnNext)},
                              {Act::Menu, static_cast<int>(MainCommand::TurnNext)},
                              {Act::GridClick, 3, 1},
                              {Act::Menu, static_cast<int>(MainCommand::PlayerInactive)}};
    for (const Action& action : actions) {
        const long before = Insides(form).table.RefreshCount();
        form.Do(action);
        EXPECT_EQ(Insides(form).table.RefreshCount() - before, 1) << static_cast<int>(action.act);
    }
}

TEST_F(FightTest, WithNobodySelectedThePanesNeverReachTheSpareSlot) {
    form.Do({Act::Menu, static_cast<int>(MainCommand::TurnReset)});
    form.Do({Act::Menu, static_cast<int>(
                            *ToolbarCommand("Delete"))});  // Remove: nobody is selected afterwards
    ASSERT_EQ(form.Current().roster.CurrentPCpointer, 0);
    const Player spare = form.Current().roster.Players[0];
    form.Do({Act::TypePool, 1, 0, "9"});
    form.Do({Act::TypeNotes, 0, 0, "scratch"});
    form.Do({Act::Menu, static_cast<int>(MainCommand::TurnNext)});
    form.Do({Act::GridClick, 0, 1});   // the header row
    form.Do({Act::GridClick, 20, 1});  // an empty row
    form.Do({Act::Menu, static_cast<int>(MainCommand::PlayerMultiply)});
    form.Do({Act::Menu, static_cast<int>(MainCommand::PlayerInactive)});
    EXPECT_TRUE(form.Current().roster.Players[0] == spare);
    prompter.messages.clear();  // "Must click on PC first" and the like
}

TEST_F(FightTest, MultiplyCopiesTheCombatantAsThePanesShowIt) {
    const int cur = form.Current().roster.CurrentPCpointer;
    form.Do({Act::TypePool, 1, 0, "5"});  // the spell pool, typed, not stored yet
    ASSERT_NE(form.Current().roster.Players[cur].SP, 5);
    prompter.inputs.push_back("2");
    form.Do({Act::Menu, static_cast<int>(MainCommand::PlayerMultiply)});
    int copies = 0;
    for (int slot : form.Current().roster.UsedSlots()) {
        const Player& p = form.Current().roster.Players[slot];
        if (p.Name.find("::") == std::string::npos) continue;
        ++copies;
        EXPECT_EQ(p.SP, 5) << p.Name;
    }
    EXPECT_EQ(copies, 2);
}

}  // namespace
}  // namespace tw
