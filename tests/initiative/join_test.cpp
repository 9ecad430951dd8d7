// Reinforcements joining the turn in progress: the order table sorted without a reset, who
// has acted keeps that, the actor keeps the action, and the newcomers act in the pass in
// progress only after the current position, before, during and after the last pass.

#include <gtest/gtest.h>

#include "table_fixture.h"

namespace tw::testing {
namespace {

class JoinTest : public TableTest {
protected:
    // Next until the turn ends: each actor with its pass ("A2"), then "End".
    std::vector<std::string> Rest() {
        std::vector<std::string> steps;
        for (int guard = 0; guard < 40; ++guard) {
            table.Next();
            if (table.lblPhase == "End of turn!") {
                steps.push_back("End");
                break;
            }
            steps.push_back(roster.Current().Name +
                            table.lblPhase.substr(table.lblPhase.size() - 1));
        }
        return steps;
    }
};

TEST_F(JoinTest, NewcomersActInThePassInProgressOnlyAfterTheCurrentPosition) {
    // A 25, B 15, C 8 play A1 B1 C1 A2 B2 A3 and the end; N joins after `nexts` of them.
    struct Case {
        const char* when;
        int nexts;
        int roll;
        std::vector<std::string> rest;
    };
    const Case cases[] = {
        {"before the last pass, above the actor",
         2,
         30,
         {"C1", "N2", "A2", "B2", "N3", "A3", "End"}},
        {"before the last pass, below the actor",
         2,
         12,
         {"N1", "C1", "A2", "B2", "N2", "A3", "End"}},
        {"before the last pass, last of all", 2, 5, {"C1", "N1", "A2", "B2", "A3", "End"}},
        {"at the end of a pass, after its last actor", 3, 5, {"N1", "A2", "B2", "A3", "End"}},
        {"at the end of a pass, before its last actor", 3, 12, {"A2", "B2", "N2", "A3", "End"}},
        {"at the beginning of a pass", 4, 12, {"B2", "N2", "A3", "End"}},
        {"during the last pass, above the actor", 6, 35, {"N4", "End"}},
        {"during the last pass, below the actor, reaching it", 6, 22, {"N3", "End"}},
        {"during the last pass, below the actor, not reaching it", 6, 18, {"End"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        roster = Roster{};
        table.Order = OrderTable{};
        const int a = Add("A", 25), b = Add("B", 15);
        Add("C", 8);
        table.Reset();
        for (int i = 0; i < c.nexts; ++i) table.Next();
        const int actor = roster.CurrentPCpointer;
        const int16_t round = roster.RoundCount;
        const TurnState before = table.State;
        const bool aDone = P(a).TurnDone, bDone = P(b).TurnDone;
        const std::string phase = table.lblPhase;
        ASSERT_TRUE(table.TurnInProgress());

        const int n = Add("N", c.roll);
        table.Join({n});
        // Nothing of the turn was reset: the actor holds the action at its new place, who
        // has acted has, the history and the turn count are as they were.
        EXPECT_EQ(table.SlotAt(table.State.LTurn), actor);
        EXPECT_TRUE(P(actor).SetGreen);
        EXPECT_TRUE(table.MyTurn() || roster.CurrentPCpointer != actor);
        EXPECT_EQ(P(a).TurnDone, aDone);
        EXPECT_EQ(P(b).TurnDone, bDone);
        EXPECT_EQ(table.State.PhaseCnt, before.PhaseCnt);
        EXPECT_EQ(table.State.SeqNum, before.SeqNum);
        EXPECT_EQ(table.State.Turn, before.Turn);
        EXPECT_EQ(roster.RoundCount, round);
        EXPECT_EQ(table.lblPhase, phase);
        EXPECT_EQ(P(n).FRSLT, c.roll);
        EXPECT_EQ(Rest(), c.rest);
    }
}

TEST_F(JoinTest, AfterTheLastPassNewcomersWaitForTheNextTurn) {
    Add("A", 25);
    Add("B", 15);
    table.Reset();
    while (table.lblPhase != "End of turn!") table.Next();
    ASSERT_TRUE(table.TurnInProgress()) << "the turn is over, not yet reset";
    const int n = Add("N", 30);
    table.Join({n});
    EXPECT_EQ(table.lblPhase, "End of turn!");
    table.Next();
    EXPECT_EQ(table.lblPhase, "End of turn");  // the end marker replayed: N does not act
    table.Next();
    EXPECT_EQ(table.lblPhase, "End of turn!");
    table.NewTurn();
    EXPECT_EQ(Rest(),
              (std::vector<std::string>{"N1", "A1", "B1", "N2", "A2", "B2", "N3", "A3", "End"}));
}

TEST_F(JoinTest, CopiesLoseTheirOriginalsTurnMarksAndJoinAfterIt) {
    const int a = Add("A", 25);
    Add("B", 15);
    table.Reset();
    table.Next();  // A acts in pass 1
    Select(a);
    prompter.inputs.push_back("2");
    prompter.choices.push_back(0);  // Join
    table.Multiply();
    EXPECT_EQ(
        prompter.questions,
        std::vector<std::string>{"Add them to the turn in progress? [Join] [New Turn] [Cancel]"});
    EXPECT_EQ(NameAt(2), "A::1");
    EXPECT_EQ(NameAt(3), "A::2");
    EXPECT_EQ(NameAt(4), "B");
    for (int p = 2; p <= 3; ++p) {
        EXPECT_FALSE(P(table.SlotAt(p)).SetGreen);
        EXPECT_FALSE(P(table.SlotAt(p)).TurnDone) << "placed after the actor: this pass is theirs";
    }
    EXPECT_EQ(Rest(), (std::vector<std::string>{"A::11", "A::21", "B1", "A2", "A::12", "A::22",
                                                "B2", "A3", "A::13", "A::23", "End"}));
}

TEST_F(JoinTest, MultiplyAsksOnlyWhileATurnIsInProgressAndCancelMakesNoCopy) {
    const int a = Add("A", 25);
    table.Reset();
    Select(a);
    prompter.inputs.push_back("1");
    table.Multiply();  // the beginning of a turn: no question, the copy waits for the next sort
    EXPECT_TRUE(prompter.questions.empty());
    EXPECT_EQ(table.UsedCount(), 2);
    table.Next();
    prompter.inputs.push_back("1");
    prompter.choices.push_back(2);  // Cancel
    table.Multiply();
    EXPECT_EQ(table.UsedCount(), 2);
    prompter.inputs.push_back("1");
    prompter.choices.push_back(-1);  // no button of the box: taken as Cancel
    table.Multiply();
    EXPECT_EQ(table.UsedCount(), 2);
    prompter.inputs.push_back("1");
    prompter.choices.push_back(1);  // New Turn
    const int16_t round = roster.RoundCount;
    table.Multiply();
    EXPECT_EQ(table.UsedCount(), 3);
    EXPECT_EQ(roster.RoundCount, round + 1);
    EXPECT_EQ(table.State.SeqNum, 0);
    EXPECT_EQ(prompter.questions.size(), 3u);
}

}  // namespace
}  // namespace tw::testing
