#pragma once
// The detail panes of the selected combatant: the page forms of the player tabs and of the
// information tabs, the walk that shows a combatant (XFerPC) and stores it back (StorePC),
// and the commands of the pages on the desk they work on.

#include <string>

#include "combat/base_stats_page.h"
#include "combat/damage.h"
#include "combat/weapon_mods_page.h"
#include "import/sheet_pages.h"
#include "initiative/init_page.h"
#include "state/notes_page.h"

namespace tw {

class CombatTable;
class Info;
struct SheetTable;

class DetailPanes {
public:
    // The desk the panes work on: the turn table (roster, prompter, re-ordering), the sheets
    // and the info table of the "?" buttons. All must outlive the panes.
    DetailPanes(CombatTable& table, const SheetTable& sheets, const Info& info);

    // The pages.
    BaseStatsPageForm base;      // TabPlayer "Base Stats"
    InitPageForm init;           // TabPlayer "Initiative / Mods"
    WeaponModsPageForm weapons;  // TabPlayer "Weapon Mods"
    NotesPageForm notes;         // TabPlayer "Notes"
    DamagePageForm damage;       // the monitors of "At/Pls/Hlth" and lblDamMod of "Base Stats"
    SheetPages sheet;            // the eight TabInfo pages
    std::string lblNameX;        // the name on the initiative page
    bool mnuPDelay = false;      // check marks of the Delay and Inactive menu commands
    bool mnuPInactive = false;
    int TabInfo = 0;  // the page of the information tabs on display

    static constexpr int kInfoPages = 8;

    // Make the slot the selected combatant and show it, in the order of the record table.
    void XFerPC(int slot);
    // Store the panes into the selected combatant's record. Boxes whose value leaves 16 bits
    // are refused with one message each and keep their old value; every other field is
    // stored. Returns whether everything was stored.
    bool StorePC();

    // Commands of the pages.
    bool PressDamage(DamageButton button, int track);  // L, M, S, D, >, <, << of a track
    bool PressPool(PoolButton button);                 // the ten pool buttons
    void ClickArmor(int row, bool checked);            // lstArmor
    void ClickGear(int row, bool checked);             // lstGear
    void ClickWeapon(int row, bool checked);           // lstWeapon
    void AInfo() const;                                // the "?" buttons
    void ArInfo() const;
    void GInfo() const;
    void MInfo() const;
    void EInfo() const;
    void Inventory() const;  // Command5, Command6
    // The main window's public CP(n), as the roller calls it: the record and the box.
    void CP(int16_t n);
    // optRangeSel clicked: the range band of the record (the weapon rules add the modifiers).
    void ClickRange(int index);
    // The pain-resistance box changed: the panes are stored back.
    void PainResistanceChanged(const std::string& text);
    // The information tabs' page changed by a click.
    void SelectInfoPage(int page);

    Player& Current();
    CombatTable& Table() { return table_; }

private:
    const CharacterSheet& CurrentSheet() const;

    CombatTable& table_;
    const SheetTable& sheets_;
    const Info& info_;
};

}  // namespace tw
