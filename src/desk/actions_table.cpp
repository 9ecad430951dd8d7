/*
 * Binds every action of the desk to the code that runs it, and to its undo step, its menu entry,
 * its toolbar button and its check mark, so that all of these come from one table. An Action is
 * looked up with RowOf, which finds its ActionRow through an index by act or, for Act::Menu, by
 * command. The row's run pointer leads to a handler in DeskCommands, which works on the MainForm
 * and its parts. The menus, the toolbar and the step names are derived from the same rows. The
 * table is built once, on first use, and the index and the lookups hand out pointers into it, so
 * it must not change afterwards.
 */
#include "desk/actions_table.h"

#include <array>
#include <string_view>

#include "desk/main_form.h"
#include "initiative/grid_marks.h"

namespace tw {

// The handlers: each runs one action on the desk, without the snapshot and the notice the
// entry point adds around it.
struct DeskCommands {
    using X = const Action&;

    // Menus and toolbar
    static void FileNew(MainForm& d, X) {
        d.table_.FileNew();
        d.table_.lblPhase = "Phase";  // an empty desk says what it said at start
    }
    static void FileOpen(MainForm& d, X) { d.FileOpen(); }
    static void FileLoad(MainForm& d, X) { d.FileLoad(); }
    static void FileOpenFight(MainForm& d, X) { d.OpenFight(); }
    static void FileSaveFight(MainForm& d, X) { d.SaveFight(); }
    static void FileSaveFightAs(MainForm& d, X) { d.SaveFightAs(); }
    static void OpenFiles(MainForm& d, X x) { d.OpenFiles(x.paths); }
    static void FileSave(MainForm& d, X) { d.FileSave(); }
    static void FileReopen(MainForm& d, X) { d.ReopenLastFight(); }
    static void EditUndo(MainForm& d, X) {
        // The log is stepped back together with the history, and only the history is asked whether
        // there is anything to undo. Without this return an idle Ctrl+Z would still move the log
        // and leave the two out of step.
        if (!d.history_.CanUndo()) return;
        Back(d, d.history_.Undo(d.fight_));
        d.log_.Undo();
    }
    static void EditRedo(MainForm& d, X) {
        // Mirrors EditUndo: the history decides, then the fight is replaced, then the log follows
        // by one step.
        if (!d.history_.CanRedo()) return;
        Back(d, d.history_.Redo(d.fight_));
        d.log_.Redo();
    }
    // The game master's notes and the program's notices stay whatever is undone or redone.
    static void Back(MainForm& d, Fight back) {
        // Has to come before the assignment, which overwrites the present fight and with it the
        // only current gmLog. Undo and redo both pass through here, so neither can skip it.
        KeepNotes(back.gmLog, d.fight_.gmLog);
        d.fight_ = std::move(back);
    }
    static void ShowRoller(MainForm& d, X) { d.combat_.ShowRoller(); }
    // The flag flipped here is the one the table names as this command's mark, so the menu item's
    // check follows through MenuChecked without further code.
    static void ViewStatusBar(MainForm& d, X) {
        d.fight_.mnuViewStatusBar = !d.fight_.mnuViewStatusBar;
    }
    static void TurnReRoll(MainForm& d, X) { d.table_.ReRollAll(); }
    static void TurnReset(MainForm& d, X) { d.table_.NewTurn(); }
    static void TurnPrevious(MainForm& d, X) { d.table_.Previous(); }
    static void TurnNext(MainForm& d, X) {
        d.combat_.NextAction();  // the next combatant's action starts without recoil
        d.table_.Next();
    }
    static void TurnClear(MainForm& d, X) { d.table_.ClearAllEvents(); }
    static void PlayerDelay(MainForm& d, X) {
        // Delay is given the present mark and returns the new one. Storing the result keeps the
        // check mark of the menu item in agreement with what the table decided. PlayerInactive
        // works the same way with its own mark.
        d.fight_.mnuPDelay = d.table_.Delay(d.fight_.mnuPDelay);
    }
    static void PlayerGrenade(MainForm& d, X) { d.table_.Grenade(); }
    static void PlayerRocket(MainForm& d, X) { d.table_.Rocket(); }
    static void PlayerInactive(MainForm& d, X) {
        d.fight_.mnuPInactive = d.table_.Inactive(d.fight_.mnuPInactive);
    }
    static void PlayerHideBoard(MainForm& d, X) { d.ToggleHideBoard(); }
    static void PlayerHideConditions(MainForm& d, X) { d.ToggleHideConditions(); }
    static void PlayerAddEffect(MainForm& d, X) { d.AddEffectCommand(); }
    static void PlayerMultiply(MainForm& d, X) { d.table_.Multiply(); }
    static void PlayerRemove(MainForm& d, X) { d.table_.Remove(); }
    static void HelpContents(MainForm& d, X) { d.HelpContents(); }
    static void BoardConditions(MainForm& d, X) { d.ToggleBoardConditions(); }
    static void OptionsApplied(MainForm& d, X) { d.UseSettings(true); }
    static void GMAddNote(MainForm& d, X) { d.gm_.AddNote(d.prompter_); }
    static void GMPrint(MainForm& d, X) { d.gm_.Print(d.prompter_); }
    static void Drop(MainForm& d, X x) { d.DropFiles(x.paths); }

    // The grid and the tabs
    static void GridClick(MainForm& d, X x) {
        // The click below is given the row alone, so the column reaches the table only through the
        // current cell, which is set first.
        d.table_.SetCurrentCell(x.a, x.b);
        d.table_.GridClick(x.a);
    }
    static void GridCell(MainForm& d, X x) { d.table_.SetCurrentCell(x.a, x.b); }
    static void GridKey(MainForm& d, X x) { d.table_.GridKeyPress(x.a); }
    static void GridArrow(MainForm& d, X x) { GridStep(d.table_, x.a); }
    static void PlayerPage(MainForm& d, X x) { d.SelectPlayerPage(x.a); }
    static void InfoPage(MainForm& d, X x) { d.SelectInfoPage(x.a); }

    // "Base Stats"
    static void RangeSel(MainForm& d, X x) {
        // The pointer counts combatants from 1. With nobody current the click is dropped before it
        // reaches the combat code.
        if (d.fight_.roster.CurrentPCpointer >= 1) d.combat_.ClickRange(x.a);
    }
    static void WeaponLabel(MainForm& d, X x) { d.combat_.ClickWeaponLabel(x.a); }
    static void TypeShots(MainForm& d, X x) { d.combat_.SetShots(x.a, x.text); }
    static void FireOne(MainForm& d, X x) { d.combat_.cmdShots1(x.a); }
    static void FireThree(MainForm& d, X x) { d.combat_.cmdShots3(x.a); }
    static void FireFull(MainForm& d, X x) { d.combat_.cmdShotsFA(x.a); }
    static void Reload(MainForm& d, X x) { d.combat_.cmdShotsZ(x.a); }
    static void Unarmed(MainForm& d, X) { d.combat_.cmdUnarmed(); }
    static void TypePool(MainForm& d, X x) {
        // PoolText may return null for a number that names no pool box; such typing is ignored.
        // Otherwise the typed text replaces the box's text unchanged, with no check that it is a
        // number.
        if (std::string* box = PoolText(d.fight_.basePage.pools, x.a)) *box = x.text;
    }
    static void Pool(MainForm& d, X x) { d.PressPool(static_cast<PoolButton>(x.a)); }
    static void Damage(MainForm& d, X x) { d.PressDamage(static_cast<DamageButton>(x.a), x.b); }
    // Names the step of a damage button. One act covers both harming and healing, so the fixed
    // name in the row is not enough: Reduce and Zero give "Heal", every other button "Apply
    // Damage". BuildTable hooks this up as the row's stepNameOf.
    static const char* DamageName(X x) {
        const auto button = static_cast<DamageButton>(x.a);
        return button == DamageButton::Reduce || button == DamageButton::Zero ? "Heal"
                                                                              : "Apply Damage";
    }

    // "Initiative / Mods"
    static void TypeReac(MainForm& d, X x) {
        // There are two boxes, elements 0 and 1. Any other number is ignored here, as at() would
        // throw on an element past the end.
        if (x.a >= 0 && x.a < 2) d.fight_.initPage.txtReac.at(x.a) = x.text;
    }
    static void TypeInit(MainForm& d, X x) {
        // The same limit as for the reaction boxes: only elements 0 and 1 are stored.
        if (x.a >= 0 && x.a < 2) d.fight_.initPage.txtInit.at(x.a) = x.text;
    }
    static void TypeRRSLT(MainForm& d, X x) { d.fight_.initPage.txtRRSLT = x.text; }
    static void InitMode(MainForm& d, X x) {
        d.fight_.initPage.ClickInitMode(x.a, d.fight_.roster.Current());
    }
    static void InitApply(MainForm& d, X) { d.InitApply(); }
    static void InitCancel(MainForm& d, X) { d.fight_.initPage.Cancel(d.fight_.roster.Current()); }
    static void InitReRollMe(MainForm& d, X) {
        d.fight_.initPage.ReRollMe(d.fight_.roster.Current(), d.random_, d.prompter_);
    }
    static void SelectEffect(MainForm& d, X x) { d.SelectEffect(x.a); }
    static void RemoveEffect(MainForm& d, X) { d.RemoveEffectCommand(); }

    // The combat log's window
    static void LogJump(MainForm& d, X x) { d.LogJump(x.a); }
    static void LogSave(MainForm& d, X) { d.SaveLog(); }

    // "Weapon Mods"
    static void TypeTBTT(MainForm& d, X x) { d.combat_.SetTBTT(x.a, x.text); }
    static void TypeRC(MainForm& d, X x) { d.combat_.SetRC(x.a, x.text); }
    static void TypeGyro(MainForm& d, X x) { d.combat_.SetGyro(x.a, x.text); }
    static void Aid(MainForm& d, X x) { d.combat_.ClickAid(static_cast<SightingAid>(x.a), x.b); }
    static void TwoGuns(MainForm& d, X) { d.combat_.ClickTwoGuns(); }
    static void TypePainResistance(MainForm& d, X x) { d.PainResistanceChanged(x.text); }

    // "Notes"
    static void TypeNotes(MainForm& d, X x) { d.fight_.notesPage.EditNotes(x.text); }
    static void TypeNoteFileName(MainForm& d, X x) { d.fight_.notesPage.txtNoteFileName = x.text; }
    static void NoteSave(MainForm& d, X) { d.NoteSave(); }
    static void NoteLoad(MainForm& d, X) { d.NoteLoad(); }

    // The character-sheet pages
    static SheetList* List(MainForm& d, int id) {
        // The result points into the desk's own fight, so a change made through it is a change to
        // the state that undo restores. Use it at once and don't keep it.
        SheetPages& s = d.fight_.sheetPages;
        switch (static_cast<SheetListId>(id)) {
            case SheetListId::Weapon:
                return &s.gear.lstWeapon;
            case SheetListId::Gear:
                return &s.gear.lstGear;
            case SheetListId::Active:
                return &s.skills.lstActive;
            case SheetListId::Other:
                return &s.skills.lstOther;
            case SheetListId::Edges:
                return &s.edgeRace.lstEdges;
            case SheetListId::Race:
                return &s.edgeRace.lstRace;
            case SheetListId::Magic:
                return &s.magic.lstMagic;
            case SheetListId::Augments:
                return &s.augments.lstAugments;
            case SheetListId::Contacts:
                return &s.contacts.lstContacts;
            case SheetListId::Armor:
                return &s.armor.lstArmor;
        }
        // The id comes from an action's plain number, so it may match no case. Callers must test
        // for null.
        return nullptr;
    }
    static void SelectRow(MainForm& d, X x) {
        // An unknown list is ignored, but the row number is stored as given, without a check
        // against the length of the list.
        if (SheetList* l = List(d, x.a)) l->selected = x.b;
    }
    static void CheckRow(MainForm& d, X x) {
        // Any text that is not empty counts as checked, so "0" would check the row as well;
        // unchecking needs the empty text.
        d.ClickCheckRow(static_cast<SheetListId>(x.a), x.b, !x.text.empty());
    }
    static void InfoButton(MainForm& d, X x) { d.InfoButton(static_cast<SheetListId>(x.a)); }
    static void Inventory(MainForm& d, X) { SheetPages::Inventory(d.prompter_); }
    static void SetPrimary(MainForm& d, X) { d.combat_.cmdSetPrim(); }
    static void SetSecondary(MainForm& d, X) { d.combat_.cmdSetSecond(); }
    static void Disarm(MainForm& d, X) { d.combat_.cmdDisarm(); }
    static void SkillPrimary(MainForm& d, X) { d.combat_.cmdSkillPrimary(); }
    static void SkillSecondary(MainForm& d, X) { d.combat_.cmdSkillSecondary(); }
    static void MeleeSkill(MainForm& d, X) { d.combat_.cmdMeleeSkill(); }
    static void ActiveSkillTest(MainForm& d, X x) {
        // The double-click handler takes no row, so the row must be selected before the call.
        // Swapping the two lines would run the test with the earlier selection.
        d.fight_.sheetPages.skills.lstActive.selected = x.a;
        d.combat_.ActiveDoubleClick();
    }
    static void OtherSkillTest(MainForm& d, X x) {
        // As with the active skills, OtherClick is given no row and the selection has to be in
        // place first.
        d.fight_.sheetPages.skills.lstOther.selected = x.a;
        d.combat_.OtherClick();
    }
    static void BodyTest(MainForm& d, X) { d.combat_.cmdBody(); }
    static void PerceptionTest(MainForm& d, X) { d.combat_.cmdPerception(); }

    // The dice roller
    static void Roller(MainForm& d, X x) { RunRollerAction(d.RollerEngine(), x); }
};

namespace {

using C = MainCommand;
using D = DeskCommands;
using K = StepKind;
using S = ActionSource;

// A command of a menu (and perhaps the toolbar).
ActionRow Command(C command, void (*run)(MainForm&, const Action&), K step, const char* name,
                  MenuPlace menu, ToolbarPlace toolbar = {}, bool namesWhom = false,
                  bool Fight::*mark = nullptr) {
    // A null run is allowed and marks a command with no handler in DeskCommands, such as FileExit
    // or ViewGM; calling through it would crash, so it has to be tested first. By default the step
    // does not name the combatant, the opposite of Control below. The mark is a pointer to a bool
    // of Fight and is given only for items that show a check.
    ActionRow row;
    row.act = Act::Menu;
    row.command = command;
    row.run = run;
    row.step = step;
    row.stepName = name;
    row.namesWhom = namesWhom;
    row.source = S::Menus;
    row.menu = menu;
    row.toolbar = toolbar;
    row.mark = mark;
    return row;
}
// A command of the Player menu: its step names the combatant.
ActionRow Player(C command, void (*run)(MainForm&, const Action&), const char* name, MenuPlace menu,
                 ToolbarPlace toolbar = {}, bool Fight::*mark = nullptr) {
    // Fixes two arguments: the step kind is always Command and namesWhom is true. A grenade for a
    // combatant called Rat is therefore named "Grenade: Rat".
    return Command(command, run, K::Command, name, menu, toolbar, true, mark);
}
// A control of the window or a page.
ActionRow Control(Act act, void (*run)(MainForm&, const Action&), K step, const char* name,
                  S source, int pane = -1, bool namesWhom = true) {
    // Sets no command, menu or toolbar place, so these rows are found by their act alone. Pane
    // stays -1 for controls that belong to no single page. The SheetList rows are such a case:
    // their page depends on the list in the action, and SheetListPane supplies it.
    ActionRow row;
    row.act = act;
    row.run = run;
    row.step = step;
    row.stepName = name;
    row.namesWhom = namesWhom;
    row.source = source;
    row.pane = pane;
    return row;
}
// A typed box: its edits are one step of typing.
ActionRow Box(Act act, void (*run)(MainForm&, const Action&), const char* box, S source,
              int pane = -1) {
    // The step name "Typing" given here is not what the user finally sees. A box name that is not
    // empty is what makes IsTyping true, and the step is then named after the box, for example
    // "Typing in Shots".
    ActionRow row = Control(act, run, K::Record, "Typing", source, pane);
    row.box = box;
    return row;
}

// Short names for the panes used in the table. The sheet pages are counted from kPaneSheetFirst: 0
// health, 1 gear, 2 skills, and SheetListPane goes on with 3 to 7.
constexpr int kBase = kPaneBaseStats;
constexpr int kInit = kPaneInitiative;
constexpr int kMods = kPaneWeaponMods;
constexpr int kNotes = kPaneNotes;
constexpr int kHealth = kPaneSheetFirst;      // "At/Pls/Hlth", with the damage monitors
constexpr int kGear = kPaneSheetFirst + 1;    // "Gear/Wpn."
constexpr int kSkills = kPaneSheetFirst + 2;  // "Skills"

// Builds all rows. Their order matters: MainMenus takes menus and items in this order, so the rows
// of one menu must stay together. The toolbar ignores the order and goes by the position number in
// each ToolbarPlace. An action left out has no row, so RowOf gives null and its step kind falls
// back to Never.
std::vector<ActionRow> BuildTable() {
    // These titles are also the keys by which rows are grouped into menus. "&Turn" is compared
    // again in IsTurnCommand, so a change to that text has to be made in both places.
    const char* file = "&File";
    const char* edit = "&Edit";
    const char* view = "&View";
    const char* turn = "&Turn";
    const char* player = "&Player";
    const char* help = "&Help";
    // Rows of the kind Never carry an empty step name, for which StepName answers "Command". Undo
    // and redo are of this kind too, so they do not themselves become steps to undo.
    const K never = K::Never;
    const K step = K::Command;
    const K record = K::Record;
    // A menu place lists title, name, caption, shortcut, then whether the item is checkable,
    // whether a separator precedes it, and a second shortcut. Redo uses them all: "Ctrl+Y", false,
    // false, "Ctrl+Shift+Z". A toolbar place lists position, key, tooltip and picture.
    // BoardConditions has an empty menu place and so appears in no menu, though it is still found
    // by its command.
    std::vector<ActionRow> rows = {
        // The menus, in their order; the toolbar's places beside them.
        Command(C::FileNew, D::FileNew, step, "New", {file, "mnuFileNew", "&New", "Ctrl+N"},
                {1, "New", "New", "New"}),
        Command(C::FileOpen, D::FileOpen, step, "Import",
                {file, "mnuFileOpen", "&Open...", "Ctrl+O"},
                {2, "Open", "Import Character", "Open"}),
        Command(C::FileOpenFight, D::FileOpenFight, step, "Open Fight",
                {file, "mnuFileOpenFight", "Open &Fight...", "Ctrl+Shift+O"}),
        Command(C::FileLoad, D::FileLoad, step, "Load State File",
                {file, "mnuFileLoad", "&Load State File", "Ctrl+L"}),
        Command(C::FileSave, D::FileSave, never, "",
                {file, "mnuFileSave", "&Save State File", "F4"}),
        Command(C::FileSaveFight, D::FileSaveFight, never, "",
                {file, "mnuFileSaveFight", "Sa&ve Fight", "Ctrl+S", false, true}),
        Command(C::FileSaveFightAs, D::FileSaveFightAs, never, "",
                {file, "mnuFileSaveFightAs", "Save Fight &As...", ""}),
        Command(C::FileReopen, D::FileReopen, step, "Reopen Last Fight",
                {file, "mnuFileReopen", "&Reopen Last Fight", ""}),
        Command(C::FileExit, nullptr, never, "", {file, "mnuFileExit", "E&xit", ""}),
        Command(C::EditUndo, D::EditUndo, never, "", {edit, "mnuEditUndo", "&Undo", "Ctrl+Z"}),
        Command(C::EditRedo, D::EditRedo, never, "",
                {edit, "mnuEditRedo", "&Redo", "Ctrl+Y", false, false, "Ctrl+Shift+Z"}),
        Command(C::ViewGM, nullptr, never, "", {view, "mnuViewGM", "&GM Screens", "Ctrl+G"}),
        Command(C::ShowRoller, D::ShowRoller, never, "",
                {view, "ShowRoller", "Show &Roller", "F11"}),
        Command(C::ViewBoard, nullptr, never, "", {view, "mnuViewBoard", "&Players' Board", "F10"}),
        Command(C::ViewNetBoard, nullptr, never, "",
                {view, "mnuViewNetBoard", "Players' Board on the &Network...", ""}),
        Command(C::ViewLog, nullptr, never, "", {view, "mnuViewLog", "Combat &Log", "Ctrl+J"}),
        // A view of the desk, not of the fight.
        Command(C::ViewStatusBar, D::ViewStatusBar, never, "",
                {view, "mnuViewStatusBar", "Status &Bar", "", true}, {}, false,
                &Fight::mnuViewStatusBar),
        Command(C::ViewOptions, nullptr, never, "",
                {view, "mnuViewOptions", "&Options...", "", false, true}),
        Command(C::TurnReRoll, D::TurnReRoll, step, "ReRoll", {turn, "mnuTReroll", "&ReRoll", "F5"},
                {3, "Reroll", "", "dice"}),
        Command(C::TurnReset, D::TurnReset, step, "Reset To Top",
                {turn, "mnuTReset", "R&eset To Top", "F6"},
                {4, "Reset", "Reset to top", "ARW06UP"}),
        Command(C::TurnPrevious, D::TurnPrevious, step, "Previous",
                {turn, "mnuTPrev", "&Previous", "F7"}, {5, "Prev", "Previous", "ARW06LT"}),
        Command(C::TurnNext, D::TurnNext, step, "Next", {turn, "mnuTNext", "&Next", "F8"},
                {6, "Next", "Next", "ARW06RT"}),
        Command(C::TurnClear, D::TurnClear, step, "Clear All Events",
                {turn, "mnuTClear", "&Clear All Events", "", false, true},
                {7, "ClearFlag", "Clear All Events", "flag"}),
        Player(C::PlayerDelay, D::PlayerDelay, "Delay", {player, "mnuPDelay", "&Delay", "F9", true},
               {8, "Delay", "Toggle Delay", "stoplit2"}, &Fight::mnuPDelay),
        Player(C::PlayerGrenade, D::PlayerGrenade, "Grenade",
               {player, "mnuPGrenade", "&Grenade", ""}, {10, "Grenade", "Grenade", "grenade"}),
        Player(C::PlayerRocket, D::PlayerRocket, "Rocket", {player, "mnuPRocket", "Rocke&t", ""},
               {11, "Rocket", "Rocket", "dart"}),
        Player(C::PlayerInactive, D::PlayerInactive, "Inactive",
               {player, "mnuPInactive", "&Inactive", "F12", true},
               {9, "Disable", "Toggle Active/Inactive", "slash"}, &Fight::mnuPInactive),
        Player(C::PlayerHideBoard, D::PlayerHideBoard, "Hide From Board",
               {player, "mnuPHideBoard", "&Hide From Board", "", true}, {}, &Fight::mnuPHideBoard),
        Player(C::PlayerHideConditions, D::PlayerHideConditions, "Hide Conditions From Board",
               {player, "mnuPHideConditions", "Hide &Conditions From Board", "", true}, {},
               &Fight::mnuPHideConditions),
        Player(C::PlayerAddEffect, D::PlayerAddEffect, "Add Effect",
               {player, "mnuPAddEffect", "Add &Effect...", "Ctrl+E"}),
        Player(C::PlayerMultiply, D::PlayerMultiply, "Multiply",
               {player, "mnuPMult", "&Multiply ", "Ctrl+Ins", false, true},
               {12, "Multiply", "Multiply character (NPC)", "multiple"}),
        Player(C::PlayerRemove, D::PlayerRemove, "Remove", {player, "mnuPRemove", "&Remove", "Del"},
               {13, "Delete", "Delete Character", "Delete"}),
        Command(C::HelpContents, D::HelpContents, never, "",
                {help, "mnuHelpContents", "&Contents", ""}),
        Command(C::HelpSearch, D::HelpContents, never, "",
                {help, "mnuHelpSearchForHelpOn", "&Search For Help On...", ""}),
        Command(C::HelpAbout, nullptr, never, "",
                {help, "mnuHelpAbout", "&About ", "", false, true}),
        // The players' views, not the fight: the board's "Show Conditions".
        Command(C::BoardConditions, D::BoardConditions, never, "", {}),

        // The window
        Control(Act::Drop, D::Drop, step, "Import", S::None, -1, false),
        Control(Act::OpenFiles, D::OpenFiles, step, "Open Files", S::None, -1, false),
        Control(Act::OptionsApplied, D::OptionsApplied, never, "", S::None, -1, false),
        Control(Act::GMAddNote, D::GMAddNote, never, "", S::None, -1, false),
        Control(Act::GMPrint, D::GMPrint, never, "", S::None, -1, false),
        // The combat log's window: a jump back names the step it goes back to.
        Control(Act::LogJump, D::LogJump, step, "Go Back", S::None, -1, false),
        Control(Act::LogSave, D::LogSave, never, "", S::None, -1, false),
        Control(Act::GridClick, D::GridClick, record, "Typing", S::Grid, -1, false),
        Control(Act::GridCell, D::GridCell, record, "Typing", S::Grid, -1, false),
        Control(Act::GridKey, D::GridKey, record, "Typing", S::Grid, -1, false),
        Control(Act::GridArrow, D::GridArrow, record, "Typing", S::Grid, -1, false),
        Control(Act::PlayerPage, D::PlayerPage, record, "Typing", S::Tabs, -1, false),
        Control(Act::InfoPage, D::InfoPage, record, "Typing", S::Tabs, -1, false),

        // "Base Stats"
        Control(Act::RangeSel, D::RangeSel, step, "Range", S::Pane, kBase),
        Control(Act::WeaponLabel, D::WeaponLabel, step, "Weapon Choice", S::Pane, kBase),
        Box(Act::TypeShots, D::TypeShots, "Shots", S::Pane, kBase),
        Control(Act::FireOne, D::FireOne, step, "Fire", S::Pane, kBase),
        Control(Act::FireThree, D::FireThree, step, "Fire", S::Pane, kBase),
        Control(Act::FireFull, D::FireFull, step, "Fire", S::Pane, kBase),
        Control(Act::Reload, D::Reload, step, "Reload", S::Pane, kBase),
        Control(Act::Unarmed, D::Unarmed, step, "Unarmed", S::Pane, kBase),
        Box(Act::TypePool, D::TypePool, "Pools", S::Pane, kBase),
        Control(Act::Pool, D::Pool, step, "Pool Dice", S::Pane, kBase),
        Control(Act::Damage, D::Damage, step, "Apply Damage", S::Pane, kHealth),

        // "Initiative / Mods"
        Box(Act::TypeReac, D::TypeReac, "Reaction", S::Pane, kInit),
        Box(Act::TypeInit, D::TypeInit, "Initiative", S::Pane, kInit),
        Box(Act::TypeRRSLT, D::TypeRRSLT, "Roll", S::Pane, kInit),
        Control(Act::InitMode, D::InitMode, step, "Initiative Mode", S::Pane, kInit),
        Control(Act::InitApply, D::InitApply, step, "Apply Initiative", S::Pane, kInit),
        Control(Act::InitCancel, D::InitCancel, step, "Cancel Initiative", S::Pane, kInit),
        Control(Act::InitReRollMe, D::InitReRollMe, step, "ReRoll Me", S::Pane, kInit),
        Control(Act::SelectEffect, D::SelectEffect, record, "Typing", S::Pane, kInit),
        Control(Act::RemoveEffect, D::RemoveEffect, step, "Remove Effect", S::Pane, kInit),

        // "Weapon Mods"
        Box(Act::TypeTBTT, D::TypeTBTT, "Recoil Number", S::Pane, kMods),
        Box(Act::TypeRC, D::TypeRC, "Recoil Comp", S::Pane, kMods),
        Box(Act::TypeGyro, D::TypeGyro, "Gyro Stabilization", S::Pane, kMods),
        Control(Act::Aid, D::Aid, step, "Weapon Mods", S::Pane, kMods),
        Control(Act::TwoGuns, D::TwoGuns, step, "Weapon Mods", S::Pane, kMods),
        Box(Act::TypePainResistance, D::TypePainResistance, "Pain Resistance", S::Pane, kMods),

        // "Notes"
        Box(Act::TypeNotes, D::TypeNotes, "Notes", S::Pane, kNotes),
        Box(Act::TypeNoteFileName, D::TypeNoteFileName, "Note File", S::Pane, kNotes),
        Control(Act::NoteSave, D::NoteSave, never, "", S::Pane, kNotes),
        Control(Act::NoteLoad, D::NoteLoad, step, "Load Notes", S::Pane, kNotes),

        // The character-sheet pages
        Control(Act::SelectRow, D::SelectRow, record, "Typing", S::SheetList),
        Control(Act::CheckRow, D::CheckRow, step, "Worn Mark", S::SheetList),
        Control(Act::InfoButton, D::InfoButton, never, "", S::SheetList),
        Control(Act::Inventory, D::Inventory, never, "", S::Pane, kGear),
        Control(Act::SetPrimary, D::SetPrimary, step, "Set Primary", S::Pane, kGear),
        Control(Act::SetSecondary, D::SetSecondary, step, "Set Secondary", S::Pane, kGear),
        Control(Act::Disarm, D::Disarm, step, "Disarm", S::Pane, kGear),
        Control(Act::SkillPrimary, D::SkillPrimary, step, "Skill", S::Pane, kSkills),
        Control(Act::SkillSecondary, D::SkillSecondary, step, "Skill", S::Pane, kSkills),
        Control(Act::MeleeSkill, D::MeleeSkill, step, "Skill", S::Pane, kSkills),
        Control(Act::ActiveSkillTest, D::ActiveSkillTest, step, "Skill", S::Pane, kSkills),
        Control(Act::OtherSkillTest, D::OtherSkillTest, step, "Skill", S::Pane, kSkills),
        Control(Act::BodyTest, D::BodyTest, step, "Skill", S::Pane, kHealth),
        Control(Act::PerceptionTest, D::PerceptionTest, step, "Skill", S::Pane, kHealth),
    };
    // Control has no argument for a computed name, so it is added afterwards. The row is searched
    // by its act, which keeps this right when rows are moved or inserted.
    for (ActionRow& row : rows)
        if (row.act == Act::Damage) row.stepNameOf = D::DamageName;
    // The dice roller: its own boxes and buttons are its form; a roll that hands combat-pool
    // dice back stores them into the record.
    for (Act act : {Act::RollerTab, Act::RollerText, Act::RollerModifier, Act::RollerCaption,
                    Act::RollerVisibility, Act::RollerAttackerMove, Act::RollerRoll,
                    Act::RollerDice, Act::RollerTarget, Act::RollerCP, Act::RollerDifficulty,
                    Act::RollerZero, Act::RollerDodgeSet, Act::RollerBodySet, Act::RollerArmor}) {
        // Only these two acts carry typed text. They become boxes, named "Typing in Roller", while
        // the others are controls named "Roll". Both kinds are recorded as Record, and all share
        // one handler, which passes the whole action on to the roller's engine.
        const bool typed = act == Act::RollerText || act == Act::RollerModifier;
        rows.push_back(typed ? Box(act, D::Roller, "Roller", S::Roller)
                             : Control(act, D::Roller, record, "Roll", S::Roller));
    }
    return rows;
}

// The Counts size arrays that are indexed by the enumerators' values, so Count has to remain the
// last enumerator of each enum.
constexpr size_t kActs = static_cast<size_t>(Act::Count);
constexpr size_t kCommands = static_cast<size_t>(MainCommand::Count);

// A null entry means that no row exists. The byAct entry of Act::Menu stays null on purpose, since
// many rows share that act and are kept by command instead.
struct Index {
    std::array<const ActionRow*, kActs> byAct{};
    std::array<const ActionRow*, kCommands> byCommand{};
};

const Index& TheIndex() {
    // Filled on the first lookup and kept until the program ends. Filling it calls ActionTable,
    // which calls BuildTable, so BuildTable must not look up rows itself: it would re-enter a
    // static that is still being initialised. If two rows had the same act or command, the later
    // one would replace the earlier.
    static const Index index = [] {
        Index i;
        for (const ActionRow& row : ActionTable()) {
            if (row.act == Act::Menu)
                i.byCommand.at(static_cast<size_t>(row.command)) = &row;
            else
                i.byAct.at(static_cast<size_t>(row.act)) = &row;
        }
        return i;
    }();
    return index;
}

}  // namespace

// Tells which page shows a list, since the SheetList rows have no pane of their own. Lists may
// share a page: Edges and Race both give kPaneSheetFirst + 4.
int SheetListPane(SheetListId list) {
    switch (list) {
        case SheetListId::Weapon:
        case SheetListId::Gear:
            return kGear;
        case SheetListId::Active:
        case SheetListId::Other:
            return kSkills;
        case SheetListId::Magic:
            return kPaneSheetFirst + 3;
        case SheetListId::Edges:
        case SheetListId::Race:
            return kPaneSheetFirst + 4;
        case SheetListId::Augments:
            return kPaneSheetFirst + 5;
        case SheetListId::Contacts:
            return kPaneSheetFirst + 6;
        case SheetListId::Armor:
            return kPaneSheetFirst + 7;
    }
    // Reached only for a value that is none of the lists above; the health page, which none of
    // them uses, is the fallback.
    return kHealth;
}

const std::vector<ActionRow>& ActionTable() {
    // The vector is const and lives until the program ends, so pointers to its rows stay valid.
    // The index and RowOf's callers depend on that.
    static const std::vector<ActionRow> rows = BuildTable();
    return rows;
}

const ActionRow* RowOf(MainCommand command) {
    // The command may be a cast of an action's plain number. A negative one turns into a huge
    // size_t here, so the single comparison below catches both ends of the range. The result is
    // null for a number out of range and for a command without a row.
    const size_t i = static_cast<size_t>(command);
    return i < kCommands ? TheIndex().byCommand[i] : nullptr;
}

const ActionRow* RowOf(const Action& action) {
    // All menu actions share one act, and the command in a tells them apart. For every other act,
    // a is merely an argument and plays no part in the lookup.
    if (action.act == Act::Menu) return RowOf(static_cast<MainCommand>(action.a));
    const size_t i = static_cast<size_t>(action.act);
    return i < kActs ? TheIndex().byAct[i] : nullptr;
}

const std::vector<Menu>& MainMenus() {
    static const std::vector<Menu> menus = [] {
        std::vector<Menu> m;
        for (const ActionRow& row : ActionTable()) {
            if (row.act != Act::Menu || !row.menu.Menu) continue;
            // A new menu starts whenever the title differs from that of the last menu made. Titles
            // are compared as text, not as pointers. Only the last menu is looked at, so a "&File"
            // row placed after the "&Edit" rows would open a second File menu.
            if (m.empty() || std::string_view(m.back().Caption) != row.menu.Menu)
                m.push_back({row.menu.Menu, {}});
            m.back().Items.push_back({row.menu.Name, row.menu.Caption, row.menu.Shortcut,
                                      row.command, row.menu.Checkable, row.menu.SeparatorBefore,
                                      row.menu.AlternateShortcut});
        }
        return m;
    }();
    return menus;
}

bool IsTurnCommand(MainCommand command) {
    const ActionRow* row = RowOf(command);
    // Decided by the menu the row stands in, not by a list of commands, so a new row in the Turn
    // menu is included without a change here. TurnNext gives true, PlayerDelay false, and a
    // command without a row or a menu false.
    return row && row->menu.Menu && std::string_view(row->menu.Menu) == "&Turn";
}

const std::vector<ToolbarButton>& MainToolbar() {
    static const std::vector<ToolbarButton> buttons = [] {
        std::vector<ToolbarButton> b;
        // Goes through the whole table once for each position, which sorts the buttons by number.
        // Delay has 8 and Inactive 9, so they stand side by side although Grenade and Rocket, 10
        // and 11, come between them in the table.
        for (int position = 1;; ++position) {
            const size_t before = b.size();
            for (const ActionRow& row : ActionTable())
                if (row.toolbar.Position == position)
                    b.push_back(
                        {row.toolbar.Key, row.toolbar.ToolTip, row.toolbar.Picture, row.command});
            // The first position without a button ends the toolbar. The numbers must therefore run
            // from 1 without a gap: if 7 were removed and the rest not renumbered, the buttons
            // from 8 to 13 would vanish.
            if (b.size() == before) break;
        }
        return b;
    }();
    return buttons;
}

bool MenuChecked(const Fight& fight, MainCommand command) {
    const ActionRow* row = RowOf(command);
    // Reads the bool of this fight that the row's mark points to. Commands without a mark, or
    // without a row, count as not checked.
    return row && row->mark && fight.*(row->mark);
}

std::optional<MainCommand> ToolbarCommand(const std::string& key) {
    // The key is the button's own name and need not resemble the command: "Disable" gives
    // PlayerInactive and "ClearFlag" gives TurnClear. Case counts, and an unknown key gives no
    // command.
    for (const ToolbarButton& button : MainToolbar())
        if (key == button.Key) return button.Command;
    return std::nullopt;
}

StepKind StepKindOf(const Action& action) {
    const ActionRow* row = RowOf(action);
    return row ? row->step : StepKind::Never;
}

std::string StepName(const Action& action) {
    const ActionRow* row = RowOf(action);
    if (!row) return "Command";
    // A computed name goes before the fixed one, because it can depend on the action's numbers. A
    // damage action with the button Zero gives "Heal" here, although its row says "Apply Damage".
    if (row->stepNameOf) return row->stepNameOf(action);
    return *row->stepName ? row->stepName : "Command";
}

std::string StepName(const Action& action, const std::string& whom) {
    // Typed boxes are settled first, as their row's own name is only "Typing". On this path
    // namesWhom is not consulted, and a combatant that is not empty is always added.
    if (IsTyping(action.act)) return TypingStepName(action.act, whom);
    std::string name = StepName(action);
    const ActionRow* row = RowOf(action);
    // FireOne with Rat becomes "Fire: Rat", while TurnNext stays "Next" because its row does not
    // name anyone.
    if (!whom.empty() && row && row->namesWhom) name += ": " + whom;
    return name;
}

// Goes by the box, not by the step name. GridClick and SelectRow are also named "Typing" in the
// table but have no box, so they are not typing in this sense.
bool IsTyping(Act act) { return !BoxName(act).empty(); }

std::string BoxName(Act act) {
    // Needed because an Action built from Act::Menu alone has a equal to 0, which is the number of
    // FileNew; the lookup would then answer for that command's row.
    if (act == Act::Menu) return {};
    const ActionRow* row = RowOf(Action(act));
    return row ? row->box : "";
}

std::string TypingStepName(Act act, const std::string& whom) {
    // Meant for acts for which IsTyping is true. For any other act the box name is empty and the
    // text would end after "Typing in ".
    std::string name = "Typing in " + BoxName(act);
    if (!whom.empty()) name += ": " + whom;
    return name;
}

}  // namespace tw
