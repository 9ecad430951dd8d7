#include "desk/history.h"

#include <utility>

#include "core/field_count.h"

namespace tw {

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
    bool mnuPHideConditions = false;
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
                   f.mnuPHideConditions,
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
    f.mnuPHideConditions = r.mnuPHideConditions;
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

bool History::TopEquals(const Fight& fight) const {
    return !undo_.empty() && Unpack(*undo_.back()) == fight;
}

void History::DropTop() {
    if (!undo_.empty()) undo_.pop_back();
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

std::string MenuCaption(const History& history, const MenuItem& item) {
    if (item.Command == MainCommand::EditUndo) return UndoCaption(history);
    if (item.Command == MainCommand::EditRedo) return RedoCaption(history);
    return item.Caption;
}

bool MenuEnabled(const History& history, MainCommand command) {
    if (command == MainCommand::EditUndo) return history.CanUndo();
    if (command == MainCommand::EditRedo) return history.CanRedo();
    return true;
}

}  // namespace tw
