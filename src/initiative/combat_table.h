#pragma once
// The combat table: the order table, the turn state and its history, the roster commands and
// the grid model of the main window. It works on the roster it is given and talks out only
// through the prompter, the roller's random source, the settings and the hooks below.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/pane_hooks.h"
#include "core/player.h"
#include "core/seams.h"
#include "core/settings.h"
#include "initiative/grid_model.h"
#include "initiative/initiative.h"

namespace tw {

// What the turn loop needs from the main window; the main window's engine form implements it.
struct TurnHooks : virtual PaneHooks {
    // Show the combatant of the slot (0: none). The table has already set CurrentPCpointer.
    virtual void XFerPC(int slot) = 0;
    // Refill the pools of every combatant (turn reset).
    virtual void RefreshPools() = 0;
    // Empty the character sheet 1..50 (its path and lists) when no combatant uses it any more.
    virtual void ClearSheet(int sheetIndex) = 0;
};

// History entries: Turn holds the acting slot (or kEndOfTurnMarker), Turn2 the pass
// (or kDelayStart). The end marker's Turn2 is 0, which tells it from a step of slot 100.
constexpr int kHistoryLast = 100;  // steps 0..100; step 0 is never filled by play
constexpr int16_t kEndOfTurnMarker = 100;
constexpr int16_t kDelayStart = 99;
constexpr int kLastPass = 10;

struct TurnState {
    int16_t PhaseCnt = 1;  // current pass; above 10: the combat turn is over
    int16_t SeqNum = 0;    // current history step; 0 at the beginning of the turn
    int16_t TurnNum = 0;   // 0 after every reset; bounds the history in a state file
    int16_t LTurn = 0;     // order position of the combatant holding the current action
    int16_t grenadeCnt = 0;
    int16_t lastGreen = 0;  // grid row last painted green
    int16_t CurGreen = 0;   // carried by the state file only
    std::array<int16_t, kHistoryLast + 1> Turn{};
    std::array<int16_t, kHistoryLast + 1> Turn2{};  // "2Turn"
    // Rounds fired by each weapon slot in the current action; Next zeroes them.
    int16_t RecoilPrim = 0;
    int16_t RecoilSec = 0;
    bool operator==(const TurnState&) const = default;
};

// The table's part of a fight: the order table, the turn state, the phase label and the grid.
struct TableState {
    OrderTable Order;
    TurnState State;
    std::string lblPhase;
    GridModel Grid;

    bool operator==(const TableState&) const = default;
};

class CombatTable {
    // The state when no fight holds it (a table on its own).
    std::unique_ptr<TableState> own_;

public:
    // Works on `state`, a fight's; without one the table keeps its own.
    CombatTable(Roster& roster, Prompter& prompter, UniformSource& random, const Settings& settings,
                TurnHooks& hooks, TableState* state = nullptr);
    CombatTable(const CombatTable&) = delete;
    CombatTable& operator=(const CombatTable&) = delete;

    Roster& GetRoster() { return roster_; }
    const Roster& GetRoster() const { return roster_; }

    // Public state: the import adds to Order, the state file reads and writes all of it, the
    // firing adds to RecoilPrim/RecoilSec, the main window renders lblPhase and Grid.
    TableState& Data;
    OrderTable& Order;
    TurnState& State;
    std::string& lblPhase;
    GridModel& Grid;

    // --- initiative ---
    // Recompute FRSLT, sort the order table, redraw the grid.
    void SortInitiative();
    // mnuTReroll: roll every combatant (inactive ones get 0), copies share their original's
    // roll when CloneInit is on, then the turn reset.
    void ReRollAll();

    // --- turn sequence ---
    void Reset();           // mnuTReset
    void Next();            // mnuTNext
    void Previous();        // mnuTPrev
    void ClearAllEvents();  // mnuTClear
    // mnuPDelay / mnuPInactive: take the menu's check state before the click, return the
    // check state after it (a refused Delay stays unchecked).
    bool Delay(bool checkedBefore);
    bool Inactive(bool checkedBefore);
    void Grenade();  // mnuPGrenade
    void Rocket();   // mnuPRocket
    // The selected combatant holds the current action.
    bool MyTurn() const;
    // MyTurn and at least one step taken: the action check of firing and skills.
    bool CanAct() const;
    void MarkCurrent(int position);
    void ClearTurnDone();

    // --- roster operations ---
    void ClearSlot(int slot);
    // Remove a combatant, free its sheet when no one else uses it, rebuild and sort the order.
    void RemovePlayer(int slot);
    void Remove();    // mnuPRemove: the selected combatant, or "Must click on PC first"
    void FileNew();   // mnuFileNew: every combatant, highest slot first
    void Multiply();  // mnuPMult: asks for the number of copies of the selected combatant

    // --- grid ---
    void RefreshGrid();
    // How many times the grid has been drawn from the order table.
    long RefreshCount() const { return refreshes_; }
    // Row 0 (and rows outside the grid) are never painted; green remembers lastGreen.
    void PaintRow(int row, RowColour colour);
    // A click on a grid row: store the panes, show the combatant of that row; returns the
    // slot shown (0 for the header or an empty row, where nothing is done or none is shown).
    int GridClick(int row);
    // The window moved the current cell.
    void SetCurrentCell(int row, int col);
    // A key press on the current cell: kKeyEnter, kKeyBackspace or a character code.
    void GridKeyPress(int key);

    int UsedCount() const { return CountPlayers(roster_); }
    // The slot at an order position (a grid row), 0 when the position or its entry is out of
    // range.
    int SlotAt(int position) const;

private:
    void Show(int slot);
    bool IsEndMarker(int step) const;
    void EndOfTurn(bool writeMarker);
    void HistoryFull();
    void DelayArrival(int slot);

    Roster& roster_;
    Prompter& prompter_;
    UniformSource& random_;
    const Settings& settings_;
    TurnHooks& hooks_;
    long refreshes_ = 0;
};

}  // namespace tw
