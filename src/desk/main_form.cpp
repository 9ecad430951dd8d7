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
#include "desk/fight_file.h"
#include "import/character_file.h"
#include "initiative/grid_marks.h"

namespace tw {

const char* const kLoaderTitle = "Load SR3 Files";

const std::vector<Menu>& MainMenus() {
    using C = MainCommand;
    static const std::vector<Menu> menus = {
        {"&File",
         {{"mnuFileNew", "&New", "Ctrl+N", C::FileNew},
          {"mnuFileOpen", "&Open...", "Ctrl+O", C::FileOpen},
          {"mnuFileLoad", "&Load State File", "Ctrl+L", C::FileLoad},
          {"mnuFileSave", "&Save State File", "F4", C::FileSave},
          {"mnuFileReopen", "Reopen &Last Fight", "", C::FileReopen},
          {"mnuFileExit", "E&xit", "", C::FileExit}}},
        {"&Edit",
         {{"mnuEditUndo", "&Undo", "Ctrl+Z", C::EditUndo},
          {"mnuEditRedo", "&Redo", "Ctrl+Y", C::EditRedo, false, false, "Ctrl+Shift+Z"}}},
        {"&View",
         {{"mnuViewGM", "&GM Screens", "Ctrl+G", C::ViewGM},
          {"ShowRoller", "Show Roller", "F11", C::ShowRoller},
          {"mnuViewBoard", "&Players' Board", "F10", C::ViewBoard},
          {"mnuViewNetBoard", "Players' Board on the &Network...", "", C::ViewNetBoard},
          {"mnuViewLog", "Combat &Log", "Ctrl+J", C::ViewLog},
          {"mnuViewStatusBar", "Status &Bar", "", C::ViewStatusBar, true},
          {"mnuViewOptions", "&Options...", "", C::ViewOptions, false, true}}},
        {"&Turn",
         {{"mnuTReroll", "&ReRoll", "F5", C::TurnReRoll},
          {"mnuTReset", "R&eset To Top", "F6", C::TurnReset},
          {"mnuTPrev", "&Previous", "F7", C::TurnPrevious},
          {"mnuTNext", "&Next", "F8", C::TurnNext},
          {"mnuTClear", "&Clear All Events", "", C::TurnClear, false, true}}},
        {"&Player",
         {{"mnuPDelay", "&Delay", "F9", C::PlayerDelay, true},
          {"mnuPGrenade", "&Grenade", "", C::PlayerGrenade},
          {"mnuPRocket", "Rocke&t", "", C::PlayerRocket},
          {"mnuPInactive", "&Inactive", "F12", C::PlayerInactive, true},
          {"mnuPHideBoard", "Hide From Board", "", C::PlayerHideBoard, true},
          {"mnuPAddEffect", "Add &Effect...", "Ctrl+E", C::PlayerAddEffect},
          {"mnuPMult", "&Multiply ", "Ctrl+Ins", C::PlayerMultiply, false, true},
          {"mnuPRemove", "&Remove", "Del", C::PlayerRemove}}},
        {"&Help",
         {{"mnuHelpContents", "&Contents", "", C::HelpContents},
          {"mnuHelpSearchForHelpOn", "&Search For Help On...", "", C::HelpSearch},
          {"mnuHelpAbout", "&About ", "", C::HelpAbout, false, true}}},
    };
    return menus;
}

bool IsTurnCommand(MainCommand command) {
    for (const Menu& menu : MainMenus())
        if (std::string_view(menu.Caption) == "&Turn")
            for (const MenuItem& item : menu.Items)
                if (item.Command == command) return true;
    return false;
}

const std::vector<ToolbarButton>& MainToolbar() {
    using C = MainCommand;
    static const std::vector<ToolbarButton> buttons = {
        {"New", "New", "New", C::FileNew},
        {"Open", "Import Character", "Open", C::FileOpen},
        {"Reroll", "", "dice", C::TurnReRoll},
        {"Reset", "Reset to top", "ARW06UP", C::TurnReset},
        {"Prev", "Previous", "ARW06LT", C::TurnPrevious},
        {"Next", "Next", "ARW06RT", C::TurnNext},
        {"ClearFlag", "Clear All Events", "flag", C::TurnClear},
        {"Delay", "Toggle Delay", "stoplit2", C::PlayerDelay},
        {"Disable", "Toggle Active/Inactive", "slash", C::PlayerInactive},
        {"Grenade", "Grenade", "grenade", C::PlayerGrenade},
        {"Rocket", "Rocket", "dart", C::PlayerRocket},
        {"Multiply", "Multiply character (NPC)", "multiple", C::PlayerMultiply},
        {"Delete", "Delete Character", "Delete", C::PlayerRemove},
    };
    return buttons;
}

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
    bool ran = RunOne(command);
    // The grid's cursor stays on the combatant the panes show, wherever a sort moved it.
    FollowShown(table);
    return ran;
}

bool MainForm::RunOne(MainCommand command) {
    switch (command) {
        case MainCommand::FileNew:
            table.FileNew();
            return true;
        case MainCommand::FileOpen:
            FileOpen();
            return true;
        case MainCommand::ShowRoller:
            combat.ShowRoller();
            return true;
        case MainCommand::FileSave:
            FileSave();
            return true;
        case MainCommand::FileLoad:
            FileLoad();
            return true;
        case MainCommand::ViewStatusBar:
            ToggleStatusBar();
            return true;
        case MainCommand::TurnReRoll:
            table.ReRollAll();
            return true;
        case MainCommand::TurnReset:
            table.NewTurn();
            return true;
        case MainCommand::TurnPrevious:
            table.Previous();
            return true;
        case MainCommand::TurnNext:
            combat.NextAction();  // the next combatant's action starts without recoil
            table.Next();
            return true;
        case MainCommand::TurnClear:
            table.ClearAllEvents();
            return true;
        case MainCommand::PlayerDelay:
            ToggleDelay();
            return true;
        case MainCommand::PlayerGrenade:
            table.Grenade();
            return true;
        case MainCommand::PlayerRocket:
            table.Rocket();
            return true;
        case MainCommand::PlayerInactive:
            ToggleInactive();
            return true;
        case MainCommand::PlayerMultiply:
            table.Multiply();
            return true;
        case MainCommand::PlayerRemove:
            table.Remove();
            return true;
        case MainCommand::PlayerHideBoard:
            ToggleHideBoard();
            return true;
        case MainCommand::BoardConditions:
            ToggleBoardConditions();
            return true;
        case MainCommand::PlayerAddEffect:
            AddEffectCommand();
            return true;
        case MainCommand::HelpContents:
        case MainCommand::HelpSearch:
            HelpContents();
            return true;
        case MainCommand::EditUndo:
            if (history_.CanUndo()) {
                fight_ = history_.Undo(fight_);
                log_.Undo();
            }
            return true;
        case MainCommand::EditRedo:
            if (history_.CanRedo()) {
                fight_ = history_.Redo(fight_);
                log_.Redo();
            }
            return true;
        case MainCommand::FileReopen:
            ReopenLastFight();
            return true;
        default:
            return false;  // the window's own: Exit, GM Screens, Options, About
    }
}

bool MainForm::ToolbarClick(const std::string& key) {
    for (const ToolbarButton& button : MainToolbar())
        if (key == button.Key) return Run(button.Command);
    return false;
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
    const JoinAnswer join = table.AskJoin();
    if (join == JoinAnswer::Cancel) return;
    int lastSlot = 0;
    std::vector<int> newcomers;
    for (const std::string& file : paths) {
        // The folder on display becomes SR3Dir; the import resolves the bare name against it.
        std::string folder = FolderPart(file);
        if (!folder.empty()) settings.SR3Dir = folder;
        int slot = ImportCharacter(roster, table.Order, sheets.Edit(), tables, settings,
                                   FileNamePart(file), prompter_, random_);
        if (slot > 0) {
            lastSlot = slot;
            newcomers.push_back(slot);
        }
    }
    // A refused import has said so and changed nothing; with none imported the turn goes on.
    if (lastSlot == 0) return;
    table.RefreshGrid();
    XFerPC(lastSlot);
    if (join == JoinAnswer::Join)
        table.Join(newcomers);
    else if (join == JoinAnswer::NewTurn)
        table.NewTurn();  // the turn in progress ends here
    else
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
    const std::string path = prompter_.OpenFile(StateFileDialog(false));
    if (path.empty()) return false;
    RememberDialogFile(FileKind::State, path);
    const JoinAnswer join = table.AskJoin();
    if (join == JoinAnswer::Cancel) return false;
    if (join != JoinAnswer::Join) {
        if (join == JoinAnswer::NewTurn) table.NewTurn();  // the turn in progress ends first
        return LoadStateFile(desk, path).read;
    }
    // Join: the file's combatants come in, the desk's turn and its combatants stay as they
    // were (the load's own turn state and reset are undone for them).
    const Roster roster0 = roster;
    const TurnState state0 = table.State;
    const std::string phase0 = table.lblPhase;
    const int actor = table.SlotAt(state0.LTurn);
    const StateLoadResult result = LoadStateFile(desk, path);
    if (!result.read) return false;
    std::vector<int> newcomers;
    for (int slot = 1; slot <= kMaxSlot; ++slot) {
        if (roster0.Players[slot].Used())
            roster.Players[slot] = roster0.Players[slot];
        else if (roster.Players[slot].Used())
            newcomers.push_back(slot);
    }
    roster.RoundCount = roster0.RoundCount;
    roster.EndOfTurnText = roster0.EndOfTurnText;
    roster.InitPhase = roster0.InitPhase;
    table.State = state0;
    table.lblPhase = phase0;
    // The load sorted the order: the actor's place is found again before the join sorts.
    table.State.LTurn = actor != 0 ? FindOrderPos(table.Order, actor) : int16_t{0};
    table.Join(newcomers);
    return true;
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
    Dispatch(action);
    // The grid's cursor stays on the combatant the panes show, wherever a sort moved it.
    FollowShown(table);
    // The page lists the shown combatant's effects as the turn loop left them.
    initPage.ShowEffects(roster.Current());
    --depth_;
    ++commands_;
    Changes changes = Compare(before, fight_);
    changes.gmLog = gm.Exists() != logExisted || LogLength(gm) != logBefore;
    if (IsStep(action, before, fight_, changes)) {
        std::string name = stepName_.empty() ? StepName(action) : stepName_;
        log_.Step(LogLine(name, before, fight_));
        history_.Step(std::move(before), std::move(name));
    } else if (action.act == Act::RollerRoll) {
        log_.Note(LogLine("Roll", before, fight_));  // no step, but a line of the fight
    }
    stepName_.clear();
    log_.Follow(history_);
    Notify(changes);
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

void MainForm::Dispatch(const Action& x) {
    const int a = x.a;
    const int b = x.b;
    switch (x.act) {
        case Act::Menu:
            RunOne(static_cast<MainCommand>(a));
            return;
        case Act::Toolbar:
            for (const ToolbarButton& button : MainToolbar())
                if (x.text == button.Key) RunOne(button.Command);
            return;
        case Act::Drop:
            DropFiles(x.paths);
            return;
        case Act::GridClick:
            GridCurrentCell(a, b);
            GridClick(a);
            return;
        case Act::GridCell:
            GridCurrentCell(a, b);
            return;
        case Act::GridKey:
            GridKeyPress(a);
            return;
        case Act::GridArrow:
            GridArrow(a);
            return;
        case Act::PlayerPage:
            SelectPlayerPage(a);
            return;
        case Act::InfoPage:
            SelectInfoPage(a);
            return;
        case Act::RangeSel:
            ClickRange(a);
            return;
        case Act::WeaponLabel:
            combat.ClickWeaponLabel(a);
            return;
        case Act::TypeShots:
            combat.SetShots(a, x.text);
            return;
        case Act::FireOne:
            combat.cmdShots1(a);
            return;
        case Act::FireThree:
            combat.cmdShots3(a);
            return;
        case Act::FireFull:
            combat.cmdShotsFA(a);
            return;
        case Act::Reload:
            combat.cmdShotsZ(a);
            return;
        case Act::Unarmed:
            combat.cmdUnarmed();
            return;
        case Act::TypePool:
            if (std::string* box = PoolText(basePage.pools, a)) *box = x.text;
            return;
        case Act::Pool:
            PressPool(static_cast<PoolButton>(a));
            return;
        case Act::Damage:
            PressDamage(static_cast<DamageButton>(a), b);
            return;
        case Act::TypeReac:
            if (a >= 0 && a < 2) SetReac(a, x.text);
            return;
        case Act::TypeInit:
            if (a >= 0 && a < 2) SetInit(a, x.text);
            return;
        case Act::TypeRRSLT:
            SetRRSLT(x.text);
            return;
        case Act::InitMode:
            InitModeClick(a);
            return;
        case Act::InitApply:
            InitApply();
            return;
        case Act::InitCancel:
            InitCancel();
            return;
        case Act::InitReRollMe:
            InitReRollMe();
            return;
        case Act::SelectEffect:
            SelectEffect(a);
            return;
        case Act::RemoveEffect:
            RemoveEffectCommand();
            return;
        case Act::LogJump:
            LogJump(a);
            return;
        case Act::LogSave:
            SaveLog();
            return;
        case Act::TypeTBTT:
            combat.SetTBTT(a, x.text);
            return;
        case Act::TypeRC:
            combat.SetRC(a, x.text);
            return;
        case Act::TypeGyro:
            combat.SetGyro(a, x.text);
            return;
        case Act::Aid:
            combat.ClickAid(static_cast<SightingAid>(a), b);
            return;
        case Act::TwoGuns:
            combat.ClickTwoGuns();
            return;
        case Act::TypePainResistance:
            PainResistanceChanged(x.text);
            return;
        case Act::TypeNotes:
            SetNotes(x.text);
            return;
        case Act::TypeNoteFileName:
            SetNoteFileName(x.text);
            return;
        case Act::NoteSave:
            NoteSave();
            return;
        case Act::NoteLoad:
            NoteLoad();
            return;
        default:
            break;
    }
    if (x.act >= Act::RollerTab)
        DispatchRoller(x);
    else
        DispatchSheetPage(x);
}

void MainForm::DispatchSheetPage(const Action& x) {
    auto list = [this](int id) -> SheetList* {
        switch (static_cast<SheetListId>(id)) {
            case SheetListId::Weapon:
                return &sheetPages.gear.lstWeapon;
            case SheetListId::Gear:
                return &sheetPages.gear.lstGear;
            case SheetListId::Active:
                return &sheetPages.skills.lstActive;
            case SheetListId::Other:
                return &sheetPages.skills.lstOther;
            case SheetListId::Edges:
                return &sheetPages.edgeRace.lstEdges;
            case SheetListId::Race:
                return &sheetPages.edgeRace.lstRace;
            case SheetListId::Magic:
                return &sheetPages.magic.lstMagic;
            case SheetListId::Augments:
                return &sheetPages.augments.lstAugments;
            case SheetListId::Contacts:
                return &sheetPages.contacts.lstContacts;
            case SheetListId::Armor:
                return &sheetPages.armor.lstArmor;
        }
        return nullptr;
    };
    const bool checked = !x.text.empty();
    switch (x.act) {
        case Act::SelectRow:
            if (SheetList* l = list(x.a)) l->selected = x.b;
            return;
        case Act::CheckRow:
            switch (static_cast<SheetListId>(x.a)) {
                case SheetListId::Armor:
                    ClickArmor(x.b, checked);
                    return;
                case SheetListId::Gear:
                    ClickGear(x.b, checked);
                    return;
                case SheetListId::Weapon:
                    ClickWeapon(x.b, checked);
                    return;
                default:
                    return;
            }
        case Act::InfoButton:
            switch (static_cast<SheetListId>(x.a)) {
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
        case Act::Inventory:
            Inventory();
            return;
        case Act::SetPrimary:
            combat.cmdSetPrim();
            return;
        case Act::SetSecondary:
            combat.cmdSetSecond();
            return;
        case Act::Disarm:
            combat.cmdDisarm();
            return;
        case Act::SkillPrimary:
            combat.cmdSkillPrimary();
            return;
        case Act::SkillSecondary:
            combat.cmdSkillSecondary();
            return;
        case Act::MeleeSkill:
            combat.cmdMeleeSkill();
            return;
        case Act::ActiveSkillTest:
            sheetPages.skills.lstActive.selected = x.a;
            combat.ActiveDoubleClick();
            return;
        case Act::OtherSkillTest:
            sheetPages.skills.lstOther.selected = x.a;
            combat.OtherClick();
            return;
        case Act::BodyTest:
            combat.cmdBody();
            return;
        case Act::PerceptionTest:
            combat.cmdPerception();
            return;
        default:
            return;
    }
}

void MainForm::DispatchRoller(const Action& x) { RunRollerAction(RollerEngine(), x); }

}  // namespace tw
