/*
 * Copies the page between a combatant's record and its text: Fill writes the record out, Store
 * reads captions and pool boxes back, and Press runs a pool button on these same boxes.
 */
#include "combat/base_stats_page.h"

#include "core/boxes.h"
#include "core/numbers.h"

namespace tw {

void BaseStatsPageForm::Fill(const Player& p, const CharacterSheet* sheet) {
    PageForm::Fill(p, sheet);
    lblRace2 = p.Race;
    weapons.Fill(p);
    firing.Fill(p);
    pools.CP = PlainDecimal(p.CP);
    pools.SP = PlainDecimal(p.SP);
    pools.SD = PlainDecimal(p.SD);
    pools.AS = PlainDecimal(p.AS);
    pools.KP = PlainDecimal(p.KP);
}

bool BaseStatsPageForm::Store(Player& p, Prompter& prompter) {
    weapons.Store(p);
    firing.Store(p);
    p.Race = lblRace2;
    // The combat pool reached the record through its buttons; a typed box is not kept.
    bool ok = StoreBox16(pools.SD, "Spell Defense", p.SD, prompter);
    // The call stands left of && so that it runs even after an earlier box was refused; the other
    // pools are still stored.
    ok = StoreBox16(pools.SP, "Spell Pool", p.SP, prompter) && ok;
    ok = StoreBox16(pools.AS, "Astral Pool", p.AS, prompter) && ok;
    ok = StoreBox16(pools.KP, "Karma Pool", p.KP, prompter) && ok;
    return ok;
}

bool BaseStatsPageForm::Press(PoolButton button, Player& player, Prompter& prompter) {
    return PressPoolButton(pools, button, player, prompter);
}

}  // namespace tw
