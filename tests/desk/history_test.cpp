// Undo and redo through the desk's entry point: every kind of step taken back and replayed
// field for field, the depth of the stacks, a long random fight walked back and forth, and
// what is not a step.

#include "desk/history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "core/paths.h"
#include "core/random.h"
#include "desk/desk_insides.h"
#include "desk/fight_file.h"
#include "desk/main_form.h"
#include "support/demo_desk.h"
#include "support/scripted_seams.h"

namespace tw {
namespace {

using testing::Demo;
using testing::LoadDemoDesk;

Action Menu(MainCommand command) { return {Act::Menu, static_cast<int>(command)}; }

class HistoryTest : public ::testing::Test {
public:
    void SetUp() override {
        LoadDemoDesk(form);
        Insides(form).onSkillLevel = [](SkillLevelForm& dialog) { dialog.Select(1); };
        form.Do({Act::Drop, 0, 0, "", {Demo("brekka_stone.sr3"), Demo("vesna_kroll.sr3")}});
        ASSERT_TRUE(prompter.messages.empty()) << prompter.messages.front();
        form.Steps().Clear();
    }
    // Selects the weapon row holding the text.
    void SelectWeapon(const std::string& text) {
        const std::vector<std::string>& rows = form.Current().sheetPages.gear.lstWeapon.rows;
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].find(text) != std::string::npos)
                form.Do(
                    {Act::SelectRow, static_cast<int>(SheetListId::Weapon), static_cast<int>(i)});
    }
    // The shown combatant holds the action.
    void ToOwnAction() {
        for (int i = 0; i < 6 && !Insides(form).table.CanAct(); ++i)
            form.Do(Menu(MainCommand::TurnNext));
        ASSERT_TRUE(Insides(form).table.CanAct());
    }

    testing::ScriptedPrompter prompter;
    ClockUniformSource random{20261221};
    testing::MemorySettings store;
    MainForm form{prompter, random, store};
};

TEST_F(HistoryTest, EveryKindOfStepIsUndoneAndRedoneFieldForField) {
    using C = MainCommand;
    struct Case {
        const char* step;  // the name Edit shows; "*" the combatant shown before the step
        std::function<void(HistoryTest&)> setUp;
        Action action;
    };
    auto none = [](HistoryTest&) {};
    auto ownAction = [](HistoryTest& t) { t.ToOwnAction(); };
    const Case cases[] = {
        {"Next", none, Menu(C::TurnNext)},
        {"Previous", [](HistoryTest& t) { t.form.Do(Menu(C::TurnNext)); }, Menu(C::TurnPrevious)},
        {"ReRoll", none, Menu(C::TurnReRoll)},
        {"Reset To Top", [](HistoryTest& t) { t.form.Do(Menu(C::TurnNext)); }, Menu(C::TurnReset)},
        {"Delay: *", ownAction, Menu(C::PlayerDelay)},
        {"Inactive: *", none, Menu(C::PlayerInactive)},
        {"Hide From Board: *", none, Menu(C::PlayerHideBoard)},
        {"Hide Conditions From Board: *", none, Menu(C::PlayerHideConditions)},
        {"Grenade: *", ownAction, Menu(C::PlayerGrenade)},
        {"Rocket: *", ownAction, Menu(C::PlayerRocket)},
        {"Clear All Events",
         [](HistoryTest& t) {
             t.ToOwnAction();
             t.form.Do(Menu(C::PlayerGrenade));
         },
         Menu(C::TurnClear)},
        {"Multiply: *", [](HistoryTest& t) { t.prompter.inputs = {"2"}; }, Menu(C::PlayerMultiply)},
        {"Remove: *", none, Menu(C::PlayerRemove)},
        {"New", none, Menu(C::FileNew)},
        {"Next", none, Menu(*ToolbarCommand("Next"))},
        {"Import", none, {Act::Drop, 0, 0, "", {Demo("jory_fenn.sr3"), Demo("ilse_marrow.sr3")}}},
        {"Import",
         [](HistoryTest& t) { t.prompter.fileLists.push_back({Demo("cadmus_reel.sr3")}); },
         Menu(C::FileOpen)},
        {"Load State File",
         [](HistoryTest& t) {
             // The fixture's character files are not on this desk: each is asked for, and
             // Cancel brings the combatant back from the state file alone.
             t.prompter.files = {
                 JoinPath(JoinPath(TARNWICK_FIXTURES, "state"), "five_combatants.srt"),
                 "",
                 "",
                 "",
                 "",
                 ""};
             t.prompter.choices = {1};  // Add them to the fight on the desk
         },
         Menu(C::FileLoad)},
        {"Apply Damage: *", none, {Act::Damage, static_cast<int>(DamageButton::S), kStunTrack}},
        {"Heal: *",
         [](HistoryTest& t) {
             t.form.Do({Act::Damage, static_cast<int>(DamageButton::M), kPhysicalTrack});
         },
         {Act::Damage, static_cast<int>(DamageButton::Zero), kPhysicalTrack}},
        {"Pool Dice: *", none, {Act::Pool, static_cast<int>(PoolButton::CPnegative)}},
        {"Range: *", none, {Act::RangeSel, 2}},
        {"Set Primary: *", [](HistoryTest& t) { t.SelectWeapon("(HPist)"); }, {Act::SetPrimary}},
        {"Disarm: *",
         [](HistoryTest& t) {
             t.SelectWeapon("(HPist)");
             t.form.Do({Act::SetPrimary});
         },
         {Act::Disarm}},
        {"Fire: *",
         [](HistoryTest& t) {
             t.ToOwnAction();
             t.SelectWeapon("(HPist)");
             t.form.Do({Act::SetPrimary});
         },
         {Act::FireThree, 0}},
        {"Reload: *",
         [](HistoryTest& t) {
             t.ToOwnAction();
             t.SelectWeapon("(HPist)");
             t.form.Do({Act::SetPrimary});
             t.form.Do({Act::FireOne, 0});
         },
         {Act::Reload, 0}},
        {"Weapon Mods: *", none, {Act::Aid, static_cast<int>(SightingAid::LaserSight), 0}},
        {"Skill: *",
         [](HistoryTest& t) {
             const int row = Insides(t.form).combat.FindActiveSkill("Unarmed Combat");
             t.form.Do({Act::SelectRow, static_cast<int>(SheetListId::Active), row});
         },
         {Act::MeleeSkill}},
        {"Roll: *",
         [](HistoryTest& t) {
             t.form.Do(Menu(C::ShowRoller));  // the roller's test is the shown combatant's
             t.form.Do({Act::RollerText, static_cast<int>(RollerText::CPx), 0, "2"});
         },
         {Act::RollerRoll}},
        {"Worn Mark: *", none, {Act::CheckRow, static_cast<int>(SheetListId::Armor), 0, ""}},
        {"Typing in Pain Resistance: *", none, {Act::TypePainResistance, 0, 0, "2"}},
        // A typed box becomes a step when the click on another combatant stores it.
        {"Typing in Notes: *",
         [](HistoryTest& t) {
             t.form.Do({Act::TypeNotes, 0, 0, "Watch the door"});
         },
         {Act::GridClick, 2, 0}},
    };
    const Fight initial = form.Current();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        form.Replace(initial);
        form.Steps().Clear();
        c.setUp(*this);
        prompter.messages.clear();
        const Fight before = form.Current();
        const size_t levels = form.Steps().UndoCount();
        std::string step = c.step;
        if (step.find('*') != std::string::npos)
            step.replace(step.find('*'), 1, form.Current().roster.Current().Name);
        form.Do(c.action);
        const Fight after = form.Current();
        ASSERT_FALSE(after == before);
        ASSERT_EQ(form.Steps().UndoCount(), levels + 1);
        EXPECT_EQ(form.Steps().UndoName(), step);
        EXPECT_EQ(MenuCaption(form.Steps(), {"mnuEditUndo", "&Undo", "", C::EditUndo}),
                  std::string("&Undo ") + step);
        form.Do(Menu(C::EditUndo));
        EXPECT_TRUE(form.Current() == before);
        EXPECT_EQ(form.Steps().RedoName(), step);
        EXPECT_EQ(MenuCaption(form.Steps(), {"mnuEditRedo", "&Redo", "", C::EditRedo}),
                  std::string("&Redo ") + step);
        form.Do(Menu(C::EditRedo));
        EXPECT_TRUE(form.Current() == after);
        EXPECT_FALSE(form.Steps().CanRedo());
        prompter.messages.clear();
        prompter.inputs.clear();
    }
}

TEST_F(HistoryTest, WhatChangesNoFightTheMasterWouldTakeBackIsNoStep) {
    form.Do({Act::Damage, static_cast<int>(DamageButton::L), kPhysicalTrack});
    ASSERT_EQ(form.Steps().UndoCount(), 1u);
    const Action notSteps[] = {
        {Act::GridClick, 2, 0},  // only shows another combatant
        {Act::GridClick, 1, 0},
        {Act::InfoPage, 3},
        {Act::PlayerPage, 2},
        {Act::SelectRow, static_cast<int>(SheetListId::Active), 1},
        {Act::TypeNotes, 0, 0, "not stored yet"},
        {Act::TypeReac, 0, 0, "7"},
        {Act::RollerText, static_cast<int>(RollerText::NumDice), 0, "6"},
        Menu(MainCommand::ViewStatusBar),
        Menu(MainCommand::ShowRoller),
        Menu(MainCommand::ViewGM),
        Menu(MainCommand::ViewOptions),
    };
    for (const Action& action : notSteps) {
        form.Do(action);
        EXPECT_EQ(form.Steps().UndoCount(), 1u) << static_cast<int>(action.act);
    }
    // Undo goes back past all of them to the fight before the damage.
    form.Do(Menu(MainCommand::EditUndo));
    EXPECT_EQ(form.Current().roster.Players[form.Current().roster.CurrentPCpointer].CurDamPhysical,
              0);
    EXPECT_EQ(MenuCaption(form.Steps(), {"mnuEditUndo", "&Undo", "", MainCommand::EditUndo}),
              "&Undo");
    EXPECT_FALSE(MenuEnabled(form.Steps(), MainCommand::EditUndo));
    EXPECT_TRUE(MenuEnabled(form.Steps(), MainCommand::EditRedo));
    // With nothing to take back, Undo changes nothing.
    const Fight now = form.Current();
    form.Do(Menu(MainCommand::EditUndo));
    EXPECT_TRUE(form.Current() == now);
    // A new step empties the redo stack.
    form.Do(Menu(MainCommand::TurnNext));
    EXPECT_FALSE(MenuEnabled(form.Steps(), MainCommand::EditRedo));
    EXPECT_EQ(MenuCaption(form.Steps(), {"mnuEditRedo", "&Redo", "", MainCommand::EditRedo}),
              "&Redo");
}

// Typing is one step: every key of a run in one box, until another control is used or another
// combatant shown, is taken back by one Undo, and no Undo leaves the screen as it was.
TEST_F(HistoryTest, ARunOfTypingInOneBoxIsOneStep) {
    const std::string shown = form.Current().roster.Current().Name;
    const Fight beforeDamage = form.Current();
    form.Do({Act::Damage, static_cast<int>(DamageButton::M), kPhysicalTrack});
    EXPECT_EQ(form.Steps().UndoName(), "Apply Damage: " + shown);
    const Fight afterDamage = form.Current();
    // Forty keys, Backspace among them: "1", "12", "1", "13", ...
    const char* texts[] = {"1", "12", "1", "13"};
    for (int key = 0; key < 40; ++key) form.Do({Act::TypePainResistance, 0, 0, texts[key % 4]});
    EXPECT_EQ(form.Current().roster.Current().PainResistance, 13);
    EXPECT_EQ(form.Steps().UndoCount(), 2u);
    EXPECT_EQ(MenuCaption(form.Steps(), {"mnuEditUndo", "&Undo", "", MainCommand::EditUndo}),
              "&Undo Typing in Pain Resistance: " + shown);
    form.Do(Menu(MainCommand::EditUndo));
    EXPECT_TRUE(form.Current() == afterDamage);
    form.Do(Menu(MainCommand::EditUndo));
    EXPECT_TRUE(form.Current() == beforeDamage);
    EXPECT_FALSE(form.Steps().CanUndo());

    // Another control ends the run: the next key is a step of its own.
    form.Steps().Clear();
    form.Do({Act::TypePainResistance, 0, 0, "2"});
    form.Do({Act::RangeSel, 2});
    form.Do({Act::TypePainResistance, 0, 0, "3"});
    EXPECT_EQ(form.Steps().UndoCount(), 3u);
    // So does showing another combatant, whose box is a run of its own.
    form.Do({Act::GridClick,
             form.Current().roster.CurrentPCpointer == Insides(form).table.SlotAt(1) ? 2 : 1, 1});
    const std::string other = form.Current().roster.Current().Name;
    ASSERT_NE(other, shown);
    form.Do({Act::TypePainResistance, 0, 0, "4"});
    form.Do({Act::TypePainResistance, 0, 0, "5"});
    EXPECT_EQ(form.Steps().UndoCount(), 4u);
    EXPECT_EQ(form.Steps().UndoName(), "Typing in Pain Resistance: " + other);
    // A run typed back to where it began leaves no level that would change nothing.
    form.Do({Act::RangeSel, 1});
    const size_t levels = form.Steps().UndoCount();
    form.Do({Act::TypePainResistance, 0, 0, "7"});
    EXPECT_EQ(form.Steps().UndoCount(), levels + 1);
    form.Do({Act::TypePainResistance, 0, 0, "5"});
    EXPECT_EQ(form.Steps().UndoCount(), levels);
}

TEST_F(HistoryTest, UndoAfterANewCombatTurnBringsBackTheOldTurnAndItsRolls) {
    int steps = 0;
    while (Insides(form).table.lblPhase != "End of turn!" && steps < 50) {
        form.Do(Menu(MainCommand::TurnNext));
        ++steps;
    }
    const Fight endOfTurn = form.Current();
    form.Do(Menu(MainCommand::TurnReRoll));  // a new combat turn: every combatant rolls again
    form.Do(Menu(MainCommand::TurnNext));
    const Fight newTurn = form.Current();
    ASSERT_NE(newTurn.table.State.SeqNum, endOfTurn.table.State.SeqNum);
    form.Do(Menu(MainCommand::EditUndo));
    form.Do(Menu(MainCommand::EditUndo));
    EXPECT_TRUE(form.Current() == endOfTurn);
    EXPECT_EQ(Insides(form).table.lblPhase, endOfTurn.table.lblPhase);
    form.Do(Menu(MainCommand::EditRedo));  // no new dice: the same rolls again
    form.Do(Menu(MainCommand::EditRedo));
    EXPECT_TRUE(form.Current() == newTurn);
}

TEST_F(HistoryTest, AHundredAndFiftyStepsAreUndoneBackToTheHundredth) {
    std::vector<Fight> seen;
    for (int i = 0; i < 150; ++i) {
        // seen[i] is the fight before round i, and a round is two steps, the damage and the Next.
        seen.push_back(form.Current());
        form.Do({Act::Damage,
                 static_cast<int>(i % 2 ? DamageButton::Increase : DamageButton::Reduce),
                 i % 3 == 0 ? kStunTrack : kPhysicalTrack});
        form.Do(Menu(MainCommand::TurnNext));
    }
    ASSERT_EQ(form.Steps().UndoCount(), kUndoLevels);
    // The 100 undos take back rounds 149 down to 100, two steps each, and so end at seen[100].
    for (size_t i = 0; i < kUndoLevels; ++i) form.Do(Menu(MainCommand::EditUndo));
    EXPECT_FALSE(form.Steps().CanUndo());
    // 300 steps taken, the last 100 undone: the fight before step 200, the 100th Next.
    EXPECT_TRUE(form.Current() == seen[100]);
    const Fight oldest = form.Current();
    form.Do(Menu(MainCommand::EditUndo));
    EXPECT_TRUE(form.Current() == oldest);
}

TEST_F(HistoryTest, ARandomFightIsUndoneAllTheWayAndRedoneAllTheWay) {
    // The fixed seed and the plain remainder below give the same sequence of moves on every
    // platform, which a standard distribution would not promise.
    std::mt19937 pick(18);
    const std::vector<Action> moves = {
        Menu(MainCommand::TurnNext),
        Menu(MainCommand::TurnPrevious),
        Menu(MainCommand::TurnReRoll),
        Menu(MainCommand::TurnReset),
        Menu(MainCommand::PlayerDelay),
        Menu(MainCommand::PlayerInactive),
        {Act::GridClick, 1, 0},
        {Act::GridClick, 2, 0},
        {Act::Damage, static_cast<int>(DamageButton::L), kPhysicalTrack},
        {Act::Damage, static_cast<int>(DamageButton::M), kStunTrack},
        {Act::Damage, static_cast<int>(DamageButton::Reduce), kPhysicalTrack},
        {Act::Pool, static_cast<int>(PoolButton::CPnegative)},
        {Act::Pool, static_cast<int>(PoolButton::CPplus)},
        {Act::RangeSel, 1},
        {Act::RangeSel, 3},
        {Act::TypeNotes, 0, 0, "noted"},
        {Act::TypePainResistance, 0, 0, "1"},
        {Act::InfoPage, 2},
        {Act::CheckRow, static_cast<int>(SheetListId::Armor), 0, "1"},
    };
    Fight start;  // the fight before the first step: a selection before it is no step
    // Ninety moves stay below the hundred levels the stack holds, so no step is dropped and the
    // very first can be undone.
    for (int i = 0; i < 90; ++i) {
        const Fight before = form.Current();
        const bool first = !form.Steps().CanUndo();
        form.Do(moves[pick() % moves.size()]);
        // True once at most: no move here undoes anything, so CanUndo stays true after the first
        // step. Moves before that step may change the fight but leave no level to return to.
        if (first && form.Steps().CanUndo()) start = before;
        prompter.messages.clear();
    }
    const Fight end = form.Current();
    const size_t steps = form.Steps().UndoCount();
    ASSERT_GT(steps, 30u);
    while (form.Steps().CanUndo()) form.Do(Menu(MainCommand::EditUndo));
    EXPECT_TRUE(form.Current() == start);
    while (form.Steps().CanRedo()) form.Do(Menu(MainCommand::EditRedo));
    // The last moves may have been clicks or page changes, which are no steps. They come back too,
    // because the first undo saves the fight as it stood, not as the last step left it.
    EXPECT_TRUE(form.Current() == end);
    EXPECT_EQ(form.Steps().UndoCount(), steps);
    prompter.messages.clear();
}

TEST_F(HistoryTest, LevelsShareTheRecordsThatDidNotChange) {
    History history(3);
    Fight f = form.Current();
    for (int i = 0; i < 5; ++i) {
        Fight before = f;
        f.roster.Players[1].CurDamStun = static_cast<int16_t>(i + 1);
        // The copy is taken before the change and handed over; f itself goes on as the newest
        // fight, which no level holds until Undo is given it.
        history.Step(std::move(before), "Apply Damage");
    }
    EXPECT_EQ(history.UndoCount(), 3u);  // the oldest are dropped
    // With the two oldest gone, the levels hold stun values of 2, 3 and 4, while f holds 5. Undo
    // returns 4, then 3, then 2, and puts 5, 4 and 3 on the redo stack, so the first Redo gives 3.
    Fight back = history.Undo(f);
    EXPECT_EQ(back.roster.Players[1].CurDamStun, 4);
    back = history.Undo(back);
    back = history.Undo(back);
    EXPECT_EQ(back.roster.Players[1].CurDamStun, 2);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.RedoCount(), 3u);
    EXPECT_EQ(history.Redo(back).roster.Players[1].CurDamStun, 3);
}

// Each command hands the desk's kept fight only the parts it changed: whatever part it was,
// the kept fight ends equal to the fight now, and what was taken is named as the record, the
// part, the rest or the log it belongs to.
TEST_F(HistoryTest, TakingAChangeCopiesExactlyThePartItChanged) {
    using Change = std::function<void(Fight&)>;
    const struct {
        const char* what;
        Change change;
        int record;  // -1: none
        int part;    // -1: none
        bool rest;
        bool log;
    } cases[] = {
        {"a record", [](Fight& f) { f.roster.Players[2].CurDamStun = 5; }, 2, -1, false, false},
        {"a grid row", [](Fight& f) { f.table.Grid.Rows[3][0].Text = "Moss"; }, -1, kPartGrid,
         false, false},
        {"the grid's size", [](Fight& f) { f.table.Grid.SetRowCount(40); }, -1, kPartGrid, false,
         false},
        {"a column's width", [](Fight& f) { f.table.Grid.ColumnWidthsTwips[1] = 500; }, -1,
         kPartGrid, false, false},
        {"the turn", [](Fight& f) { ++f.table.State.PhaseCnt; }, -1, kPartTable, false, false},
        {"the phase", [](Fight& f) { f.table.lblPhase = "NEW-Phase: 2"; }, -1, kPartTable, false,
         false},
        {"the sheet shown", [](Fight& f) { f.sheetPages.CurrentSheet = 3; }, -1, kPartSheetPages,
         false, false},
        {"an armor label", [](Fight& f) { f.sheetPages.armor.lblBAL = "4"; }, -1, kPartSheetPages,
         false, false},
        {"a damage monitor", [](Fight& f) { f.damagePage.lblDamMod = "DamMod:+2"; }, -1,
         kPartDamagePage, false, false},
        {"the roller's form", [](Fight& f) { f.roller.form.lblSkill = "Pistols"; }, -1, kPartRoller,
         false, false},
        {"a check mark", [](Fight& f) { f.mnuPDelay = !f.mnuPDelay; }, -1, -1, true, false},
        {"the round", [](Fight& f) { ++f.roster.RoundCount; }, -1, -1, true, false},
        {"the GM log", [](Fight& f) { f.gmLog.lstGMinfo.push_back("Moss falls"); }, -1, -1, false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fight kept = form.Current();
        Fight now = kept;
        c.change(now);
        const Taken taken = TakeChanges(kept, now, Compare(kept, now));
        EXPECT_EQ(kept, now);
        for (size_t i = 0; i < taken.records.size(); ++i)
            EXPECT_EQ(taken.records[i], static_cast<int>(i) == c.record) << "record " << i;
        for (size_t i = 0; i < taken.parts.size(); ++i)
            EXPECT_EQ(taken.parts[i], static_cast<int>(i) == c.part) << "part " << i;
        EXPECT_EQ(taken.rest, c.rest);
        EXPECT_EQ(taken.log, c.log);
    }
}

// Steps from the kept fight: each level gives back exactly the fight it was taken from,
// whether its parts were packed anew or shared with the level below.
TEST_F(HistoryTest, StepsFromTheKeptFightGiveBackEachFightExactly) {
    History history;
    Fight kept = form.Current();
    std::vector<Fight> fights;
    const std::function<void(Fight&)> changes[] = {
        [](Fight& f) { f.roster.Players[1].CurDamPhysical = 3; },
        [](Fight& f) { f.table.Grid.Rows[1][1].Text = "12"; },
        [](Fight& f) { ++f.table.State.PhaseCnt; },
        [](Fight& f) { f.damagePage.lblPhysical = "Serious"; },
        [](Fight& f) { f.roller.form.txtNumDice = "6"; },
        [](Fight& f) { f.mnuPInactive = true; },
        [](Fight& f) { f.gmLog.lstGMinfo.push_back("Round 2"); },
        [](Fight&) {},  // a step that changed nothing kept: all shared
    };
    for (const auto& change : changes) {
        history.StepKept(kept, "Step");
        fights.push_back(kept);
        Fight now = kept;
        change(now);
        history.Kept(TakeChanges(kept, now, Compare(kept, now)));
    }
    for (size_t i = fights.size(); i-- > 0;) {
        EXPECT_EQ(history.UndoLevel(i), fights[i]) << "level " << i;
        kept = history.Undo(kept);
        EXPECT_EQ(kept, fights[i]) << "undo " << i;
    }
}

// The GM log is part of the fight: undo takes back the program's lines of the step it undoes
// and keeps every note the game master typed and every notice; redo brings the program's lines back
// without doubling a note; a fight read back from its file and Reopen Last Fight bring the log too.
TEST_F(HistoryTest, UndoTakesBackTheProgramsLogLinesAndKeepsTheNotesTyped) {
    using C = MainCommand;
    prompter.inputs = {"Ambush at the docks", "Brekka is bleeding", "Brekka is bleeding"};
    form.GMLog().AddNote(prompter);  // typed before the step
    form.Do(Menu(C::TurnNext));
    ToOwnAction();
    form.Steps().Clear();
    const std::string actor = form.Current().roster.Current().Name;
    form.Do(Menu(C::PlayerGrenade));
    ASSERT_EQ(form.Steps().UndoName(), "Grenade: " + actor);
    const std::string grenade = actor + " expended a grenade.";
    form.GMLog().AddNote(prompter);  // typed after it, twice the same words
    form.GMLog().AddNote(prompter);
    const std::vector<std::string> all = {"Ambush at the docks", grenade, "Brekka is bleeding",
                                          "Brekka is bleeding"};
    EXPECT_EQ(form.Current().gmLog.lstGMinfo, all);
    EXPECT_EQ(form.Current().gmLog.kept, (std::vector<bool>{true, false, true, true}));

    form.Do(Menu(C::EditUndo));
    EXPECT_EQ(form.Current().gmLog.lstGMinfo,
              (std::vector<std::string>{"Ambush at the docks", "Brekka is bleeding",
                                        "Brekka is bleeding"}));
    EXPECT_TRUE(form.LastChanges().gmLog);
    form.Do(Menu(C::EditRedo));
    EXPECT_EQ(form.Current().gmLog.lstGMinfo, all);

    // A note typed while the step is undone stays through the redo, after the step's lines.
    form.Do(Menu(C::EditUndo));
    prompter.inputs = {"Smoke on the pier"};
    form.GMLog().AddNote(prompter);
    form.Do(Menu(C::EditRedo));
    std::vector<std::string> later = all;
    later.push_back("Smoke on the pier");
    EXPECT_EQ(form.Current().gmLog.lstGMinfo, later);

    Fight read;
    ASSERT_TRUE(ParseFight(FightText(form.Current()), read));
    EXPECT_TRUE(read == form.Current());
    EXPECT_EQ(read.gmLog.kept, (std::vector<bool>{true, false, true, true, true}));

    // A notice of the program's outside a command (an autosave's failure) stays as a note does.
    form.Log("The autosave cannot be written");
    form.Do(Menu(C::EditUndo));
    EXPECT_EQ(form.Current().gmLog.lstGMinfo.back(), "The autosave cannot be written");
    EXPECT_EQ(std::count(form.Current().gmLog.lstGMinfo.begin(),
                         form.Current().gmLog.lstGMinfo.end(), grenade),
              0);
}

// A note typed in the GM window is told to the desk's observers (the autosave writes it), and
// is no step of its own.
TEST_F(HistoryTest, ANoteTypedIsToldAndIsNoStep) {
    int told = 0;
    const int key = form.Observe([&](const Changes& changes) { told += changes.gmLog; });
    prompter.inputs = {"Round one"};
    form.GMLog().AddNote(prompter);
    form.Unobserve(key);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(form.Steps().CanUndo());
    EXPECT_EQ(form.Current().gmLog.lstGMinfo, std::vector<std::string>{"Round one"});
}

}  // namespace
}  // namespace tw
