// Effects with durations: the dialog's OK, the lines the page lists, and the countdown over
// whole turns, in passes and in turns, as the turn loop runs it.

#include "initiative/effects.h"

#include <gtest/gtest.h>

#include "initiative/grid_marks.h"
#include "table_fixture.h"

namespace tw::testing {
namespace {

class EffectsTest : public TableTest {
protected:
    void Give(int slot, const std::string& name, int count, bool turns, bool board = false) {
        P(slot).Effects.push_back({name, static_cast<int16_t>(count), turns, board});
    }
    bool Has(int slot, const std::string& name) {
        for (const Effect& e : P(slot).Effects)
            if (e.Name == name) return true;
        return false;
    }
};

TEST_F(EffectsTest, CountsGoDownAtTheEndOfTheCombatantsPassesAndOfTheTurn) {
    // A acts in passes 1, 2 and 3; B in pass 1 only. Each turn is five Nexts:
    // A p1, B p1, A p2 (pass 1 ends), A p3 (pass 2 ends), End of turn (pass 3 and the turn end).
    struct Case {
        const char* who;
        int count;
        bool turns;
        int endsInTurn;  // 1 or 2; 0: still running after two turns
        int endsAtNext;  // the Next of that turn that ends it
        int left;        // the count left after two turns when it has not ended
    };
    const Case cases[] = {
        {"A", 1, false, 1, 3, 0},  // pass 1 ends
        {"A", 2, false, 1, 4, 0},  // pass 2 ends
        {"A", 3, false, 1, 5, 0},  // pass 3 ends with the turn
        {"A", 4, false, 2, 3, 0},  // three passes in turn 1, the fourth in turn 2
        {"A", 7, false, 0, 0, 1},  // six of its passes in two turns
        {"B", 1, false, 1, 3, 0},  // B's one pass of turn 1
        {"B", 2, false, 2, 3, 0},  // B's pass of turn 2
        {"B", 3, false, 0, 0, 1},  // the empty passes are not B's
        {"A", 1, true, 1, 5, 0},   // the end of turn 1
        {"B", 2, true, 2, 5, 0},   // the end of turn 2
        {"B", 3, true, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " " + std::to_string(c.count) +
                     (c.turns ? " turns" : " passes"));
        roster = Roster{};
        table.Order = OrderTable{};
        hooks.log.clear();
        int a = Add("A", 25), b = Add("B", 8);
        Give(std::string(c.who) == "A" ? a : b, "Stunned", c.count, c.turns);
        const int who = std::string(c.who) == "A" ? a : b;
        table.Reset();
        int endedTurn = 0, endedNext = 0;
        for (int turn = 1; turn <= 2; ++turn) {
            for (int next = 1; next <= 5; ++next) {
                table.Next();
                if (!table.Data.Ended.empty() && endedTurn == 0) {
                    endedTurn = turn;
                    endedNext = next;
                    EXPECT_EQ(table.Data.Ended,
                              std::vector<std::string>{std::string(c.who) + ": Stunned ends"});
                    EXPECT_NE(TurnAnnouncement(table).find(std::string(c.who) + ": Stunned ends."),
                              std::string::npos)
                        << TurnAnnouncement(table);
                }
            }
            ASSERT_EQ(table.lblPhase, "End of turn!");
            table.NewTurn();  // after the end of the turn: nothing more counts down
        }
        EXPECT_EQ(endedTurn, c.endsInTurn);
        EXPECT_EQ(endedNext, c.endsAtNext);
        if (c.endsInTurn) {
            EXPECT_FALSE(Has(who, "Stunned"));
            EXPECT_EQ(hooks.log, std::vector<std::string>{std::string(c.who) + ": Stunned ends"});
        } else {
            ASSERT_EQ(P(who).Effects.size(), 1u);
            EXPECT_EQ(P(who).Effects[0].Count, c.left);
            EXPECT_TRUE(hooks.log.empty());
        }
    }
}

TEST_F(EffectsTest, AResetWhileTheTurnRunsEndsItsPassAndTheTurnOnce) {
    int a = Add("A", 25), b = Add("B", 8);
    Give(a, "Dazed", 2, false);
    Give(b, "Dazed", 2, false);
    Give(b, "Smoke", 2, true);
    table.Reset();
    table.Next();  // A acts in pass 1; B has not acted yet
    table.NewTurn();
    EXPECT_EQ(P(a).Effects[0].Count, 1) << "A had its action in the pass the reset ended";
    EXPECT_EQ(P(b).Effects[0].Count, 2) << "B had none";
    EXPECT_EQ(P(b).Effects[1].Count, 1) << "the turn ended";
    // A reset at the beginning of a turn, or after its end, ends nothing more.
    table.NewTurn();
    for (int i = 0; i < 5; ++i) table.Next();
    ASSERT_EQ(table.lblPhase, "End of turn!");
    table.Next();
    table.Next();  // the end replayed, then ended again
    table.NewTurn();
    EXPECT_FALSE(Has(a, "Dazed"));
    EXPECT_EQ(P(b).Effects, (std::vector<Effect>{{"Dazed", 1, false, false}}))
        << "B's one pass of the second turn";
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"A: Dazed ends", "B: Smoke ends"}));
}

TEST_F(EffectsTest, BrowsingTheHistoryCountsNothingAgain) {
    int a = Add("A", 25);
    Add("B", 8);
    Give(a, "Stunned", 3, false);
    table.Reset();
    for (int i = 0; i < 4; ++i) table.Next();  // passes 1 and 2 ended
    ASSERT_EQ(P(a).Effects[0].Count, 1);
    table.Previous();
    table.Previous();
    table.Next();
    table.Next();  // back at the frontier through the recorded steps
    EXPECT_EQ(P(a).Effects[0].Count, 1);
    EXPECT_TRUE(table.Data.Ended.empty());
}

TEST_F(EffectsTest, ReRollStartsANewTurnAndEndsTheRunningOne) {
    int a = Add("A", 25);
    Give(a, "Smoke", 1, true);
    table.Reset();
    table.Next();
    random.PushFaces(10, 3);
    table.ReRollAll();
    EXPECT_TRUE(P(a).Effects.empty());
    EXPECT_EQ(table.Data.Ended, std::vector<std::string>{"A: Smoke ends"});
    EXPECT_EQ(hooks.log, std::vector<std::string>{"A: Smoke ends"});
}

TEST_F(EffectsTest, TurnEffectsCountDownExactlyWhenTheTurnCounterMovesOn) {
    // A Reset or ReRoll before anyone acted begins no new turn: nothing counts down. Once a
    // step was taken, even one browsed back from, the turn ends and its effects go down.
    struct Case {
        const char* what;
        int nexts, previouses;
        bool reRoll;
        bool counted;
    } cases[] = {
        {"reset before anyone acted", 0, 0, false, false},
        {"reroll before anyone acted", 0, 0, true, false},
        {"reset after a step", 1, 0, false, true},
        {"reroll after a step", 1, 0, true, true},
        {"reset after a step browsed back from", 1, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        roster = Roster{};
        table.Order = OrderTable{};
        const int a = Add("A", 25);
        Add("B", 8);
        Give(a, "Smoke", 3, true);
        table.Reset();
        for (int i = 0; i < c.nexts; ++i) table.Next();
        for (int i = 0; i < c.previouses; ++i) table.Previous();
        const int16_t turn = roster.RoundCount;
        if (c.reRoll) {
            random.PushFaces(10, 3);
            table.ReRollAll();
        } else {
            table.NewTurn();
        }
        EXPECT_EQ(roster.RoundCount, turn + (c.counted ? 1 : 0));
        ASSERT_EQ(P(a).Effects.size(), 1u);
        EXPECT_EQ(P(a).Effects[0].Count, c.counted ? 2 : 3);
    }
}

TEST(EffectForm, OkAddsTheEffectTheBoxesDescribeOrSaysWhatIsWrong) {
    struct Case {
        const char* name;
        const char* count;
        int unit;
        bool board;
        const char* message;  // "" when it is added
        const char* line;
    } cases[] = {
        {"Stunned", "2", 0, false, "", "Stunned, 2 passes"},
        {"  Smoke ", " 1 ", 1, true, "", "Smoke, 1 turn"},
        {"Bleeding", "99", 1, false, "", "Bleeding, 99 turns"},
        {"Slowed", "1", 0, false, "", "Slowed, 1 pass"},
        {"two\r\nlines", "1", 0, false, "", "two  lines, 1 pass"},
        {"", "2", 0, false, "The effect needs a name.", ""},
        {"   ", "2", 0, false, "The effect needs a name.", ""},
        {"Stunned", "0", 0, false, "The count of an effect is a whole number 1...99.", ""},
        {"Stunned", "100", 0, false, "The count of an effect is a whole number 1...99.", ""},
        {"Stunned", "1.5", 0, false, "The count of an effect is a whole number 1...99.", ""},
        {"Stunned", "two", 0, false, "The count of an effect is a whole number 1...99.", ""},
        {"Stunned", "", 0, false, "The count of an effect is a whole number 1...99.", ""},
        {"Stunned", "-1", 0, false, "The count of an effect is a whole number 1...99.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string("/") + c.count);
        ScriptedPrompter prompter;
        Player p;
        p.Name = "Moss";
        EffectForm form{c.name, c.count, c.unit, c.board};
        const bool added = AddEffect(form, p, prompter);
        EXPECT_EQ(added, *c.message == 0);
        if (added) {
            EXPECT_TRUE(prompter.messages.empty());
            EXPECT_EQ(EffectLines(p), std::vector<std::string>{c.line});
            EXPECT_EQ(p.Effects[0].Board, c.board);
            EXPECT_EQ(BoardEffectLines(p).size(), c.board ? 1u : 0u);
        } else {
            EXPECT_EQ(prompter.messages, std::vector<std::string>{c.message});
            EXPECT_TRUE(p.Effects.empty());
        }
    }
    ScriptedPrompter prompter;
    Player nobody;
    EXPECT_FALSE(AddEffect(EffectForm{"Stunned", "1", 0, false}, nobody, prompter));
    EXPECT_EQ(prompter.messages, std::vector<std::string>{"Must click on PC first"});
}

TEST(EffectForm, RemoveTakesTheRowAndOnlyAnExistingOne) {
    Player p;
    p.Name = "Moss";
    p.Effects = {{"Stunned", 2, false, true}, {"Smoke", 3, true, false}};
    EXPECT_EQ(EffectWords(p), "Stunned, 2 passes; Smoke, 3 turns");
    EXPECT_EQ(BoardEffectLines(p), std::vector<std::string>{"Stunned, 2 passes"});
    EXPECT_FALSE(RemoveEffect(p, 2));
    EXPECT_FALSE(RemoveEffect(p, -1));
    EXPECT_TRUE(RemoveEffect(p, 0));
    EXPECT_EQ(EffectLines(p), std::vector<std::string>{"Smoke, 3 turns"});
    EXPECT_TRUE(RemoveEffect(p, 0));
    EXPECT_EQ(EffectWords(p), "");
}

}  // namespace
}  // namespace tw::testing
