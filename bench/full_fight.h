#pragma once
// A full desk's fight for the benchmarks: 100 combatants on 50 sheets, each with reaction and
// initiative to roll, all in the order table.

#include <string>

#include "desk/fight.h"
#include "initiative/initiative.h"

namespace tw::bench {

inline void FillFullFight(tw::Fight& f) {
    for (int slot = 1; slot <= tw::kMaxSlot; ++slot) {
        tw::Player& p = f.roster.Players[slot];
        p.Name = "Fighter " + std::to_string(slot);
        p.SheetIndex = static_cast<int16_t>((slot - 1) % tw::kMaxSheet + 1);
        p.CurReactNatural = static_cast<int16_t>(3 + slot % 4);
        p.CurReactAugmented = static_cast<int16_t>(p.CurReactNatural + slot % 3);
        p.CurInitNatural = 1;
        p.CurInitAugmented = static_cast<int16_t>(1 + slot % 3);
        p.DamCode = "00";
        tw::AddToOrder(f.table.Order, slot);
    }
    for (int s = 1; s <= tw::kMaxSheet; ++s) {
        tw::CharacterSheet& sheet = f.sheets.Edit().Sheets[s];
        sheet.Path = "sheet" + std::to_string(s);
        sheet.CombatPool = "6";
        sheet.SpellPool = "2";
        sheet.EdgeList = {"Toughness", "Ambidexterity-4"};
    }
    f.sheets.Edit().SheetCount = tw::kMaxSheet;
}

}  // namespace tw::bench
