#include "desk/history.h"

#include <utility>

#include "desk/fight_file.h"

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
// Only the records the comparison found different are looked at.
bool RecordsDiffer(const Roster& r0, const Roster& r1, const std::bitset<kMaxSlot + 1>& differ) {
    if (r0.RoundCount != r1.RoundCount || r0.EndOfTurnText != r1.EndOfTurnText ||
        r0.NumPlayers != r1.NumPlayers || r0.InfoCnt != r1.InfoCnt || r0.InitPhase != r1.InitPhase)
        return true;
    for (size_t i = 0; i < r0.Players.size(); ++i) {
        if (!differ[i]) continue;
        const Player& p0 = r0.Players[i];
        const Player& p1 = r1.Players[i];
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
                   (changes.roster && RecordsDiffer(before.roster, after.roster, changes.records));
    }
    return false;
}

// ---------------------------------------------------------------- the levels

// A level keeps the fight packed (desk/fight_file.h): each record on its own, the rest of the
// fight in one piece, the sheets and the GM log as the fight shares them; a piece equal to the
// one of the level beside it is shared, not kept twice. A record that holds nothing is one
// piece for all. So a level costs what the command changed, packed, whatever the command.
struct History::Level {
    using Piece = std::shared_ptr<const std::string>;
    // Made with the sheets it shares: an empty table of sheets of its own would cost a new one.
    explicit Level(const SharedSheets& shared) : sheets(shared) {}
    std::array<Piece, kMaxSlot + 1> players;
    Piece rest;  // everything but the records, the sheets and the log
    // Levels the desk steps from keep the parts apart from the rest (none: in the rest).
    std::array<Piece, kPartCount> parts;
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
    auto level = std::make_unique<Level>(f.sheets);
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
    if (neighbour && *neighbour->log == f.gmLog)
        level->log = neighbour->log;
    else
        level->log = std::make_shared<const GMLogForm>(std::move(f.gmLog));
    f.gmLog = GMLogForm();
    level->rest = Share(PackedFight(f), neighbour ? neighbour->rest : Level::Piece());
    level->name = std::move(name);
    return level;
}

// A record of the kept fight packed anew, the neighbour's piece when it holds the same.
Level::Piece KeptRecord(const Player& p, const Level::Piece& neighbour) {
    static const Player empty;
    if (p == empty) return EmptyRecord();
    return Share(PackedRecord(p), neighbour);
}

Fight Unpack(const Level& level) {
    Fight f;
    // The program's own bytes: they read back unless memory is broken.
    UnpackFight(*level.rest, f);
    for (size_t i = 0; i < level.players.size(); ++i)
        if (level.players[i] != EmptyRecord()) UnpackRecord(*level.players[i], f.roster.Players[i]);
    for (size_t i = 0; i < level.parts.size(); ++i)
        if (level.parts[i]) UnpackPart(*level.parts[i], f, static_cast<int>(i));
    f.sheets = level.sheets;
    f.gmLog = *level.log;
    return f;
}

// Lets UndoName and RedoName return a reference even when their stack is empty.
const std::string kNoName;

// The sheets of the kept pieces, which hold none: one empty table for every history.
const SharedSheets& NoSheets() {
    static const SharedSheets none;
    return none;
}

}  // namespace

History::History(size_t levels)
    : levels_(levels < 1 ? 1 : levels), kept_(std::make_unique<Level>(NoSheets())) {
    KeptAnew();
}
History::~History() = default;

// A new step empties the redo stack, as the undone fights no longer follow from the present one.
// Past the limit the oldest level goes: with a limit of 3, a fourth step drops the first. Records
// it shared live on in the levels that still point to them.
void History::Step(Fight&& before, std::string name) {
    redo_.clear();
    const Level* neighbour = undo_.empty() ? nullptr : undo_.back().get();
    undo_.push_back(Pack(std::move(before), neighbour, std::move(name)));
    while (undo_.size() > levels_) undo_.pop_front();
}

void History::StepKept(const Fight& before, std::string name) {
    redo_.clear();
    const Level* neighbour = undo_.empty() ? nullptr : undo_.back().get();
    Level& kept = *kept_;
    for (size_t i = 0; i < kept.players.size(); ++i)
        if (stale_.records[i])
            kept.players[i] = KeptRecord(before.roster.Players[i],
                                         neighbour ? neighbour->players[i] : Level::Piece());
    if (stale_.rest)
        kept.rest = Share(PackedRest(before), neighbour ? neighbour->rest : Level::Piece());
    for (size_t i = 0; i < kept.parts.size(); ++i)
        if (stale_.parts[i])
            kept.parts[i] = Share(PackedPart(before, static_cast<int>(i)),
                                  neighbour ? neighbour->parts[i] : Level::Piece());
    if (stale_.log) {
        if (neighbour && *neighbour->log == before.gmLog)
            kept.log = neighbour->log;
        else
            kept.log = std::make_shared<const GMLogForm>(before.gmLog);
    }
    stale_ = Taken();
    auto level = std::make_unique<Level>(before.sheets);
    level->players = kept.players;
    level->rest = kept.rest;
    level->parts = kept.parts;
    level->log = kept.log;
    level->name = std::move(name);
    undo_.push_back(std::move(level));
    while (undo_.size() > levels_) undo_.pop_front();
}

void History::Kept(const Taken& changed) {
    stale_.records |= changed.records;
    stale_.parts |= changed.parts;
    stale_.rest = stale_.rest || changed.rest;
    stale_.log = stale_.log || changed.log;
}

void History::KeptAnew() {
    stale_.records.set();
    stale_.parts.set();
    stale_.rest = stale_.log = true;
}

// The reference points into the top level, so it holds only until that level leaves the stack.
const std::string& History::UndoName() const {
    return undo_.empty() ? kNoName : undo_.back()->name;
}
const std::string& History::RedoName() const {
    return redo_.empty() ? kNoName : redo_.back()->name;
}

// The undo stack must not be empty. One level leaves it and one joins the redo stack, so the two
// together never grow here and need no trimming: 3 and 0 become 2 and 1.
Fight History::Undo(const Fight& current) {
    // Taken off the stack but kept alive to the end, as it is still needed as the neighbour and
    // for its name.
    std::unique_ptr<Level> top = std::move(undo_.back());
    undo_.pop_back();
    Fight back = Unpack(*top);
    // The fight undone is kept under the same step's name, for Redo to replay.
    redo_.push_back(Pack(Fight(current), top.get(), top->name));
    return back;
}

// The mirror of Undo, with the same need for a non-empty stack. The name travels along: a step
// called "Fire" is "Fire" on the redo stack and again on the undo stack.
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

Fight History::UndoLevel(size_t index) const { return Unpack(*undo_.at(index)); }

Fight History::RedoLevel(size_t index) const { return Unpack(*redo_.at(index)); }

void History::Clear() {
    undo_.clear();
    redo_.clear();
}

// The ampersand marks the menu's access key. With "Reload" on top the caption reads "&Undo
// Reload"; with nothing to undo it is the bare word.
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
