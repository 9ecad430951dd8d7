/*
 * Supplies the fixed data of the Combat menu: its caption, a list of submenus and one flat list of
 * items. An item is tied to its submenu only by position, so the two lists have to stay in step.
 * Both are built at the first call of their function and handed out by const reference, so later
 * calls return the same object. No command runs here; an item just carries the Action to send.
 */
#include "desk/combat_menu.h"

#include "combat/damage.h"
#include "combat/pools.h"

namespace tw {

// The header's extern declaration gives this constant external linkage; without it, a const at
// namespace scope would be visible in this file only.
const char* const kCombatMenuCaption = "&Combat";

// An entry's position is its number: Submenu 3 of an item means mnuCPrimary. Moving or inserting a
// row here means renumbering the constants in CombatMenuItems.
const std::vector<CombatSubmenu>& CombatSubmenus() {
    static const std::vector<CombatSubmenu> submenus = {
        {"mnuCPhysical", "&Physical Damage"},
        {"mnuCStun", "&Stun Damage"},
        {"mnuCPools", "P&ools"},
        {"mnuCPrimary", "P&rimary Weapon"},
        {"mnuCSecondary", "S&econdary Weapon"},
    };
    return submenus;
}

namespace {

Action Damage(DamageButton button, int track) {
    return {Act::Damage, static_cast<int>(button), track};
}
// A pool button needs no track, so the Action's last value is left at its default.
Action Pool(PoolButton button) { return {Act::Pool, static_cast<int>(button)}; }

}  // namespace

const std::vector<CombatMenuItem>& CombatMenuItems() {
    using D = DamageButton;
    using P = PoolButton;
    constexpr int kPhysical = 0, kStun = 1, kPools = 2, kPrimary = 3, kSecondary = 4;
    // Shortcuts follow a pattern: Ctrl+digit for physical, Ctrl+Shift with the same digit for
    // stun, Ctrl+Alt+1 to 4 for the primary weapon, 5 to 8 for the secondary. The letter after &
    // is unique within each submenu, hence "Com&bat" beside "&Combat". In the weapon rows the
    // Action's number is the slot, 0 or 1.
    static const std::vector<CombatMenuItem> items = {
        {kPhysical, "mnuCPhysL", "&Light", "Ctrl+1", Damage(D::L, kPhysicalTrack)},
        {kPhysical, "mnuCPhysM", "&Moderate", "Ctrl+2", Damage(D::M, kPhysicalTrack)},
        {kPhysical, "mnuCPhysS", "&Serious", "Ctrl+3", Damage(D::S, kPhysicalTrack)},
        {kPhysical, "mnuCPhysD", "&Deadly", "Ctrl+4", Damage(D::D, kPhysicalTrack)},
        {kPhysical, "mnuCPhysReduce", "Heal &One Box", "Ctrl+9", Damage(D::Reduce, kPhysicalTrack)},
        {kPhysical, "mnuCPhysZero", "&Heal All", "Ctrl+0", Damage(D::Zero, kPhysicalTrack)},
        {kStun, "mnuCStunL", "&Light", "Ctrl+Shift+1", Damage(D::L, kStunTrack)},
        {kStun, "mnuCStunM", "&Moderate", "Ctrl+Shift+2", Damage(D::M, kStunTrack)},
        {kStun, "mnuCStunS", "&Serious", "Ctrl+Shift+3", Damage(D::S, kStunTrack)},
        {kStun, "mnuCStunD", "&Deadly", "Ctrl+Shift+4", Damage(D::D, kStunTrack)},
        {kStun, "mnuCStunReduce", "Heal &One Box", "Ctrl+Shift+9", Damage(D::Reduce, kStunTrack)},
        {kStun, "mnuCStunZero", "&Heal All", "Ctrl+Shift+0", Damage(D::Zero, kStunTrack)},
        {kPools, "mnuCCPplus", "&Combat Pool: One Die More", "", Pool(P::CPplus)},
        {kPools, "mnuCCPnegative", "Com&bat Pool: One Die Less", "", Pool(P::CPnegative)},
        {kPools, "mnuCSPplus", "&Spell Pool: One Die More", "", Pool(P::SPplus)},
        {kPools, "mnuCSPnegative", "S&pell Pool: One Die Less", "", Pool(P::SPnegative)},
        {kPools, "mnuCSDplus", "Spell &Defense: One Die More", "", Pool(P::SDplus)},
        {kPools, "mnuCSDnegative", "Spell Defe&nse: One Die Less", "", Pool(P::SDnegative)},
        {kPools, "mnuCADplus", "&Astral Pool: One Die More", "", Pool(P::ADplus)},
        {kPools, "mnuCASnegative", "Ast&ral Pool: One Die Less", "", Pool(P::ASnegative)},
        {kPools, "mnuCKPplus", "&Karma Pool: One Die More", "", Pool(P::KPplus)},
        {kPools, "mnuCKPnegative", "Kar&ma Pool: One Die Less", "", Pool(P::KPnegative)},
        {kPrimary, "mnuCPrimOne", "&Single Shot", "Ctrl+Alt+1", {Act::FireOne, 0}},
        {kPrimary, "mnuCPrimBurst", "&Burst", "Ctrl+Alt+2", {Act::FireThree, 0}},
        {kPrimary, "mnuCPrimFull", "&Full Auto...", "Ctrl+Alt+3", {Act::FireFull, 0}},
        {kPrimary, "mnuCPrimReload", "&Reload", "Ctrl+Alt+4", {Act::Reload, 0}},
        {kSecondary, "mnuCSecOne", "&Single Shot", "Ctrl+Alt+5", {Act::FireOne, 1}},
        {kSecondary, "mnuCSecBurst", "&Burst", "Ctrl+Alt+6", {Act::FireThree, 1}},
        {kSecondary, "mnuCSecFull", "&Full Auto...", "Ctrl+Alt+7", {Act::FireFull, 1}},
        {kSecondary, "mnuCSecReload", "&Reload", "Ctrl+Alt+8", {Act::Reload, 1}},
    };
    return items;
}

}  // namespace tw
