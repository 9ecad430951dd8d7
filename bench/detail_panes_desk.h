/*
 * Fills a desk to the roster's limit, so that the panes have long lists to show. The constructor
 * of PanesDesk copies the desk's current fight, lets FillLargeSheet append rows to the sheets,
 * gives every slot a combatant and a place in the order, and hands the result back with Replace.
 * The desk gets the filled fight by that last call, so changes to the copy belong before it.
 */
#pragma once
// A full roster whose combatants carry a large sheet (60 gear rows, 40 skills, 12 weapons, 6
// armor rows with bone lacing), for the detail panes' benchmarks.

#include <string>

#include "core/random.h"
#include "core/settings.h"
#include "desk/desk_insides.h"
#include "desk/main_form.h"
#include "import/character_sheet.h"
#include "import/info_table.h"
#include "initiative/combat_table.h"
#include "initiative/initiative.h"
#include "quiet_prompter.h"

namespace tw::bench {

inline void FillLargeSheet(CharacterSheet& s, int index) {
    s.Body = "6";
    s.Quickness = "5(7)";
    s.Strength = "4(6)";
    s.CombatPool = "8";
    s.SpellPool = "4";
    s.RaceName = "Ork";
    // Index and row number keep the texts apart: index 2 gives "X:Gear item 2.3" with 3.25 for i =
    // 3, and "Gear item 2.4" with 4.25 for i = 4.
    for (int i = 0; i < 60; ++i)
        s.GearList.push_back((i % 3 == 0 ? "X:" : "") + std::string("Gear item ") +
                             std::to_string(index) + "." + std::to_string(i) + "\t" +
                             std::to_string(i % 7) + ".25");
    for (int i = 0; i < 40; ++i)
        s.SkillList.push_back("Skill " + std::to_string(index) + "." + std::to_string(i) +
                              (i % 5 == 0 ? " (KNO)" : "") + "\t" + std::to_string(i % 8));
    s.WeaponList.push_back("Unarmed" + std::string(80, ' ') + "\t(STR)M Stun\t\t\t\t");
    for (int i = 0; i < 12; ++i)
        s.WeaponList.push_back((i % 2 ? "X:" : "") + std::string("Weapon ") + std::to_string(i) +
                               std::string(80, ' ') + "\t9M\t5\tSA\t12(c)\t2.5");
    for (int i = 0; i < 20; ++i)
        s.MagicList.push_back("SPL: Spell " + std::to_string(i) + "\tC\tL\tI\tLOS\t+1\t4\ta\tb\tn");
    for (int i = 0; i < 10; ++i) s.ContactList.push_back("Contact\tx\t2\tx\tJob\tType");
}

struct PanesDesk {
    QuietPrompter prompter;
    ClockUniformSource random{4321};
    NoStore store;
    // The prompter, random source and store stand above the desk because members are built in
    // order and the desk's constructor is given them.
    MainForm desk{prompter, random, store};
    CombatTable& table = Insides(desk).table;
    const Fight& Current() const { return desk.Current(); }

    PanesDesk() {
        Fight f = desk.Current();
        SheetTable& sheets = f.sheets.Edit();
        for (int i = 1; i <= kMaxSheet; ++i)
            FillLargeSheet(sheets.Sheets[i], i);  // every sheet its own rows
        sheets.SheetCount = kMaxSheet;
        for (int slot = 1; slot <= kMaxSlot; ++slot) {
            Player& p = f.roster.Players[slot];
            p.Name = "Fighter " + std::to_string(slot);
            // Sheets count from 1 and are shared in turn: with 50 sheets, slot 50 takes sheet 50
            // and slot 51 starts again at sheet 1.
            p.SheetIndex = static_cast<int16_t>((slot - 1) % kMaxSheet + 1);
            p.RRSLT = static_cast<int16_t>(slot % 23);
            p.CurDamPhysical = static_cast<int16_t>(slot % 13);
            p.ArmorList = {" Cyber:Bone Lace\t-\t0\t2\t0", "X:Vest\t8\t4\t2\t2",
                           "X:Coat\t8\t3\t3\t3",           "Helmet\t8\t1\t1\t1",
                           "X:Shield\t8\t2\t2\t4",         "Gloves\t8\t0\t1\t.5"};
            AddToOrder(f.table.Order, slot);
        }
        desk.Replace(f);
    }
};

}  // namespace tw::bench
