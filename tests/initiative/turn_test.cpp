// The turn sequence: passes, history browsing, delays, inactive combatants, grenades, rockets.

#include <gtest/gtest.h>

#include <algorithm>

#include "table_fixture.h"

namespace tw::testing {
namespace {

// Plays turns by calling Next and reading the phase label after each call. The exact label "End of
// turn!" tells that a turn has just ended, while "End of turn" without the mark is the replayed
// history entry, so both helpers stop on the first form only.
class TurnTest : public TableTest {
protected:
    // Next until the turn ends; the names shown and the labels, step by step.
    std::vector<std::pair<std::string, std::string>> RunTurn() {
        std::vector<std::pair<std::string, std::string>> steps;
        // The guard keeps a turn that never ends from hanging the test; the comparison of the
        // steps then fails instead.
        for (int guard = 0; guard < 200; ++guard) {
            std::string name = NextName();
            steps.emplace_back(name, table.lblPhase);
            // The check follows the recording, so the closing step is part of the result.
            if (table.lblPhase == "End of turn!") break;
        }
        return steps;
    }
    // The label is tested before the first Next, so a turn that is already over gives 0 and is not
    // advanced. RunTurn, in contrast, always takes at least one step.
    int RunToEnd() {
        int nexts = 0;
        while (table.lblPhase != "End of turn!" && nexts < 300) {
            table.Next();
            ++nexts;
        }
        return nexts;
    }
};

// A combatant acts in pass p when its result is above 10 * (p - 1). So 25 gives three passes, 18
// and 12 two, 8 one, and 0 none at all.
TEST_F(TurnTest, PassesFollowTheFinalResultAndTheTurnEnds) {
    int a = Add("A", 25), b = Add("B", 18), c = Add("C", 12), d = Add("D", 8), e = Add("E", 0);
    table.Reset();
    using Step = std::pair<std::string, std::string>;
    const std::vector<Step> expected = {
        {"A", "NEW-Phase: 1"}, {"B", "NEW-Phase: 1"}, {"C", "NEW-Phase: 1"}, {"D", "NEW-Phase: 1"},
        {"A", "NEW-Phase: 2"}, {"B", "NEW-Phase: 2"}, {"C", "NEW-Phase: 2"}, {"A", "NEW-Phase: 3"},
        {"A", "End of turn!"},  // passes 4 to 10 are empty; the last actor stays shown
    };
    EXPECT_EQ(RunTurn(), expected);
    EXPECT_EQ(std::count(hooks.shown.begin(), hooks.shown.end(), e), 0) << "0 never acts";
    EXPECT_GT(table.State.PhaseCnt, kLastPass);
    // The history holds the eight actions and the end marker.
    const std::vector<int> slots = {a, b, c, d, a, b, c, a};
    const std::vector<int> passes = {1, 1, 1, 1, 2, 2, 2, 3};
    for (int step = 1; step <= 8; ++step) {
        EXPECT_EQ(table.State.Turn[step], slots[step - 1]) << step;
        EXPECT_EQ(table.State.Turn2[step], passes[step - 1]) << step;
    }
    // The end marker is written behind the last action, at entry 9, while SeqNum stays on step 8.
    // That is why the following Next still has one entry to replay.
    EXPECT_EQ(table.State.Turn[9], kEndOfTurnMarker);
    EXPECT_EQ(table.State.SeqNum, 8);
    for (int slot : {a, b, c, d, e}) EXPECT_FALSE(P(slot).SetGreen);
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(table.Grid.Colour(row), kWhite);
    // Further Nexts replay the marker, then end the turn again, until a reset.
    int beeps = prompter.beeps;
    table.Next();
    EXPECT_EQ(table.lblPhase, "End of turn");
    EXPECT_EQ(prompter.beeps, beeps + 1);
    table.Next();
    EXPECT_EQ(table.lblPhase, "End of turn!");
    EXPECT_TRUE(prompter.messages.empty());
}

// The limits are strict: 10 does not exceed 10 and acts once, 11 acts twice. 105 exceeds 100 and
// would earn an eleventh pass, but the turn stops at ten.
TEST_F(TurnTest, ACombatantActsInEveryPassItsResultExceeds) {
    const std::pair<int, std::vector<int>> cases[] = {
        {10, {1}},
        {11, {1, 2}},
        {20, {1, 2}},
        {21, {1, 2, 3}},
        {1, {1}},
        {0, {}},
        {105, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},  // never a pass 11
    };
    for (const auto& [frslt, passes] : cases) {
        roster = Roster{};
        table.Order = OrderTable{};
        Add("X", frslt);
        table.Reset();
        std::vector<int> acted;
        // rfind with position 0 tests for the prefix, which skips the closing "End of turn!" step.
        // The prefix has 11 characters, so what follows it is the pass number.
        for (const auto& step : RunTurn())
            if (step.second.rfind("NEW-Phase: ", 0) == 0)
                acted.push_back(std::stoi(step.second.substr(11)));
        EXPECT_EQ(acted, passes) << "FRSLT " << frslt;
        table.Next();  // the marker
        table.Next();  // and the end again: no pass beyond ten
        EXPECT_EQ(table.lblPhase, "End of turn!") << "FRSLT " << frslt;
    }
}

// Three steps are recorded, A1, B1 and A2. Previous and Next first move through these records, and
// Next looks for a new actor again only after the last of them has been shown.
TEST_F(TurnTest, PreviousAndNextBrowseTheHistoryThenTheSearchResumes) {
    int a = Add("A", 25), b = Add("B", 12);
    table.Reset();
    ASSERT_EQ(NextName(), "A");  // step 1, pass 1
    ASSERT_EQ(NextName(), "B");  // step 2, pass 1
    ASSERT_EQ(NextName(), "A");  // step 3, pass 2

    const struct {
        bool next;
        int greenSlot;
        const char* label;
    } browse[] = {
        {false, b, "History-Phase: 1"},
        {false, a, "History-Phase: 1"},
        {true, b, "History-Phase: 1"},
        {true, a, "History-Phase: 2"},
    };
    // From step 3 the table goes back to steps 2 and 1 and forward to 2 and 3. The label carries
    // the pass stored with the step, so step 3 reads phase 2.
    for (const auto& s : browse) {
        if (s.next)
            table.Next();
        else
            table.Previous();
        EXPECT_EQ(table.lblPhase, s.label);
        EXPECT_TRUE(P(s.greenSlot).SetGreen);
        EXPECT_FALSE(P(s.greenSlot == a ? b : a).SetGreen);
        int row = FindOrderPos(table.Order, s.greenSlot);
        EXPECT_EQ(table.Grid.Colour(row), kGreen);
        // LTurn stays on A's position from step 3 while the green mark and the selection move. The
        // search needs it afterwards to carry on from the right place.
        EXPECT_EQ(table.SlotAt(table.State.LTurn), a) << "browsing does not move the action";
        // The step's actor is shown, so what acts on the shown combatant reaches the one
        // whose step it is.
        EXPECT_EQ(roster.CurrentPCpointer, s.greenSlot);
    }
    // The history is used up, so this is a real step: B has 12, above 10, and acts in pass 2 as
    // step 4.
    EXPECT_EQ(NextName(), "B");
    EXPECT_EQ(table.lblPhase, "NEW-Phase: 2");
    EXPECT_EQ(table.State.SeqNum, 4);

    // Four calls lead from step 4 to the beginning. The two further ones must leave SeqNum at 0
    // rather than take it below.
    for (int i = 0; i < 6; ++i) table.Previous();
    EXPECT_EQ(table.State.SeqNum, 0);
    EXPECT_EQ(table.lblPhase, "Beginning of turn: Phase 0");
    EXPECT_GE(prompter.beeps, 1);
}

// A history entry holds either a slot or the end marker. Slot 100 is the highest slot, so it is
// the one to check against the marker. The other 99 have a result of 0 and stay out of the turn.
TEST_F(TurnTest, AStepOfSlotHundredIsNotTakenForTheEndOfTurn) {
    for (int i = 1; i <= 99; ++i) Add("F" + std::to_string(i), 0);
    int last = Add("Last", 30);
    ASSERT_EQ(last, 100);
    table.Reset();
    ASSERT_EQ(NextName(), "Last");
    // Back to the beginning and forward again makes Next replay step 1 from the history, where the
    // entry has to be told from the marker.
    table.Previous();
    table.Next();
    EXPECT_EQ(table.lblPhase, "History-Phase: 1");
    EXPECT_TRUE(P(last).SetGreen);
}

// A delays in pass 1, B acts, and pass 2 then comes to A. If the delay began in this turn it ends
// with a warning and A may still act. If it began in an earlier turn it stays in force and A gets
// no action of its own in this pass.
TEST_F(TurnTest, DelayArrivesAtTheNextPassInBothForms) {
    for (bool fromEarlierTurn : {false, true}) {
        roster = Roster{};
        table.Order = OrderTable{};
        prompter.messages.clear();
        int a = Add("A", 25);
        Add("B", 18);
        table.Reset();
        ASSERT_EQ(NextName(), "A");
        // The argument is the state before the call and the result the state after it, so false in
        // and true out means the delay has begun.
        EXPECT_TRUE(table.Delay(false));
        EXPECT_EQ(table.State.Turn[1], a);
        // The delay is noted in the step being held: the slot stays and the pass number is
        // replaced by kDelayStart, so no new step is added.
        EXPECT_EQ(table.State.Turn2[1], kDelayStart);
        EXPECT_TRUE(P(a).Delay);
        EXPECT_TRUE(P(a).TurnDone);
        EXPECT_EQ(P(a).PhaseNum, 1);
        EXPECT_EQ(P(a).roundcnt, roster.RoundCount);
        EXPECT_EQ(table.Grid.Colour(1), kYellow);
        ASSERT_EQ(NextName(), "B");
        // Setting the stored round back by one makes the delay look as if it came from the turn
        // before, without playing a whole turn first.
        if (fromEarlierTurn) P(a).roundcnt = static_cast<int16_t>(roster.RoundCount - 1);

        int beeps = prompter.beeps;
        EXPECT_EQ(NextName(), "A");  // pass 2 reaches the delaying combatant
        // The label lacks "NEW-" because this step only announces the arrival. It is still
        // recorded, as step 3 with pass 2.
        EXPECT_EQ(table.lblPhase, "Phase: 2");
        EXPECT_EQ(prompter.beeps, beeps + 1);
        EXPECT_EQ(table.State.Turn[3], a);
        EXPECT_EQ(table.State.Turn2[3], 2);
        EXPECT_TRUE(P(a).SetGreen);
        ASSERT_EQ(prompter.messages.size(), 1u);
        if (fromEarlierTurn) {
            EXPECT_EQ(prompter.messages[0], "SPECIAL: Delay Into Next Initiative Pass");
            EXPECT_TRUE(P(a).TurnDone);
            EXPECT_TRUE(P(a).Delay);
            // TurnDone stayed set, so the search passes over A and goes on to B.
            EXPECT_EQ(NextName(), "B");
        } else {
            EXPECT_EQ(prompter.messages[0],
                      "Possible loss of turn.\r\nTake turn or press NEXT to lose.");
            EXPECT_FALSE(P(a).Delay);
            EXPECT_FALSE(P(a).TurnDone);
            EXPECT_EQ(P(a).PhaseNum, 2);
            // TurnDone was cleared on arrival, so the search finds A once more in the same pass.
            EXPECT_EQ(NextName(), "A");  // its own action of pass 2
            EXPECT_EQ(table.lblPhase, "NEW-Phase: 2");
        }
    }
}

// Ending a delay puts the delaying combatant into the step in progress. Here step 2 belonged to B
// and is rewritten for A, and B has to be free to act again afterwards.
TEST_F(TurnTest, EndingADelayInterruptsTheCurrentStep) {
    for (bool fromEarlierTurn : {false, true}) {
        roster = Roster{};
        table.Order = OrderTable{};
        prompter.messages.clear();
        int a = Add("A", 25), b = Add("B", 18);
        Add("C", 12);
        table.Reset();
        ASSERT_EQ(NextName(), "A");
        ASSERT_TRUE(table.Delay(false));
        ASSERT_EQ(NextName(), "B");  // step 2
        if (fromEarlierTurn) P(a).roundcnt = static_cast<int16_t>(roster.RoundCount - 1);
        // Next selected B. Delay works on the selected combatant, so A has to be selected before
        // its delay can end.
        Select(a);
        EXPECT_FALSE(table.Delay(true));
        EXPECT_FALSE(P(a).Delay);
        EXPECT_TRUE(P(a).TurnDone);
        // The step keeps its number and pass and just changes its owner from B to A, so the
        // history gains no entry.
        EXPECT_EQ(table.State.Turn[2], a);
        EXPECT_EQ(table.State.Turn2[2], 1);
        EXPECT_EQ(table.State.LTurn, FindOrderPos(table.Order, a));
        EXPECT_TRUE(table.MyTurn());
        EXPECT_TRUE(P(a).SetGreen);
        EXPECT_FALSE(P(b).SetGreen);
        EXPECT_FALSE(P(b).TurnDone) << "the interrupted combatant gets its action back";
        if (fromEarlierTurn)
            EXPECT_EQ(prompter.messages,
                      std::vector<std::string>{"SPECIAL: Delay into Next Initiative Pass"});
        else
            EXPECT_TRUE(prompter.messages.empty());
        // B follows A because its TurnDone was cleared, and C comes after as if nothing had
        // happened.
        EXPECT_EQ(NextName(), "B");
        EXPECT_EQ(NextName(), "C");
    }
}

// Nobody acted in between, so the step being interrupted is A's own. Its action must not be handed
// back as B's would be, or A would act twice in pass 1.
TEST_F(TurnTest, TakingBackADelayAtOnceGivesNoSecondAction) {
    Add("A", 25);
    Add("B", 18);
    table.Reset();
    ASSERT_EQ(NextName(), "A");
    ASSERT_TRUE(table.Delay(false));
    EXPECT_FALSE(table.Delay(true));
    EXPECT_EQ(NextName(), "B");
    EXPECT_EQ(NextName(), "A");
    EXPECT_EQ(table.lblPhase, "NEW-Phase: 2");
}

// The action is A's while B is selected. The call returns its argument unchanged and must leave
// both the history and B's flags as they were.
TEST_F(TurnTest, DelayIsRefusedOnAnotherCombatantsAction) {
    Add("A", 25);
    int b = Add("B", 18);
    table.Reset();
    ASSERT_EQ(NextName(), "A");
    // A copy by value, so later changes to the table do not reach it.
    TurnState before = table.State;
    Select(b);
    EXPECT_FALSE(table.Delay(false));
    EXPECT_EQ(prompter.messages, std::vector<std::string>{"Can only delay on that player's turn"});
    EXPECT_EQ(table.State.Turn, before.Turn);
    EXPECT_EQ(table.State.Turn2, before.Turn2);
    EXPECT_FALSE(P(b).Delay);
    EXPECT_FALSE(P(b).TurnDone);
}

// With 100 combatants no position of the order holds 0, so a lookup of slot 0, nobody, finds no
// match. MyTurn has to say no in that case too.
TEST_F(TurnTest, MyTurnNeedsTheSelectedCombatantAtTheActionsPosition) {
    for (int i = 1; i <= kMaxSlot; ++i) Add("F" + std::to_string(i), 5);
    table.Reset();
    EXPECT_FALSE(table.MyTurn()) << "nothing selected, even with no free position";
    Select(1);
    // The position is placed by hand, which is enough for MyTurn. CanAct also asks for a step to
    // have been taken, and so it turns true only after Next.
    table.State.LTurn = FindOrderPos(table.Order, 1);
    EXPECT_TRUE(table.MyTurn());
    EXPECT_FALSE(table.CanAct()) << "no step taken yet";
    table.Next();
    Select(roster.CurrentPCpointer);
    EXPECT_TRUE(table.CanAct());
    // Picks whichever of slots 1 and 2 is not the actor, so the test does not depend on who was
    // first.
    Select(roster.CurrentPCpointer == 1 ? 2 : 1);
    EXPECT_FALSE(table.MyTurn());
}

// The event lies with the thrower and survives Reset. It has to wait through the rest of the turn
// it was thrown in and come out once in the following one, unless ClearAllEvents runs in between.
TEST_F(TurnTest, GrenadeGoesOffAtTheFirstNextOfTheNextTurnUnlessCleared) {
    for (bool cleared : {false, true}) {
        roster = Roster{};
        table.Order = OrderTable{};
        prompter.messages.clear();
        hooks.log.clear();
        int a = Add("Vex", 25);
        Add("B", 5);
        table.Reset();
        ASSERT_EQ(NextName(), "Vex");
        table.Grenade();
        // The second throw in the same action is numbered #2. Both lines gather in one text and
        // later appear in a single message.
        table.Grenade();
        const std::string lines =
            "Vex:Grenade toss/fired explodes.#1\r\nVex:Grenade toss/fired explodes.#2\r\n";
        EXPECT_EQ(P(a).PendingEvents, lines);
        EXPECT_EQ(P(a).roundcnt, roster.RoundCount);
        EXPECT_EQ(hooks.log,
                  (std::vector<std::string>{"Vex expended a grenade.", "Vex expended a grenade."}));
        RunToEnd();
        EXPECT_TRUE(prompter.messages.empty()) << "not in the turn it was thrown";
        if (cleared) table.ClearAllEvents();
        // The turn count goes up here, while the pending text remains. The first Next of the new
        // turn then announces it.
        table.Reset();
        table.Next();
        if (cleared) {
            EXPECT_TRUE(prompter.messages.empty());
        } else {
            EXPECT_EQ(prompter.messages, std::vector<std::string>{lines});
        }
        EXPECT_TRUE(P(a).PendingEvents.empty());
        // The rest of the turn is played to see that the message is not repeated: still one in
        // total, or none after clearing.
        RunToEnd();
        EXPECT_EQ(prompter.messages.size(), cleared ? 0u : 1u) << "announced once";
    }
}

// Vex is alone, so the second Next gives it pass 2. The number starts again at #1 there, while the
// text of the first throw is kept and the new line added behind it.
TEST_F(TurnTest, GrenadeCountRestartsWithEachAction) {
    int a = Add("Vex", 25);
    table.Reset();
    table.Next();
    table.Grenade();
    table.Next();  // Vex again in pass 2
    table.Grenade();
    EXPECT_EQ(P(a).PendingEvents,
              "Vex:Grenade toss/fired explodes.#1\r\nVex:Grenade toss/fired explodes.#1\r\n");
}

// Unlike a grenade, a rocket is kept in the roster's own end-of-turn text. It comes out when the
// turn ends, and not at a step before that.
TEST_F(TurnTest, RocketIsAnnouncedOnceWithTheEndOfTurn) {
    Add("Vex", 25);
    Add("B", 5);
    table.Reset();
    ASSERT_EQ(NextName(), "Vex");
    table.Rocket();
    EXPECT_EQ(roster.EndOfTurnText, "Vex:Rocket explodes\r\n");
    EXPECT_EQ(hooks.log, std::vector<std::string>{"Vex expended a rocket."});
    table.Next();
    EXPECT_TRUE(prompter.messages.empty());
    RunToEnd();
    EXPECT_EQ(prompter.messages, std::vector<std::string>{"Vex:Rocket explodes\r\n"});
    EXPECT_TRUE(roster.EndOfTurnText.empty());
    // The first Next replays the marker and the second ends the turn again. The text was emptied
    // when it was shown, so this second ending adds no message.
    table.Next();
    table.Next();
    EXPECT_EQ(table.lblPhase, "End of turn!");
    EXPECT_EQ(prompter.messages.size(), 1u);
}

// A is acting but B is selected, so both attacks are refused. Rocket uses the same wording as
// Grenade, and neither combatant, nor the roster, nor the log may show a trace.
TEST_F(TurnTest, GrenadeAndRocketAreRefusedOffTurn) {
    int a = Add("A", 25);
    int b = Add("B", 18);
    table.Reset();
    table.Next();
    Select(b);
    table.Grenade();
    table.Rocket();
    const std::string refusal = "Grenade attacks can only occur on that character's turn";
    EXPECT_EQ(prompter.messages, (std::vector<std::string>{refusal, refusal}));
    EXPECT_TRUE(P(a).PendingEvents.empty());
    EXPECT_TRUE(P(b).PendingEvents.empty());
    EXPECT_TRUE(roster.EndOfTurnText.empty());
    EXPECT_TRUE(hooks.log.empty());
}

// With nobody to find, the step number still moves, while the pass stays at 1. The label, panes
// and messages are left alone.
TEST_F(TurnTest, NextWithAnEmptyRosterOnlyAdvancesTheStep) {
    table.lblPhase = "unchanged";
    for (int i = 0; i < 3; ++i) table.Next();
    EXPECT_EQ(table.State.SeqNum, 3);
    EXPECT_EQ(table.State.PhaseCnt, 1);
    EXPECT_EQ(table.lblPhase, "unchanged");
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(hooks.stores, 0);
    EXPECT_TRUE(hooks.shown.empty());
    // Far more calls than the history has entries: SeqNum must stop at the last one, because it is
    // an index into the history arrays.
    for (int i = 0; i < 200; ++i) table.Next();
    EXPECT_EQ(table.State.SeqNum, kHistoryLast) << "never past the history";
}

// Two sets of counters are involved: those kept by the table, set back to 0 at the step, and the
// recoil texts of the combatants, where the Fired mark decides whether the value is kept.
TEST_F(TurnTest, NextZeroesTheActionCountersAndUnfiredRecoilAndStoresThePanesOnce) {
    int a = Add("A", 25), b = Add("B", 18);
    table.Reset();
    P(a).TBTTPrim = "3";
    P(a).TBTTSec = "2";
    P(b).TBTTPrim = "4";
    P(b).Fired = true;
    table.State.RecoilPrim = 5;
    table.State.RecoilSec = 6;
    table.State.grenadeCnt = 2;
    // Earlier calls may have stored the panes too, so only the difference made by this Next is
    // compared.
    int stores = hooks.stores;
    table.Next();
    EXPECT_EQ(hooks.stores, stores + 1);
    EXPECT_EQ(table.State.RecoilPrim, 0);
    EXPECT_EQ(table.State.RecoilSec, 0);
    EXPECT_EQ(table.State.grenadeCnt, 0);
    EXPECT_EQ(P(a).TBTTPrim, "0");
    EXPECT_EQ(P(a).TBTTSec, "0");
    table.Next();
    // B's second step clears the mark, but the value it protected has to come through that same
    // step unchanged.
    EXPECT_EQ(P(b).TBTTPrim, "4") << "a combatant that fired keeps its recoil";
    EXPECT_FALSE(P(b).Fired) << "acting clears the fired mark";
}

// Before the reset the test creates a delay, an inactive mark, a pending event and an end-of-turn
// text. The delay and the text must go, while the inactive mark and the event stay.
TEST_F(TurnTest, ResetStartsANewTurnAndKeepsWhatItDoesNotList) {
    int a = Add("A", 25), b = Add("B", 18);
    table.Reset();
    table.Next();
    table.Delay(false);
    table.Next();
    P(b).inactive = true;
    P(b).PendingEvents = "B:Grenade toss/fired explodes.#1\r\n";
    roster.EndOfTurnText = "x";
    Select(b);
    int round = roster.RoundCount;
    hooks.shown.clear();
    table.Reset();
    EXPECT_EQ(roster.RoundCount, round + 1);
    EXPECT_TRUE(roster.EndOfTurnText.empty());
    EXPECT_EQ(table.State.PhaseCnt, 1);
    EXPECT_EQ(table.State.SeqNum, 0);
    EXPECT_EQ(table.State.TurnNum, 0);
    EXPECT_EQ(table.State.Turn[1], 0);
    // Turn is cleared but Turn2 is not, so a value in Turn2 does not by itself show that a step
    // was taken in this turn.
    EXPECT_EQ(table.State.Turn2[1], kDelayStart) << "the pass entries stay";
    EXPECT_EQ(table.lblPhase, "Beginning of turn: Phase 0");
    for (int slot : {a, b}) {
        EXPECT_FALSE(P(slot).Delay);
        EXPECT_FALSE(P(slot).SetGreen);
        EXPECT_FALSE(P(slot).TurnDone);
    }
    EXPECT_TRUE(P(b).inactive);
    EXPECT_FALSE(P(b).PendingEvents.empty());
    // B stays selected across the reset, and its panes are shown once more, exactly once.
    EXPECT_EQ(hooks.shown, std::vector<int>{b});
}

// Going inactive sets the roll to 0, and coming back rolls anew. With one die and a bonus of 4,
// the scripted die of 5 gives 9.
TEST_F(TurnTest, InactiveDropsOutAndComesBackWithAFreshRoll) {
    int a = Add("A", 25);
    int b = Add("B", 18);
    P(b).CurInitAugmented = 1;
    P(b).CurReactAugmented = 4;
    table.Reset();
    Select(b);
    EXPECT_TRUE(table.Inactive(false));
    EXPECT_TRUE(P(b).inactive);
    EXPECT_EQ(P(b).RRSLT, 0);
    EXPECT_EQ(P(b).PhaseNum, 0);
    EXPECT_FALSE(P(b).TurnDone);
    EXPECT_EQ(table.Grid.Colour(FindOrderPos(table.Order, b)), kRed);
    table.Reset();  // the sort drops it below the action threshold
    Select(a);
    for (int i = 0; i < 20 && table.lblPhase != "End of turn!"; ++i) EXPECT_NE(NextName(), "B");
    Select(b);
    // The draw is queued before the call, because the roll is made inside Inactive.
    random.Push(DieDraw(5));
    EXPECT_FALSE(table.Inactive(true));
    EXPECT_FALSE(P(b).inactive);
    EXPECT_EQ(P(b).RRSLT, 9);
    // A combatant that returns is marked as done, so it does not get an action at once in the pass
    // under way.
    EXPECT_TRUE(P(b).TurnDone);
    EXPECT_EQ(table.Grid.Colour(FindOrderPos(table.Order, b)), kWhite);

    Select(0);
    // Nobody is selected, so the call is refused and gives back its argument, here true, leaving
    // the state as it was.
    EXPECT_TRUE(table.Inactive(true));
    EXPECT_EQ(prompter.LastMessage(), "Must click on PC first");
}

// Marked inactive right after its action, a combatant does not act again in this pass nor
// in any later one, and the panes show its 0 at once.
TEST_F(TurnTest, InactiveStopsActingAtOnce) {
    // A would have three passes with 25. B with 18 has two, which is what the recorded steps come
    // down to once A is out.
    int a = Add("A", 25);
    int b = Add("B", 18);
    table.Reset();
    EXPECT_EQ(NextName(), "A");
    // Reset and Next have shown combatants before, so the record is emptied to catch just what
    // Inactive shows.
    hooks.shown.clear();
    const int storesBefore = hooks.stores;
    EXPECT_TRUE(table.Inactive(false));
    EXPECT_EQ(hooks.stores, storesBefore + 1);    // the panes were kept first
    EXPECT_EQ(hooks.shown, std::vector<int>{a});  // and then show the zeroed roll
    std::vector<std::string> actors;
    for (int i = 0; i < 20 && table.lblPhase != "End of turn!"; ++i) actors.push_back(NextName());
    EXPECT_EQ(table.lblPhase, "End of turn!");
    // B acts in passes 1 and 2 and is still shown at the end; A never acts again.
    EXPECT_EQ(actors, (std::vector<std::string>{"B", "B", "B"}));
    EXPECT_EQ(P(a).RRSLT, 0);
    EXPECT_TRUE(P(a).inactive);
    EXPECT_NE(b, a);
}

// Fills the history to its last entry. With 100 combatants acting once each, pass 1 takes exactly
// the 100 steps available, and the tests then look at the Next after that.
class HistoryLimitTest : public TurnTest {
protected:
    // The result passed in decides what would come next: 15 leaves everyone an action in pass 2, 5
    // leaves none. An ASSERT that fails here only leaves this helper, and the calling test goes
    // on.
    void Fill(int frslt) {
        for (int i = 1; i <= kMaxSlot; ++i) Add("F" + std::to_string(i), frslt);
        table.Reset();
        for (int step = 1; step <= kHistoryLast; ++step) table.Next();
        ASSERT_EQ(table.State.SeqNum, kHistoryLast);
        ASSERT_EQ(table.lblPhase, "NEW-Phase: 1");
    }
};

// The 101st step has an actor but no entry to be recorded in, so the turn is closed early. The
// last step and its holder stay as they are.
TEST_F(HistoryLimitTest, A101stStepEndsTheTurnWithAMessage) {
    Fill(15);  // everyone would act again in pass 2
    int holder = roster.CurrentPCpointer;
    // Set to see that a turn cut short still gives out its end-of-turn text, after the notice
    // about the full history.
    roster.EndOfTurnText = "F1:Rocket explodes\r\n";
    table.Next();
    EXPECT_EQ(prompter.messages,
              (std::vector<std::string>{"The turn history is full (100 steps): the combat turn "
                                        "ends here. Reset To Top starts the next turn.",
                                        "F1:Rocket explodes\r\n"}));
    EXPECT_EQ(table.lblPhase, "End of turn!");
    EXPECT_EQ(table.State.SeqNum, kHistoryLast);
    EXPECT_GT(table.State.PhaseCnt, kLastPass);
    EXPECT_EQ(roster.CurrentPCpointer, holder);
    EXPECT_TRUE(table.MyTurn()) << "the last actor keeps the action";
    // No entry may have been overwritten by the extra step, so all 100 still carry pass 1.
    for (int step = 1; step <= kHistoryLast; ++step) EXPECT_EQ(table.State.Turn2[step], 1);

    // There was no room for the end marker, so nothing is replayed: the label keeps its
    // exclamation mark, and the notice is not repeated.
    table.Next();
    EXPECT_EQ(table.lblPhase, "End of turn!");
    EXPECT_EQ(prompter.messages.size(), 2u) << "told once";
    EXPECT_EQ(table.State.SeqNum, kHistoryLast);
    // A delay changes the entry of the step being held and needs no new one, so it still works
    // with a full history.
    table.Delay(false);  // the step being held is rewritten in place
    EXPECT_EQ(table.State.Turn2[kHistoryLast], kDelayStart);
    table.Previous();
    EXPECT_EQ(table.lblPhase, "History-Phase: 1");
    table.Reset();
    EXPECT_EQ(NextName(), "F1") << "the next turn starts from the top";
}

// Here the search for a 101st step finds nobody, since 5 is not above 10. The turn has ended by
// itself and nothing was cut off, so no notice may appear, although the history is just as full.
TEST_F(HistoryLimitTest, ATurnThatEndsAtStep101EndsQuietly) {
    Fill(5);  // one pass only: the 101st Next finds no one
    table.Next();
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(table.lblPhase, "End of turn!");
    EXPECT_EQ(table.State.SeqNum, kHistoryLast);
}

}  // namespace
}  // namespace tw::testing
