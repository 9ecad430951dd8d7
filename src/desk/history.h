#pragma once
// Undo and redo: two stacks of earlier values of the fight.
//
//   - A step is a command that changed the fight as the game master means it (the table of
//     actions says which actions can be one and how to tell). Before it runs, the desk's copy of
//     the fight goes onto the undo stack with the step's name; a new step empties the redo stack.
//   - Undo puts the top value back and keeps the fight it replaces on the redo stack; Redo does
//     the reverse. Neither runs a command again: the values are the fights as they were.
//   - A level keeps the fight packed, each combatant's record once: a record or the rest of
//     the fight equal to the one of the level beside it is shared, not copied, as the
//     character sheets already are; so a level costs what its command changed.

#include <array>
#include <bitset>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "desk/action.h"
#include "desk/actions_table.h"
#include "desk/fight.h"

namespace tw {

// Whether the command that turned `before` into `after` is a step (its kind in the table of
// actions, desk/actions_table.h); `changes` is their Compare.
bool IsStep(const Action& action, const Fight& before, const Fight& after, const Changes& changes);

constexpr size_t kUndoLevels = 100;

class History {
public:
    explicit History(size_t levels = kUndoLevels);
    ~History();
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    // The fight before a step that has just run; empties the redo stack.
    void Step(Fight&& before, std::string name);
    // The same for the desk, which keeps the fight between commands: `before` is that fight,
    // and the history keeps it packed as it is told of its changes, so a step packs only the
    // records and parts changed since the last (Kept) and shares the rest.
    void StepKept(const Fight& before, std::string name);
    // The kept fight changed as TakeChanges says.
    void Kept(const Taken& changed);
    // The kept fight was replaced as a whole.
    void KeptAnew();
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // The names of the steps Undo and Redo would take back or replay ("" for none).
    const std::string& UndoName() const;
    const std::string& RedoName() const;
    // The fight to put in place of `current`, which is kept for the other direction.
    // Only when CanUndo / CanRedo.
    Fight Undo(const Fight& current);
    Fight Redo(const Fight& current);
    // Whether the top undo level holds `fight`; dropping it (a run of typing that came back to
    // where it began).
    bool TopEquals(const Fight& fight) const;
    void DropTop();
    void Clear();
    size_t UndoCount() const { return undo_.size(); }
    size_t RedoCount() const { return redo_.size(); }
    // The fight a level holds, counted from the oldest; only below UndoCount / RedoCount.
    Fight UndoLevel(size_t index) const;
    Fight RedoLevel(size_t index) const;

    struct Level;

private:
    size_t levels_;
    std::deque<std::unique_ptr<Level>> undo_, redo_;
    // The kept fight packed: each piece valid unless marked stale.
    std::unique_ptr<Level> kept_;
    Taken stale_;
};

// The Edit menu's captions: "&Undo Next", "&Redo Apply Damage", plain "&Undo" and "&Redo"
// when there is nothing.
std::string UndoCaption(const History& history);
std::string RedoCaption(const History& history);
// A menu item's caption now: Undo and Redo name their step ("&Undo Next"); whether it can run
// now (Undo and Redo only with a step to take back or replay).
std::string MenuCaption(const History& history, const MenuItem& item);
bool MenuEnabled(const History& history, MainCommand command);

}  // namespace tw
