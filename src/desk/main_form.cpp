#include "desk/main_form.h"

#include <algorithm>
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
#include "desk/fight_file.h"
#include "import/character_file.h"
#include "initiative/grid_marks.h"

namespace tw {

const char* const kLoaderTitle = "Load SR3 Files";

const std::vector<std::string>& MainForm::PlayerPages() {
    static const std::vector<std::string> pages = {"Base Stats", "Initiative / Mods", "Weapon Mods",
                                                   "Notes"};
    return pages;
}

const std::vector<std::string>& MainForm::InfoPages() {
    static const std::vector<std::string> pages = {"At/Pls/Hlth", "Gear/Wpn.", "Skills",   "Magic",
                                                   "Edge/Race",   "Augments",  "Contacts", "Armor"};
    return pages;
}

MainForm::MainForm(Prompter& prompter, UniformSource& random, UserSettings& store)
    : table(roster, prompter, random, settings, *this, &fight_.table),
      combat(roster, sheets, tables, prompter, *this,
             {basePage.weapons, basePage.firing, weaponModsPage.mods, sheetPages.skills}),
      prompter_(prompter),
      random_(random),
      store_(store),
      roller_(*this, prompter, random, &fight_.roller) {}

void MainForm::LoadSettings(const std::function<void()>& openOptions) {
    settings.SR3Dir = ReadSR3Dir();
    // First run: the dialog's Apply or OK sets SR3Dir in memory, and OK also writes the file
    // that the data folder and flags are read from next. The dialog shows what the file
    // already holds, so an OK there does not wipe a data folder that was set.
    if (settings.SR3Dir.empty() && openOptions) {
        LoadSettingsAfterSR3Dir(settings);
        openOptions();
    }
    LoadSettingsAfterSR3Dir(settings);
}

Placement MainForm::Load() {
    Placement opening = OpeningPlacement(store_);
    TabPlayer = 0;
    TabInfo = 0;
    roster.NumPlayers = -1;
    roster.InfoCnt = 0;
    roster.RoundCount = 1;
    UseSettings();
    table.RefreshGrid();
    table.lblPhase = "Phase";  // the label's caption until the first turn command
    return opening;
}

void MainForm::UseSettings() {
    LoadReferenceTables(tables, settings.DatDir, prompter_);
    info.Init(JoinPath(settings.DatDir, "info.dat"), prompter_);
    SetDialogCharacterFolder(settings.SR3Dir);
}

void MainForm::Close(const Placement& current, bool minimised) {
    StoreMainPlacement(store_, current, minimised, &prompter_);
}

bool MainForm::Checked(MainCommand command) const {
    switch (command) {
        case MainCommand::PlayerDelay:
            return mnuPDelay;
        case MainCommand::PlayerInactive:
            return mnuPInactive;
        case MainCommand::ViewStatusBar:
            return mnuViewStatusBar;
        case MainCommand::PlayerHideBoard:
            return fight_.mnuPHideBoard;
        default:
            return false;
    }
}

std::string MainForm::Caption(const MenuItem& item) const {
    switch (item.Command) {
        case MainCommand::EditUndo:
            return UndoCaption(history_);
        case MainCommand::EditRedo:
            return RedoCaption(history_);
        default:
            return item.Caption;
    }
}

bool MainForm::Enabled(MainCommand command) const {
    switch (command) {
        case MainCommand::EditUndo:
            return history_.CanUndo();
        case MainCommand::EditRedo:
            return history_.CanRedo();
        default:
            return true;
    }
}

bool MainForm::Run(MainCommand command) {
    const int shownBefore = ShownRow(table);
    const int16_t slotBefore = roster.CurrentPCpointer;
    const ActionRow* row = RowOf(command);
    const bool ran = row && row->run;
    if (ran) row->run(*this, {Act::Menu, static_cast<int>(command)});
    FollowWhenMoved(shownBefore, slotBefore);
    return ran;
}

void MainForm::FollowWhenMoved(int shownRow, int16_t shownSlot) {
    // The grid's cursor goes with the combatant the panes show when a sort moved its row or
    // another combatant is shown; otherwise it stays where the keys put it (Enter's next row,
    // the name column).
    if (ShownRow(table) != shownRow || roster.CurrentPCpointer != shownSlot) FollowShown(table);
}

void MainForm::FileOpen() {
    FileDialogRequest request;
    request.title = kLoaderTitle;
    request.startFolder = NativePath(settings.SR3Dir);
    request.filter = "SR3 Files (*.sr3)|*.sr3";
    request.defaultExtension = "sr3";
    FilePick pick = prompter_.OpenFiles(request);
    // The folder on display becomes SR3Dir, also after Cancel, so the next loader opens there.
    if (!pick.folder.empty()) settings.SR3Dir = pick.folder;
    ImportFiles(pick.files);
}

void MainForm::ImportFiles(const std::vector<std::string>& paths) {
    LoaderResult.clear();
    for (const std::string& file : paths) LoaderResult += FileNamePart(file) + "|";  // bare names
    if (paths.empty()) return;
    int lastSlot = 0;
    for (const std::string& file : paths) {
        // The folder on display becomes SR3Dir; the import resolves the bare name against it.
        std::string folder = FolderPart(file);
        if (!folder.empty()) settings.SR3Dir = folder;
        int slot = ImportCharacter(roster, table.Order, sheets.Edit(), tables, settings,
                                   FileNamePart(file), prompter_, random_);
        if (slot > 0) lastSlot = slot;
    }
    // A refused import has said so and changed nothing; with none imported the turn goes on.
    if (lastSlot == 0) return;
    table.RefreshGrid();
    XFerPC(lastSlot);
    table.Reset();
    FollowShown(table);
}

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
    return StateDesk{roster,
                     table,
                     sheets,
                     tables,
                     settings,
                     prompter_,
                     random_,
                     [this] { StorePC(); },
                     [this](int slot) { XFerPC(slot); }};
}

bool MainForm::FileSave() {
    StateDesk desk = State();
    return ::tw::FileSave(desk);
}

bool MainForm::FileLoad() {
    StateDesk desk = State();
    // The grid shows each loaded combatant's damage code at once.
    desk.loaded = [](Player& p) { p.DamCode = DamageCodeOf(p); };
    return ::tw::FileLoad(desk);
}

bool MainForm::NoteSave() {
    return notesPage.Save(SelectedCombatant() ? &roster.Current() : nullptr, prompter_);
}

bool MainForm::NoteLoad() {
    return notesPage.Load(SelectedCombatant() ? &roster.Current() : nullptr, prompter_);
}

bool MainForm::ReopenLastFight() {
    if (lastFightPath.empty() || !FileExists(lastFightPath)) {
        prompter_.Message("There is no last fight to reopen.");
        return false;
    }
    Fight last;
    std::string error;
    if (!ReadFightFile(lastFightPath, last, &error)) {
        prompter_.Message("The last fight " + lastFightPath + " cannot be read (" + error + ").");
        return false;
    }
    fight_ = std::move(last);
    return true;
}

void MainForm::HelpContents() { ShowUserGuide(prompter_); }

void MainForm::ToggleDelay() { mnuPDelay = table.Delay(mnuPDelay); }

void MainForm::ToggleInactive() { mnuPInactive = table.Inactive(mnuPInactive); }

void MainForm::InitApply() {
    initPage.Apply(roster.Current(), prompter_, table);
    FollowShown(table);
}

void MainForm::GridArrow(int delta) { GridStep(table, delta); }

void MainForm::InitCancel() { initPage.Cancel(roster.Current()); }

void MainForm::InitReRollMe() { initPage.ReRollMe(roster.Current(), random_, prompter_); }

void MainForm::InitModeClick(int element) { initPage.ClickInitMode(element, roster.Current()); }

void MainForm::SelectPlayerPage(int page) {
    if (page >= 0 && page < static_cast<int>(PlayerPages().size())) TabPlayer = page;
}

void MainForm::SelectInfoPage(int page) {
    if (page >= 0 && page < static_cast<int>(InfoPages().size())) TabInfo = page;
}

std::vector<std::string> MainForm::InformationText() const {
    return InformationLines(ProgramDataFolder());
}

std::vector<PageForm*> MainForm::Pages() {
    std::vector<PageForm*> pages = {&basePage, &damagePage, &initPage, &weaponModsPage, &notesPage};
    for (PageForm* page : sheetPages.All()) pages.push_back(page);
    return pages;
}

const CharacterSheet& MainForm::ShownSheet() const {
    return SheetAt(*sheets, sheetPages.CurrentSheet);
}

void MainForm::XFerPC(int slot) {
    if (slot < 0 || slot > kMaxSlot) return;
    roster.CurrentPCpointer = static_cast<int16_t>(slot);
    Player& p = roster.Players[slot];
    const CharacterSheet* sheet = SheetFor(*sheets, p.SheetIndex);
    for (PageForm* page : Pages()) {
        // The weapon boxes read the damage modifier: UpdateDamage runs once the tracks and
        // the initiative boxes are shown.
        if (page == &weaponModsPage) UpdateDamage(damagePage, p, table);
        page->Fill(p, sheet);
        // Step 4's boxes run their handlers: the modifiers of the combatant just shown.
        if (page == &weaponModsPage) combat.CalcTNMods();
    }
    mnuPDelay = p.Delay;
    mnuPInactive = p.inactive;
    fight_.mnuPHideBoard = p.HideBoard;
    // The sheet's derivations on the worn marks just shown: armor totals and weights.
    // Refused totals leave lblLWght as the record has it, not as the last combatant left it.
    sheetPages.lblLWght = p.LastWeight;
    sheetPages.ShowCharacterSheet(p, *sheets, p.SheetIndex, prompter_);
    if (sheet && !sheet->Attacks.empty()) basePage.weapons.slot[0].lblWeapon = sheet->Attacks;
    basePage.lblRace2 = sheetPages.edgeRace.lblrace;
    int pages = static_cast<int>(InfoPages().size());
    TabInfo = p.lastTab >= 0 && p.lastTab < pages ? p.lastTab : 0;
}

void MainForm::StorePC() { StoreAll(); }

bool MainForm::StoreAll() {
    // With nobody selected the panes belong to no record: the spare slot 0 stays as it is.
    if (roster.CurrentPCpointer < 1 || roster.CurrentPCpointer > kMaxSlot) return true;
    Player& p = roster.Current();
    // A refused box has said so and kept its field; the other pages are stored all the same.
    bool ok = true;
    for (PageForm* page : Pages()) ok = page->Store(p, prompter_) && ok;
    p.LastWeight = sheetPages.lblLWght;
    p.lastTab = static_cast<int16_t>(TabInfo);
    return ok;
}

bool MainForm::PressDamage(DamageButton button, int track) {
    if (roster.CurrentPCpointer < 1) return false;
    const int16_t roll = roster.Current().RRSLT;
    const bool changed = damagePage.Press(button, track, roster.Current(), prompter_, table);
    // The update zeroes the roll of the unconscious and the dying; a typed roll it left alone
    // stays in its box.
    if (roster.Current().RRSLT != roll) initPage.ShowRoll(roster.Current());
    // The target number modifiers read the damage modifier the update has just set.
    if (changed) combat.CalcTNMods();
    return changed;
}

bool MainForm::PressPool(PoolButton button) {
    if (roster.CurrentPCpointer < 1) return false;
    return basePage.Press(button, roster.Current(), prompter_);
}

void MainForm::PainResistanceChanged(const std::string& text) {
    weaponModsPage.txtPainResistance = text;
    if (roster.CurrentPCpointer >= 1) StorePC();
}

void MainForm::ClickArmor(int row, bool checked) {
    if (roster.CurrentPCpointer < 1) return;
    sheetPages.ClickArmor(row, checked, roster.Current(), ShownSheet(), prompter_);
}

void MainForm::ClickGear(int row, bool checked) {
    if (roster.CurrentPCpointer < 1) return;
    sheetPages.ClickGear(row, checked, roster.Current(), ShownSheet(), prompter_);
}

void MainForm::ClickWeapon(int row, bool checked) {
    if (roster.CurrentPCpointer < 1) return;
    sheetPages.ClickWeapon(row, checked, roster.Current(), ShownSheet(), prompter_);
}

void MainForm::AInfo() { sheetPages.AInfo(info, prompter_); }
void MainForm::ArInfo() { sheetPages.ArInfo(info, prompter_); }
void MainForm::GInfo() { sheetPages.GInfo(info, prompter_); }
void MainForm::MInfo() { sheetPages.MInfo(info, prompter_); }
void MainForm::EInfo() { sheetPages.EInfo(info, prompter_); }
void MainForm::Inventory() { SheetPages::Inventory(prompter_); }

const Player* MainForm::SelectedCombatant() {
    return roster.CurrentPCpointer >= 1 ? &roster.Current() : nullptr;
}

void MainForm::CP(int16_t n) { basePage.pools.CP = ::tw::CP(roster, n); }

int16_t MainForm::CheckPCAmbidexterity() { return ::tw::CheckPCAmbidexterity(roster, *sheets); }

std::string MainForm::SelectedBody() {
    if (roster.CurrentPCpointer < 1) return {};
    const CharacterSheet* sheet = SheetFor(*sheets, roster.Current().SheetIndex);
    return sheet ? sheet->Body : std::string();
}

void MainForm::RefreshPools() { ::tw::RefreshPools(roster, *sheets, prompter_); }

void MainForm::AddLog(const std::string& line) { gm.AddLine(line); }

void MainForm::ClearSheet(int sheetIndex) { ::tw::ClearSheet(sheets.Edit(), sheetIndex); }

Roller& MainForm::RollerEngine() {
    // The roller window object is created the first time a command needs it.
    if (!rollerLoaded_) {
        rollerLoaded_ = true;
        roller_.Load(settings.DatDir);
    }
    return roller_;
}

int MainForm::SelectedWeapon() {
    const SheetList& list = sheetPages.gear.lstWeapon;
    return list.HasSelection() ? list.selected : -1;
}

void MainForm::MarkWeaponCarried(int position) {
    SheetList& list = sheetPages.gear.lstWeapon;
    if (position >= 0 && position < static_cast<int>(list.checked.size()))
        list.checked[position] = true;
}

void MainForm::UpdateArmor() {
    if (roster.CurrentPCpointer < 1) return;
    sheetPages.UpdateArmor(roster.Current(), ShownSheet(), prompter_);
}

void MainForm::ShowRoller() {
    if (onShowRoller) onShowRoller();
}

void MainForm::ShowSkillLevel(SkillLevelForm& dialog) {
    if (onSkillLevel) onSkillLevel(dialog);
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
    Fight before = fight_;
    const bool logExisted = gm.Exists();
    const size_t logBefore = LogLength(gm);
    const int shownBefore = ShownRow(table);
    Dispatch(action);
    FollowWhenMoved(shownBefore, before.roster.CurrentPCpointer);
    --depth_;
    ++commands_;
    Changes changes = Compare(before, fight_);
    changes.gmLog = gm.Exists() != logExisted || LogLength(gm) != logBefore;
    TakeStep(action, std::move(before), changes);
    MarkSource(action, changes);
    Notify(changes);
}

void MainForm::TakeStep(const Action& action, Fight&& before, const Changes& changes) {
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
        history_.Step(std::move(before), storesTyping ? TypingStepName(typing_->act, typing_->whom)
                                                      : StepName(action, whom));
        if (goesOn)
            typing_->stepped = true;
        else if (typing)
            typing_ = TypingRun{action.act, action.a, shown, whom, true};
        else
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
        typing_->stepped = false;
    }
}

void MainForm::Replace(const Fight& fight) {
    const Fight before = fight_;
    fight_ = fight;
    ++commands_;
    Notify(Compare(before, fight_));
}

int MainForm::Observe(std::function<void(const Changes&)> observer) {
    const int key = nextObserver_++;
    observers_[key] = std::move(observer);
    return key;
}

void MainForm::Unobserve(int key) { observers_.erase(key); }

void MainForm::Notify(const Changes& changes) {
    lastChanges_ = changes;
    // An observer may remove itself (a window closing) while it is told.
    const auto observers = observers_;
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
