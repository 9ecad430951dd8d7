#pragma once
// The "Base Stats" page of the player tabs: name and race, the two weapon slots' labels and
// shots-fired boxes, the five pool boxes with their buttons, lblSkill, lblLWght, lblTNMod.
// Its name label is lblName. The damage modifier label lblDamMod is written by the damage
// form (combat/damage.h).

#include <array>
#include <string>

#include "combat/pools.h"
#include "core/page_form.h"

namespace tw {

struct BaseStatsPageForm : PageForm {
    std::string lblRace2;
    std::array<std::string, 2> lblPrimaryHand;  // lblPrimary / lblSecondary: the weapon texts
    std::array<std::string, 2> txtShots;        // rounds fired from each slot
    std::array<std::string, 2> lblDamage, lblConceal, lblAmmo;
    std::array<std::string, 4> lblPRng, lblSRng;
    std::string lblSkill;
    std::string lblLWght;
    std::string lblTNMod;  // the target-number modifier, written by the weapon rules
    int optRangeSel = 0;   // the range option that is on, 0..3
    PoolBoxes pools;       // txtCP, txtSP, txtSD, txtAS, txtKP

    // XFerPC: every field of the page from the record.
    void Fill(const Player& player, const CharacterSheet* sheet) override;
    // StorePC: captions and boxes back; the combat pool, the range option and lblTNMod are
    // not read back. A pool box whose value would leave 16 bits is refused with a message
    // naming it, and that field keeps its old value; returns whether every box was stored.
    bool Store(Player& player, Prompter& prompter) override;
    // A "+" or "-" of the pool row on the shown combatant.
    bool Press(PoolButton button, Player& player, Prompter& prompter);
    // optRangeSel clicked: the range band of the record (the weapon rules add the modifiers).
    void ClickRange(int index, Player& player);
};

}  // namespace tw
