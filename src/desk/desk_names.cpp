/*
 * Builds the spoken names and descriptions of the controls in the main window, the options dialog
 * and the information list, as one table per window keyed by control name. The main window's table
 * starts from a literal list; three helpers then add the controls that come in families (pools,
 * damage tracks, weapon slots and ranges), composing their texts from shared words. Each table is
 * a function-local static, built at the first request and constant from then on, so callers may
 * keep the reference.
 */
#include "desk/desk_names.h"

#include <array>

namespace tw {

namespace {

// Indexed by the weapon slot, which is also the control's element index. Lower case because the
// words end a phrase, as in "Reload primary weapon".
const std::array<const char*, 2> kSlots = {"primary weapon", "secondary weapon"};
// Indexed by the damage track, 0 or 1, in the order of the control elements. Capital() raises the
// first letter where the word opens a name.
const std::array<const char*, 2> kTracks = {"physical", "stun"};

// Works on its own copy, so the caller's lower-case word stays usable in the next text. Only a to
// z are changed, by plain arithmetic and without regard to locale: "stun" becomes "Stun", and an
// empty text comes back empty.
std::string Capital(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = char(text[0] - 'a' + 'A');
    return text;
}

// Each pool has three controls, a box and two buttons, and all their texts grow from the one name
// in its row: "Combat pool" gives "Dice left in the Combat pool this turn" and "Combat pool: one
// die more".
void AddPools(AccessibleNames& names) {
    struct Pool {
        const char* box;
        const char* plus;
        const char* minus;
        const char* name;
    };
    // The control names are lookup keys and must be spelled exactly as here, even where a row
    // mixes forms, such as cmdADplus beside txtAS and cmdASnegative.
    const Pool pools[] = {
        {"txtCP", "cmdCPplus", "cmdCPnegative", "Combat pool"},
        {"txtSP", "cmdSPplus", "cmdSPnegative", "Spell pool"},
        {"txtSD", "cmdSDplus", "cmdSDnegative", "Spell defense"},
        {"txtAS", "cmdADplus", "cmdASnegative", "Astral pool"},
        {"txtKP", "cmdKPplus", "cmdKPnegative", "Karma pool"},
    };
    for (const Pool& p : pools) {
        names[p.box] = {p.name, std::string("Dice left in the ") + p.name + " this turn"};
        names[p.plus] = {std::string(p.name) + ": one die more", ""};
        names[p.minus] = {std::string(p.name) + ": one die less", ""};
    }
}

// Names the damage and healing buttons of both tracks. The loop index does two jobs, choosing the
// track's word and the control's element, so the order of kTracks decides which button is called
// what.
void AddDamageTracks(AccessibleNames& names) {
    struct Button {
        const char* control;
        const char* name;         // before the track: "Light" physical damage
        const char* description;  // the track is added
    };
    // Every description must contain %s exactly once. It is a marker for the replacement below,
    // not a printf format.
    const Button buttons[] = {
        {"cmdLDam", "Light", "Applies one box of damage to the %s track"},
        {"cmdMDam", "Moderate", "Applies three boxes of damage to the %s track"},
        {"cmdSDam", "Serious", "Applies six boxes of damage to the %s track"},
        {"cmdDDam", "Deadly", "Applies ten boxes of damage to the %s track"},
    };
    for (int t = 0; t < 2; ++t) {
        const std::string track = kTracks[size_t(t)];
        for (const Button& b : buttons) {
            std::string description = b.description;
            // Swaps the two characters of the marker for the track: at t = 1 the first row reads
            // "Applies one box of damage to the stun track". If a description had no marker, find
            // would return npos and replace would throw std::out_of_range.
            description.replace(description.find("%s"), 2, track);
            names[ElementName(b.control, t)] = {std::string(b.name) + " " + track + " damage",
                                                description};
        }
        names[ElementName("cmdDamZero", t)] = {"Heal all " + track + " damage",
                                               "Empties the " + track + " track"};
        names[ElementName("cmdReduce", t)] = {Capital(track) + " damage: one box less", ""};
        names[ElementName("cmdIncrease", t)] = {Capital(track) + " damage: one box more", ""};
    }
}

// Names the controls that exist once per weapon slot, then the range options, which are numbered
// by distance band and do not depend on a slot.
void AddWeaponSlots(AccessibleNames& names) {
    for (int s = 0; s < 2; ++s) {
        const std::string slot = kSlots[size_t(s)];
        // Shortens the rows below by adding the element index for the current slot. It captures
        // the loop's variables by reference, so it is made anew in each pass and must not outlive
        // it.
        auto set = [&](const char* control, const std::string& name,
                       const std::string& description = {}) {
            // Replaces the whole entry, so a control set without a description ends up with an
            // empty one.
            names[ElementName(control, s)] = {name, description};
        };
        // Base Stats: the firing buttons of the slot and its shots-fired box.
        set("cmdShots1", "Fire one shot, " + slot);
        set("cmdShots3", "Fire a three-round burst, " + slot);
        set("cmdShotsFA", "Fire full auto, " + slot, "Asks for the number of rounds");
        set("cmdShotsZ", "Reload " + slot, "Logs the reload and sets the shots fired to zero");
        set("txtShots", "Shots fired, " + slot);
        // Weapon Mods: the recoil row, read as a sum, and the sighting aids.
        set("txtTBTT", "Recoil number, " + slot, "Rounds fired this turn that count for recoil");
        set("txtRC", "Recoil compensation, " + slot);
        set("txtGyro", "Gyro stabilization, " + slot);
        set("txtURC", "Uncompensated recoil, " + slot,
            "Recoil number less compensation and gyro stabilization");
        set("chkSmL", "SmartLink, " + slot);
        set("chkLaserSight", "Laser sight, " + slot);
        set("chkSmtGoggles", "Smart goggles, " + slot);
    }
    // The order has to match the element indices of optRangeSel: r = 2 names the third option
    // "Long range".
    const std::array<const char*, 4> bands = {"Short", "Medium", "Long", "Extreme"};
    for (int r = 0; r < 4; ++r)
        names[ElementName("optRangeSel", r)] = {std::string(bands[size_t(r)]) + " range", ""};
}

// Assembles the table by value, so that MainWindowNames can keep the finished result as a
// constant.
AccessibleNames MakeMainWindowNames() {
    // Only controls with individual texts are listed here. Keys are case-sensitive and some are
    // close: "Reroll" rolls for the whole roster, "cmdReRoll" for a single combatant. Element
    // names such as txtReac_0 are written out in full, since natural and augmented values need
    // different words.
    AccessibleNames names = {
        // The roster and the toolbar button without a tool tip.
        {"GridX", {"Roster", "The combatants in initiative order"}},
        {"Reroll", {"Re-roll initiative", "Rolls the initiative of the whole roster again"}},
        // Base Stats
        {"cmdUnarmed", {"", "Sets the unarmed combat skill for the attack"}},
        // Initiative / Mods
        {"txtReac_0", {"Natural reaction", ""}},
        {"txtReac_1", {"Augmented reaction", ""}},
        {"txtInit_0", {"Natural initiative dice", ""}},
        {"txtInit_1", {"Augmented initiative dice", ""}},
        {"txtRRSLT", {"Rolled result (no modifiers)", ""}},
        {"cmdApply", {"Apply initiative", "Takes the augmented values and sorts the roster"}},
        {"cmdCancel", {"Cancel initiative changes", ""}},
        {"cmdReRoll", {"Reroll me", "Rolls this combatant's initiative again"}},
        {"lstEffects", {"Effects", "What lasts on this combatant, and for how long"}},
        {"cmdRemoveEffect", {"Remove effect", "Ends the selected effect now"}},
        // Weapon Mods
        {"chkTwoGuns", {"Firing two guns this turn", ""}},
        {"txtPainResistance", {"Pain resistance", ""}},
        {"cmdModDisplay", {"Modifier information", "Shows how the target number modifiers add up"}},
        // Notes
        {"txtNotes", {"Notes", ""}},
        {"txtNoteFileName",
         {"Note file name", "The shown combatant's note file", "lblNoteFileName"}},
        {"cmdNoteSave", {"Save notes", "Saves the notes to the note file"}},
        {"cmdNoteLoad", {"Load notes", "Loads the notes from the note file"}},
        // The tabs whose captions are abbreviations, by their pages.
        {"pageAttributes", {"Attributes, pools and health", ""}},
        {"pageGear", {"Gear and weapons", ""}},
        {"pageEdgeRace", {"Edges, flaws and race", ""}},
        // At/Pls/Hlth
        {"cmdArInfo", {"Armor information", "Information on the selected armor"}},
        {"cmdBody", {"Dodge or body test", "Opens the dice roller on its Damage page"}},
        {"cmdPerception", {"Perception test", "Opens the dice roller on its Percep page"}},
        // Gear/Wpn.
        {"lstWeapon", {"Weapons", "A check mark counts the weapon as carried"}},
        {"lstGear", {"Gear", "A check mark counts the item as carried"}},
        {"cmdSetPrim", {"Set primary weapon", "The selected weapon becomes the primary weapon"}},
        {"cmdSetSecond",
         {"Set secondary weapon", "The selected weapon becomes the secondary weapon"}},
        {"cmdDisarm", {"Disarm", "Clears both weapon slots"}},
        {"cmdGInfo", {"Gear information", "Information on the selected gear"}},
        {"Command5", {"Inventory: more", "Inventory control"}},
        {"Command6", {"Inventory: less", "Inventory control"}},
        // Skills
        {"lstActive", {"Active skills", "A double click rolls a test of the skill"}},
        {"lstOther", {"Other skills", "A click rolls a test of the skill"}},
        {"cmdSkillPrimary",
         {"Set primary weapon skill", "The selected skill becomes the primary weapon's"}},
        {"cmdSkillSecondary",
         {"Set secondary weapon skill", "The selected skill becomes the secondary weapon's"}},
        {"cmdMeleeSkill", {"Set unarmed skill", "The selected skill becomes the unarmed skill"}},
        // Magic, Edge/Race, Augments, Contacts, Armor
        {"lstMagic", {"Magic", ""}},
        {"cmdMInfo", {"Magic information", "Information on the selected spell or power"}},
        {"lstEdges", {"Edges/Flaws", ""}},
        {"cmdEInfo", {"Edge or flaw information", "Information on the selected edge or flaw"}},
        {"lstRace", {"Racial Description", ""}},
        {"lstAugments", {"Augments", ""}},
        {"cmdAInfo", {"Augment information", "Information on the selected augment"}},
        {"lstContacts", {"Contacts", ""}},
        {"lstArmor", {"Armor", "A check mark counts the armor as worn"}},
    };
    // The helpers assign by key, so they come after the literal list, and an entry they share with
    // it would take the helper's text.
    AddPools(names);
    AddDamageTracks(names);
    AddWeaponSlots(names);
    return names;
}

}  // namespace

// The first call pays for building the table; later calls only return the reference.
const AccessibleNames& MainWindowNames() {
    static const AccessibleNames names = MakeMainWindowNames();
    return names;
}

// Kept apart from the main window's table because control names repeat between windows: cmdApply
// here applies the options, while in the main window it applies initiative. Merging the two would
// lose one of the texts.
const AccessibleNames& OptionsNames() {
    static const AccessibleNames names = {
        {"DirListLocate", {"SR3 Directory", "Folder of the character files", "Label1"}},
        {"Dir2List", {"DAT Directory", "Folder of the data files", "Label2"}},
        {"cmdBrowseSR3", {"Browse for the SR3 directory", ""}},
        {"cmdBrowseDat", {"Browse for the DAT directory", ""}},
        {"cmdOK", {"OK, save the options", "Applies the options, saves them and closes"}},
        {"cmdApply", {"", "Applies the options without saving them"}},
    };
    return names;
}

// The information list has its own small table for the same reason, so its keys need to be unique
// only within that window.
const AccessibleNames& DisplayNames() {
    static const AccessibleNames names = {
        {"lstDisplay", {"Information", "The lines of the information file"}},
        {"cmdClose", {"", "Closes the information list"}},
    };
    return names;
}

}  // namespace tw
