#include "desk/combat_log.h"

#include "core/numbers.h"
#include "desk/board.h"
#include "desk/history.h"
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
    const std::string turn = "Turn " + PlainDecimal(f.roster.RoundCount) + kDot;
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
    done_.push_back(std::move(line));
    undone_.clear();
    ++version_;
}

void CombatLog::Undo() {
    if (done_.empty()) return;
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    ++version_;
}

void CombatLog::Redo() {
    if (undone_.empty()) return;
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    ++version_;
}

void CombatLog::Follow(const History& history) {
    if (undone_.size() <= history.RedoCount()) return;
    // The oldest undone lines are the ones Redo would reach last.
    undone_.erase(undone_.begin(), undone_.begin() + static_cast<std::ptrdiff_t>(
                                                         undone_.size() - history.RedoCount()));
    ++version_;
}

std::vector<CombatLog::Row> CombatLog::Rows(const History& history) const {
    std::vector<Row> rows;
    rows.reserve(Size());
    const size_t reach = std::min(history.UndoCount(), done_.size());
    for (size_t i = 0; i < done_.size(); ++i)
        rows.push_back({done_[i], false, i + reach >= done_.size()});
    for (size_t i = undone_.size(); i-- > 0;) rows.push_back({kUndone + undone_[i], true, true});
    return rows;
}

bool CombatLog::Locate(int row, const History& history, Place& place) const {
    if (row < 0) return false;
    const size_t r = static_cast<size_t>(row);
    if (r < done_.size()) {
        const size_t reach = std::min(history.UndoCount(), done_.size());
        const size_t first = done_.size() - reach;  // the oldest line the history holds
        if (r < first) return false;
        // The fight just after line r is the one before line r + 1, or the fight now.
        place = {false, history.UndoCount() - (done_.size() - (r + 1))};
        return true;
    }
    const size_t u = r - done_.size();  // 0: the next to redo
    if (u >= undone_.size() || u >= history.RedoCount()) return false;
    place = {true, history.RedoCount() - 1 - u};
    return true;
}

const std::string& CombatLog::Line(int row) const {
    static const std::string none;
    if (row < 0) return none;
    const size_t r = static_cast<size_t>(row);
    if (r < done_.size()) return done_[r];
    const size_t u = r - done_.size();
    return u < undone_.size() ? undone_[undone_.size() - 1 - u] : none;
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
