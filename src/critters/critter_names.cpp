#include "critters/critter_names.h"

#include "critters/critter.h"

namespace tw {

namespace {

AccessibleNames MakeCritterNames() {
    AccessibleNames names = {
        {"txtType", {"Type", "The kind of creature"}},
        // Attributes
        {"txtEssence", {"Essence", ""}},
        {"txtReaction_0", {"Natural reaction", ""}},
        {"txtReaction_1", {"Augmented reaction", "The reaction part of the initiative"}},
        {"txtInitiative", {"Initiative dice", "Init D6"}},
        {"txtAttacks", {"Attacks", ""}},
        {"txtRunMult", {"Run Multiplier", ""}},
        {"txtCombat", {"Combat pool", ""}},
        {"txtAstral", {"Astral pool", ""}},
        {"txtSpell", {"Spell pool", ""}},
        {"txtKarma", {"Karma pool", ""}},
        // Powers
        {"lstPowers", {"Complete listing of powers", "Typing finds a power"}},
        {"txtKey", {"Typed search", "What was typed in the complete listing"}},
        {"cmdClear", {"Clear search", "Empties the typed search"}},
        {"cmdAddPowers", {"Add power", "Gives the selected power to the creature"}},
        {"cmdPowersRemove", {"Remove power", "Takes the selected power from the creature"}},
        {"lstSelPowers", {"Creature's Powers", ""}},
        // Weakness
        {"lstWeakness", {"Complete listing of weaknesses", ""}},
        {"cmdWeakAdd", {"Add weakness", "Gives the selected weakness to the creature"}},
        {"cmdWeakRemove", {"Remove weakness", "Takes the selected weakness from the creature"}},
        {"lstSelWeakness", {"Creature's Weakness", ""}},
        // Notes
        {"txtNotes", {"Notes", ""}},
    };
    // The attribute boxes share one grid of abbreviations: each is named in full.
    for (int i = 0; i < kAttributeCount; ++i)
        names[ElementName("txtAttr", i)] = {kAttributeKeys[i], ""};
    return names;
}

}  // namespace

const AccessibleNames& CritterWindowNames() {
    static const AccessibleNames names = MakeCritterNames();
    return names;
}

}  // namespace tw
