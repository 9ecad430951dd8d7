/*
 * Moves the page's modifiers and pain-resistance text to and from a player record; a refused box
 * leaves the already stored modifiers in place.
 */
#include "combat/weapon_mods_page.h"

#include "core/boxes.h"
#include "core/numbers.h"

namespace tw {

void WeaponModsPageForm::Fill(const Player& p, const CharacterSheet* sheet) {
    PageForm::Fill(p, sheet);
    mods.Fill(p);
    txtPainResistance = PlainDecimal(p.PainResistance);
}

bool WeaponModsPageForm::Store(Player& p, Prompter& prompter) {
    mods.Store(p);
    return StoreBox16(txtPainResistance, "Pain Resistance", p.PainResistance, prompter);
}

}  // namespace tw
