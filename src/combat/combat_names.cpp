/*
 * Supplies the accessible names and descriptions of two dialogs as tables keyed by the object
 * names of their controls.
 */
#include "combat/combat_names.h"

namespace tw {

// The captions carry the ratings ("Base : 4"): they stay the names.
const AccessibleNames& SkillLevelNames() {
    static const AccessibleNames names = {
        {"cmdSkillSelect_0", {"", "Rolls with the skill's base rating"}},
        {"cmdSkillSelect_1", {"", "Rolls with the specialization's rating"}},
    };
    return names;
}

const AccessibleNames& EffectDialogNames() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A renamed control needs its key changed here too.
    static const AccessibleNames names = {
        {"txtEffectName", {"Effect", "What lasts, as the log and the board name it"}},
        {"txtEffectCount", {"Count", "How many passes or turns it lasts, 1 to 99"}},
        {"optEffectUnit_0", {"", "The count goes down when the combatant's pass ends"}},
        {"optEffectUnit_1", {"", "The count goes down when a combat turn ends"}},
    };
    return names;
}

}  // namespace tw
