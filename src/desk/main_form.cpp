#include "desk/main_form.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "combat/pools.h"
#include "combat/weapons.h"
#include "core/dialog_folders.h"
#include "core/dropped_files.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/program_start.h"
#include "core/user_guide.h"
#include "desk/actions_table.h"
#include "desk/announcement.h"
#include "desk/fight_file.h"
#include "import/character_file.h"
#include "initiative/grid_marks.h"
#include "initiative/initiative.h"

namespace tw {

const char* const kLoaderTitle = "Load SR3 Files";

MainForm::MainForm(Prompter& prompter, UniformSource& random, UserSettings& store)
    : table_(fight_.roster, prompter, random, settings_, *this, &fight_.table),
      combat_(fight_.roster, fight_.sheets, tables_, prompter, *this,
              {fight_.basePage.weapons, fight_.basePage.firing, fight_.weaponModsPage.mods,
               fight_.sheetPages.skills}),
      prompter_(prompter),
      random_(random),
      store_(store),
      roller_(*this, prompter, random, &fight_.roller) {
    // A note typed in the GM window is no command, but the autosave and the views follow it.
    gm_.noteAdded = [this] {
        if (depth_ > 0) return;  // a command's own notice tells of it
        TakeLog();
        Changes changes;
        changes.gmLog = true;
        Notify(changes);
    };
    Settle();
}

void MainForm::LoadSettings(const std::function<void()>& openOptions) {
    settings_.SR3Dir = ReadSR3Dir();
    // First run: the dialog's Apply or OK sets SR3Dir in memory, and OK also writes the file
    // that the data folder and flags are read from next. The dialog shows what the file
    // already holds, so an OK there does not wipe a data folder that was set.
    if (settings_.SR3Dir.empty() && openOptions) {
        LoadSettingsAfterSR3Dir(settings_);
        openOptions();
    }
    LoadSettingsAfterSR3Dir(settings_);
}

Placement MainForm::Load() {
    // On the heap: a copy on the stack would stay resident for the whole run.
    const auto before = std::make_unique<const Fight>(fight_);
    Placement opening = OpeningPlacement(store_);
    fight_.TabPlayer = 0;
    fight_.TabInfo = 0;
    fight_.roster.NumPlayers = -1;
    fight_.roster.InfoCnt = 0;
    fight_.roster.RoundCount = 1;
    UseSettings();
    table_.RefreshGrid();
    table_.lblPhase = "Phase";  // the label's caption until the first turn command
    // No command of the game master's: the observers hear of it all the same.
    Settle();
    Notify(Compare(*before, fight_));
    return opening;
}

void MainForm::UseSettings(bool afterOptions) {
    LoadReferenceTables(tables_, settings_.DatDir, prompter_,
                        afterOptions ? TableWording::AfterOptions : TableWording::Startup);
    info_.Init(JoinPath(settings_.DatDir, "info.dat"), prompter_);
    SetDialogCharacterFolder(settings_.SR3Dir);
}

void MainForm::Close(const Placement& current, bool minimised) {
    StoreMainPlacement(store_, current, minimised, &prompter_);
}

bool MainForm::Run(MainCommand command) {
    const ActionRow* row = RowOf(command);
    Do({Act::Menu, static_cast<int>(command)});
    return row && row->run;
}

void MainForm::FollowWhenMoved(int shownRow, int16_t shownSlot) {
    // The grid's cursor goes with the combatant the panes show when a sort moved its row or
    // another combatant is shown; otherwise it stays where the keys put it (Enter's next row,
    // the name column).
    if (ShownRow(table_) != shownRow || fight_.roster.CurrentPCpointer != shownSlot)
        FollowShown(table_);
}

void MainForm::FileOpen() {
    FileDialogRequest request;
    request.title = kLoaderTitle;
    request.startFolder = NativePath(settings_.SR3Dir);
    request.filter = "SR3 Files (*.sr3)|*.sr3";
    request.defaultExtension = "sr3";
    FilePick pick = prompter_.OpenFiles(request);
    // The folder on display becomes SR3Dir, also after Cancel, so the next loader opens there.
    if (!pick.folder.empty()) settings_.SR3Dir = pick.folder;
    ImportFiles(pick.files);
}

void MainForm::ImportFiles(const std::vector<std::string>& paths) {
    loaderResult_.clear();
    for (const std::string& file : paths) loaderResult_ += FileNamePart(file) + "|";  // bare names
    if (paths.empty()) return;
    const JoinAnswer join = table_.AskJoin();
    if (join == JoinAnswer::Cancel) return;
    int lastSlot = 0;
    std::vector<int> newcomers;
    for (const std::string& file : paths) {
        // The folder on display becomes SR3Dir; the import resolves the bare name against it.
        std::string folder = FolderPart(file);
        if (!folder.empty()) settings_.SR3Dir = folder;
        int slot = ImportCharacter(fight_.roster, table_.Order, fight_.sheets.Edit(), tables_,
                                   settings_, FileNamePart(file), prompter_, random_);
        if (slot > 0) {
            lastSlot = slot;
            newcomers.push_back(slot);
        }
    }
    // A refused import has said so and changed nothing; with none imported the turn goes on.
    if (lastSlot == 0) return;
    table_.RefreshGrid();
    XFerPC(lastSlot);
    if (join == JoinAnswer::Join)
        table_.Join(newcomers);
    else if (join == JoinAnswer::NewTurn)
        table_.NewTurn();  // the turn in progress ends here
    else
        table_.Reset();
    FollowShown(table_);
}

// The whole list is judged before the first import, so one wrong file keeps the others out too. An
// empty refusal means accepted. True says that the files were taken up, not that each of them was
// imported; ImportCharacter can still refuse one.
bool MainForm::DropFiles(const std::vector<std::string>& paths) {
    std::string refusal = DropRefusal(paths);
    if (!refusal.empty()) {
        prompter_.Message(refusal);
        return false;
    }
    ImportFiles(paths);
    return true;
}

StateDesk MainForm::State() {
    return StateDesk{fight_.roster,
                     table_,
                     fight_.sheets,
                     tables_,
                     settings_,
                     prompter_,
                     random_,
                     [this] { StorePC(); },
                     [this](int slot) { XFerPC(slot); }};
}

bool MainForm::FileSave() {
    StateDesk desk = State();
    // The qualification is needed: inside the class a plain FileSave names the member, which takes
    // no argument and hides the free function.
    return ::tw::FileSave(desk);
}

bool MainForm::FileLoad() {
    const std::string path = prompter_.OpenFile(StateFileDialog(false));
    if (path.empty()) return false;
    RememberDialogFile(FileKind::State, path);
    return LoadStateAsked(path);
}

bool MainForm::NoteSave() {
    return fight_.notesPage.Save(SelectedCombatant() ? &fight_.roster.Current() : nullptr,
                                 prompter_);
}

bool MainForm::NoteLoad() {
    return fight_.notesPage.Load(SelectedCombatant() ? &fight_.roster.Current() : nullptr,
                                 prompter_);
}

bool MainForm::ReopenLastFight() {
    if (lastFightPath_.empty() || !FileExists(lastFightPath_)) {
        prompter_.Message("There is no last fight to reopen.");
        return false;
    }
    Fight last;
    std::string error;
    if (!ReadFightFile(lastFightPath_, last, &error)) {
        prompter_.Message("The last fight " + lastFightPath_ + " cannot be read (" + error + ").");
        return false;
    }
    fight_ = std::move(last);
    return true;
}

void MainForm::HelpContents() { ShowUserGuide(prompter_); }

void MainForm::InitApply() {
    fight_.initPage.Apply(fight_.roster.Current(), prompter_, table_);
    FollowShown(table_);
}

void MainForm::SelectPlayerPage(int page) {
    if (page >= 0 && page < static_cast<int>(PlayerPages().size())) fight_.TabPlayer = page;
}

void MainForm::SelectInfoPage(int page) {
    if (page < 0 || page >= static_cast<int>(InfoPages().size())) return;
    fight_.TabInfo = page;
    // The shown combatant's record keeps the page it was last shown on.
    if (SelectedCombatant()) fight_.roster.Current().lastTab = static_cast<int16_t>(page);
}

std::vector<std::string> MainForm::InformationText() const {
    return InformationLines(ProgramDataFolder());
}

std::vector<PageForm*> MainForm::Pages() {
    std::vector<PageForm*> pages = {&fight_.basePage, &fight_.damagePage, &fight_.initPage,
                                    &fight_.weaponModsPage, &fight_.notesPage};
    for (PageForm* page : fight_.sheetPages.All()) pages.push_back(page);
    return pages;
}

const CharacterSheet& MainForm::ShownSheet() const {
    return SheetAt(*fight_.sheets, fight_.sheetPages.CurrentSheet);
}

void MainForm::XFerPC(int slot) {
    if (slot < 0 || slot > kMaxSlot) return;
    fight_.roster.CurrentPCpointer = static_cast<int16_t>(slot);
    Player& p = fight_.roster.Players[slot];
    const CharacterSheet* sheet = SheetFor(*fight_.sheets, p.SheetIndex);
    for (PageForm* page : Pages()) {
        // The weapon boxes read the damage modifier: UpdateDamage runs once the tracks and
        // the initiative boxes are shown.
        // The re-ordering without the grid: the command that shows draws it once after.
        if (page == &fight_.weaponModsPage) {
            fight_.damagePage.Update(p);
            SortOrder(table_.Order, fight_.roster);
        }
        page->Fill(p, sheet);
        // Step 4's boxes run their handlers: the modifiers of the combatant just shown.
        if (page == &fight_.weaponModsPage) combat_.CalcTNMods();
    }
    fight_.mnuPDelay = p.Delay;
    fight_.mnuPInactive = p.inactive;
    fight_.mnuPHideBoard = p.HideBoard;
    fight_.mnuPHideConditions = p.HideConditions;
    // The sheet's derivations on the worn marks just shown: armor totals and weights.
    // Refused totals leave lblLWght as the record has it, not as the last combatant left it.
    fight_.sheetPages.lblLWght = p.LastWeight;
    fight_.sheetPages.ShowCharacterSheet(p, *fight_.sheets, p.SheetIndex, prompter_);
    if (sheet && !sheet->Attacks.empty())
        fight_.basePage.weapons.slot[0].lblWeapon = sheet->Attacks;
    // The sheet's race where it names one; a combatant without one (no sheet, a sheet file
    // gone missing) keeps the race its record holds, so the store does not wipe it.
    if (!fight_.sheetPages.edgeRace.lblrace.empty())
        fight_.basePage.lblRace2 = fight_.sheetPages.edgeRace.lblrace;
    int pages = static_cast<int>(InfoPages().size());
    fight_.TabInfo = p.lastTab >= 0 && p.lastTab < pages ? p.lastTab : 0;
}

void MainForm::StorePC() { StoreAll(); }

bool MainForm::StoreAll() {
    // With nobody selected the panes belong to no record: the spare slot 0 stays as it is.
    if (fight_.roster.CurrentPCpointer < 1 || fight_.roster.CurrentPCpointer > kMaxSlot)
        return true;
    Player& p = fight_.roster.Current();
    // A refused box has said so and kept its field; the other pages are stored all the same.
    bool ok = true;
    for (PageForm* page : Pages()) ok = page->Store(p, prompter_) && ok;
    return ok;
}

bool MainForm::PressDamage(DamageButton button, int track) {
    if (fight_.roster.CurrentPCpointer < 1) return false;
    const int16_t roll = fight_.roster.Current().RRSLT;
    const bool changed =
        fight_.damagePage.Press(button, track, fight_.roster.Current(), prompter_, table_);
    // The update zeroes the roll of the unconscious and the dying; a typed roll it left alone
    // stays in its box.
    if (fight_.roster.Current().RRSLT != roll) fight_.initPage.ShowRoll(fight_.roster.Current());
    // The target number modifiers read the damage modifier the update has just set.
    if (changed) combat_.CalcTNMods();
    return changed;
}

bool MainForm::PressPool(PoolButton button) {
    if (fight_.roster.CurrentPCpointer < 1) return false;
    return fight_.basePage.Press(button, fight_.roster.Current(), prompter_);
}

void MainForm::PainResistanceChanged(const std::string& text) {
    fight_.weaponModsPage.txtPainResistance = text;
    if (fight_.roster.CurrentPCpointer >= 1) StorePC();
}

void MainForm::ClickArmor(int row, bool checked) {
    if (fight_.roster.CurrentPCpointer < 1) return;
    fight_.sheetPages.ClickArmor(row, checked, fight_.roster.Current(), ShownSheet(), prompter_);
}

void MainForm::ClickGear(int row, bool checked) {
    if (fight_.roster.CurrentPCpointer < 1) return;
    fight_.sheetPages.ClickGear(row, checked, fight_.roster.Current(), ShownSheet(), prompter_);
}

void MainForm::ClickWeapon(int row, bool checked) {
    if (fight_.roster.CurrentPCpointer < 1) return;
    fight_.sheetPages.ClickWeapon(row, checked, fight_.roster.Current(), ShownSheet(), prompter_);
}

void MainForm::AInfo() { fight_.sheetPages.AInfo(info_, prompter_); }
void MainForm::ArInfo() { fight_.sheetPages.ArInfo(info_, prompter_); }
void MainForm::GInfo() { fight_.sheetPages.GInfo(info_, prompter_); }
void MainForm::MInfo() { fight_.sheetPages.MInfo(info_, prompter_); }
void MainForm::EInfo() { fight_.sheetPages.EInfo(info_, prompter_); }
void MainForm::Inventory() { SheetPages::Inventory(prompter_); }

const Player* MainForm::SelectedCombatant() {
    return fight_.roster.CurrentPCpointer >= 1 ? &fight_.roster.Current() : nullptr;
}

void MainForm::CP(int16_t n) {
    fight_.basePage.pools.CP = ::tw::CP(fight_.roster, n);
    if (depth_ == 0) unsettled_ = true;
}

int16_t MainForm::CheckPCAmbidexterity() {
    return ::tw::CheckPCAmbidexterity(fight_.roster, *fight_.sheets);
}

std::string MainForm::SelectedBody() {
    if (fight_.roster.CurrentPCpointer < 1) return {};
    const CharacterSheet* sheet = SheetFor(*fight_.sheets, fight_.roster.Current().SheetIndex);
    return sheet ? sheet->Body : std::string();
}

void MainForm::RefreshPools() { ::tw::RefreshPools(fight_.roster, *fight_.sheets, prompter_); }

void MainForm::AddLog(const std::string& line) { gm_.AddLine(line); }

void MainForm::Log(const std::string& line) {
    gm_.AddNotice(line);
    TakeLog();
    Changes changes;
    changes.gmLog = true;
    Notify(changes);
}

void MainForm::ClearSheet(int sheetIndex) { ::tw::ClearSheet(fight_.sheets.Edit(), sheetIndex); }

Roller& MainForm::RollerEngine() {
    // The roller window object is created the first time a command needs it.
    if (!rollerLoaded_) {
        rollerLoaded_ = true;
        roller_.Load(settings_.DatDir);
        // The main window's load fills the roller's lists outside any command.
        if (depth_ == 0) {
            if (settled_) settled_->roller = fight_.roller;
            Taken roller;
            roller.parts.set(kPartRoller);
            history_.Kept(roller);
        }
    }
    return roller_;
}

int MainForm::SelectedWeapon() {
    const SheetList& list = fight_.sheetPages.gear.lstWeapon;
    return list.HasSelection() ? list.selected : -1;
}

void MainForm::MarkWeaponCarried(int position) {
    SheetList& list = fight_.sheetPages.gear.lstWeapon;
    if (position >= 0 && position < static_cast<int>(list.checked.size()))
        list.checked[position] = true;
}

void MainForm::UpdateArmor() {
    if (fight_.roster.CurrentPCpointer < 1) return;
    fight_.sheetPages.UpdateArmor(fight_.roster.Current(), ShownSheet(), prompter_);
}

void MainForm::ShowRoller() {
    if (onShowRoller_) onShowRoller_();
}

void MainForm::ShowSkillLevel(SkillLevelForm& dialog) {
    if (onSkillLevel_) onSkillLevel_(dialog);
}

}  // namespace tw

// ---------------------------------------------------------------- the entry point

namespace tw {

namespace {

// The part of the screen the action came from: drawn again after the command whether or not
// the fight changed, so a refused click or a box whose rule replaced the text shows the fight.
void MarkSource(const Action& x, Changes& changes) {
    const ActionRow* row = RowOf(x);
    if (!row) return;
    Changes::Source& source = changes.source;
    switch (row->source) {
        case ActionSource::None:
            return;
        case ActionSource::Menus:
            source.menus = true;
            return;
        case ActionSource::Grid:
            source.grid = true;
            return;
        case ActionSource::Tabs:
            source.tabs = true;
            return;
        case ActionSource::Roller:
            source.roller = true;
            return;
        case ActionSource::Pane:
            if (row->pane >= 0) source.panes.set(static_cast<size_t>(row->pane));
            return;
        case ActionSource::SheetList:
            source.panes.set(static_cast<size_t>(SheetListPane(static_cast<SheetListId>(x.a))));
            return;
    }
}

// The GM log's length, 0 while it has no window.
size_t LogLength(GMDesk& gm) { return gm.Exists() ? gm.Use().lstGMinfo.size() : 0; }

}  // namespace

void MainForm::Do(const Action& action) {
    // A command started from inside another (a handler a render set off) is part of it.
    if (depth_ > 0) {
        Dispatch(action);
        return;
    }
    ++depth_;
    if (unsettled_) {
        unsettled_ = false;
        if (settled_ && !(*settled_ == fight_)) Settle();
    }
    if (!settled_) settled_ = std::make_unique<Fight>(fight_);
    const Fight& before = *settled_;
    CheckSettled("before a command");
    const bool logExisted = gm_.Exists();
    const size_t logBefore = LogLength(gm_);
    const int shownBefore = ShownRow(table_);
    const long syncsBefore = fileSyncs_;
    const PendingSteps steps{history_.UndoName(), history_.RedoName()};
    Dispatch(action);
    FollowWhenMoved(shownBefore, before.roster.CurrentPCpointer);
    // The page lists the shown combatant's effects as the turn loop left them.
    fight_.initPage.ShowEffects(fight_.roster.Current());
    --depth_;
    ++commands_;
    Changes changes = Compare(before, fight_, settledMarks_);
    changes.gmLog = changes.gmLog || gm_.Exists() != logExisted || LogLength(gm_) != logBefore;
    changes.spoken = Announcement(action, before, fight_, steps);
    const bool step = IsStep(action, before, fight_, changes);
    // A step, or an undo or redo that moved the fight, is a change no fight file holds yet;
    // an open or save of the fight file in the same command is not.
    const bool undone =
        action.act == Act::Menu && (action.a == static_cast<int>(MainCommand::EditUndo) ||
                                    action.a == static_cast<int>(MainCommand::EditRedo));
    if ((step || (undone && changes.Any())) && fileSyncs_ == syncsBefore) unsaved_ = true;
    TakeStep(action, before, changes);
    const Taken taken = TakeChanges(*settled_, fight_, changes);
    history_.Kept(taken);
    CheckSettled("after a command");
    MarkSource(action, changes);
    Notify(changes);
}

void MainForm::CheckSettled([[maybe_unused]] const char* when) const {
#ifndef NDEBUG
    // A debug build stops where the settled fight went astray: a change outside a command
    // that nothing took, or a part TakeChanges does not copy.
    if (!settled_ ||
        (*settled_ == fight_ &&
         (settledMarks_.empty() || settledMarks_ == GridMarks(fight_.table, fight_.roster))))
        return;
    std::fprintf(stderr, "the settled fight differs from the fight %s\n", when);
    std::abort();
#endif
}

void MainForm::Settle() {
    settled_.reset();
    settledMarks_.clear();
    history_.KeptAnew();
}

void MainForm::TakeLog() {
    // Inside a command the command's own comparison finds the lines.
    if (depth_ > 0) return;
    if (settled_) settled_->gmLog = fight_.gmLog;
    Taken log;
    log.log = true;
    history_.Kept(log);
}

void MainForm::TakeStep(const Action& action, const Fight& before, const Changes& changes) {
    const int16_t shown = before.roster.CurrentPCpointer;
    const std::string whom =
        shown >= 1 && shown <= kMaxSlot ? before.roster.Players[shown].Name : "";
    const bool typing = IsTyping(action.act);
    // Consecutive edits of one box of one combatant are one step: its level holds the fight
    // before the first key.
    const bool goesOn = typing && typing_ && typing_->act == action.act &&
                        typing_->element == action.a && typing_->slot == shown;
    if (IsStep(action, before, fight_, changes) && !(goesOn && typing_->stepped)) {
        // A store that another control set off (a click on another combatant) writes back
        // the typing before it: the step is the typing's.
        const bool storesTyping = !typing && typing_ && !typing_->stepped &&
                                  (action.act == Act::GridClick || action.act == Act::GridArrow);
        // The combat log's line names the step without whom: its detail says that.
        std::string name, line;
        if (!stepName_.empty()) {
            name = stepName_;
            line = stepName_;
        } else if (storesTyping) {
            name = TypingStepName(typing_->act, typing_->whom);
            line = TypingStepName(typing_->act, "");
        } else {
            name = StepName(action, whom);
            line = typing ? TypingStepName(action.act, "") : StepName(action);
        }
        log_.Step(LogLine(line, before, fight_));
        history_.StepKept(before, std::move(name));
        if (goesOn)
            typing_->stepped = true;
        else if (typing)
            typing_ = TypingRun{action.act, action.a, shown, whom, true};
        else
            typing_.reset();
    } else if (action.act == Act::RollerRoll) {
        log_.Note(LogLine("Roll", before, fight_));  // no step, but a line of the fight
        typing_.reset();
    } else if (typing && !goesOn) {
        typing_ = TypingRun{action.act, action.a, shown, whom, false};
    } else if (!typing) {
        typing_.reset();  // any other control ends the run
    }
    // Showing another combatant ends it too.
    if (typing_ && fight_.roster.CurrentPCpointer != typing_->slot) typing_.reset();
    // Every Undo changes what the screen shows: a run typed back to where it began is no step.
    if (typing_ && typing_->stepped && history_.TopEquals(fight_)) {
        history_.DropTop();
        log_.DropLast();
        typing_->stepped = false;
    }
    stepName_.clear();
    log_.Follow(history_);
}

void MainForm::Replace(const Fight& fight) {
    if (!settled_) settled_ = std::make_unique<Fight>(fight_);
    fight_ = fight;
    unsaved_ = true;  // a fight put in place is in no fight file
    ++commands_;
    const Changes changes = Compare(*settled_, fight_);
    Settle();
    Notify(changes);
}

// Keys start at 1 and are not handed out again, so a key kept too long cannot remove an observer
// that registered later.
int MainForm::Observe(std::function<void(const Changes&)> observer) {
    const int key = nextObserver_++;
    observers_[key] = std::move(observer);
    return key;
}

// A key that is unknown or already removed does nothing.
void MainForm::Unobserve(int key) { observers_.erase(key); }

void MainForm::Notify(const Changes& changes) {
    // Stored before anyone is told, so an observer that asks for LastChanges finds this command's
    // changes.
    lastChanges_ = changes;
    // An observer may remove itself (a window closing) while it is told.
    const auto observers = observers_;
    // Goes through the copy in order of registration and looks each key up in the live map: an
    // observer removed during the round is skipped, and one added during it waits for the next
    // notice.
    for (const auto& [key, observer] : observers)
        if (observers_.count(key)) observer(changes);
}

void MainForm::Dispatch(const Action& action) {
    if (const ActionRow* row = RowOf(action); row && row->run) row->run(*this, action);
}

void MainForm::ClickCheckRow(SheetListId list, int row, bool checked) {
    switch (list) {
        case SheetListId::Armor:
            ClickArmor(row, checked);
            return;
        case SheetListId::Gear:
            ClickGear(row, checked);
            return;
        case SheetListId::Weapon:
            ClickWeapon(row, checked);
            return;
        default:
            return;
    }
}

void MainForm::InfoButton(SheetListId list) {
    switch (list) {
        case SheetListId::Augments:
            AInfo();
            return;
        case SheetListId::Armor:
            ArInfo();
            return;
        case SheetListId::Weapon:
        case SheetListId::Gear:
            GInfo();
            return;
        case SheetListId::Magic:
            MInfo();
            return;
        case SheetListId::Edges:
            EInfo();
            return;
        default:
            return;
    }
}

}  // namespace tw
