#pragma once
// The "Weapon Mods" page of the player tabs: the recoil rows, sighting aids and two-gun box
// with the two modifiers (WeaponModsForm; their rules are the combat desk's, which
// recomputes the modifiers after every change) and the pain-resistance box.

#include <string>

#include "combat/weapon_forms.h"
#include "core/page_form.h"

namespace tw {

// Its name label is lblNameY.
struct WeaponModsPageForm : PageForm {
    WeaponModsForm mods;  // txtTBTT, txtRC, txtGyro, txtURC, the aids, chkTwoGuns, lblWPrim/lblWSec
    std::string txtPainResistance = "0";

    // XFerPC step 4: the boxes and checks from the record, each check running its click rule
    // (the modifiers are recomputed by the caller once the page is filled).
    void Fill(const Player& player, const CharacterSheet* sheet) override;
    // Check values are stored unchanged; the pain-resistance box is stored rounded, or refused
    // with a message (old value kept) when it leaves 16 bits. Returns whether all was stored.
    bool Store(Player& player, Prompter& prompter) override;
    bool operator==(const WeaponModsPageForm&) const = default;
};

}  // namespace tw
