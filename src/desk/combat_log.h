#pragma once
// The combat log: one line per step of the history, and one per roll, newest last, each stamped
// with where the fight stood after it ("Turn 3 · Pass 1 · Apply Damage: Moss (serious physical)").
// Grenades and rockets that land and effects that end are named on the line of the step that set
// them off. Steps taken back by Undo stay in the list as undone until a new step replaces them.
//
// The log keeps every line as text; the last ones, as far as the history reaches (100
// levels), can be jumped back to: the desk then puts back the fight as it was just after
// that step, as one step of its own ("Go Back to: ...").

#include <cstddef>
#include <string>
#include <vector>

#include "core/accessible_names.h"
#include "desk/fight.h"

namespace tw {

class History;

// The spoken names of frmLog's controls.
const AccessibleNames& LogWindowNames();

// "Turn 3 · Pass 1", "Turn 3 · Beginning of turn", "Turn 3 · End of turn" (Windows-1252).
std::string LogStamp(const Fight& fight);
// The line of a step named `name` that turned `before` into `after`.
std::string LogLine(const std::string& name, const Fight& before, const Fight& after);

class CombatLog {
public:
    // A step went onto the history: its line; the undone lines are gone.
    void Step(std::string line);
    // A line that is no step of the history (a roll that changed no record): kept as text in
    // its place, reached as the step before it.
    void Note(std::string line);
    // The history's newest level was dropped (typing brought a box back to where it began):
    // its line goes too.
    void DropLast();
    // Undo and Redo moved one step between the history's stacks.
    void Undo();
    void Redo();
    // The undone lines beyond what the history can still redo are dropped (the history was
    // cleared, or a new step replaced them).
    void Follow(const History& history);

    struct Row {
        std::string text;  // as the list shows it: undone lines begin with "Undone: "
        bool undone = false;
        bool reachable = false;  // within the history: a jump can put that fight back
    };
    // Every line in the order it happened, undone steps in their places.
    std::vector<Row> Rows(const History& history) const;
    size_t Size() const { return entries_.size(); }
    // Changes whenever the rows may have.
    long Version() const { return version_; }
    // The rows as a text file: UTF-8, one line each, CR LF.
    std::string Text(const History& history) const;

    // Where the fight just after row `row` lies in the history: an undo level (its index from
    // the oldest; the history's size for the fight now) or a redo level (its index from the
    // oldest). False when the row is out of the history's reach.
    struct Place {
        bool redo = false;
        size_t level = 0;
    };
    bool Locate(int row, const History& history, Place& place) const;
    const std::string& Line(int row) const;

private:
    enum class Kind { Done, Undone, Note };
    struct Entry {
        std::string text;
        Kind kind = Kind::Done;
    };
    std::vector<Entry> entries_;  // oldest first
    size_t undone_ = 0;           // entries of kind Undone: all of them after the last Done
    long version_ = 0;
};

}  // namespace tw
