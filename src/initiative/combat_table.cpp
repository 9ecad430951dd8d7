/*
 * Runs the combat turn over the roster: it rolls and sorts initiative, steps from one action to
 * the next and keeps the grid and the phase caption in line. Reset opens a turn at pass 1 and step
 * 0; Next then records who acts in which pass in State.Turn and State.Turn2, and Previous and Next
 * walk through those recorded steps. The colours come from flags in the combatants' records, which
 * RefreshGrid turns into painted rows. Commands that change or replace the combatant shown call
 * hooks_.StorePC first, so that edits in the panes reach the record, and mostly end in Show.
 */
#include "initiative/combat_table.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/saturate.h"

namespace tw {

namespace {

constexpr const char* kBeginningOfTurn = "Beginning of turn: Phase 0";
constexpr const char* kHistoryFull =
    "The turn history is full (100 steps): the combat turn ends here. "
    "Reset To Top starts the next turn.";

std::string Digits(int value) { return std::to_string(value); }

}  // namespace

// With a `state` the table works on the caller's TableState, which must outlive it; without one it
// creates its own. Order, State, lblPhase and Grid are references into whichever was chosen, so a
// change through them is a change of Data.
CombatTable::CombatTable(Roster& roster, Prompter& prompter, UniformSource& random,
                         const Settings& settings, TurnHooks& hooks, TableState* state)
    : own_(state ? nullptr : std::make_unique<TableState>()),
      Data(state ? *state : *own_),
      Order(Data.Order),
      State(Data.State),
      lblPhase(Data.lblPhase),
      Grid(Data.Grid),
      roster_(roster),
      prompter_(prompter),
      random_(random),
      settings_(settings),
      hooks_(hooks) {}

// ---------------------------------------------------------------- helpers

void CombatTable::Show(int slot) {
    // Slot 0 selects nobody; Remove, FileNew and a click on an empty row use it that way.
    roster_.CurrentPCpointer = static_cast<int16_t>(slot);
    hooks_.XFerPC(slot);
    // Showing runs the damage update, which may re-order the table: the grid is drawn once,
    // here, for everything the command did before it.
    RefreshGrid();
}

// Positions count from 1. An outside position or an entry that is no valid slot gives 0, which
// callers must test before they index Players.
int CombatTable::SlotAt(int position) const {
    if (position < 1 || position > kMaxSlot) return 0;
    int slot = Order.Order[position];
    return slot >= 1 && slot <= kMaxSlot ? slot : 0;
}

// Both arrays must agree: the marker in Turn counts only with a pass of 0 in Turn2, while a
// recorded action has a pass of 1 or more there.
bool CombatTable::IsEndMarker(int step) const {
    return step >= 0 && step <= kHistoryLast && State.Turn[step] == kEndOfTurnMarker &&
           State.Turn2[step] == 0;
}

// ---------------------------------------------------------------- initiative

void CombatTable::SortInitiative() {
    SortOrder(Order, roster_);
    RefreshGrid();
}

// Rolls for every combatant in the order, then lets Reset sort the new rolls and open the next
// turn. Sharing rolls with copies has to come before Reset, or the sort would use the copies' own
// rolls.
void CombatTable::ReRollAll() {
    PaintRow(State.lastGreen, RowColour::White);
    int n = UsedCount();
    for (int p = 1; p <= n; ++p) {
        int slot = SlotAt(p);
        if (slot == 0) continue;
        Player& c = roster_.Players[slot];
        // An inactive combatant is not rolled for: it stays at 0.
        c.RRSLT = c.inactive ? int16_t{0} : RollInitiative(c, random_);
        // Drawn for inactive combatants as well, so each one in the order gets a fresh value with
        // every re-roll.
        c.Random = RandomInt(1000, random_);
    }
    if (settings_.CloneInit) {
        // Copies ("Name::k") share the roll of the combatant they were made from.
        for (int i = 1; i <= kMaxSlot; ++i) {
            const Player& original = roster_.Players[i];
            if (!original.Used() || original.Name.find("::") != std::string::npos) continue;
            // For an original called "Ork" the key is "Ork::", which finds "Ork::1" and "Ork::2";
            // names that contain "::" were passed over above and never serve as an original.
            std::string key = original.Name + "::";
            for (int j = 1; j <= kMaxSlot; ++j) {
                Player& copy = roster_.Players[j];
                if (j != i && copy.Used() && copy.Name.find(key) != std::string::npos)
                    copy.RRSLT = original.RRSLT;
            }
        }
    }
    Reset();
}

// ---------------------------------------------------------------- turn sequence

bool CombatTable::MyTurn() const {
    // The turn belongs to the position LTurn, not to a slot: the selected combatant has it only
    // while its place in the order equals LTurn.
    int cur = roster_.CurrentPCpointer;
    if (cur < 1 || cur > kMaxSlot || !roster_.Players[cur].Used()) return false;
    return FindOrderPos(Order, cur) == State.LTurn;
}

// Step 0 is the beginning of the turn, before anyone has acted, so a matching LTurn alone is not
// enough.
bool CombatTable::CanAct() const { return MyTurn() && State.SeqNum >= 1; }

// Sets the green flag of one position and clears it at the others in use. Position 0 leaves the
// flags as they are. Nothing is painted until the next RefreshGrid.
void CombatTable::MarkCurrent(int position) {
    if (position == 0) return;
    int n = UsedCount();
    for (int p = 1; p <= n; ++p) {
        int slot = SlotAt(p);
        if (slot != 0) roster_.Players[slot].SetGreen = (p == position);
    }
}

// Gives every combatant in use its action back; Next calls it at each new pass and Reset at each
// new turn.
void CombatTable::ClearTurnDone() {
    for (int slot = 1; slot <= kMaxSlot; ++slot)
        if (roster_.Players[slot].Used()) roster_.Players[slot].TurnDone = false;
}

// Opens a new combat turn without rolling. The round count goes up, which is how Next recognises
// grenades thrown in an earlier turn, and delays as well as unshown end-of-turn texts are dropped.
void CombatTable::Reset() {
    State.PhaseCnt = 1;
    roster_.RoundCount = AddSaturated(roster_.RoundCount, 1);
    roster_.EndOfTurnText.clear();
    ClearTurnDone();
    hooks_.RefreshPools();
    State.Turn.fill(0);  // the pass entries stay
    for (int slot = 1; slot <= kMaxSlot; ++slot)
        if (roster_.Players[slot].Used()) roster_.Players[slot].Delay = false;
    SortInitiative();  // its redraw paints the greens of the turn ending: lastGreen keeps them
    lblPhase = kBeginningOfTurn;
    State.SeqNum = 0;
    State.TurnNum = 0;
    // Cleared only after the sort has redrawn the grid; the redraw inside Show below then paints
    // no row green.
    for (int slot = 1; slot <= kMaxSlot; ++slot)
        if (roster_.Players[slot].Used()) roster_.Players[slot].SetGreen = false;
    Show(roster_.CurrentPCpointer);
}

// Closes the turn: shows the texts collected for its end, once, and takes the green away.
// `writeMarker` must be false when SeqNum lies past kHistoryLast, since the marker is written at
// that index.
void CombatTable::EndOfTurn(bool writeMarker) {
    TurnState& s = State;
    if (writeMarker) {
        s.Turn[s.SeqNum] = kEndOfTurnMarker;
        s.Turn2[s.SeqNum] = 0;
    }
    lblPhase = "End of turn!";
    if (!roster_.EndOfTurnText.empty()) {
        prompter_.Message(roster_.EndOfTurnText);
        roster_.EndOfTurnText.clear();
    }
    for (int slot = 1; slot <= kMaxSlot; ++slot)
        if (roster_.Players[slot].Used()) roster_.Players[slot].SetGreen = false;
    RefreshGrid();
    PaintRow(s.lastGreen, RowColour::White);
    // Steps back so that the following Next lands on the marker again: with the marker at step 7
    // SeqNum becomes 6, and Next returns to 7 and reports the end of the turn from the history.
    s.SeqNum = static_cast<int16_t>(s.SeqNum - 1);
}

// Next calls this when its scan reaches a combatant whose Delay flag is still set. That happens in
// a later pass than the delay, because Delay also sets TurnDone and only the start of a pass
// clears it.
void CombatTable::DelayArrival(int slot) {
    TurnState& s = State;
    Player& c = roster_.Players[slot];
    if (c.roundcnt != roster_.RoundCount) {
        // The delay began in an earlier combat turn.
        c.TurnDone = true;
        prompter_.Beep();
        prompter_.Message("SPECIAL: Delay Into Next Initiative Pass");
    } else {
        // TurnDone stays false here, so the combatant still counts as waiting to act when the next
        // scan comes by.
        c.Delay = false;
        c.TurnDone = false;
        c.PhaseNum = s.PhaseCnt;
        prompter_.Beep();
        prompter_.Message("Possible loss of turn.\r\nTake turn or press NEXT to lose.");
    }
    s.Turn[s.SeqNum] = static_cast<int16_t>(slot);
    s.Turn2[s.SeqNum] = s.PhaseCnt;
    MarkCurrent(s.LTurn);
    Show(slot);
    lblPhase = "Phase: " + Digits(s.PhaseCnt);
}

// Moves one step on. A step already recorded is only displayed; otherwise the order is scanned
// from the top for the first combatant who may act in this pass, moving on to further passes as
// needed. Each route ends in a displayed step, a delay arriving or the end of the turn.
void CombatTable::Next() {
    TurnState& s = State;
    // The result lies between 1 and kHistoryLast + 1. The one value past the end means that no
    // step can be stored, so each later write to Turn must be kept from using it.
    s.SeqNum = static_cast<int16_t>(std::clamp<int>(s.SeqNum, 0, kHistoryLast) + 1);
    s.grenadeCnt = 0;
    s.RecoilPrim = 0;
    s.RecoilSec = 0;
    int n = UsedCount();
    if (n == 0) {
        s.SeqNum = std::min<int16_t>(s.SeqNum, kHistoryLast);
        return;
    }

    // Browsing forward through steps already recorded.
    if (s.SeqNum <= kHistoryLast && s.Turn[s.SeqNum] != 0) {
        int step = s.SeqNum;
        if (IsEndMarker(step)) {
            lblPhase = "End of turn";
            PaintRow(s.lastGreen, RowColour::White);
            prompter_.Beep();
        } else if (s.Turn2[step] == kDelayStart) {
            PaintRow(FindOrderPos(Order, s.Turn[step]), RowColour::Yellow);
            lblPhase = "Delayed";
            Show(SlotAt(s.LTurn));
        } else {
            // Only the green mark follows the history. LTurn does not move, so the panes show the
            // combatant at LTurn and MyTurn still answers for the latest actor.
            MarkCurrent(FindOrderPos(Order, s.Turn[step]));
            lblPhase = "History-Phase: " + Digits(s.Turn2[step]);
            Show(SlotAt(s.LTurn));
        }
        return;
    }

    // A turn has ten passes at most: once they are over, Next only ends the turn again.
    if (s.PhaseCnt > kLastPass) {
        EndOfTurn(s.SeqNum <= kHistoryLast);
        return;
    }

    // Kept because the scan below overwrites LTurn before it is known whether a new step can be
    // stored.
    const int16_t heldBefore = s.LTurn;
    // Each scan starts at the top and relies on TurnDone to skip those who have acted. A combatant
    // further up whose flag was cleared, such as one interrupted by a delay, is therefore found
    // again.
    s.LTurn = 1;
    int k = 0;
    bool stored = false;
    while (true) {
        int slot = SlotAt(s.LTurn);
        if (slot != 0 && roster_.Players[slot].Used()) {
            Player& c = roster_.Players[slot];
            // Tested before TurnDone and inactive, so the explosion is reported even when the
            // thrower cannot act.
            if (!c.PendingEvents.empty() && c.roundcnt != roster_.RoundCount) {
                // A grenade thrown in an earlier combat turn goes off now.
                prompter_.Message(c.PendingEvents);
                c.PendingEvents.clear();
            }
            // An inactive combatant does not act, from the moment it is marked.
            if (!c.TurnDone && !c.inactive) {
                // The panes do not change within one Next: store them once, before any
                // recoil is zeroed, so the zeroing of the selected combatant sticks.
                if (!stored) {
                    hooks_.StorePC();
                    stored = true;
                }
                // Fired is cleared when an action begins, so if it is still unset here no shot was
                // marked since then and the recoil totals start again from "0".
                if (!c.Fired) {
                    c.TBTTPrim = "0";  // recoil does not carry over
                    c.TBTTSec = "0";
                }
                // Must come before DelayArrival and the recording below, as both write at SeqNum.
                // It stops only when this combatant would really need a step; others are passed
                // over first.
                if ((c.Delay || c.FRSLT - (s.PhaseCnt - 1) * 10 > 0) && s.SeqNum > kHistoryLast) {
                    s.LTurn = heldBefore;  // the last actor keeps the action
                    HistoryFull();
                    return;
                }
                if (c.Delay) {
                    DelayArrival(slot);
                    return;
                }
                // Each pass costs ten points: an FRSLT of 23 acts in pass 1 (23), pass 2 (13) and
                // pass 3 (3), but not in pass 4 (-7). Exactly 0 does not act, so 20 gives two
                // actions.
                if (c.FRSLT - (s.PhaseCnt - 1) * 10 > 0) {
                    c.TurnDone = true;
                    s.Turn[s.SeqNum] = static_cast<int16_t>(slot);
                    s.Turn2[s.SeqNum] = s.PhaseCnt;
                    MarkCurrent(s.LTurn);
                    c.Fired = false;
                    Show(slot);
                    lblPhase = "NEW-Phase: " + Digits(s.PhaseCnt);
                    return;
                }
            }
        }
        ++k;
        // Walks the positions in a circle: with n = 3, k = 1, 2, 3 gives positions 2, 3, 1. Being
        // back at 1 means the pass is over.
        s.LTurn = static_cast<int16_t>(k % n + 1);
        if (s.LTurn == 1) {
            s.PhaseCnt = static_cast<int16_t>(s.PhaseCnt + 1);
            // Makes everyone eligible for the new pass, including delaying combatants, who are
            // then met by the scan with Delay still set. The limit on passes below is what ends
            // the loop when nobody has points left.
            ClearTurnDone();
            if (s.PhaseCnt > kLastPass) {
                EndOfTurn(s.SeqNum <= kHistoryLast);
                return;
            }
        }
    }
}

void CombatTable::HistoryFull() {
    // No room for a 101st step: the turn ends as if its passes had run out.
    prompter_.Message(kHistoryFull);
    // Puts the count past the last pass, so that further calls of Next only end the turn again. No
    // marker is written, because SeqNum is already beyond the arrays.
    State.PhaseCnt = kLastPass + 1;
    EndOfTurn(false);
}

// Goes back one recorded step, at lowest to step 0. Only the mark and the caption change: neither
// the records of who has acted nor LTurn are undone, and Next can walk forward over the same
// steps.
void CombatTable::Previous() {
    TurnState& s = State;
    s.SeqNum = static_cast<int16_t>(std::clamp<int>(s.SeqNum - 1, 0, kHistoryLast));
    if (s.SeqNum != 0) {
        int step = s.SeqNum;
        if (IsEndMarker(step)) {
            RefreshGrid();
            lblPhase = "End of turn";
            return;
        }
        MarkCurrent(FindOrderPos(Order, s.Turn[step]));
        RefreshGrid();
        lblPhase = s.Turn2[step] == kDelayStart ? std::string("History-Delayed")
                                                : "History-Phase: " + Digits(s.Turn2[step]);
    } else {
        lblPhase = kBeginningOfTurn;
        PaintRow(s.lastGreen, RowColour::White);
        prompter_.Beep();
    }
}

void CombatTable::ClearAllEvents() {
    roster_.EndOfTurnText.clear();
    for (int slot = 1; slot <= kMaxSlot; ++slot)
        if (roster_.Players[slot].Used()) roster_.Players[slot].PendingEvents.clear();
}

// Takes the state of the check mark before the click and returns the state it should have now; a
// refused click returns false. Checking starts a delay, unchecking lets the selected combatant act
// at once.
bool CombatTable::Delay(bool checkedBefore) {
    TurnState& s = State;
    bool checked = !checkedBefore;
    int cur = roster_.CurrentPCpointer;
    if (checked) {
        if (!MyTurn()) {
            prompter_.Message("Can only delay on that player's turn");
            return false;
        }
        Player& c = roster_.Players[cur];
        // Overwrites the step on which the combatant came up instead of adding one, so the history
        // shows the delay in place of the action.
        s.Turn[s.SeqNum] = static_cast<int16_t>(cur);
        s.Turn2[s.SeqNum] = kDelayStart;
        c.Delay = true;
        c.TurnDone = true;
        c.PhaseNum = s.PhaseCnt;
        c.roundcnt = roster_.RoundCount;
        PaintRow(s.LTurn, RowColour::Yellow);
    } else {
        if (cur < 1 || cur > kMaxSlot || !roster_.Players[cur].Used()) return false;
        // The delaying combatant acts now, interrupting the current step.
        Player& c = roster_.Players[cur];
        c.Delay = false;
        // A delay begun in pass 2 and ended in pass 2 uses up that pass's action. Begun in pass 1
        // and ended in pass 2, it leaves TurnDone false, so the action of pass 2 is still to come.
        c.TurnDone = c.PhaseNum == s.PhaseCnt;
        if (c.roundcnt != roster_.RoundCount) {
            c.TurnDone = true;
            prompter_.Message("SPECIAL: Delay into Next Initiative Pass");
        }
        c.PhaseNum = s.PhaseCnt;
        // Read before the next line replaces the entry; 0 when the step is the end marker, which
        // interrupts nobody.
        int interrupted = IsEndMarker(s.SeqNum) ? 0 : s.Turn[s.SeqNum];
        s.Turn[s.SeqNum] = static_cast<int16_t>(cur);
        s.Turn2[s.SeqNum] = s.PhaseCnt;
        int position = FindOrderPos(Order, cur);
        MarkCurrent(position);
        s.LTurn = static_cast<int16_t>(position);
        // The interrupted combatant gets its action back; taking back one's own step does not
        // give a second action.
        if (interrupted >= 1 && interrupted <= kMaxSlot && interrupted != cur &&
            roster_.Players[interrupted].Used())
            roster_.Players[interrupted].TurnDone = false;
    }
    RefreshGrid();
    return checked;
}

// Returns the new state of the check mark, or the old one when no combatant is selected. Going
// inactive drops the roll to 0; coming back rolls anew for this combatant alone.
bool CombatTable::Inactive(bool checkedBefore) {
    int cur = roster_.CurrentPCpointer;
    if (cur < 1 || cur > kMaxSlot || !roster_.Players[cur].Used()) {
        prompter_.Message("Must click on PC first");
        return checkedBefore;
    }
    bool checked = !checkedBefore;
    // What the panes hold is kept first, so showing the new roll loses no other edit.
    hooks_.StorePC();
    Player& c = roster_.Players[cur];
    int row = FindOrderPos(Order, cur);
    if (checked) {
        c.inactive = true;
        c.TurnDone = false;
        c.PhaseNum = 0;
        c.RRSLT = 0;
        PaintRow(row, RowColour::Red);
    } else {
        c.inactive = false;
        // A returning combatant sits out the pass in progress; the start of the next pass clears
        // the flag and lets it act if its score is high enough.
        c.TurnDone = true;
        c.RRSLT = RollInitiative(c, random_);
        PaintRow(row, RowColour::White);
    }
    // The panes show the new roll at once; a later store-back then keeps it.
    Show(cur);
    return checked;
}

// The explosion is kept in the thrower's record and announced by Next in a later combat turn,
// unlike a rocket, which goes off at the end of the current one.
void CombatTable::Grenade() {
    if (!MyTurn()) {
        prompter_.Message("Grenade attacks can only occur on that character's turn");
        return;
    }
    Player& c = roster_.Current();
    // Next sets the counter to 0, so the numbers restart with each step: two grenades in one
    // action are #1 and #2.
    State.grenadeCnt = AddSaturated(State.grenadeCnt, 1);
    c.PendingEvents +=
        c.Name + ":Grenade toss/fired explodes.#" + Digits(State.grenadeCnt) + "\r\n";
    // Stamps the throw with the current round. Next holds the text back while the two counts are
    // equal, that is, until Reset has opened another turn.
    c.roundcnt = roster_.RoundCount;
    hooks_.AddLog(c.Name + " expended a grenade.");
}

// Adds to the roster's shared text, which EndOfTurn shows and empties. Rockets from several
// combatants gather there in the order they were fired.
void CombatTable::Rocket() {
    if (!MyTurn()) {
        prompter_.Message("Grenade attacks can only occur on that character's turn");
        return;
    }
    const Player& c = roster_.Current();
    roster_.EndOfTurnText += c.Name + ":Rocket explodes\r\n";
    hooks_.AddLog(c.Name + " expended a rocket.");
}

// ---------------------------------------------------------------- roster operations

void CombatTable::ClearSlot(int slot) {
    if (slot < 0 || slot > kMaxSlot) return;
    // The rest of the record stays until the slot is filled again; the import and the copy
    // then start from a blank record.
    Player& p = roster_.Players[slot];
    p.Name.clear();
    p.SheetIndex = 0;
    p.CurDamPhysical = p.CurDamOver = p.CurDamStun = 0;
    p.PrimHand.clear();
    p.SecHand.clear();
    p.PrimAmmo = "0";
    p.SecAmmo = "0";
    for (std::string* text :
         {&p.PrimWeapStatDamage, &p.PrimWeapStatCclrch, &p.PrimWeapStatRng1, &p.PrimWeapStatRng2,
          &p.PrimWeapStatRng3, &p.PrimWeapStatRng4, &p.PrimWeapStatAmmo, &p.SecWeapStatDamage,
          &p.SecWeapStatCclrch, &p.SecWeapStatRng1, &p.SecWeapStatRng2, &p.SecWeapStatRng3,
          &p.SecWeapStatRng4, &p.SecWeapStatAmmo})
        text->clear();
    p.Skill.clear();
    p.lastTab = 0;
    p.CP = p.SP = p.SD = p.AS = p.KP = 0;
    p.ArmorList.clear();
    p.ArmorCPmod = p.ArmorQCKmod = p.ArmorBAL = p.ArmorIMP = 0;
    p.NotesText.clear();
    p.NoteFileName.clear();
}

void CombatTable::RemovePlayer(int slot) {
    if (slot < 1 || slot > kMaxSlot) return;
    // Has to be read before ClearSlot, which sets SheetIndex to 0. Combatants can share a sheet,
    // copies made by Multiply for example, hence the count of other users.
    int sheet = roster_.Players[slot].SheetIndex;
    int otherUsers = 0;
    for (int i = 1; i <= kMaxSlot; ++i)
        if (i != slot && roster_.Players[i].Used() && roster_.Players[i].SheetIndex == sheet)
            ++otherUsers;
    // The sheet goes with its last user, so a later import reads the file again.
    if (otherUsers == 0 && sheet > 0) hooks_.ClearSheet(sheet);
    ClearSlot(slot);
    // The order must be rebuilt from the roster after the slot is emptied and before the sort,
    // which works on that order and redraws the grid.
    RebuildOrder(Order, roster_);
    SortInitiative();
}

void CombatTable::Remove() {
    if (roster_.CurrentPCpointer < 1) {
        prompter_.Message("Must click on PC first");
    } else {
        // As before every change of the combatant shown: the panes are stored first.
        hooks_.StorePC();
        RemovePlayer(roster_.CurrentPCpointer);
    }
    Show(0);
}

void CombatTable::FileNew() {
    hooks_.StorePC();
    for (int slot = kMaxSlot; slot >= 1; --slot)
        if (roster_.Players[slot].Used()) RemovePlayer(slot);
    // Nothing is left to select.
    Show(0);
}

// Adds copies of the selected combatant until the number asked for is reached or the roster has no
// free slot; in the second case the copies already made stay.
void CombatTable::Multiply() {
    int cur = roster_.CurrentPCpointer;
    if (cur < 1 || cur > kMaxSlot || !roster_.Players[cur].Used()) {
        prompter_.Message("Must click on PC first");
        return;
    }
    std::string answer = prompter_.Input(" Enter number of additional copies needed", "");
    // Halves go to the even neighbour: 2.5 makes 2 copies and 3.5 makes 4. An entry of 20.5
    // becomes 20 and still passes the limit.
    double count = RoundHalfEven(LeadingNumber(answer));
    // Checked while the value is still a double, so a huge entry is refused before the conversion
    // to int could overflow.
    if (count < 0 || count > 20) {
        prompter_.Message(" Number between 1...20");
        return;
    }
    const int copies = static_cast<int>(count);
    // The copies are of the combatant as the panes show it.
    if (copies > 0) hooks_.StorePC();
    for (int k = 1; k <= copies; ++k) {
        int slot = FirstFreeSlot(roster_);
        if (slot == 0 || roster_.Players[slot].Used()) break;  // the roster is full
        // Copies the whole record, including roll, sheet index and turn flags; only the name
        // differs. The copies enter the order without a new sort here.
        roster_.Players[slot] = roster_.Players[cur];
        roster_.Players[slot].Name = roster_.Players[cur].Name + "::" + Digits(k);
        AddToOrder(Order, slot);
    }
    RefreshGrid();
}

// ---------------------------------------------------------------- grid

void CombatTable::PaintRow(int row, RowColour colour) {
    // Row 0 is never painted, which also makes a lastGreen of 0 harmless to pass in.
    if (row <= 0 || row >= Grid.RowCount()) return;
    Rgb rgb = ColourOf(colour);
    for (GridCell& cell : Grid.Rows[row]) cell.Back = rgb;
    if (colour == RowColour::Green) State.lastGreen = static_cast<int16_t>(row);
}

// Rebuilds the rows from the order and the records, so colours painted directly last only until
// the next call unless a flag in the record backs them.
void CombatTable::RefreshGrid() {
    ++refreshes_;
    int n = UsedCount();
    int row = std::min(Grid.CurrentRow, n);
    int col = Grid.CurrentCol;
    // Row 0, n combatants and one blank row: 12 combatants need 14 rows, 0 to 13, if that exceeds
    // kMinRows. The clearing of row n + 1 below depends on this blank row.
    Grid.SetRowCount(std::max(GridModel::kMinRows, n + 2));
    for (int p = 1; p <= n; ++p) {
        GridRow& cells = Grid.Rows[p];
        int slot = SlotAt(p);
        if (slot == 0) {
            for (GridCell& cell : cells) cell = GridCell{};
            continue;
        }
        const Player& c = roster_.Players[slot];
        cells[0].Text = c.Name;
        cells[1].Text = Digits(c.RRSLT);
        cells[2].Text = c.DamCode;
        // Red wins over yellow, yellow over green.
        PaintRow(p, RowColour::White);
        if (c.SetGreen) PaintRow(p, RowColour::Green);
        if (c.Delay) PaintRow(p, RowColour::Yellow);
        if (c.inactive) PaintRow(p, RowColour::Red);
    }
    // The row a removal emptied shows nothing of the combatant it held: no name, roll, code
    // or colour.
    for (GridCell& cell : Grid.Rows[n + 1]) cell = GridCell{};
    Grid.CurrentRow = row;
    Grid.CurrentCol = col;
}

// Stores the panes before Show changes the selection, since afterwards their contents would belong
// to another combatant. A row without a combatant selects nobody and returns 0.
int CombatTable::GridClick(int row) {
    if (row <= 0 || row >= Grid.RowCount()) return 0;
    hooks_.StorePC();
    int slot = SlotAt(row);
    Show(slot);
    // Set after Show, whose redraw limits the current row to the last combatant; set earlier, a
    // click on a blank row would jump upwards.
    Grid.CurrentRow = row;
    Grid.CurrentCol = 1;
    return slot;
}

void CombatTable::SetCurrentCell(int row, int col) {
    Grid.CurrentRow = std::clamp(row, 0, Grid.RowCount() - 1);
    Grid.CurrentCol = std::clamp(col, 0, GridModel::kColumns - 1);
}

// Edits the text of the current cell, apart from row 0 and column 0, which take no input. Only the
// grid changes here, not the combatant's record.
void CombatTable::GridKeyPress(int key) {
    int row = Grid.CurrentRow;
    int col = Grid.CurrentCol;
    if (row <= 0 || col <= 0 || row >= Grid.RowCount()) return;
    std::string& text = Grid.Rows[row][col].Text;
    if (key == kKeyEnter) {
        Grid.CurrentRow = std::min(row + 1, Grid.RowCount() - 1);
        Grid.CurrentCol = 1;
    } else if (key == kKeyBackspace) {
        if (!Trim(text).empty()) text.clear();
    } else if (key == '.') {
        text.clear();
    } else if (key == '-') {
        text = "-";
    } else if (key >= ' ' && key <= 255) {
        char ch = static_cast<char>(key);
        // The first character typed in another row replaces the cell's text and later ones are
        // added: over "14", typing 1 and 7 gives "1" and then "17".
        if (row == Grid.LastEditedRow) {
            text += ch;
        } else {
            text = std::string(1, ch);
            Grid.LastEditedRow = row;
        }
    }
}

}  // namespace tw
