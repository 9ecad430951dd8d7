#include "desk/history.h"

#include <utility>

#include "core/field_count.h"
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
        case MainCommand::ViewLog:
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
        case Act::LogSave:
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
        case Act::SelectEffect:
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
        case C::PlayerAddEffect:
            return "Add Effect";
        case C::ViewLog:
            return "Combat Log";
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
        case Act::LogJump:
            return "Go Back";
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
        case Act::RemoveEffect:
            return "Remove Effect";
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

namespace {

// The roster without its records, and the fight without its roster, field for field. A field
// added to either must be added here too: the sizes below tell.
struct RosterHead {
    int16_t CurrentPCpointer = 0;
    int16_t RoundCount = 1;
    std::string EndOfTurnText;
    int16_t NumPlayers = -1;
    int16_t InfoCnt = 0;
    int16_t InitPhase = 0;
};
static_assert(sizeof(Roster) == sizeof(Roster::Players) + sizeof(RosterHead),
              "a roster field is missing from the history's level");

struct FightRest {
    SharedSheets sheets;
    TableState table;
    BaseStatsPageForm basePage;
    DamagePageForm damagePage;
    InitPageForm initPage;
    WeaponModsPageForm weaponModsPage;
    NotesPageForm notesPage;
    SheetPages sheetPages;
    bool mnuPDelay = false;
    bool mnuPInactive = false;
    bool mnuPHideBoard = false;
    bool mnuViewStatusBar = true;
    int TabPlayer = 0;
    int TabInfo = 0;
    RollerState roller;
};
static_assert(sizeof(Fight) == sizeof(Roster) + sizeof(FightRest),
              "a fight field is missing from the history's level");
// The sizes alone miss a small field that fits in padding: the counts do not.
static_assert(FieldCount<Fight>() == FieldCount<FightRest>() + 1,
              "a fight field is missing from the history's level");
static_assert(FieldCount<Roster>() == FieldCount<RosterHead>() + 1,
              "a roster field is missing from the history's level");

}  // namespace

struct History::Level {
    std::array<std::shared_ptr<const Player>, kMaxSlot + 1> players;
    RosterHead head;
    FightRest rest;
    std::string name;
};

namespace {

using Level = History::Level;

// The fight as a level; each record equal to the neighbour's is shared with it.
std::unique_ptr<Level> Pack(Fight&& f, const Level* neighbour, std::string name) {
    auto level = std::make_unique<Level>();
    for (size_t i = 0; i < level->players.size(); ++i) {
        Player& p = f.roster.Players[i];
        if (neighbour && *neighbour->players[i] == p)
            level->players[i] = neighbour->players[i];
        else
            level->players[i] = std::make_shared<const Player>(std::move(p));
    }
    Roster& r = f.roster;
    level->head = {r.CurrentPCpointer, r.RoundCount, std::move(r.EndOfTurnText),
                   r.NumPlayers,       r.InfoCnt,    r.InitPhase};
    level->rest = {std::move(f.sheets),
                   std::move(f.table),
                   std::move(f.basePage),
                   std::move(f.damagePage),
                   std::move(f.initPage),
                   std::move(f.weaponModsPage),
                   std::move(f.notesPage),
                   std::move(f.sheetPages),
                   f.mnuPDelay,
                   f.mnuPInactive,
                   f.mnuPHideBoard,
                   f.mnuViewStatusBar,
                   f.TabPlayer,
                   f.TabInfo,
                   std::move(f.roller)};
    level->name = std::move(name);
    return level;
}

Fight Unpack(const Level& level) {
    Fight f;
    for (size_t i = 0; i < level.players.size(); ++i) f.roster.Players[i] = *level.players[i];
    const RosterHead& h = level.head;
    f.roster.CurrentPCpointer = h.CurrentPCpointer;
    f.roster.RoundCount = h.RoundCount;
    f.roster.EndOfTurnText = h.EndOfTurnText;
    f.roster.NumPlayers = h.NumPlayers;
    f.roster.InfoCnt = h.InfoCnt;
    f.roster.InitPhase = h.InitPhase;
    const FightRest& r = level.rest;
    f.sheets = r.sheets;
    f.table = r.table;
    f.basePage = r.basePage;
    f.damagePage = r.damagePage;
    f.initPage = r.initPage;
    f.weaponModsPage = r.weaponModsPage;
    f.notesPage = r.notesPage;
    f.sheetPages = r.sheetPages;
    f.mnuPDelay = r.mnuPDelay;
    f.mnuPInactive = r.mnuPInactive;
    f.mnuPHideBoard = r.mnuPHideBoard;
    f.mnuViewStatusBar = r.mnuViewStatusBar;
    f.TabPlayer = r.TabPlayer;
    f.TabInfo = r.TabInfo;
    f.roller = r.roller;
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

Fight History::UndoLevel(size_t index) const { return Unpack(*undo_.at(index)); }

Fight History::RedoLevel(size_t index) const { return Unpack(*redo_.at(index)); }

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
