#pragma once
// The main window's engine form: the desk of one run. It holds the fight (desk/fight.h) and,
// beside it, the settings, reference tables, info table and GM log; the command table of the
// menus and the toolbar; and the one entry point, Do, through which every user action of the
// main window and the roller runs as one command, after which every observer is told once
// what changed. Each page of the detail panes is a form of its own (core/page_form.h), listed
// once in Pages(); XFerPC and StorePC walk that list.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "combat/base_stats_page.h"
#include "combat/combat_desk.h"
#include "combat/damage.h"
#include "combat/weapon_mods_page.h"
#include "core/page_form.h"
#include "core/player.h"
#include "core/seams.h"
#include "core/settings.h"
#include "desk/action.h"
#include "desk/actions_table.h"
#include "desk/combat_log.h"
#include "desk/desk_entry.h"
#include "desk/fight.h"
#include "desk/history.h"
#include "desk/main_placement.h"
#include "import/character_sheet.h"
#include "import/info_table.h"
#include "import/reference_tables.h"
#include "import/sheet_pages.h"
#include "initiative/combat_table.h"
#include "initiative/effects.h"
#include "initiative/init_page.h"
#include "roller/roller_form.h"
#include "roller/roller_host.h"
#include "state/gm_log.h"
#include "state/notes_page.h"
#include "state/state_file.h"

namespace tw {

extern const char* const kLoaderTitle;  // "Load SR3 Files"
// The fight file's dialogs and questions (desk/fight_commands.cpp).
extern const char* const kSaveFightFirst;  // "Save the fight on the desk first?"
extern const char* const kReplaceOrAdd;    // Load State File on a desk with combatants

class MainForm : public MainDesk, private TurnHooks, public RollerHost, private CombatHost {
    // The fight comes first: everything below works on it.
    Fight fight_;

public:
    MainForm(Prompter& prompter, UniformSource& random, UserSettings& store);
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    // Start-up steps 2 to 5: SR3Dir (the Options dialog through `openOptions` when it is
    // empty), then DatDir and the two flags from the file.
    void LoadSettings(const std::function<void()>& openOptions);
    // The main window's load; returns where and how large it opens. The observers are told
    // what it changed; it counts as no command.
    Placement Load() override;
    // The main window's close: the position is stored unless minimised.
    void Close(const Placement& current, bool minimised) override;

    // The fight, as one value: what the windows render, what a copy of the desk's state is.
    const Fight& Current() const override { return fight_; }
    // Whether the desk has changes no fight file holds: a step since the last open or save.
    bool FightModified() const { return unsaved_; }
    // The file last opened or saved ("" for none).
    const std::string& FightPath() const { return fightPath_; }
    // The title bar: "Ambush at the Docks \x97 Tarnwick" for the open fight, marked "*" while it
    // has unsaved changes; "Tarnwick" while no fight file is open.
    std::string WindowTitle() const override;
    // Puts a whole fight in place (the sheets shared with it); the observers hear of it.
    void Replace(const Fight& fight);

    // The entry point.
    void Do(const Action& action) override;
    int Observe(std::function<void(const Changes&)> observer) override;
    void Unobserve(int key) override;
    // How many commands the entry point has run, and what the last one changed.
    long CommandCount() const { return commands_; }
    // Whether a command is running (a question of it may be open in a nested event loop).
    bool InCommand() const { return depth_ > 0; }
    const Changes& LastChanges() const { return lastChanges_; }
    // The steps Edit, Undo and Redo take back and replay (desk/history.h).
    History& Steps() { return history_; }
    const History& Steps() const override { return history_; }
    // The combat log beside the history: one line per step (desk/combat_log.h).
    const CombatLog& Log() const override { return log_; }
    std::vector<CombatLog::Row> LogRows() const override { return log_.Rows(history_); }
    // Where a clean exit kept the last fight, for File, Reopen Last Fight ("": none).
    void SetLastFightPath(std::string path) { lastFightPath_ = std::move(path); }
    // A menu item's or toolbar button's command, through Do; whether the table has a
    // handler for it (the commands that open a window of their own are the window's).
    bool Run(MainCommand command);

    // A notice of the program's own outside any command (an autosave's failure), told at once;
    // undo keeps it, as it keeps the game master's notes.
    void Log(const std::string& line);

    // The desk's configuration, beside the fight.
    Settings& Options() override { return settings_; }
    GMDesk& GMLog() override { return gm_; }
    void ConnectWindows(std::function<void()> showRoller,
                        std::function<void(SkillLevelForm&)> skillLevel,
                        std::function<bool(EffectForm&)> effect) override {
        onShowRoller_ = std::move(showRoller);
        onSkillLevel_ = std::move(skillLevel);
        onEffectDialog_ = std::move(effect);
    }
    // The roller's engine (the srdr window renders it), loaded on first use.
    Roller& RollerEngine() override;
    // The Information window's lines (tarnwick.txt of the program folder).
    std::vector<std::string> InformationText() const override;

private:
    friend class DeskInsides;  // what tests and benchmarks set up and look into

    // Every page, in the order of the record table: the order XFerPC fills and StorePC
    // stores them.
    std::vector<PageForm*> Pages();
    // What a save or a load touches, with the panes' hooks.
    StateDesk State();
    // The Open command from its step 2 on, for files already picked (full paths): each file's
    // folder becomes SR3Dir before it is imported, as the loader's folder on display does.
    void ImportFiles(const std::vector<std::string>& paths);
    // The turn hooks: show a combatant, store the panes back.
    void XFerPC(int slot) override;
    void StorePC() override;
    // StorePC's answer: whether every box was stored (a refused box has said so).
    bool StoreAll();

    // The folders of the settings in use: the reference tables and the info table read from
    // DatDir again, the dialogs' character folder. The load runs it, and an Options OK.
    // (`afterOptions`: a table that cannot be read says so in the words of the dialog)
    void UseSettings(bool afterOptions = false);
    // The commands the table's handlers run.
    void FileOpen();
    // mnuFileSave, mnuFileLoad: the state file through its dialog; whether a file was written,
    // whether a load ran.
    bool FileSave();
    bool FileLoad();
    // Files dropped on the main window: only character files; any other file refuses the
    // whole drop with a message and nothing changes. Returns whether the files were taken.
    bool DropFiles(const std::vector<std::string>& paths);
    void HelpContents();
    // Puts back the fight a clean exit kept; whether it could be read.
    bool ReopenLastFight();

    // The fight file (desk/fight_commands.cpp). Open Fight: asked first when the desk has
    // unsaved changes, then the file's whole fight replaces the desk (an undoable step); a
    // file that is not a whole fight of this version is refused by name and line, the desk
    // as it was. Save Fight writes to the file last opened or saved, else as Save Fight As.
    // Each returns whether it opened or wrote.
    bool OpenFight();
    bool OpenFightFile(const std::string& path);
    // Files named to open, full paths, in order: a fight file opens as Open Fight does (asked
    // first on unsaved changes), a state file loads as Load State File does (Replace or Add
    // on a desk with combatants), the character files are imported together; others are
    // refused by name.
    void OpenFiles(const std::vector<std::string>& paths);
    bool SaveFight();
    bool SaveFightAs();
    bool SaveFightTo(const std::string& path);
    // Load State File on a desk with combatants asks Replace, Add or Cancel; Replace is File
    // New, then the load. Whether a load ran.
    bool LoadStateAsked(const std::string& path);
    // mnuPHideBoard: the selected combatant leaves the players' board or comes back to it.
    void ToggleHideBoard();
    // mnuPHideConditions: the board shows the selected combatant's row without its condition
    // and effects, or with them again.
    void ToggleHideConditions();
    // The board's "Show Conditions": on or off, kept in the settings file.
    void ToggleBoardConditions();
    // mnuPAddEffect: frmEffect for the selected combatant, the effect added on OK.
    void AddEffectCommand();
    // lstEffects and cmdRemoveEffect of the "Initiative / Mods" page.
    void SelectEffect(int row);
    void RemoveEffectCommand();
    // frmLog: Enter or a double-click on a row of lstLog puts the fight back to just after
    // that step, as one step; cmdLogSave writes the log as UTF-8 text. Whether it did.
    bool LogJump(int row);
    bool SaveLog();

    // The "Initiative / Mods" page's Apply.
    void InitApply();

    // The "Notes" page's cmdNoteSave, cmdNoteLoad.
    bool NoteSave();
    bool NoteLoad();

    void SelectPlayerPage(int page);
    void SelectInfoPage(int page);

    // The damage monitors: L, M, S, D, ">", "<", "<<" of a track (0 physical, 1 stun) on the
    // selected combatant, then UpdateDamage and the re-ordering. Returns whether it changed.
    bool PressDamage(DamageButton button, int track);
    // The ten pool buttons of "Base Stats".
    bool PressPool(PoolButton button);
    // The pain-resistance box changed: the panes are stored back.
    void PainResistanceChanged(const std::string& text);
    // A row of a check list clicked, after the click has toggled its mark (`checked`).
    void ClickArmor(int row, bool checked);   // lstArmor
    void ClickGear(int row, bool checked);    // lstGear
    void ClickWeapon(int row, bool checked);  // lstWeapon
    // The "?" buttons: the info table's answer on the selected row.
    void AInfo();   // cmdAInfo, augments
    void ArInfo();  // cmdArInfo, armor
    void GInfo();   // cmdGInfo, gear and weapons
    void MInfo();   // cmdMInfo, magic
    void EInfo();   // cmdEInfo, edges
    // Command5 "+" and Command6 "-" of the gear page.
    void Inventory();

    // What the roller reads and the one way it changes the selected combatant.
    const Player* SelectedCombatant() override;
    void CP(int16_t n) override;
    int16_t CheckPCAmbidexterity() override;
    std::string SelectedBody() override;

    void FollowWhenMoved(int shownRow, int16_t shownSlot);
    // Pushes the level of a step, or adds the action to the typing run the level holds.
    void TakeStep(const Action& action, const Fight& before, const Changes& changes);
    // The command of an action, without the snapshot and the notice.
    void Dispatch(const Action& action);
    // A check list's mark (armor, gear, weapons) and the "?" buttons, by list.
    void ClickCheckRow(SheetListId list, int row, bool checked);
    void InfoButton(SheetListId list);
    friend struct DeskCommands;  // the handlers of the table of actions
    // Asks "Save the fight on the desk first?" when the desk has unsaved changes; whether the
    // fight on the desk may be replaced now (saved or discarded).
    bool MayReplaceFight();
    void Notify(const Changes& changes);
    // The combat host.
    bool CanAct() override { return table_.CanAct(); }
    bool DisableSRDR() override { return settings_.DisableSRDR; }
    int16_t CurrentSheet() override { return fight_.sheetPages.CurrentSheet; }
    int SelectedWeapon() override;
    void MarkWeaponCarried(int position) override;
    void UpdateArmor() override;
    void ShowRoller() override;
    void ShowSkillLevel(SkillLevelForm& dialog) override;
    void RefreshPools() override;
    void AddLog(const std::string& line) override;
    void ClearSheet(int sheetIndex) override;
    // The sheet on display, the empty sheet when the combatant has none.
    const CharacterSheet& ShownSheet() const;

    // The desk's configuration and the engines beside the fight.
    Settings settings_;
    ReferenceTables tables_;
    Info info_;
    CombatTable table_;
    // The weapons, firing and skills commands of the pages, on the selected combatant. The
    // desk works on basePage, weaponModsPage and the Skills page.
    CombatDesk combat_;
    GMDesk gm_{fight_.gmLog};  // the GM window's log (lstGMinfo); the window is the main window's
    // The loader's last answer: the picked names, each followed by "|". The loader's folder
    // on display, also after Cancel, becomes settings_.SR3Dir.
    std::string loaderResult_;
    std::string lastFightPath_;
    // Set by the main window: show the roller window, run the Skill Level Select dialog
    // modally (unset: the roller stays hidden, the dialog closes without a choice).
    std::function<void()> onShowRoller_;
    std::function<void(SkillLevelForm&)> onSkillLevel_;
    // Set by the main window: runs frmEffect modally on the form; whether OK closed it
    // (unset: the dialog closes without an effect).
    std::function<bool(EffectForm&)> onEffectDialog_;

    Prompter& prompter_;
    UniformSource& random_;
    UserSettings& store_;
    Roller roller_;
    bool rollerLoaded_ = false;
    int depth_ = 0;
    long commands_ = 0;
    Changes lastChanges_;
    // The fight as the last command left it: the value the next one is compared with and
    // steps from, so no command copies the whole fight. Only the parts a command changed are
    // copied into it after the command; whatever changes the fight outside a command takes
    // its part too, or drops it (Settle). Made at the first command after a drop, so a start
    // neither copies the fight nor holds a second one before its first command.
    std::unique_ptr<Fight> settled_;
    std::vector<GridRowMarks> settledMarks_;  // its grid's row marks (empty: not worked out)
    void Settle();
    void CheckSettled(const char* when) const;
    void TakeLog();  // a line the log took outside a command
    // The fight may have changed outside a command (set-up through DeskInsides, the roller's
    // write-back called on its own): the next command starts from it as it is.
    bool unsettled_ = false;
    History history_;
    // The typing under way: the box (its action and element), whose it is, whether its level
    // has been pushed.
    struct TypingRun {
        Act act;
        int element;
        int16_t slot;
        std::string whom;
        bool stepped;
    };
    std::optional<TypingRun> typing_;
    CombatLog log_;
    std::string stepName_;  // a command's own name for its step ("" : the action's)
    std::map<int, std::function<void(const Changes&)>> observers_;
    int nextObserver_ = 1;
    std::string fightPath_;
    bool unsaved_ = false;
    long fileSyncs_ = 0;  // opens and saves of a fight file, so a command that did one is no change
};

}  // namespace tw
