/*
 * Works out what to say after an action by comparing the fight before it with the fight after it.
 * Announcement asks Specific first, which sends menu commands to CommandSentence and words damage,
 * pools, shots and rolls through their own helpers. An empty string from Specific means it has
 * nothing particular to say, and Announcement then speaks the turn if that changed. The functions
 * keep no state and change neither fight, so the caller must have copied `before` ahead of running
 * the action.
 */
#include "desk/announcement.h"

#include <vector>

#include "combat/pools.h"
#include "desk/action.h"
#include "desk/fight.h"
#include "initiative/fight_status.h"
#include "initiative/grid_marks.h"

namespace tw {

namespace {

// The command of a menu item, toolbar button or key; false for any other action.
bool CommandOf(const Action& action, MainCommand& command) {
    // For a menu action `a` carries the command as a number. It is not checked here: a number
    // without a case in CommandSentence ends in its default and gives no sentence. For other
    // actions `command` is left as it was.
    if (action.act == Act::Menu) {
        command = static_cast<MainCommand>(action.a);
        return true;
    }
    return false;
}

// "A", "A and B", "A, B and C".
std::string NameList(const std::vector<std::string>& names) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        // The separator is put before a name, so the first gets none. With three names, the second
        // gets ", " and the third, being last, " and "; with two, the second is already the last.
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

// The names of the combatants in `one` that `other` does not hold in the same slot.
std::vector<std::string> NamesOnlyIn(const Roster& one, const Roster& other) {
    std::vector<std::string> names;
    // Slots are compared by name, not by whether the other roster uses them. A combatant renamed
    // in place therefore counts as new, and one loaded over another of the same name in the same
    // slot does not.
    for (int slot : one.UsedSlots())
        if (one.Players[slot].Name != other.Players[slot].Name)
            names.push_back(one.Players[slot].Name);
    return names;
}

// The combatant on display, nullptr for none.
const Player* Shown(const Fight& fight) {
    const int slot = fight.roster.CurrentPCpointer;
    // Slots count from 1. The range is tested before Players is indexed, so a pointer of 0 or past
    // kMaxSlot gives nullptr and no read outside the roster.
    if (slot < 1 || slot > kMaxSlot || !fight.roster.Players[slot].Used()) return nullptr;
    return &fight.roster.Players[slot];
}

// Both fights are worded by this one function, so comparing the two texts is enough to tell
// whether the turn moved.
std::string Turn(const Fight& fight) { return TurnAnnouncement(fight.table, fight.roster); }

// A track's level in words: "light stun damage", "stun healed", "dying".
std::string TrackWords(int track, int boxes) {
    const bool stun = track == kStunTrack;
    // The ends of the track are tested first, which leaves 1 to kTrackBoxes - 1 for the levels: 1
    // and 2 are light, 3 to 5 moderate, the rest serious. Four boxes on the stun track read
    // "moderate stun damage".
    if (boxes <= 0) return stun ? "stun healed" : "physical healed";
    if (boxes >= kTrackBoxes) return stun ? "unconscious" : "dying";
    const char* level = boxes <= 2 ? "light" : boxes <= 5 ? "moderate" : "serious";
    return std::string(level) + (stun ? " stun damage" : " physical damage");
}

// A track number other than kStunTrack reads the physical boxes.
int Boxes(const Player& p, int track) {
    return track == kStunTrack ? p.CurDamStun : p.CurDamPhysical;
}

std::string DamageSentence(const Player& before, const Player& after, int pressedTrack) {
    // The pressed track first; stun past the end of its track shows on the physical one too.
    std::string words;
    const int tracks[] = {pressedTrack, pressedTrack == kStunTrack ? kPhysicalTrack : kStunTrack};
    for (int track : tracks) {
        const bool changed = Boxes(before, track) != Boxes(after, track);
        // The pressed track is named even if its boxes stayed the same, the other one only if it
        // changed. A press on a full stun track that adds a first physical box reads "unconscious,
        // light physical damage".
        if (!changed && track != pressedTrack) continue;
        if (!words.empty()) words += ", ";
        words += TrackWords(track, Boxes(after, track));
    }
    return after.Name + ": " + words;
}

// The order must match the index PoolText takes and the button pairs PoolSentence divides by two.
constexpr const char* kPoolNames[] = {"combat pool", "spell pool", "spell defense", "astral pool",
                                      "karma pool"};

std::string PoolSentence(const Fight& before, const Fight& after, int button) {
    // Not tested for null: Specific answers "No combatant shown" before it calls this.
    const Player* p = Shown(after);
    // Buttons 4 and 5 both give 2, the spell defense.
    const int first = button / 2;  // the pool of the button's pair
    std::string words;
    for (int i = 0; i < 5; ++i) {
        const std::string& was = *PoolText(before.basePage.pools, i);
        const std::string& now = *PoolText(after.basePage.pools, i);
        // The pressed pool is told even when its text is unchanged, the others only when they
        // moved with it. They are named in the order of kPoolNames, so the pressed one need not
        // come first.
        if (was == now && i != first) continue;
        if (!words.empty()) words += ", ";
        words += std::string(kPoolNames[i]) + " " + now;
    }
    return p->Name + ": " + words;
}

const char* WeaponWords(int slot) { return slot == 0 ? "primary weapon" : "secondary weapon"; }

std::string FiringSentence(const Action& action, const Fight& before, const Fight& after) {
    const Player* p = Shown(after);
    // Keeps the index to the two texts whatever `a` holds; for 0 and 1 it names the same weapon as
    // WeaponWords.
    const size_t slot = action.a == 1 ? 1 : 0;
    const std::string& was = before.basePage.firing.txtShots[slot];
    const std::string& now = after.basePage.firing.txtShots[slot];
    // Comes before the comparison, so a reload is spoken even if the shots text did not change.
    if (action.act == Act::Reload) return p->Name + ": " + WeaponWords(action.a) + " reloaded";
    if (was == now) return {};  // refused: the message has said why
    // The number told is the text as it stands after the action, not the difference: going from
    // "3" to "6" reads "6 shots".
    const std::string count = now == "1" ? "1 shot" : now + " shots";
    return p->Name + ": " + count + " fired with the " + WeaponWords(action.a);
}

std::string WithActing(std::string text, const Fight& fight) {
    const std::string acting = ActingNames(fight.table, fight.roster);
    // When nobody acts the text stays as it came; otherwise it reads like "Kroll removed. Acting:
    // Moss".
    if (!acting.empty()) text += ". Acting: " + acting;
    return text;
}

// Edit's Undo and Redo: the step's name, then what it changed back: the turn, or the
// combatant now shown.
std::string StepSentence(const char* verb, const std::string& step, const Fight& before,
                         const Fight& after) {
    std::string text = std::string(verb) + " " + step;
    const std::string turn = Turn(after);
    // A changed turn is told in place of the combatant. An empty turn text is passed over, or the
    // sentence would end after its full stop with nothing behind it.
    if (turn != Turn(before) && !turn.empty()) return text + ". " + turn;
    // A step that names its combatant already ("Apply Damage: Moss") is not named twice.
    if (const Player* p = Shown(after); p && step.find(": ") == std::string::npos)
        text += ": " + p->Name;
    return text;
}

std::string CommandSentence(MainCommand command, const Fight& before, const Fight& after,
                            const PendingSteps& steps) {
    using C = MainCommand;
    // Either pointer can be null. The flag cases below take a flag as false when nobody was shown
    // before.
    const Player* shownBefore = Shown(before);
    const Player* shown = Shown(after);
    switch (command) {
        case C::TurnReRoll:
        case C::TurnReset: {
            if (after.roster.UsedSlots().empty()) return "No combatants";
            std::string text = "Combat turn " + std::to_string(CombatTurn(after.roster));
            if (!ActingNames(after.table, after.roster).empty()) return WithActing(text, after);
            // Reached when nobody acts yet: the first entry of the order, at index 1, is named
            // instead. The entry is checked before it is used as a slot, so without a valid one
            // only the turn number is spoken.
            const int first = after.table.Order.Order[1];
            if (first >= 1 && first <= kMaxSlot && after.roster.Players[first].Used())
                text += ". First: " + after.roster.Players[first].Name;
            return text;
        }
        case C::TurnNext:
        case C::TurnPrevious:
        case C::TurnClear: {
            if (after.roster.UsedSlots().empty()) return "No combatants";
            const std::string turn = Turn(after);
            // Not compared with the turn before: these commands get an answer even when they moved
            // nothing.
            return turn.empty() ? std::string("Nobody acts") : turn;
        }
        case C::PlayerDelay:
            if (!shown) return "No combatant shown";
            // The same flag as before means the command changed nothing; the empty sentence still
            // lets Announcement speak a turn that moved.
            if (shown->Delay == (shownBefore && shownBefore->Delay)) return {};
            // Ending a delay interrupts: who acts now is said as well.
            if (shown->Delay) return shown->Name + " delays";
            return WithActing(shown->Name + " no longer delays", after);
        case C::PlayerInactive:
            if (!shown) return "No combatant shown";
            if (shown->inactive == (shownBefore && shownBefore->inactive)) return {};
            return shown->Name + (shown->inactive ? " inactive" : " active again");
        case C::PlayerHideBoard:
            if (!shown) return "No combatant shown";
            if (shown->HideBoard == (shownBefore && shownBefore->HideBoard)) return {};
            return shown->Name + (shown->HideBoard ? " hidden from the board" : " on the board");
        case C::PlayerRemove: {
            // Names held before and gone after are the removed ones. The cases for added
            // combatants pass the rosters the other way round.
            const std::vector<std::string> gone = NamesOnlyIn(before.roster, after.roster);
            if (gone.empty()) return {};
            return WithActing(NameList(gone) + " removed", after);
        }
        case C::PlayerMultiply: {
            const std::vector<std::string> added = NamesOnlyIn(after.roster, before.roster);
            if (added.empty()) return {};
            return NameList(added) + " added";
        }
        case C::FileOpen:
        case C::FileLoad:
        case C::FileReopen: {
            const std::vector<std::string> added = NamesOnlyIn(after.roster, before.roster);
            if (added.empty()) return {};
            return NameList(added) + (command == C::FileOpen ? " imported" : " loaded");
        }
        case C::FileNew:
            return before.roster.UsedSlots().empty() ? std::string() : "New fight, no combatants";
        case C::EditUndo:
            // `steps` was filled before the command ran, so an empty name means there was no step
            // to take back.
            if (steps.undo.empty()) return "Nothing to undo";
            return StepSentence("Undid", steps.undo, before, after);
        case C::EditRedo:
            if (steps.redo.empty()) return "Nothing to redo";
            return StepSentence("Redid", steps.redo, before, after);
        default:
            return {};
    }
}

// Commands on the shown combatant that need one.
bool NeedsShown(Act act) {
    // An action whose sentence reads the shown combatant without a null test must be listed here,
    // because Specific relies on this list to stop it first.
    switch (act) {
        case Act::Damage:
        case Act::Pool:
        case Act::FireOne:
        case Act::FireThree:
        case Act::FireFull:
        case Act::Reload:
            return true;
        default:
            return false;
    }
}

std::string Specific(const Action& action, const Fight& before, const Fight& after,
                     const PendingSteps& steps) {
    MainCommand command{};
    if (CommandOf(action, command)) return CommandSentence(command, before, after, steps);
    // Both fights are tested, since the damage case indexes Players in each of them and the pool
    // and firing sentences dereference the combatant shown after.
    if (NeedsShown(action.act) && (!Shown(before) || !Shown(after))) return "No combatant shown";
    switch (action.act) {
        case Act::Drop: {
            const std::vector<std::string> added = NamesOnlyIn(after.roster, before.roster);
            return added.empty() ? std::string() : NameList(added) + " imported";
        }
        case Act::Damage: {
            const Player& was = before.roster.Players[before.roster.CurrentPCpointer];
            const Player& now = after.roster.Players[after.roster.CurrentPCpointer];
            // Both tracks are compared because damage on one can spill to the other.
            if (Boxes(was, 0) == Boxes(now, 0) && Boxes(was, 1) == Boxes(now, 1)) return {};
            return DamageSentence(was, now, action.b == kStunTrack ? kStunTrack : kPhysicalTrack);
        }
        case Act::Pool:
            if (before.basePage.pools == after.basePage.pools) return {};
            return PoolSentence(before, after, action.a);
        case Act::FireOne:
        case Act::FireThree:
        case Act::FireFull:
        case Act::Reload:
            return FiringSentence(action, before, after);
        default:
            break;
    }
    // A roll, of the roller's Roll or of a test that rolled.
    const RollerForm& roller = after.roller.form;
    const RollerForm& was = before.roller.form;
    // The form before the roll decides whether the roll was accepted; a refused one gives no
    // sentence here.
    if (action.act == Act::RollerRoll) return RollTakes(was) ? RollAnnouncement(roller) : "";
    // Other actions count as a roll only if they left a new result text or made the Rule of One
    // label appear, so an old result still on the roller is not spoken again.
    if ((!roller.txtResult.empty() && roller.txtResult != was.txtResult) ||
        (roller.lblRuleOfOneVisible && !was.lblRuleOfOneVisible))
        return RollAnnouncement(roller);
    return {};
}

}  // namespace

std::string RollAnnouncement(const RollerForm& roller) {
    // Tested first, as it replaces the count and the highest number.
    if (roller.lblRuleOfOneVisible) return "Rule of One!";
    const std::string& successes = roller.txtSuccess;
    std::string text = successes == "1" ? "1 success" : successes + " successes";
    return text + ", highest " + roller.txtHighNumber;
}

std::string Announcement(const Action& action, const Fight& before, const Fight& after,
                         const PendingSteps& steps) {
    std::string text = Specific(action, before, after, steps);
    if (!text.empty()) return text;
    // Anything else that moved the turn (a typed initiative, a grid key) is heard as the turn.
    const std::string turn = Turn(after);
    // The phase label is compared as well, so a new phase is spoken even when the turn text reads
    // the same.
    if (turn != Turn(before) || before.table.lblPhase != after.table.lblPhase) return turn;
    return {};
}

std::string NetBoardAnnouncement(bool running, std::string_view address) {
    if (!running) return "The players' board on the network is stopped";
    // The view is copied to a string because it cannot be joined to one with + directly.
    return "The players' board is on the network at " + std::string(address);
}

}  // namespace tw
