#include "desk/combat_log.h"

#include <algorithm>

#include "core/numbers.h"
#include "desk/board.h"
#include "desk/history.h"
#include "initiative/fight_status.h"
#include "initiative/grid_marks.h"

namespace tw {

namespace {

constexpr const char* kDot = " \xB7 ";  // a middle dot in Windows-1252
constexpr const char* kUndone = "Undone: ";

void Add(std::string& text, const std::string& part, const char* separator = ", ") {
    if (part.empty()) return;
    if (!text.empty()) text += separator;
    text += part;
}

// The lines of a text of CR LF lines (grenades, rockets).
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            if (!line.empty()) lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

const Player* Shown(const Fight& f) {
    const int slot = f.roster.CurrentPCpointer;
    return slot >= 1 && slot <= kMaxSlot && f.roster.Players[slot].Used() ? &f.roster.Players[slot]
                                                                          : nullptr;
}

// What the step did, in a few words.
std::string Detail(const std::string& name, const Fight& before, const Fight& after) {
    const Player* shown = Shown(after);
    if (name.rfind("Go Back to: ", 0) == 0) return {};  // the name says it all
    if (name == "Next" || name == "Previous" || name == "Reset To Top" || name == "ReRoll") {
        if (after.table.State.SeqNum <= 0) return {};
        std::string acting;
        for (int slot : ActingSlots(after.table, after.roster))
            Add(acting, after.roster.Players[slot].Name);
        if (acting.empty()) return after.table.State.PhaseCnt > kLastPass ? "end of turn" : "";
        return acting + (shown && shown->Delay ? " delays" : " acts");
    }
    if (name == "Apply Damage" || name == "Heal") {
        for (int slot = 1; slot <= kMaxSlot; ++slot) {
            const Player& p0 = before.roster.Players[slot];
            const Player& p1 = after.roster.Players[slot];
            if (!p1.Used() || (p0.CurDamPhysical == p1.CurDamPhysical &&
                               p0.CurDamStun == p1.CurDamStun && p0.CurDamOver == p1.CurDamOver))
                continue;
            const std::string words = DamageCodeWords(p1.DamCode);
            return p1.Name + " (" + (words.empty() ? std::string("unhurt") : words) + ")";
        }
        return shown ? shown->Name : std::string();
    }
    if (name == "Import" || name == "Load State File") {
        std::string names;
        for (int slot = 1; slot <= kMaxSlot; ++slot)
            if (after.roster.Players[slot].Used() && !before.roster.Players[slot].Used())
                Add(names, after.roster.Players[slot].Name);
        return names;
    }
    if (name == "Roll" && shown) {
        const RollerForm& r = after.roller.form;
        const std::string successes = Trim(r.txtSuccess);
        return shown->Name + ", " + r.lblSkill + ", " + successes +
               (successes == "1" ? " success" : " successes");
    }
    if (name == "Add Effect" && shown && !shown->Effects.empty())
        return shown->Name + ", " + shown->Effects.back().Name;
    return shown ? shown->Name : std::string();
}

}  // namespace

const AccessibleNames& LogWindowNames() {
    static const AccessibleNames names = {
        {"lstLog",
         {"Combat log", "Every step of the fight, newest last; Enter goes back to the step"}},
        {"cmdLogSave", {"", "Writes the log as a text file"}},
    };
    return names;
}

std::string LogStamp(const Fight& f) {
    const std::string turn = "Turn " + PlainDecimal(CombatTurn(f.roster)) + kDot;
    const TurnState& s = f.table.State;
    if (s.SeqNum <= 0) return turn + "Beginning of turn";
    // Over, and not browsing back through it (someone would hold the action then).
    if (s.PhaseCnt > kLastPass && ActingSlots(f.table, f.roster).empty())
        return turn + "End of turn";
    int pass = s.PhaseCnt;
    if (s.SeqNum <= kHistoryLast && s.Turn2[s.SeqNum] >= 1 && s.Turn2[s.SeqNum] <= kLastPass)
        pass = s.Turn2[s.SeqNum];
    else if (pass > kLastPass)
        return turn + "End of turn";
    return turn + "Pass " + PlainDecimal(pass);
}

std::string LogLine(const std::string& name, const Fight& before, const Fight& after) {
    std::string line = LogStamp(after) + kDot + name;
    const std::string detail = Detail(name, before, after);
    if (!detail.empty()) line += ": " + detail;
    // What landed: grenades of an earlier turn and the rockets at the end of this one.
    std::string events;
    if (name == "Next") {
        for (int slot = 1; slot <= kMaxSlot; ++slot) {
            const Player& p0 = before.roster.Players[slot];
            if (!p0.PendingEvents.empty() && after.roster.Players[slot].PendingEvents.empty())
                for (const std::string& l : SplitLines(p0.PendingEvents)) Add(events, l, "; ");
        }
        if (!before.roster.EndOfTurnText.empty() && after.roster.EndOfTurnText.empty())
            for (const std::string& l : SplitLines(before.roster.EndOfTurnText))
                Add(events, l, "; ");
    }
    for (const std::string& ended : after.table.Ended) Add(events, ended, "; ");
    if (!events.empty()) line += "; " + events;
    return line;
}

void CombatLog::Step(std::string line) {
    // A new step: Redo has nothing left to replay.
    if (undone_ > 0) {
        std::erase_if(entries_, [](const Entry& e) { return e.kind == Kind::Undone; });
        undone_ = 0;
    }
    entries_.push_back({std::move(line), Kind::Done});
    ++version_;
}

void CombatLog::Note(std::string line) {
    entries_.push_back({std::move(line), Kind::Note});
    ++version_;
}

void CombatLog::Undo() {
    // The latest step taken; only the undone steps and notes lie after it.
    for (size_t i = entries_.size(); i-- > 0;)
        if (entries_[i].kind == Kind::Done) {
            entries_[i].kind = Kind::Undone;
            ++undone_;
            ++version_;
            return;
        }
}

void CombatLog::Redo() {
    // The earliest step undone (the last one Undo took back): the first after the last step
    // taken.
    size_t first = entries_.size();
    for (size_t i = entries_.size(); i-- > 0 && entries_[i].kind != Kind::Done;)
        if (entries_[i].kind == Kind::Undone) first = i;
    if (first == entries_.size()) return;
    entries_[first].kind = Kind::Done;
    --undone_;
    ++version_;
}

void CombatLog::DropLast() {
    for (size_t i = entries_.size(); i-- > 0;) {
        if (entries_[i].kind != Kind::Done) continue;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        ++version_;
        return;
    }
}

void CombatLog::Follow(const History& history) {
    if (undone_ <= history.RedoCount()) return;
    // The undone steps Redo would reach last go first.
    size_t keep = history.RedoCount();
    std::erase_if(entries_, [&keep](const Entry& e) {
        if (e.kind != Kind::Undone) return false;
        if (keep > 0) {
            --keep;
            return false;
        }
        return true;
    });
    undone_ = history.RedoCount();
    ++version_;
}

std::vector<CombatLog::Row> CombatLog::Rows(const History& history) const {
    // One walk, from the newest back, with what Locate counts: the steps taken after each
    // line and, for an undone one, the undone steps before it.
    std::vector<Row> rows(entries_.size());
    size_t later = 0;  // steps taken after the line
    size_t undoneLeft = undone_;
    bool reachable = false;     // that of the step a note belongs to, found further back
    std::vector<size_t> notes;  // notes waiting for the step before them
    for (size_t i = entries_.size(); i-- > 0;) {
        const Entry& e = entries_[i];
        Row& row = rows[i];
        row.undone = e.kind == Kind::Undone;
        row.text = row.undone ? kUndone + e.text : e.text;
        if (e.kind == Kind::Note) {
            notes.push_back(i);
            continue;
        }
        if (e.kind == Kind::Undone) {
            --undoneLeft;  // the undone steps before this one
            reachable = undoneLeft < history.RedoCount();
        } else {
            reachable = later <= history.UndoCount();
            ++later;
        }
        row.reachable = reachable;
        for (size_t n : notes) rows[n].reachable = reachable;
        notes.clear();
    }
    return rows;  // notes before every step stay out of reach
}

bool CombatLog::Locate(int row, const History& history, Place& place) const {
    if (row < 0 || static_cast<size_t>(row) >= entries_.size()) return false;
    // A note is reached as the step before it; a note before any step, not at all.
    size_t r = static_cast<size_t>(row);
    while (entries_[r].kind == Kind::Note) {
        if (r == 0) return false;
        --r;
    }
    if (entries_[r].kind == Kind::Undone) {
        // The undone steps in order are the redo levels from the top down.
        size_t before = 0;
        for (size_t i = 0; i < r; ++i) before += entries_[i].kind == Kind::Undone;
        if (before >= history.RedoCount()) return false;
        place = {true, history.RedoCount() - 1 - before};
        return true;
    }
    // The fight just after a step taken is the one before the next step taken, or the fight
    // now; the history holds the last UndoCount steps.
    size_t later = 0;
    for (size_t i = r + 1; i < entries_.size(); ++i) later += entries_[i].kind == Kind::Done;
    if (later > history.UndoCount()) return false;
    place = {false, history.UndoCount() - later};
    return true;
}

const std::string& CombatLog::Line(int row) const {
    static const std::string none;
    if (row < 0 || static_cast<size_t>(row) >= entries_.size()) return none;
    return entries_[static_cast<size_t>(row)].text;
}

std::string CombatLog::Text(const History& history) const {
    std::string text;
    for (const Row& row : Rows(history)) {
        text += Cp1252ToUtf8(row.text);
        text += "\r\n";
    }
    return text;
}

}  // namespace tw
