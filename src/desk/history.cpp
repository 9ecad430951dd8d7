#include "desk/history.h"

#include <utility>

#include "desk/fight_file.h"
#include "desk/main_form.h"

namespace tw {

StepKind StepKindOf(MainCommand command) {
    switch (command) {
        case MainCommand::FileSave:  // a saved file changes no fight
        case MainCommand::FileExit:
        case MainCommand::ViewGM:
        case MainCommand::ShowRoller:
        case MainCommand::ViewStatusBar:  // a view of the desk, not of the fight
        case MainCommand::ViewOptions:
        case MainCommand::HelpContents:
        case MainCommand::HelpSearch:
        case MainCommand::HelpAbout:
        case MainCommand::EditUndo:
        case MainCommand::EditRedo:
        case MainCommand::ViewBoard:  // the players' views, not the fight
        case MainCommand::ViewNetBoard:
        case MainCommand::BoardConditions:
            return StepKind::Never;
        default:
            return StepKind::Command;
    }
}

StepKind StepKindOf(const Action& action) {
    switch (action.act) {
        case Act::Menu:
            return StepKindOf(static_cast<MainCommand>(action.a));
        case Act::Toolbar:
            for (const ToolbarButton& button : MainToolbar())
                if (action.text == button.Key) return StepKindOf(button.Command);
            return StepKind::Never;
        case Act::NoteSave:
        case Act::InfoButton:
        case Act::Inventory:
            return StepKind::Never;
        case Act::GridClick:
        case Act::GridCell:
        case Act::GridKey:
        case Act::GridArrow:
        case Act::PlayerPage:
        case Act::InfoPage:
        case Act::SelectRow:
        case Act::TypeShots:
        case Act::TypePool:
        case Act::TypeReac:
        case Act::TypeInit:
        case Act::TypeRRSLT:
        case Act::TypeTBTT:
        case Act::TypeRC:
        case Act::TypeGyro:
        case Act::TypePainResistance:
        case Act::TypeNotes:
        case Act::TypeNoteFileName:
            return StepKind::Record;
        default:
            // The roller's own boxes and buttons are its form; a roll that hands combat-pool
            // dice back stores them into the record.
            return action.act >= Act::RollerTab ? StepKind::Record : StepKind::Command;
    }
}

namespace {

// The fields a store writes back from what the panes show and nobody types: the sheet page
// last shown, the weight and race labels, the uncompensated recoil the firing computes.
void TakeShownFields(Player& p, const Player& from) {
    p.lastTab = from.lastTab;
    p.LastWeight = from.LastWeight;
    p.Race = from.Race;
    p.URCPrim = from.URCPrim;
    p.URCSec = from.URCSec;
}

// The records as the game master means them: which combatant is shown and what a store copies
// back from the panes' labels are no changes of his.
bool RecordsDiffer(const Roster& r0, const Roster& r1) {
    if (r0.RoundCount != r1.RoundCount || r0.EndOfTurnText != r1.EndOfTurnText ||
        r0.NumPlayers != r1.NumPlayers || r0.InfoCnt != r1.InfoCnt || r0.InitPhase != r1.InitPhase)
        return true;
    for (size_t i = 0; i < r0.Players.size(); ++i) {
        const Player& p0 = r0.Players[i];
        const Player& p1 = r1.Players[i];
        if (p0 == p1) continue;
        Player same = p0;
        TakeShownFields(same, p1);
        if (!(same == p1)) return true;
    }
    return false;
}

}  // namespace

bool IsStep(const Action& action, const Fight& before, const Fight& after, const Changes& changes) {
    switch (StepKindOf(action)) {
        case StepKind::Never:
            return false;
        case StepKind::Command: {
            Changes fight = changes;
            fight.gmLog = false;  // the log keeps its lines whatever is undone
            return fight.Any();
        }
        case StepKind::Record:
            return changes.sheets || changes.turn ||
                   (changes.roster && RecordsDiffer(before.roster, after.roster));
    }
    return false;
}

std::string StepName(MainCommand command) {
    using C = MainCommand;
    switch (command) {
        case C::FileNew:
            return "New";
        case C::FileOpen:
            return "Import";
        case C::FileLoad:
            return "Load State File";
        case C::FileReopen:
            return "Reopen Last Fight";
        case C::TurnReRoll:
            return "ReRoll";
        case C::TurnReset:
            return "Reset To Top";
        case C::TurnPrevious:
            return "Previous";
        case C::TurnNext:
            return "Next";
        case C::TurnClear:
            return "Clear All Events";
        case C::PlayerDelay:
            return "Delay";
        case C::PlayerGrenade:
            return "Grenade";
        case C::PlayerRocket:
            return "Rocket";
        case C::PlayerInactive:
            return "Inactive";
        case C::PlayerMultiply:
            return "Multiply";
        case C::PlayerRemove:
            return "Remove";
        case C::PlayerHideBoard:
            return "Hide From Board";
        default:
            return "Command";
    }
}

std::string StepName(const Action& x) {
    switch (x.act) {
        case Act::Menu:
            return StepName(static_cast<MainCommand>(x.a));
        case Act::Toolbar:
            for (const ToolbarButton& button : MainToolbar())
                if (x.text == button.Key) return StepName(button.Command);
            return "Command";
        case Act::Drop:
            return "Import";
        case Act::Damage:
            switch (static_cast<DamageButton>(x.a)) {
                case DamageButton::Reduce:
                case DamageButton::Zero:
                    return "Heal";
                default:
                    return "Apply Damage";
            }
        case Act::Pool:
            return "Pool Dice";
        case Act::RangeSel:
            return "Range";
        case Act::WeaponLabel:
            return "Weapon Choice";
        case Act::FireOne:
        case Act::FireThree:
        case Act::FireFull:
            return "Fire";
        case Act::Reload:
            return "Reload";
        case Act::Unarmed:
            return "Unarmed";
        case Act::InitMode:
            return "Initiative Mode";
        case Act::InitApply:
            return "Apply Initiative";
        case Act::InitCancel:
            return "Cancel Initiative";
        case Act::InitReRollMe:
            return "ReRoll Me";
        case Act::Aid:
        case Act::TwoGuns:
            return "Weapon Mods";
        case Act::NoteLoad:
            return "Load Notes";
        case Act::CheckRow:
            return "Worn Mark";
        case Act::SetPrimary:
            return "Set Primary";
        case Act::SetSecondary:
            return "Set Secondary";
        case Act::Disarm:
            return "Disarm";
        case Act::SkillPrimary:
        case Act::SkillSecondary:
        case Act::MeleeSkill:
        case Act::ActiveSkillTest:
        case Act::OtherSkillTest:
        case Act::BodyTest:
        case Act::PerceptionTest:
            return "Skill";
        default:
            break;
    }
    // A typed box, a click that stored the boxes, a roll that handed dice back.
    return x.act >= Act::RollerTab ? "Roll" : "Typing";
}

// ---------------------------------------------------------------- the levels

// A level keeps the fight packed (desk/fight_file.h): each record on its own, the rest of the
// fight in one piece, the sheets and the GM log as the fight shares them; a piece equal to the
// one of the level beside it is shared, not kept twice. A record that holds nothing is one
// piece for all. So a level costs what the command changed, packed, whatever the command.
struct History::Level {
    using Piece = std::shared_ptr<const std::string>;
    std::array<Piece, kMaxSlot + 1> players;
    Piece rest;  // everything but the records, the sheets and the log
    SharedSheets sheets;
    std::shared_ptr<const GMLogForm> log;
    std::string name;
};

namespace {

using Level = History::Level;

// The piece of a record that holds nothing, shared by every level.
const Level::Piece& EmptyRecord() {
    static const Level::Piece empty = std::make_shared<const std::string>(PackedRecord(Player()));
    return empty;
}

// `bytes` as a piece, the neighbour's own when it holds the same.
Level::Piece Share(std::string&& bytes, const Level::Piece& neighbour) {
    if (neighbour && *neighbour == bytes) return neighbour;
    if (bytes == *EmptyRecord()) return EmptyRecord();
    return std::make_shared<const std::string>(std::move(bytes));
}

// The fight as a level, each piece equal to the neighbour's shared with it.
std::unique_ptr<Level> Pack(Fight&& f, const Level* neighbour, std::string name) {
    auto level = std::make_unique<Level>();
    static const Player empty;
    for (size_t i = 0; i < level->players.size(); ++i) {
        Player& p = f.roster.Players[i];
        if (p == empty) {
            level->players[i] = EmptyRecord();
            continue;
        }
        level->players[i] =
            Share(PackedRecord(p), neighbour ? neighbour->players[i] : Level::Piece());
        p = Player();
    }
    level->sheets = std::move(f.sheets);
    f.sheets = SharedSheets();
    if (neighbour && *neighbour->log == f.gmLog)
        level->log = neighbour->log;
    else
        level->log = std::make_shared<const GMLogForm>(std::move(f.gmLog));
    f.gmLog = GMLogForm();
    level->rest = Share(PackedFight(f), neighbour ? neighbour->rest : Level::Piece());
    level->name = std::move(name);
    return level;
}

Fight Unpack(const Level& level) {
    Fight f;
    // The program's own bytes: they read back unless memory is broken.
    UnpackFight(*level.rest, f);
    for (size_t i = 0; i < level.players.size(); ++i)
        if (level.players[i] != EmptyRecord()) UnpackRecord(*level.players[i], f.roster.Players[i]);
    f.sheets = level.sheets;
    f.gmLog = *level.log;
    return f;
}

const std::string kNoName;

}  // namespace

History::History(size_t levels) : levels_(levels < 1 ? 1 : levels) {}
History::~History() = default;

void History::Step(Fight&& before, std::string name) {
    redo_.clear();
    const Level* neighbour = undo_.empty() ? nullptr : undo_.back().get();
    undo_.push_back(Pack(std::move(before), neighbour, std::move(name)));
    while (undo_.size() > levels_) undo_.pop_front();
}

const std::string& History::UndoName() const {
    return undo_.empty() ? kNoName : undo_.back()->name;
}
const std::string& History::RedoName() const {
    return redo_.empty() ? kNoName : redo_.back()->name;
}

Fight History::Undo(const Fight& current) {
    std::unique_ptr<Level> top = std::move(undo_.back());
    undo_.pop_back();
    Fight back = Unpack(*top);
    // The fight undone is kept under the same step's name, for Redo to replay.
    redo_.push_back(Pack(Fight(current), top.get(), top->name));
    return back;
}

Fight History::Redo(const Fight& current) {
    std::unique_ptr<Level> top = std::move(redo_.back());
    redo_.pop_back();
    Fight again = Unpack(*top);
    undo_.push_back(Pack(Fight(current), top.get(), top->name));
    return again;
}

void History::Clear() {
    undo_.clear();
    redo_.clear();
}

std::string UndoCaption(const History& history) {
    return history.CanUndo() ? "&Undo " + history.UndoName() : "&Undo";
}

std::string RedoCaption(const History& history) {
    return history.CanRedo() ? "&Redo " + history.RedoName() : "&Redo";
}

}  // namespace tw
