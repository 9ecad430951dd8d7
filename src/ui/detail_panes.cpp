/*
 * Copies one combatant's record into a set of page forms and back, and runs the pages' commands
 * against the roster's current record. XFerPC picks the slot and fills the forms; StorePC writes
 * them into whichever record is current at that moment, so edits must be stored before another
 * slot is picked. The prompter, the roster and its selection all come from the combat table that
 * the panes refer to.
 */
#include "ui/detail_panes.h"

#include "core/numbers.h"
#include "core/seams.h"
#include "import/info_table.h"
#include "initiative/combat_table.h"

namespace tw {

DetailPanes::DetailPanes(CombatTable& table, const SheetTable& sheets, const Info& info)
    : table_(table), sheets_(sheets), info_(info) {}

Player& DetailPanes::Current() { return table_.GetRoster().Current(); }

// Goes by the number held in the sheet form, not by the record's SheetIndex, so the sheet pages
// and their commands work on the same sheet.
const CharacterSheet& DetailPanes::CurrentSheet() const {
    return SheetAt(sheets_, sheet.CurrentSheet);
}

void DetailPanes::XFerPC(int slot) {
    Roster& roster = table_.GetRoster();
    // Slots 0 and kMaxSlot are both accepted; for anything outside, the selection and the panes
    // stay as they were.
    if (slot < 0 || slot > kMaxSlot) return;
    roster.CurrentPCpointer = static_cast<int16_t>(slot);
    Player& p = roster.Current();
    Prompter& prompter = table_.GetPrompter();

    // Names, gauges and overflow, weapon slots, skill, weight, race, initiative boxes, menus.
    base.Fill(p);
    sheet.attr.lblName2 = p.Name;
    lblNameX = p.Name;
    weapons.lblNameY = p.Name;
    notes.lblNameZ = p.Name;
    damage.Fill(p);
    init.Fill(p);
    mnuPDelay = p.Delay;
    mnuPInactive = p.inactive;
    // Condition texts, modifier, final result and the order.
    UpdateDamage(damage, table_);
    // The weapon modifier boxes, pain resistance and notes.
    weapons.Fill(p);
    notes.Fill(p);
    // The range option and the pools came with the base page; the armor labels from the record.
    sheet.armor.FillLabels(p);
    sheet.ShowCharacterSheet(p, sheets_, p.SheetIndex, prompter);
    const CharacterSheet& shown = CurrentSheet();
    // A sheet without attack text leaves the box as base.Fill set it.
    if (!shown.Attacks.empty()) base.lblPrimaryHand[0] = shown.Attacks;
    // These two are copies from the sheet pages, so they have to follow ShowCharacterSheet.
    base.lblLWght = sheet.lblLWght;
    base.lblRace2 = sheet.edgeRace.lblrace;
    // A remembered page outside 0 to 7 falls back to the first: 7 is kept, while 8 or -1 gives 0.
    TabInfo = p.lastTab >= 0 && p.lastTab < kInfoPages ? p.lastTab : 0;
}

bool DetailPanes::StorePC() {
    Player& p = Current();
    Prompter& prompter = table_.GetPrompter();
    // Name, tracks and overflow, weapon slots, shots, stats, skill, page, weight, race.
    damage.Store(p);
    base.StoreLabels(p);
    p.lastTab = static_cast<int16_t>(TabInfo);
    bool ok = StoreRounded(init.txtReac[0], p.CurReactNatural, "Natural Reaction", prompter);
    // The call stands to the left of && so that it runs even after an earlier refusal; with ok
    // first, one refused box would keep the later ones from being stored.
    ok = StoreRounded(init.txtReac[1], p.CurReactAugmented, "Augmented Reaction", prompter) && ok;
    ok = StoreRounded(init.txtInit[0], p.CurInitNatural, "Natural Initiative Dice", prompter) && ok;
    ok = StoreRounded(init.txtInit[1], p.CurInitAugmented, "Augmented Initiative Dice", prompter) &&
         ok;
    ok = StoreRounded(init.txtRRSLT, p.RRSLT, "Rolled Result", prompter) && ok;
    ok = weapons.Store(p, prompter) && ok;
    notes.Store(p);
    ok = base.StorePools(p, prompter) && ok;
    sheet.armor.Store(p);
    return ok;
}

bool DetailPanes::PressDamage(DamageButton button, int track) {
    return damage.Press(button, track, table_);
}

bool DetailPanes::PressPool(PoolButton button) {
    return base.Press(button, Current(), table_.GetPrompter());
}

void DetailPanes::ClickArmor(int row, bool checked) {
    sheet.ClickArmor(row, checked, Current(), CurrentSheet(), table_.GetPrompter());
    base.lblLWght = sheet.lblLWght;
}

void DetailPanes::ClickGear(int row, bool checked) {
    sheet.ClickGear(row, checked, Current(), CurrentSheet(), table_.GetPrompter());
    base.lblLWght = sheet.lblLWght;
}

void DetailPanes::ClickWeapon(int row, bool checked) {
    sheet.ClickWeapon(row, checked, Current(), CurrentSheet(), table_.GetPrompter());
    base.lblLWght = sheet.lblLWght;
}

void DetailPanes::AInfo() const { sheet.AInfo(info_, table_.GetPrompter()); }
void DetailPanes::ArInfo() const { sheet.ArInfo(info_, table_.GetPrompter()); }
void DetailPanes::GInfo() const { sheet.GInfo(info_, table_.GetPrompter()); }
void DetailPanes::MInfo() const { sheet.MInfo(info_, table_.GetPrompter()); }
void DetailPanes::EInfo() const { sheet.EInfo(info_, table_.GetPrompter()); }
void DetailPanes::Inventory() const { SheetPages::Inventory(table_.GetPrompter()); }

// The leading :: reaches the free function; a plain CP here would find this member instead.
void DetailPanes::CP(int16_t n) { base.pools.CP = ::tw::CP(table_.GetRoster(), n); }

void DetailPanes::ClickRange(int index) {
    if (index < 0 || index > 3) return;
    base.optRangeSel = index;
    Current().RangeSel = static_cast<int16_t>(index);
}

void DetailPanes::PainResistanceChanged(const std::string& text) {
    weapons.txtPainResistance = text;
    // Stores all panes, not just this box, and drops the result, so the caller does not learn of a
    // refused value.
    StorePC();
}

void DetailPanes::SelectInfoPage(int page) {
    if (page >= 0 && page < kInfoPages) TabInfo = page;
}

}  // namespace tw
