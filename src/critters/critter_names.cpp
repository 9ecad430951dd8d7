/*
 * Supplies the spoken names and descriptions of the editor's controls as one table keyed by object
 * name. An entry gives a name, a description that may be empty and, for most controls, the object
 * name of the label beside it. The window applies the table once its pages are built, and the two
 * meet only through these strings, so a control or label renamed there has to be renamed here as
 * well.
 */
#include "critters/critter_names.h"

#include "critters/critter.h"

namespace tw {

namespace {

// The literal holds the fixed entries and the loop adds one per attribute. Its keys have to equal
// the names the window builds from the same index, such as txtAttr_0 with lblAttr_0.
AccessibleNames MakeCritterNames() {
    AccessibleNames names = {
        {"txtType", {"Type", "The kind of creature", "lblType"}},
        // Attributes
        {"txtEssence", {"Essence", "", "lblEssence"}},
        {"txtReaction_0", {"Natural reaction", "", "lblReaction_0"}},
        {"txtReaction_1",
         {"Augmented reaction", "The reaction part of the initiative", "lblReaction_1"}},
        {"txtInitiative", {"Initiative dice", "Dice rolled for the initiative", "lblInitDice"}},
        {"txtAttacks", {"Attacks", "", "lblAttacks"}},
        {"txtRunMult", {"Run Multiplier", "", "lblRunMult"}},
        {"txtCombat", {"Combat pool", "", "lblCombat"}},
        {"txtAstral", {"Astral pool", "", "lblAstral"}},
        {"txtSpell", {"Spell pool", "", "lblSpell"}},
        {"txtKarma", {"Karma pool", "", "lblKarma"}},
        // Powers
        {"lstPowers", {"Complete listing of powers", "Typing finds a power", "lblPowers"}},
        {"txtKey", {"Typed search", "What was typed in the complete listing"}},
        {"cmdClear", {"Clear search", "Empties the typed search"}},
        {"cmdAddPowers", {"Add power", "Gives the selected power to the creature"}},
        {"cmdPowersRemove", {"Remove power", "Takes the selected power from the creature"}},
        {"lstSelPowers", {"Creature's Powers", "", "lblSelPowers"}},
        // Weakness
        {"lstWeakness", {"Complete listing of weaknesses", "", "lblWeakness"}},
        {"cmdWeakAdd", {"Add weakness", "Gives the selected weakness to the creature"}},
        {"cmdWeakRemove", {"Remove weakness", "Takes the selected weakness from the creature"}},
        {"lstSelWeakness", {"Creature's Weakness", "", "lblSelWeakness"}},
        // Notes
        {"txtNotes", {"Notes", ""}},
    };
    // The attribute boxes stand beside abbreviations: each is named in full, and tied to its
    // abbreviation.
    for (int i = 0; i < kAttributeCount; ++i)
        names[ElementName("txtAttr", i)] = {kAttributeKeys[i], "", ElementName("lblAttr", i)};
    return names;
}

}  // namespace

// The first call builds the table and later calls return the same object, so callers may keep the
// reference while the program runs.
const AccessibleNames& CritterWindowNames() {
    static const AccessibleNames names = MakeCritterNames();
    return names;
}

}  // namespace tw
