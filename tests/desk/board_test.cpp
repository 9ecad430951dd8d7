// The players' board: what the table sees of the fight, its JSON, its paths and its code.

#include "desk/board.h"

#include <gtest/gtest.h>

#include <set>

#include "core/paths.h"
#include "desk/desk_insides.h"
#include "desk/main_form.h"
#include "initiative/fight_status.h"
#include "state/state_file.h"
#include "support/demo_desk.h"
#include "support/scripted_seams.h"
#include "support/state_round_trip.h"

namespace tw {
namespace {

using testing::Demo;
using testing::LoadDemoDesk;

// Checks what players see of a fight: rows, conditions, states, marks and who acts next. The
// fixture imports three demo characters and drives the form through Menu and Select. Now builds a
// new Board from the current fight on each call, so a Board kept from before a command can be
// compared with one made after it. Expected names come mostly from the order table and the roster,
// which keeps the tests independent of who won initiative. The BoardText tests need no desk and
// cover encoding, JSON, the page, its paths and its code.
class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scripted dice are queued before the desk is loaded and the files imported, so they
        // are ready for any roll made on the way.
        random.PushFaces(400, 4);
        LoadDemoDesk(form);
        Insides(form).ImportFiles(
            {Demo("vesna_kroll.sr3"), Demo("brekka_stone.sr3"), Demo("Bog Lurker.sr3")});
        ASSERT_TRUE(prompter.messages.empty()) << prompter.messages.front();
        // The tests address order positions 1 to 3 directly, so the fixture insists on exactly
        // three combatants.
        ASSERT_EQ(Insides(form).table.UsedCount(), 3);
    }
    // Passing false builds the same fight with conditions switched off, without changing the fight
    // itself.
    Board Now(bool conditions = true) const { return MakeBoard(form.Current(), conditions); }
    // The names in the order table's order, as the board must list them.
    std::vector<std::string> OrderNames() {
        std::vector<std::string> names;
        // Positions in the order count from 1. SlotAt turns a position into a roster slot, and
        // only the slot may index Players.
        for (int p = 1; p <= Insides(form).table.UsedCount(); ++p)
            names.push_back(form.Current().roster.Players[Insides(form).table.SlotAt(p)].Name);
        return names;
    }
    static std::vector<std::string> Names(const Board& b) {
        std::vector<std::string> names;
        for (const BoardRow& r : b.rows) names.push_back(r.name);
        return names;
    }
    void Menu(MainCommand c) { form.Do({Act::Menu, static_cast<int>(c)}); }
    // Clicks the row at a position in the initiative order, counted from 1, to make that combatant
    // the one shown. Commands sent afterwards apply to it.
    void Select(int position) { form.Do({Act::GridClick, position, 1}); }

    // Declared above the form because members are constructed in this order and the form receives
    // all three.
    testing::ScriptedPrompter prompter;
    testing::ScriptedUniform random;
    testing::MemorySettings store;
    MainForm form{prompter, random, store};
};

TEST_F(BoardTest, RowsInInitiativeOrderTheActingOneMarkedAndWhoComesNext) {
    Board b = Now();
    EXPECT_EQ(Names(b), OrderNames());
    EXPECT_EQ(b.pass, "Beginning of turn");
    // Nobody has acted yet, so the field is empty while the text made from it shows a dash in
    // place of a name.
    EXPECT_EQ(b.now, "");
    EXPECT_EQ(BoardNowText(b), "Now: \xE2\x80\x94");
    for (const BoardRow& r : b.rows) EXPECT_FALSE(r.current);
    // Before the first Next, who comes next is the first in the order.
    EXPECT_EQ(b.next, OrderNames()[0]);

    Menu(MainCommand::TurnNext);
    b = Now();
    EXPECT_EQ(b.pass, "Pass 1");
    EXPECT_EQ(BoardTurnText(b), "Combat Turn " + std::to_string(form.Current().roster.RoundCount) +
                                    " \xC2\xB7 Pass 1");
    // LTurn holds a position in the order, not a roster slot, so it goes through SlotAt before it
    // can index Players.
    const Player& acting =
        form.Current().roster.Players[Insides(form).table.SlotAt(Insides(form).table.State.LTurn)];
    EXPECT_EQ(b.now, acting.Name);
    int marked = 0;
    for (const BoardRow& r : b.rows) {
        // A bool adds 0 or 1, so the sum counts the marked rows and must come to exactly one.
        marked += r.current;
        const std::string text = BoardRowText(r);
        // Marked in more than colour: the marker and the word, only on the acting row.
        EXPECT_EQ(text.rfind(kBoardMarker, 0) == 0, r.current) << text;
        EXPECT_EQ(text.find("(now)") != std::string::npos, r.current) << text;
        EXPECT_NE(text.find(r.name), std::string::npos);
    }
    EXPECT_EQ(marked, 1);
}

TEST_F(BoardTest, WhoActsNextIsWhoNextReachesThroughTheWholeTurn) {
    // Every prediction is checked against the turn loop itself, pass changes and the end of
    // the turn included.
    for (int step = 0; step < 40; ++step) {
        // The board taken before Next holds the prediction and the one taken after it the outcome.
        // Both are needed in each round of the loop.
        const Board before = Now();
        Menu(MainCommand::TurnNext);
        const Board after = Now();
        // When the prediction is the end of the turn there is no name to compare. The board after
        // it must name nobody as acting or as next, and the test is complete.
        if (before.next == "End of turn") {
            EXPECT_EQ(after.pass, "End of turn");
            EXPECT_EQ(after.now, "");
            EXPECT_EQ(BoardNextText(after), "Next: \xE2\x80\x94");
            return;
        }
        // Stops at the first wrong prediction and reports its step.
        ASSERT_EQ(after.now, before.next) << "step " << step;
    }
    // Reached only if forty steps bring no end of turn, so a turn loop that never finishes fails
    // instead of hanging.
    FAIL() << "the turn never ended";
}

TEST_F(BoardTest, ConditionsInWordsFromTheTableAndLeftOutWhenHidden) {
    Select(1);
    // The name is kept because board rows are found by name, not by roster slot.
    const std::string name = form.Current().roster.Current().Name;
    auto rowOf = [&](const Board& b) {
        for (const BoardRow& r : b.rows)
            if (r.name == name) return r;
        return BoardRow{};
    };
    EXPECT_EQ(rowOf(Now()).condition, "No Phys. Damage");
    form.Do({Act::Damage, static_cast<int>(DamageButton::L), kPhysicalTrack});
    EXPECT_EQ(rowOf(Now()).condition, "Light Phys. Damage");
    form.Do({Act::Damage, static_cast<int>(DamageButton::M), kStunTrack});
    EXPECT_EQ(rowOf(Now()).condition, "Light Phys. Damage, Mod. Stun Damage");
    // Only the physical part changes, from light to dying, while the stun part after the comma
    // stays as it was.
    form.Do({Act::Damage, static_cast<int>(DamageButton::D), kPhysicalTrack});
    const BoardRow dying = rowOf(Now());
    EXPECT_EQ(dying.condition, "Dying, Mod. Stun Damage");
    EXPECT_NE(BoardRowText(dying).find("Dying"), std::string::npos);

    // The fight still holds the damage; only the board is built without it. The row fields, the
    // row text and the JSON are each checked, since a condition could show through any of them.
    const Board plain = Now(false);
    EXPECT_FALSE(plain.conditions);
    for (const BoardRow& r : plain.rows) {
        EXPECT_EQ(r.condition, "");
        EXPECT_EQ(BoardRowText(r).find("Damage"), std::string::npos);
        EXPECT_EQ(BoardRowText(r).find("Dying"), std::string::npos);
    }
    EXPECT_EQ(BoardJson(plain).find("Dying"), std::string::npos);
}

TEST_F(BoardTest, EffectsMarkedForTheBoardJoinTheConditionAndHideWithIt) {
    Select(1);
    const std::string name = form.Current().roster.Current().Name;
    auto rowOf = [&](const Board& b) {
        for (const BoardRow& r : b.rows)
            if (r.name == name) return r;
        // Some checks below expect an empty condition, which a default row could satisfy. A
        // missing name is therefore recorded as a failure here.
        ADD_FAILURE() << name << " has no row";
        return BoardRow{};
    };
    // The effects are set on a copy of the fight, and the form sees them only when Replace puts
    // that copy in.
    Fight f = form.Current();
    // As the expected text shows, the third value chooses turns over passes as the unit, and the
    // fourth decides whether the board shows the effect at all.
    f.roster.Current().Effects = {{"Stunned", 2, false, true},
                                  {"Marked by the GM", 1, true, false},  // not for the board
                                  {"Bl\xE4nded", 1, true, true}};        // Windows-1252
    form.Replace(f);
    // The damage comes first, then each shown effect after a semicolon with its remaining time. A
    // count of 2 gives "2 passes" and a count of 1 gives "1 turn". The Windows-1252 byte E4
    // arrives as the two UTF-8 bytes C3 A4.
    const std::string shown = "No Phys. Damage; Stunned, 2 passes; Bl\xC3\xA4nded, 1 turn";
    EXPECT_EQ(rowOf(Now()).condition, shown);
    EXPECT_NE(BoardRowText(rowOf(Now())).find("Stunned, 2 passes"), std::string::npos);
    EXPECT_EQ(BoardJson(Now()).find("Marked by the GM"), std::string::npos);
    for (const BoardRow& r : Now().rows) {
        if (r.name == name) continue;
        EXPECT_EQ(r.condition, "No Phys. Damage") << r.name;
    }

    // Show Conditions off and Hide Conditions From Board leave the effects out too.
    for (const BoardRow& r : Now(false).rows) EXPECT_EQ(r.condition, "") << r.name;
    EXPECT_EQ(BoardJson(Now(false)).find("Stunned"), std::string::npos);
    // This hides the condition of the shown combatant alone, through the fight, where Now(false)
    // hides them for the whole board. The second use of the command further down switches it back.
    Menu(MainCommand::PlayerHideConditions);
    EXPECT_EQ(rowOf(Now()).condition, "");
    EXPECT_EQ(BoardJson(Now()).find("Stunned"), std::string::npos);
    Menu(MainCommand::PlayerHideConditions);
    EXPECT_EQ(rowOf(Now()).condition, shown);
}

TEST_F(BoardTest, InactiveAndDelayingInWords) {
    Select(2);
    const std::string name = form.Current().roster.Current().Name;
    Menu(MainCommand::PlayerInactive);
    // Compares two truths per row, so the test fails both when the chosen combatant lacks the
    // state and when someone else has it.
    for (const BoardRow& r : Now().rows) EXPECT_EQ(r.state == "Inactive", r.name == name);
    Menu(MainCommand::PlayerInactive);
    for (const BoardRow& r : Now().rows) EXPECT_EQ(r.state, "");
    Menu(MainCommand::TurnNext);  // the acting one delays
    Menu(MainCommand::PlayerDelay);
    // Next shows the combatant it gives the action to, so Delay has applied to that one, and its
    // name can be read here.
    const std::string acting = form.Current().roster.Current().Name;
    for (const BoardRow& r : Now().rows) EXPECT_EQ(r.state == "Delaying", r.name == acting);
}

TEST_F(BoardTest, WhoHasActedIsMarkedThroughTheWholeTurnAndClearedAtEachPass) {
    // Checked against the turn loop's own record of who is done in the pass, step by step to
    // the end of the turn: the acting one is "now", never "acted".
    int marked = 0;
    bool cleared = false;  // a pass change took marks away
    size_t before = 0;
    for (int step = 0; step < 40; ++step) {
        Menu(MainCommand::TurnNext);
        const Board b = Now();
        size_t count = 0;
        for (const BoardRow& r : b.rows) {
            // A board row carries no slot number, so the player behind it is looked up by name
            // among the used slots.
            const Player* p = nullptr;
            for (int slot : form.Current().roster.UsedSlots())
                if (form.Current().roster.Players[slot].Name == r.name)
                    p = &form.Current().roster.Players[slot];
            ASSERT_NE(p, nullptr);
            const bool ended = b.pass == "End of turn";
            // Expects the mark exactly when the turn loop has the player done, the player is not
            // acting now, and the turn has not ended. TurnDone alone is not enough, because it can
            // also be set for the acting one.
            EXPECT_EQ(r.acted, p->TurnDone && !r.current && !ended)
                << "step " << step << " " << r.name << " " << b.pass;
            EXPECT_FALSE(r.acted && r.current);
            const std::string text = BoardRowText(r);
            EXPECT_EQ(text.find("(acted)") != std::string::npos, r.acted) << text;
            count += r.acted;
        }
        // The page carries the mark as a field of its own, for its style.
        size_t inJson = 0;
        const std::string json = BoardJson(b);
        // Each search starts one past the last hit, so every occurrence is counted once. The total
        // must equal the number of rows marked acted.
        for (size_t at = json.find("\"acted\":true"); at != std::string::npos;
             at = json.find("\"acted\":true", at + 1))
            ++inJson;
        EXPECT_EQ(inJson, count);
        marked += static_cast<int>(count);
        // Within a pass the number of marks can only be expected to grow, so a drop before the end
        // of the turn means that a new pass cleared them.
        if (count < before && b.pass != "End of turn") cleared = true;
        before = count;
        if (b.pass == "End of turn") break;
    }
    // Without these two checks the test would pass on a fight in which nobody was ever marked or
    // no second pass came.
    EXPECT_GT(marked, 0);
    EXPECT_TRUE(cleared) << "no second pass in this fight";
    // After the turn and at the start of the next one, nobody is marked.
    for (const BoardRow& r : Now().rows) EXPECT_FALSE(r.acted) << r.name;
    Menu(MainCommand::TurnReset);
    for (const BoardRow& r : Now().rows) EXPECT_FALSE(r.acted) << r.name;
}

TEST_F(BoardTest, PreviousTakesTheActedMarksBackWithIt) {
    // The board of each step as it was first played comes back when Previous and Next browse
    // to it again.
    auto marks = [&] {
        std::vector<std::pair<bool, bool>> m;  // current, acted, per row
        for (const BoardRow& r : Now().rows) m.push_back({r.current, r.acted});
        return m;
    };
    // Holds the marks of each step in the order played, with the pass names kept alongside under
    // the same index.
    std::vector<std::vector<std::pair<bool, bool>>> played;
    std::vector<std::string> passes;
    for (int step = 0; step < 5; ++step) {
        Menu(MainCommand::TurnNext);
        if (Now().pass == "End of turn") break;
        played.push_back(marks());
        passes.push_back(Now().pass);
    }
    // With fewer than three steps, browsing back and forward would prove little, and the final
    // check needs an entry at index 1.
    ASSERT_GE(played.size(), 3u);
    // The last entry is the board already on show, so the first Previous must give the one before
    // it. With five entries k runs 3, 2, 1, 0. Testing before the decrement ends the loop at zero,
    // although size_t cannot go negative.
    for (size_t k = played.size() - 1; k-- > 0;) {
        Menu(MainCommand::TurnPrevious);
        EXPECT_EQ(Now().pass, passes[k]) << "step " << k;
        EXPECT_EQ(marks(), played[k]) << "step " << k;
    }
    // The loop has gone back to entry 0, so one Next must bring back entry 1 as it was first
    // played.
    Menu(MainCommand::TurnNext);
    EXPECT_EQ(marks(), played[1]);
}

TEST_F(BoardTest, DelayingIsNoAction) {
    Menu(MainCommand::TurnNext);
    // The name is taken before the second Next, which may show someone else.
    const std::string first = form.Current().roster.Current().Name;
    Menu(MainCommand::PlayerDelay);
    Menu(MainCommand::TurnNext);
    for (const BoardRow& r : Now().rows) {
        if (r.name != first) continue;
        EXPECT_EQ(r.state, "Delaying");
        EXPECT_FALSE(r.acted);
    }
}

TEST_F(BoardTest, HideConditionsKeepsTheRowWithoutItsConditionAsAStep) {
    Select(2);
    const std::string name = form.Current().roster.Current().Name;
    // Damage on both tracks gives two phrases to look for, so a board that hid only one of them
    // would be caught.
    form.Do({Act::Damage, static_cast<int>(DamageButton::S), kPhysicalTrack});
    form.Do({Act::Damage, static_cast<int>(DamageButton::L), kStunTrack});
    auto rowOf = [&](const Board& b) {
        for (const BoardRow& r : b.rows)
            if (r.name == name) return r;
        ADD_FAILURE() << name << " has no row";
        return BoardRow{};
    };
    // The condition must be there before it is hidden, or its absence afterwards would prove
    // nothing.
    ASSERT_EQ(rowOf(Now()).condition, "Ser. Phys. Damage, Light Stun Damage");
    EXPECT_FALSE(MenuChecked(form.Current(), MainCommand::PlayerHideConditions));

    Menu(MainCommand::PlayerHideConditions);
    EXPECT_TRUE(form.Current().roster.Current().HideConditions);
    EXPECT_TRUE(MenuChecked(form.Current(), MainCommand::PlayerHideConditions));
    // The command must report the menus as changed, since its own check mark has just changed.
    EXPECT_TRUE(form.LastChanges().menus);
    Board b = Now();
    // Unlike hiding a combatant from the board, hiding the condition keeps the row, so all three
    // remain.
    EXPECT_EQ(b.rows.size(), 3u);
    const BoardRow hidden = rowOf(b);
    EXPECT_EQ(hidden.condition, "");
    EXPECT_EQ(BoardRowText(hidden).find("Damage"), std::string::npos);
    EXPECT_EQ(BoardJson(b).find("Ser. Phys"), std::string::npos);
    EXPECT_EQ(BoardJson(b).find("Light Stun"), std::string::npos);
    for (const BoardRow& r : b.rows) {
        if (r.name == name) continue;
        EXPECT_EQ(r.condition, "No Phys. Damage") << r.name;
    }
    // Still marked Inactive.
    Menu(MainCommand::PlayerInactive);
    EXPECT_EQ(rowOf(Now()).state, "Inactive");
    Menu(MainCommand::PlayerInactive);

    // The check mark follows the combatant shown.
    Select(FindOrderPos(Insides(form).table.Order, form.Current().roster.CurrentPCpointer) == 1
               ? 3
               : 1);
    // Someone other than the hidden one is now shown: position 3 if the hidden one stands first,
    // otherwise position 1. The check mark must describe that combatant and so be off.
    EXPECT_FALSE(MenuChecked(form.Current(), MainCommand::PlayerHideConditions));
    for (int p = 1; p <= 3; ++p)
        if (form.Current().roster.Players[Insides(form).table.SlotAt(p)].Name == name) Select(p);
    EXPECT_TRUE(MenuChecked(form.Current(), MainCommand::PlayerHideConditions));

    // A step of the history: Undo shows the condition again, Redo hides it.
    for (int i = 0; i < 2; ++i) Menu(MainCommand::EditUndo);  // Inactive on and off
    EXPECT_EQ(UndoCaption(form.Steps()), "&Undo Hide Conditions From Board: " + name);
    Menu(MainCommand::EditUndo);
    EXPECT_FALSE(form.Current().roster.Current().HideConditions);
    EXPECT_FALSE(MenuChecked(form.Current(), MainCommand::PlayerHideConditions));
    EXPECT_EQ(rowOf(Now()).condition, "Ser. Phys. Damage, Light Stun Damage");
    Menu(MainCommand::EditRedo);
    EXPECT_TRUE(MenuChecked(form.Current(), MainCommand::PlayerHideConditions));
    EXPECT_EQ(rowOf(Now()).condition, "");
    // Shown again by the same command.
    Menu(MainCommand::PlayerHideConditions);
    // The command works as a switch, so using it once more after the Redo brings the condition
    // back.
    EXPECT_EQ(rowOf(Now()).condition, "Ser. Phys. Damage, Light Stun Damage");
}

TEST_F(BoardTest, AHiddenCombatantHasNoRowAndIsNeverNamed) {
    Menu(MainCommand::TurnNext);
    const std::string acting = form.Current().roster.Current().Name;
    // Read before anything is hidden, so that it names the combatant who really comes next and can
    // be hidden later.
    const std::string next = Now().next;
    EXPECT_FALSE(form.Current().mnuPHideBoard);
    Menu(MainCommand::PlayerHideBoard);
    EXPECT_TRUE(form.Current().roster.Current().HideBoard);
    EXPECT_TRUE(form.Current().mnuPHideBoard);
    EXPECT_TRUE(MenuChecked(form.Current(), MainCommand::PlayerHideBoard));
    EXPECT_TRUE(form.LastChanges().menus);
    Board b = Now();
    // The acting combatant loses its row but keeps its action. The board then names nobody as
    // acting, and the search of the whole JSON covers the ready-made texts as well as the rows.
    EXPECT_EQ(b.rows.size(), 2u);
    for (const BoardRow& r : b.rows) EXPECT_NE(r.name, acting);
    EXPECT_EQ(b.now, "");
    EXPECT_EQ(BoardJson(b).find(acting), std::string::npos);

    // Hiding who comes next names the one after.
    form.Do({Act::GridClick,
             FindOrderPos(Insides(form).table.Order, form.Current().roster.CurrentPCpointer), 1});
    // Finds the order position of the next combatant by its name and clicks it, so that Hide From
    // Board applies to that one.
    for (int p = 1; p <= 3; ++p)
        if (form.Current().roster.Players[Insides(form).table.SlotAt(p)].Name == next) Select(p);
    Menu(MainCommand::PlayerHideBoard);
    b = Now();
    // Two of three are now hidden. The prediction has to pass over both of them, not just the one
    // hidden last.
    EXPECT_EQ(b.rows.size(), 1u);
    EXPECT_NE(b.next, next);
    EXPECT_NE(b.next, acting);

    // Shown again: the row is back in its place; the fight's turn went on unchanged.
    Menu(MainCommand::PlayerHideBoard);
    // The command switches back only the combatant shown. The acting one hidden earlier stays
    // hidden, which makes two rows and not three.
    EXPECT_FALSE(form.Current().mnuPHideBoard);
    EXPECT_EQ(Now().rows.size(), 2u);
}

TEST_F(BoardTest, HideFromBoardWithNobodySelectedDoesNothing) {
    Fight nobody = form.Current();
    // Pointer 0 stands for no combatant selected.
    nobody.roster.CurrentPCpointer = 0;
    form.Replace(nobody);
    // Taken after Replace, so the comparison starts from the fight without a selection. Both
    // commands must leave it equal to this copy.
    const Fight before = form.Current();
    for (MainCommand c : {MainCommand::PlayerHideBoard, MainCommand::PlayerHideConditions}) {
        Menu(c);
        EXPECT_TRUE(form.Current() == before);
    }
}

TEST_F(BoardTest, TheStateFileKeepsHideFromBoardInAKeyOlderReadersPassOver) {
    const std::string plain =
        StateFileText(form.Current().roster, Insides(form).table, *form.Current().sheets);
    EXPECT_EQ(plain.find("HideBoard"), std::string::npos);  // nobody hidden: the file as before
    Select(2);
    const std::string hidden = form.Current().roster.Current().Name;
    Menu(MainCommand::PlayerHideBoard);
    const std::string text =
        StateFileText(form.Current().roster, Insides(form).table, *form.Current().sheets);
    // The key stands on a line of its own with value 1 and ends in CR LF.
    EXPECT_NE(text.find("HideBoard=1\r\n"), std::string::npos);

    testing::StateRoundTrip second(form);
    MainForm& other = second.desk;
    ASSERT_TRUE(second.LoadFrom(form, "board_hidden.srt"));
    EXPECT_TRUE(second.prompter.messages.empty());
    for (int slot : other.Current().roster.UsedSlots()) {
        const Player& p = other.Current().roster.Players[slot];
        // Compares the flag with the name for each loaded combatant, so it must be set on the
        // hidden one and clear on the others.
        EXPECT_EQ(p.HideBoard, p.Name == hidden) << p.Name;
    }
}

TEST_F(BoardTest, TheStateFileKeepsHiddenConditionsInAKeyOlderReadersPassOver) {
    const std::string plain =
        StateFileText(form.Current().roster, Insides(form).table, *form.Current().sheets);
    EXPECT_EQ(plain.find("HideConditions"), std::string::npos);
    // One combatant off the board, another on it without its condition.
    Select(1);
    const std::string offBoard = form.Current().roster.Current().Name;
    Menu(MainCommand::PlayerHideBoard);
    Select(3);
    const std::string quiet = form.Current().roster.Current().Name;
    Menu(MainCommand::PlayerHideConditions);
    const std::string text =
        StateFileText(form.Current().roster, Insides(form).table, *form.Current().sheets);
    EXPECT_NE(text.find("HideConditions=1\r\n"), std::string::npos);
    // The first and last hit are the same place only if the key occurs once, so it is written for
    // the quiet combatant alone.
    EXPECT_EQ(text.find("HideConditions=1\r\n"), text.rfind("HideConditions=1\r\n"));

    testing::StateRoundTrip second(form);
    MainForm& other = second.desk;
    ASSERT_TRUE(second.LoadFrom(form, "board_quiet.srt"));
    EXPECT_TRUE(second.prompter.messages.empty());
    for (int slot : other.Current().roster.UsedSlots()) {
        const Player& p = other.Current().roster.Players[slot];
        EXPECT_EQ(p.HideBoard, p.Name == offBoard) << p.Name;
        EXPECT_EQ(p.HideConditions, p.Name == quiet) << p.Name;
    }
}

// In Windows-1252 the ASCII bytes and those from A0 up have the same number as their Unicode
// character. Those from 80 to 9F mostly stand for characters elsewhere in Unicode and need a
// mapping of their own, which is why several samples come from that range.
TEST(BoardText, WindowsBytesBecomeUtf8) {
    EXPECT_EQ(Cp1252ToUtf8("Plain"), "Plain");
    EXPECT_EQ(Cp1252ToUtf8("J\xF6rg"), "J\xC3\xB6rg");        // ö
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");          // €
    EXPECT_EQ(Cp1252ToUtf8("\x9F"), "\xC5\xB8");              // Ÿ
    EXPECT_EQ(Cp1252ToUtf8("\x81"), "\xC2\x81");              // undefined: U+0081
    EXPECT_EQ(Cp1252ToUtf8("\xFF\xA0"), "\xC3\xBF\xC2\xA0");  // ÿ, no-break space
    // The letter Q also ends the hex escape before it. A letter from A to F in that place would be
    // read as part of the escape.
    EXPECT_EQ(Cp1252ToUtf8("\x93Q\x94 \x96"), "\xE2\x80\x9CQ\xE2\x80\x9D \xE2\x80\x93");
}

TEST(BoardText, JsonCarriesTheBoardWithNamesEscaped) {
    Board b;
    b.turn = 3;
    b.pass = "Pass 2";
    b.now = "A \"B\" \\ <C> & D";
    b.next = "\xC3\xB6\x01";
    // The values are name, current, condition, state and acted. The first row has a condition and
    // no state, the second the reverse, so both forms of the row text appear in the JSON.
    b.rows.push_back({"A \"B\" \\ <C> & D", true, "Dying", "", false});
    b.rows.push_back({"\xC3\xB6\x01", false, "", "Inactive", true});
    const std::string json = BoardJson(b);
    EXPECT_EQ(
        json,
        "{\"turn\":3,\"pass\":\"Pass 2\",\"now\":\"A \\\"B\\\" \\\\ \\u003cC\\u003e \\u0026 D\","
        "\"next\":\"\xC3\xB6\\u0001\",\"conditions\":true,"
        "\"turnText\":\"Combat Turn 3 \xC2\xB7 Pass 2\","
        "\"nowText\":\"Now: A \\\"B\\\" \\\\ \\u003cC\\u003e \\u0026 D\","
        "\"nextText\":\"Next: \xC3\xB6\\u0001\",\"rows\":["
        "{\"name\":\"A \\\"B\\\" \\\\ \\u003cC\\u003e \\u0026 D\",\"current\":true,"
        "\"condition\":\"Dying\",\"state\":\"\",\"acted\":false,\"text\":\"\xE2\x96\xB6 A "
        "\\\"B\\\" \\\\ \\u003cC\\u003e \\u0026 D (now) \xE2\x80\x94 Dying\"},"
        "{\"name\":\"\xC3\xB6\\u0001\",\"current\":false,\"condition\":\"\",\"state\":"
        "\"Inactive\",\"acted\":true,\"text\":\"    \xC3\xB6\\u0001 (acted) \xE2\x80\x94 "
        "Inactive\"}]}");
    // Nothing in it could close the page's script element.
    const std::string page = BoardPageHtml(json, "/board/x/live");
    EXPECT_EQ(page.find("<C>"), std::string::npos);
    // The JSON must stand in the page exactly as BoardJson wrote it; escaping it a second time
    // would change the names.
    EXPECT_NE(page.find(json), std::string::npos);
}

TEST(BoardText, ThePageIsSelfContained) {
    const std::string page = BoardPageHtml(BoardJson(Board{}), "/board/abc/live");
    // Each of these would let the page point to something beyond itself, so none may occur
    // anywhere in its text.
    for (const char* outside : {"http:", "https:", "src=", "href=", "@import", "url("})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    // The live path must appear in quotes, just as it was passed in.
    EXPECT_NE(page.find("\"/board/abc/live\""), std::string::npos);
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(page.find("name=\"viewport\""), std::string::npos);
}

TEST(BoardText, OnlyTheThreePathsBehindTheCode) {
    // The cases around it differ by little: one other last letter, capitals, one letter short, or
    // a trailing slash. The match must therefore be exact, with no tidying of the path.
    const std::string code = "abcdefghijkmnpqr";
    const struct {
        const char* path;
        BoardPath route;
    } cases[] = {
        {"/board/abcdefghijkmnpqr", BoardPath::Page},
        {"/board/abcdefghijkmnpqr/state", BoardPath::State},
        {"/board/abcdefghijkmnpqr/live", BoardPath::Live},
        {"/board/abcdefghijkmnpqr/", BoardPath::None},
        {"/board/abcdefghijkmnpqs", BoardPath::None},
        {"/board/ABCDEFGHIJKMNPQR", BoardPath::None},
        {"/board/abcdefghijkmnpq", BoardPath::None},
        {"/board/abcdefghijkmnpqr/state/", BoardPath::None},
        {"/board/abcdefghijkmnpqr/other", BoardPath::None},
        {"/board/", BoardPath::None},
        {"/board", BoardPath::None},
        {"/", BoardPath::None},
        {"", BoardPath::None},
        {"/board/abcdefghijkmnpqr/../abcdefghijkmnpqr", BoardPath::None},
        {"//board/abcdefghijkmnpqr", BoardPath::None},
    };
    for (const auto& c : cases) EXPECT_EQ(RouteBoard(c.path, code), c.route) << c.path;
    // Without a code nothing is served.
    EXPECT_EQ(RouteBoard("/board/", ""), BoardPath::None);
    // These are the paths that would result from putting an empty code between the fixed parts, so
    // they would match if an empty code were not refused.
    EXPECT_EQ(RouteBoard("/board//state", ""), BoardPath::None);
}

TEST(BoardText, TheCodeTakesOneLetterPerRandomWord) {
    std::vector<uint32_t> words;
    for (uint32_t i = 0; i < kBoardCodeLength; ++i) words.push_back(i * 0x10000001u + 31u * i);
    const std::string code = BoardCode(words);
    ASSERT_EQ(code.size(), static_cast<size_t>(kBoardCodeLength));
    EXPECT_GE(kBoardCodeLength, 10);
    const std::string alphabet = "abcdefghijkmnpqrstuvwxyz23456789";
    // A word picks its letter by its remainder modulo 32, the size of the alphabet: 7 gives h, and
    // 33 leaves 1 and gives b.
    for (size_t i = 0; i < code.size(); ++i) EXPECT_EQ(code[i], alphabet[words[i] % 32]);
    // Every letter of the alphabet can come out, and only those.
    std::set<char> seen;
    // The words 0 to 63 run through each remainder twice, and filling the whole code with one word
    // repeats its letter. The set must end with exactly 32 different letters.
    for (uint32_t w = 0; w < 64; ++w)
        for (char c : BoardCode(std::vector<uint32_t>(kBoardCodeLength, w))) seen.insert(c);
    EXPECT_EQ(seen.size(), 32u);
    // One word too few gives an empty code rather than a shorter one, and RouteBoard serves
    // nothing for an empty code.
    EXPECT_EQ(BoardCode(std::vector<uint32_t>(kBoardCodeLength - 1, 7)), "");
    EXPECT_EQ(BoardAddress("192.168.1.20", 8765, code), "http://192.168.1.20:8765/board/" + code);
    // An IPv6 address contains colons itself, so it goes in brackets to keep it apart from the
    // port.
    EXPECT_EQ(BoardAddress("fe80::1", 9000, "x"), "http://[fe80::1]:9000/board/x");
}

// One turn counter: the status line and the board show the same number, the first turn is 1,
// a ReRoll or Reset before anyone acted adds none, File New counts from 1 again.
TEST_F(BoardTest, OneTurnCounterForTheStatusLineAndTheBoard) {
    auto turns = [&] {
        const std::string status = FightStatus(form.Current().roster, Insides(form).table.Data);
        const std::string board = BoardTurnText(Now());
        // The number starts at index 5 of the status line and runs to the next space. The space
        // after it in the board prefix below keeps a 1 from matching a 12.
        const std::string number = status.substr(5, status.find(' ', 5) - 5);
        EXPECT_EQ(board.rfind("Combat Turn " + number + " ", 0), 0u) << status << " | " << board;
        return std::stoi(number);
    };
    EXPECT_EQ(turns(), 1);
    Menu(MainCommand::TurnReRoll);
    Menu(MainCommand::TurnReRoll);
    EXPECT_EQ(turns(), 1);
    Menu(MainCommand::TurnNext);
    EXPECT_EQ(turns(), 1);
    // Someone has acted since the last count, so this ReRoll does begin a new turn and the number
    // goes to 2.
    Menu(MainCommand::TurnReRoll);  // a new combat turn
    EXPECT_EQ(turns(), 2);
    Menu(MainCommand::TurnNext);
    // Someone acted in turn 2, so the Reset opens turn 3. The ReRoll after it comes before anyone
    // acts and adds nothing.
    Menu(MainCommand::TurnReset);
    Menu(MainCommand::TurnReRoll);  // Reset To Top then ReRoll: one turn
    EXPECT_EQ(turns(), 3);
    for (int i = 0; i < 40 && Insides(form).table.lblPhase != "End of turn!"; ++i)
        Menu(MainCommand::TurnNext);
    // The loop also ends after forty steps, so this makes sure that it stopped at the end of the
    // turn.
    ASSERT_EQ(Insides(form).table.lblPhase, "End of turn!");
    EXPECT_EQ(turns(), 3);
    // Reaching the end of the turn leaves the count at 3; it is the Reset after it that moves on
    // to 4.
    Menu(MainCommand::TurnReset);
    EXPECT_EQ(turns(), 4);
    // The new fight needs a combatant before Next can do anything, hence the import. The count is
    // back at 1 and stays there when the first one acts.
    Menu(MainCommand::FileNew);
    Insides(form).ImportFiles({Demo("vesna_kroll.sr3")});
    EXPECT_EQ(turns(), 1);
    Menu(MainCommand::TurnNext);
    EXPECT_EQ(turns(), 1);
}

}  // namespace
}  // namespace tw
