// Reinforcements through the desk: Open, a drop, Load State File and Multiply while a turn is
// in progress ask whether the newcomers join it; Join is one step that Undo takes back whole,
// New Turn is the import's reset, Cancel changes nothing.

#include <gtest/gtest.h>

#include "core/paths.h"
#include "desk/desk_insides.h"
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

// The scripted prompter records the text with its buttons in brackets. Answers are button
// positions counted from 0, so here 0 is Join, 1 is New Turn and 2 is Cancel.
constexpr const char* kQuestion = "Add them to the turn in progress? [Join] [New Turn] [Cancel]";

class JoinDeskTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Queued before the desk loads and the drop runs, so that dice drawn from here on come
        // from the script.
        random.PushFaces(2000, 4);
        LoadDemoDesk(form);
        form.Do({Act::Drop, 0, 0, "", {Demo("vesna_kroll.sr3"), Demo("brekka_stone.sr3")}});
        ASSERT_TRUE(prompter.messages.empty()) << prompter.messages.front();
        ASSERT_TRUE(prompter.questions.empty()) << "no turn yet: nothing asked";
        // Next puts a turn in progress, the condition under which a later import asks its
        // question.
        form.Do(Menu(MainCommand::TurnNext));
        actor = form.Current().roster.CurrentPCpointer;
        ASSERT_GE(actor, 1);
        // The drop and Next were steps themselves; clearing them lets the tests count undo levels
        // from zero.
        form.Steps().Clear();
    }
    // Both replies are queued before the command because FileOpen asks for them while Do is still
    // running. An answer of -1 stands for a box closed without a button.
    void Open(const std::vector<std::string>& files, int answer) {
        prompter.fileLists.push_back(files);
        prompter.choices.push_back(answer);
        form.Do(Menu(MainCommand::FileOpen));
    }

    testing::ScriptedPrompter prompter;
    testing::ScriptedUniform random;
    testing::MemorySettings store;
    // Declared after the three members it is built from: members are initialised in declaration
    // order, so moving it up would hand it objects not yet constructed.
    MainForm form{prompter, random, store};
    // A slot in roster.Players, not a row of the turn table.
    int actor = 0;
};

TEST_F(JoinDeskTest, JoinKeepsTheTurnAndUndoTakesItBackWhole) {
    // Held by value, so the commands that follow cannot alter what the fight is compared with.
    const Fight before = form.Current();
    const std::string status = Insides(form).table.lblPhase;
    Open({Demo("Bog Lurker.sr3")}, 0);
    EXPECT_EQ(prompter.questions, std::vector<std::string>{kQuestion});
    EXPECT_EQ(Insides(form).table.UsedCount(), 3);
    EXPECT_EQ(form.Current().roster.RoundCount, before.roster.RoundCount);
    EXPECT_EQ(Insides(form).table.State.SeqNum, before.table.State.SeqNum);
    EXPECT_EQ(Insides(form).table.lblPhase, status);
    // LTurn is a row and SlotAt turns it into a slot. Comparing slots checks who holds the action
    // even if the newcomer moves the rows.
    EXPECT_EQ(Insides(form).table.SlotAt(Insides(form).table.State.LTurn), actor);
    EXPECT_TRUE(form.Current().roster.Players[actor].TurnDone);
    EXPECT_EQ(form.Steps().UndoCount(), 1u);
    EXPECT_EQ(form.Steps().UndoName(), "Import");
    form.Do(Menu(MainCommand::EditUndo));
    EXPECT_TRUE(form.Current() == before);
}

TEST_F(JoinDeskTest, NewTurnIsTheImportsResetAndCancelImportsNothing) {
    const Fight before = form.Current();
    Open({Demo("Bog Lurker.sr3")}, 2);  // Cancel
    EXPECT_TRUE(form.Current() == before);
    EXPECT_EQ(form.Steps().UndoCount(), 0u);
    Open({Demo("Bog Lurker.sr3")}, -1);  // the box closed
    EXPECT_TRUE(form.Current() == before);

    // Neither cancelled Open left a combatant behind, so the count is the two from SetUp plus one.
    Open({Demo("Bog Lurker.sr3")}, 1);  // New Turn
    EXPECT_EQ(Insides(form).table.UsedCount(), 3);
    EXPECT_EQ(form.Current().roster.RoundCount, before.roster.RoundCount + 1);
    EXPECT_EQ(Insides(form).table.State.SeqNum, 0);
    EXPECT_EQ(Insides(form).table.lblPhase, "Beginning of turn: Phase 0");
    // The prompter's list is not emptied between calls: one question for each of the three Opens.
    EXPECT_EQ(prompter.questions.size(), 3u);
}

TEST_F(JoinDeskTest, ADropAsksTheSameAndARefusedDropAsksNothing) {
    const Fight before = form.Current();
    form.Do({Act::Drop, 0, 0, "", {Demo("vesna_kroll.sr3") + ".txt"}});
    EXPECT_EQ(prompter.messages.size(), 1u);  // refused before any question
    EXPECT_TRUE(prompter.questions.empty());
    prompter.choices.push_back(0);
    form.Do({Act::Drop, 0, 0, "", {Demo("Bog Lurker.sr3")}});
    EXPECT_EQ(prompter.questions, std::vector<std::string>{kQuestion});
    EXPECT_EQ(Insides(form).table.UsedCount(), 3);
    EXPECT_EQ(Insides(form).table.State.SeqNum, before.table.State.SeqNum);
}

TEST_F(JoinDeskTest, LoadStateFileJoinsTheFilesCombatantsToTheDesksTurn) {
    // A state file of one combatant, written by another desk.
    testing::StateRoundTrip second(form);
    MainForm& other = second.desk;
    Insides(other).ImportFiles({Demo("Bog Lurker.sr3")});
    // Gives the file a combatant who holds the action on its own desk, which the count of green
    // marks below relies on.
    other.Do(Menu(MainCommand::TurnNext));
    const std::string path = JoinPath(::testing::TempDir(), "join.srt");
    StateDesk save = Insides(other).State();
    ASSERT_TRUE(SaveStateFile(save, path));

    const Fight before = form.Current();
    const std::string replaceOrAdd =
        "Replace the combatants on the desk with the saved ones, or add them to the fight? "
        "[Replace] [Add] [Cancel]";
    prompter.files.push_back(path);
    // Answers are taken in order, and a number's meaning depends on the question: 0 is Replace in
    // the first box but Join in the second.
    prompter.choices = {1, 2};  // Add, then Cancel: nothing read
    form.Do(Menu(MainCommand::FileLoad));
    EXPECT_EQ(prompter.questions, (std::vector<std::string>{replaceOrAdd, kQuestion}));
    EXPECT_TRUE(form.Current() == before);

    prompter.files.push_back(path);
    prompter.choices = {1, 0};  // Add, and Join
    form.Do(Menu(MainCommand::FileLoad));
    // Two questions from the cancelled load and two from this one.
    EXPECT_EQ(prompter.questions.size(), 4u);
    EXPECT_EQ(prompter.questions.back(), kQuestion);
    EXPECT_TRUE(prompter.messages.empty()) << prompter.LastMessage();
    EXPECT_EQ(Insides(form).table.UsedCount(), 3);
    EXPECT_EQ(form.Current().roster.RoundCount, before.roster.RoundCount);
    EXPECT_EQ(Insides(form).table.State.SeqNum, before.table.State.SeqNum);
    EXPECT_EQ(Insides(form).table.State.Turn, before.table.State.Turn);
    EXPECT_EQ(Insides(form).table.lblPhase, before.table.lblPhase);
    EXPECT_EQ(Insides(form).table.SlotAt(Insides(form).table.State.LTurn), actor);
    // Walks the slots used before the load, so the newcomer is left out here and counted only in
    // the sum below.
    for (int slot : before.roster.UsedSlots()) {
        EXPECT_EQ(form.Current().roster.Players[slot].TurnDone,
                  before.roster.Players[slot].TurnDone);
        EXPECT_EQ(form.Current().roster.Players[slot].SetGreen,
                  before.roster.Players[slot].SetGreen);
    }
    int green = 0;
    for (int slot : form.Current().roster.UsedSlots())
        green += form.Current().roster.Players[slot].SetGreen;
    EXPECT_EQ(green, 1) << "the file's actor does not take the action";
    form.Do(Menu(MainCommand::EditUndo));
    EXPECT_TRUE(form.Current() == before);

    // Replace is File New and the load: nobody is left to join, nothing more is asked.
    prompter.files.push_back(path);
    // The undo above restored the turn in progress, so a second question would be due if Replace
    // kept the old combatants.
    prompter.choices = {0};
    form.Do(Menu(MainCommand::FileLoad));
    EXPECT_EQ(prompter.questions.size(), 5u);
    EXPECT_EQ(prompter.questions.back(), replaceOrAdd);
    EXPECT_EQ(Insides(form).table.UsedCount(), 1);
    EXPECT_TRUE(prompter.messages.empty()) << prompter.LastMessage();
}

}  // namespace
}  // namespace tw
