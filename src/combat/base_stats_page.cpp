#include "combat/base_stats_page.h"

#include "core/boxes.h"
#include "core/numbers.h"

namespace tw {

void BaseStatsPageForm::Fill(const Player& p, const CharacterSheet* sheet) {
    PageForm::Fill(p, sheet);
    lblRace2 = p.Race;
    lblPrimaryHand = {p.PrimHand, p.SecHand};
    txtShots = {p.PrimAmmo, p.SecAmmo};
    lblDamage = {p.PrimWeapStatDamage, p.SecWeapStatDamage};
    lblConceal = {p.PrimWeapStatCclrch, p.SecWeapStatCclrch};
    lblPRng = {p.PrimWeapStatRng1, p.PrimWeapStatRng2, p.PrimWeapStatRng3, p.PrimWeapStatRng4};
    lblSRng = {p.SecWeapStatRng1, p.SecWeapStatRng2, p.SecWeapStatRng3, p.SecWeapStatRng4};
    lblAmmo = {p.PrimWeapStatAmmo, p.SecWeapStatAmmo};
    lblSkill = p.Skill;
    lblLWght = p.LastWeight;
    optRangeSel = p.RangeSel >= 0 && p.RangeSel <= 3 ? p.RangeSel : 0;
    pools.CP = PlainDecimal(p.CP);
    pools.SP = PlainDecimal(p.SP);
    pools.SD = PlainDecimal(p.SD);
    pools.AS = PlainDecimal(p.AS);
    pools.KP = PlainDecimal(p.KP);
}

bool BaseStatsPageForm::Store(Player& p, Prompter& prompter) {
    p.Name = lblName;
    p.PrimHand = lblPrimaryHand[0];
    p.SecHand = lblPrimaryHand[1];
    p.PrimAmmo = txtShots[0];
    p.SecAmmo = txtShots[1];
    p.PrimWeapStatDamage = lblDamage[0];
    p.SecWeapStatDamage = lblDamage[1];
    p.PrimWeapStatCclrch = lblConceal[0];
    p.SecWeapStatCclrch = lblConceal[1];
    p.PrimWeapStatRng1 = lblPRng[0];
    p.PrimWeapStatRng2 = lblPRng[1];
    p.PrimWeapStatRng3 = lblPRng[2];
    p.PrimWeapStatRng4 = lblPRng[3];
    p.SecWeapStatRng1 = lblSRng[0];
    p.SecWeapStatRng2 = lblSRng[1];
    p.SecWeapStatRng3 = lblSRng[2];
    p.SecWeapStatRng4 = lblSRng[3];
    p.PrimWeapStatAmmo = lblAmmo[0];
    p.SecWeapStatAmmo = lblAmmo[1];
    p.Skill = lblSkill;
    p.LastWeight = lblLWght;
    p.Race = lblRace2;
    // The combat pool reached the record through its buttons; a typed box is not kept.
    bool ok = StoreBox16(pools.SD, "Spell Defense", p.SD, prompter);
    ok = StoreBox16(pools.SP, "Spell Pool", p.SP, prompter) && ok;
    ok = StoreBox16(pools.AS, "Astral Pool", p.AS, prompter) && ok;
    ok = StoreBox16(pools.KP, "Karma Pool", p.KP, prompter) && ok;
    return ok;
}

bool BaseStatsPageForm::Press(PoolButton button, Player& player, Prompter& prompter) {
    return PressPoolButton(pools, button, player, prompter);
}

void BaseStatsPageForm::ClickRange(int index, Player& player) {
    if (index < 0 || index > 3) return;
    optRangeSel = index;
    player.RangeSel = static_cast<int16_t>(index);
}

}  // namespace tw
