#pragma once
// The "Base Stats" page of the player tabs: name and race, the two weapon slots with the range
// options, "Skill Used" and the modifier summary (WeaponSlotsForm), the shots-fired boxes and
// the current action's counts (FiringForm), lblLWght and the five pool boxes with their
// buttons. Its name label is lblName. The damage modifier label lblDamMod is written by the
// damage form (combat/damage.h); the weapon commands are the combat desk's
// (combat/combat_desk.h).

#include <string>

#include "combat/pools.h"
#include "combat/weapon_forms.h"
#include "core/page_form.h"

namespace tw {

struct BaseStatsPageForm : PageForm {
    std::string lblRace2;
    WeaponSlotsForm weapons;  // lblPrimary / lblSecondary and their labels, optRangeSel, ...
    FiringForm firing;        // txtShots, RecoilPrim, RecoilSec, ShotsNow, BurstFlag
    PoolBoxes pools;          // txtCP, txtSP, txtSD, txtAS, txtKP

    // XFerPC: every field of the page from the record.
    void Fill(const Player& player, const CharacterSheet* sheet) override;
    // StorePC: captions and boxes back; the name (drawn from the record), the combat pool,
    // the range option and lblTNMod are not read back. A pool box whose value would leave 16 bits
    // is refused with a message naming it, and that field keeps its old value; returns whether
    // every box was stored.
    bool Store(Player& player, Prompter& prompter) override;
    // A "+" or "-" of the pool row on the shown combatant.
    bool Press(PoolButton button, Player& player, Prompter& prompter);
    bool operator==(const BaseStatsPageForm&) const = default;
};

}  // namespace tw
