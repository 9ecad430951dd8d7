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

}  // namespace tw
