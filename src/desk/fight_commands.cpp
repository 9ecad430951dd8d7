// The fight file's commands of the main window's form: Open Fight, Save Fight, Save Fight As,
// the title bar that names the open fight, and Load State File's Replace or Add.

#include "core/dialog_folders.h"
#include "core/files.h"
#include "core/paths.h"
#include "core/program_start.h"
#include "desk/autosave.h"
#include "desk/fight_file.h"
#include "desk/main_form.h"

namespace tw {

const char* const kSaveFightFirst = "Save the fight on the desk first?";
const char* const kReplaceOrAdd =
    "Replace the combatants on the desk with the saved ones, or add them to the fight?";

namespace {

constexpr const char* kFightExtension = ".fight";

FileDialogRequest FightDialog(const char* title, const std::string& current) {
    FileDialogRequest r;
    r.title = title;
    // The folder of the fight last opened, saved or kept aside in this run.
    r.startFolder = DialogStartFolder(FileKind::Fight);
    r.filter = kFightFilter;
    r.defaultExtension = "fight";
    r.fileName = current;
    return r;
}

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string MainForm::WindowTitle() const {
    if (fightPath_.empty()) return kProgramTitle;
    std::string name = MessageText(FileNamePart(fightPath_));
    if (EndsWith(name, kFightExtension)) name.resize(name.size() - 6);
    return (unsaved_ ? "*" : "") + name + " \x97 " + kProgramTitle;  // an em dash in Windows-1252
}

bool MainForm::MayReplaceFight() {
    if (!unsaved_) return true;
    switch (prompter_.AskSave(kSaveFightFirst)) {
        case SaveAnswer::Save:
            return SaveFight();
        case SaveAnswer::Discard:
            return true;
        case SaveAnswer::Cancel:
            break;
    }
    return false;
}

bool MainForm::OpenFight() {
    if (!MayReplaceFight()) return false;
    const std::string path = prompter_.OpenFile(FightDialog("Open Fight", ""));
    if (path.empty()) return false;
    return OpenFightFile(path);
}

bool MainForm::OpenFightFile(const std::string& path) {
    Fight read;
    std::string error;
    if (!ReadFightFile(path, read, &error)) {
        // The reader says where, as "line N: ..."; a header of another version is line 1.
        if (error.rfind("line ", 0) != 0 && error.find("version") != std::string::npos)
            error = "line 1: " + error;
        prompter_.Message("The fight file " + MessageText(path) + " cannot be opened (" +
                          MessageText(error) + "). The fight on the desk is as it was.");
        return false;
    }
    RememberDialogFile(FileKind::Fight, path);
    fight_ = std::move(read);
    fightPath_ = path;
    unsaved_ = false;
    ++fileSyncs_;
    return true;
}

bool MainForm::SaveFight() {
    if (fightPath_.empty()) return SaveFightAs();
    return SaveFightTo(fightPath_);
}

bool MainForm::SaveFightAs() {
    std::string path = prompter_.SaveFile(FightDialog(kSaveFightAsTitle, FileNamePart(fightPath_)));
    if (path.empty()) return false;
    // A name typed without the extension still gives a file that Open Fight lists.
    if (!EndsWith(FileNamePart(path), kFightExtension)) path += kFightExtension;
    return SaveFightTo(path);
}

bool MainForm::SaveFightTo(const std::string& path) {
    // The panes as they were left are part of the fight: nothing needs storing first, and a
    // save changes nothing on the desk.
    std::string error;
    if (!WriteFightFile(path, fight_, &error)) {
        prompter_.Message("The fight could not be saved to " + MessageText(path) + " (" +
                          MessageText(error) + "). Any earlier file of that name is unchanged.");
        return false;
    }
    RememberDialogFile(FileKind::Fight, path);
    fightPath_ = path;
    unsaved_ = false;
    ++fileSyncs_;
    return true;
}

void MainForm::OpenFiles(const std::vector<std::string>& paths) {
    std::vector<std::string> characters;
    for (const std::string& path : paths) {
        switch (StartFileKindOf(path)) {
            case StartFileKind::Fight:
                if (MayReplaceFight()) OpenFightFile(path);
                break;
            case StartFileKind::State:
                LoadStateAsked(path);
                break;
            case StartFileKind::Character:
                characters.push_back(path);
                break;
            case StartFileKind::Other:
                prompter_.Message(
                    "Tarnwick opens fight files (.fight), state files (.srt) and "
                    "character files (.sr3); " +
                    MessageText(path) + " is none of them.");
                break;
        }
    }
    if (!characters.empty()) ImportFiles(characters);
}

bool MainForm::LoadStateAsked(const std::string& path) {
    if (path.empty()) return false;
    if (CountPlayers(fight_.roster) > 0) {
        switch (prompter_.AskChoice(kReplaceOrAdd, {"Replace", "Add", "Cancel"})) {
            case 0:
                table_.FileNew();
                break;
            case 1:
                break;
            default:
                return false;
        }
    }
    StateDesk desk = State();
    // The grid shows each loaded combatant's damage code at once.
    desk.loaded = [](Player& p) { p.DamCode = DamageCodeOf(p); };
    // Added while a turn runs: the newcomers may join it.
    const JoinAnswer join = table_.AskJoin();
    if (join == JoinAnswer::Cancel) return false;
    if (join != JoinAnswer::Join) {
        if (join == JoinAnswer::NewTurn) table_.NewTurn();  // the turn in progress ends first
        return LoadStateFile(desk, path).read;
    }
    // Join: the file's combatants come in, the desk's turn and its combatants stay as they
    // were (the load's own turn state and reset are undone for them).
    Roster& roster = fight_.roster;
    const Roster roster0 = roster;
    const TurnState state0 = table_.State;
    const std::string phase0 = table_.lblPhase;
    const int actor = table_.SlotAt(state0.LTurn);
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
    table_.State = state0;
    table_.lblPhase = phase0;
    // The load sorted the order: the actor's place is found again before the join sorts.
    table_.State.LTurn = actor != 0 ? FindOrderPos(table_.Order, actor) : int16_t{0};
    table_.Join(newcomers);
    return true;
}

}  // namespace tw
