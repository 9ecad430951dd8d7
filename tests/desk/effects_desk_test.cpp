// Effects through the desk: Player, Add Effect and the page's list as steps of the history,
// the countdown heard in the GM log and taken back by Undo, Multiply's copies, the state file's
// extra keys and the fight file, old files included.

#include <gtest/gtest.h>

#include "core/paths.h"
#include "desk/desk_insides.h"
#include "desk/fight_file.h"
#include "desk/main_form.h"
#include "state/state_file.h"
#include "support/demo_desk.h"
#include "support/scripted_seams.h"
#include "support/state_round_trip.h"

namespace tw {
namespace {

using testing::Demo;
using testing::LoadDemoDesk;

Action Menu(MainCommand command) { return {Act::Menu, static_cast<int>(command)}; }

// Runs the real menu commands with the effect dialog replaced by a hook, so each test decides what
// the dialog returns and then reads the fight, the history and the prompter.
class EffectsDeskTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scripted faces go in before the demo desk loads, so they are in place for whatever
        // is rolled from then on.
        random.PushFaces(400, 4);
        LoadDemoDesk(form);
        Insides(form).ImportFiles({Demo("vesna_kroll.sr3"), Demo("brekka_stone.sr3")});
        // The streamed text is evaluated only when the assertion fails, so front() is not called
        // on an empty list.
        ASSERT_TRUE(prompter.messages.empty()) << prompter.messages.front();
        // Stands in for the dialog: with an answer set it fills the boxes and returns true, as OK
        // does; with none it returns false, as Cancel does. The answer is read when the dialog
        // opens, not when the hook is set.
        Insides(form).onEffectDialog = [this](EffectForm& dialog) {
            if (!answer) return false;
            dialog = *answer;
            return true;
        };
        // Loading and importing may leave steps behind; clearing them makes the history hold only
        // what the test does.
        form.Steps().Clear();
    }
    // The dialog's next answer: the boxes OK closes it with.
    void AddEffect(const std::string& name, const std::string& count, int unit, bool board) {
        EffectForm f;
        f.txtEffectName = name;
        f.txtEffectCount = count;
        // Unit 0 counts passes and unit 1 counts turns, so "2" with 0 is listed as "2 passes" and
        // "3" with 1 as "3 turns".
        f.optEffectUnit = unit;
        f.chkEffectBoard = board;
        // The answer stays set after use, so a test that wants Cancel has to reset it first.
        answer = f;
        form.Do(Menu(MainCommand::PlayerAddEffect));
    }
    const Player& Shown() const { return form.Current().roster.Current(); }

    // The seams come before the form, which is built from them and destroyed before them.
    testing::ScriptedPrompter prompter;
    testing::ScriptedUniform random;
    testing::MemorySettings store;
    MainForm form{prompter, random, store};
    std::optional<EffectForm> answer;
};

TEST_F(EffectsDeskTest, AddEffectIsOneStepThePageListsAndTheRosterMarks) {
    // Pointer 0 means nobody is selected, and Add Effect needs somebody.
    ASSERT_GE(form.Current().roster.CurrentPCpointer, 1);
    // A full copy, so that Undo can be checked against the whole fight and not just the effect
    // list.
    const Fight before = form.Current();
    AddEffect("Stunned", "2", 0, true);
    ASSERT_EQ(Shown().Effects.size(), 1u);
    // The third member is true for turns and false for passes; the fourth is the board box.
    EXPECT_EQ(Shown().Effects[0], (Effect{"Stunned", 2, false, true}));
    EXPECT_EQ(form.Current().initPage.lstEffects, std::vector<std::string>{"Stunned, 2 passes"});
    EXPECT_TRUE(form.LastChanges().panes[kPaneInitiative]);
    // The changed rows are positions in the turn order, not roster slots, so the slot is
    // translated before the search.
    const int row = FindOrderPos(Insides(form).table.Order, form.Current().roster.CurrentPCpointer);
    EXPECT_NE(
        std::find(form.LastChanges().gridRows.begin(), form.LastChanges().gridRows.end(), row),
        form.LastChanges().gridRows.end())
        << "the name cell's mark is redrawn";
    EXPECT_EQ(form.Steps().UndoName(), "Add Effect: " + Shown().Name);  // steps name whom
    EXPECT_EQ(BoardEffectLines(Shown()), std::vector<std::string>{"Stunned, 2 passes"});

    form.Do(Menu(MainCommand::EditUndo));
    EXPECT_TRUE(form.Current() == before);
    EXPECT_TRUE(form.Current().initPage.lstEffects.empty());
    form.Do(Menu(MainCommand::EditRedo));
    EXPECT_EQ(form.Current().initPage.lstEffects, std::vector<std::string>{"Stunned, 2 passes"});

    // Cancel, and a refused box, add nothing and are no step.
    const size_t steps = form.Steps().UndoCount();
    // An empty answer makes the hook return false, which is Cancel; the next call gives a count of
    // 0, just below the allowed 1.
    answer.reset();
    form.Do(Menu(MainCommand::PlayerAddEffect));
    AddEffect("Smoke", "0", 1, false);
    EXPECT_EQ(prompter.messages,
              std::vector<std::string>{"The count of an effect is a whole number 1...99."});
    EXPECT_EQ(form.Steps().UndoCount(), steps);
    EXPECT_EQ(Shown().Effects.size(), 1u);

    // The page's list: a row selected and removed, as one step.
    AddEffect("Smoke", "3", 1, false);
    // Row 0 is "Stunned", so "Smoke" moves up to row 0 and the selection stays there. That is why
    // the second removal needs no new selection.
    form.Do({Act::SelectEffect, 0});
    form.Do({Act::RemoveEffect});
    EXPECT_EQ(form.Current().initPage.lstEffects, std::vector<std::string>{"Smoke, 3 turns"});
    EXPECT_EQ(form.Steps().UndoName(), "Remove Effect: " + Shown().Name);
    form.Do({Act::SelectEffect, 5});  // no such row: the selection stays
    EXPECT_EQ(form.Current().initPage.lstEffectsIndex, 0);
    form.Do({Act::RemoveEffect});
    EXPECT_TRUE(Shown().Effects.empty());
    // An empty list has no selection, which is -1; the next removal relies on it to do nothing.
    EXPECT_EQ(form.Current().initPage.lstEffectsIndex, -1);
    const size_t after = form.Steps().UndoCount();
    form.Do({Act::RemoveEffect});  // nothing selected: nothing, no step
    EXPECT_EQ(form.Steps().UndoCount(), after);
}

TEST_F(EffectsDeskTest, WithNobodySelectedTheDialogDoesNotOpen) {
    Fight f = form.Current();
    f.roster.CurrentPCpointer = 0;
    form.Replace(f);
    bool opened = false;
    // The hook assigns and returns true in one expression, so any opening of the dialog would be
    // noticed.
    Insides(form).onEffectDialog = [&](EffectForm&) { return opened = true; };
    form.Do(Menu(MainCommand::PlayerAddEffect));
    EXPECT_FALSE(opened);
    EXPECT_EQ(prompter.messages, std::vector<std::string>{"Must click on PC first"});
}

TEST_F(EffectsDeskTest, AnEffectThatEndsIsInTheGmLogAndUndoBringsItBack) {
    // Whoever acts first gets one pass of "Stunned"; it ends when the first pass does.
    form.Do(Menu(MainCommand::TurnNext));
    // The name is copied because Shown() follows the selection, which may move to another
    // combatant as the turn goes on.
    const std::string first = Shown().Name;
    AddEffect("Stunned", "1", 0, false);
    const size_t turnSteps = form.Steps().UndoCount();
    // Stops at the first Next that ends an effect, so that this Next is the latest step and one
    // Undo takes it back. The limit of 8 keeps the loop finite if none ends.
    for (int i = 0; i < 8 && form.Current().table.Ended.empty(); ++i)
        form.Do(Menu(MainCommand::TurnNext));
    // Starts false, so the check also fails if no combatant of that name is left.
    bool found = false;
    for (int slot : form.Current().roster.UsedSlots())
        if (form.Current().roster.Players[slot].Name == first)
            found = form.Current().roster.Players[slot].Effects.empty();
    EXPECT_TRUE(found) << "the effect ended";
    ASSERT_TRUE(form.GMLog().Exists());
    const std::vector<std::string>& log = form.GMLog().Use().lstGMinfo;
    EXPECT_NE(std::find(log.begin(), log.end(), first + ": Stunned ends"), log.end());
    EXPECT_EQ(form.Current().table.Ended, std::vector<std::string>{first + ": Stunned ends"});
    EXPECT_TRUE(form.LastChanges().gmLog);
    // Undo of that Next: the effect is back on its combatant.
    form.Do(Menu(MainCommand::EditUndo));
    int back = 0;
    // Effects are summed over every used slot: a total of 1 means that the effect came back once
    // and was not doubled.
    for (int slot : form.Current().roster.UsedSlots())
        back += static_cast<int>(form.Current().roster.Players[slot].Effects.size());
    EXPECT_EQ(back, 1);
    EXPECT_GE(form.Steps().UndoCount(), turnSteps);
}

TEST_F(EffectsDeskTest, MultiplyCopiesTheEffects) {
    AddEffect("Smoke", "3", 1, true);
    const std::string name = Shown().Name;
    // Queued before the command, as the answer to its question: two copies.
    prompter.inputs.push_back("2");
    form.Do(Menu(MainCommand::PlayerMultiply));
    int copies = 0;
    for (int slot : form.Current().roster.UsedSlots()) {
        const Player& p = form.Current().roster.Players[slot];
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix. Copies are named after the original with "::" behind the name, which leaves the
        // original itself out.
        if (p.Name.rfind(name + "::", 0) == 0) {
            ++copies;
            EXPECT_EQ(p.Effects, (std::vector<Effect>{{"Smoke", 3, true, true}})) << p.Name;
        }
    }
    // Without this count the test would pass if no copy had been made, since the loop would then
    // compare nothing.
    EXPECT_EQ(copies, 2);
}

TEST_F(EffectsDeskTest, TheStateFileKeepsEffectsInKeysOlderReadersPassOver) {
    EXPECT_EQ(StateFileText(form.Current().roster, Insides(form).table, *form.Current().sheets)
                  .find("Effect"),
              std::string::npos)
        << "no effects: the file as before";
    // The equals sign, semicolon and quotes could be mistaken for syntax in a file of key=value
    // lines; the name must come back character for character.
    AddEffect("Stunned = bad; \"really\"", "2", 0, true);
    AddEffect("Smoke", "3", 1, false);
    const std::string name = Shown().Name;
    const std::string text =
        StateFileText(form.Current().roster, Insides(form).table, *form.Current().sheets);
    // The line end is part of the search, so "Effects=2" cannot match a longer number such as 20.
    // Effects are numbered from 1, which makes "Smoke" the second, and Turns=1 marks its unit.
    EXPECT_NE(text.find("Effects=2\r\n"), std::string::npos);
    EXPECT_NE(text.find("Effect2Count=3\r\n"), std::string::npos);
    EXPECT_NE(text.find("Effect2Turns=1\r\n"), std::string::npos);

    testing::StateRoundTrip second(form);
    MainForm& other = second.desk;
    ASSERT_TRUE(second.LoadFrom(form, "effects.srt"));
    EXPECT_TRUE(second.prompter.messages.empty());
    // Every other combatant is checked too, so effects read into the wrong record would fail the
    // test.
    for (int slot : other.Current().roster.UsedSlots()) {
        const Player& p = other.Current().roster.Players[slot];
        if (p.Name == name)
            EXPECT_EQ(p.Effects, (std::vector<Effect>{{"Stunned = bad; \"really\"", 2, false, true},
                                                      {"Smoke", 3, true, false}}));
        else
            EXPECT_TRUE(p.Effects.empty()) << p.Name;
    }
}

TEST_F(EffectsDeskTest, TheFightFileKeepsEffectsAndReadsFilesWrittenBeforeThem) {
    AddEffect("Stunned", "2", 0, true);
    // Selecting a row moves the list index off -1, so the round trip has a selection to keep as
    // well.
    form.Do({Act::SelectEffect, 0});
    const std::string text = FightText(form.Current());
    Fight read;
    std::string error;
    ASSERT_TRUE(ParseFight(text, read, &error)) << error;
    EXPECT_TRUE(read == form.Current());

    // A file of the version before effects: none of their lines; it reads as a fight without
    // effects, everything else equal.
    std::string old;
    size_t pos = 0;
    while (pos < text.size()) {
        // Each piece keeps its newline, so the remaining lines join up unchanged. The walk counts
        // on the text ending in a newline.
        size_t end = text.find('\n', pos) + 1;
        const std::string line = text.substr(pos, end - pos);
        // The match is on part of the line, so it drops the records' effects together with the
        // page's list and its index.
        if (line.find("Effects") == std::string::npos &&
            line.find("table.Ended") == std::string::npos)
            old += line;
        pos = end;
    }
    // Proves that the filter removed something; otherwise the test would only read the new file
    // twice.
    ASSERT_LT(old.size(), text.size());
    Fight fromOld;
    ASSERT_TRUE(ParseFight(old, fromOld, &error)) << error;
    // The expected fight is the current one with the dropped fields at their defaults. The table's
    // Ended list needs no clearing, because no turn has advanced in this test and no effect has
    // ended.
    Fight expected = form.Current();
    for (Player& p : expected.roster.Players) p.Effects.clear();
    expected.initPage.lstEffects.clear();
    expected.initPage.lstEffectsIndex = -1;
    EXPECT_TRUE(fromOld == expected);
}

}  // namespace
}  // namespace tw
