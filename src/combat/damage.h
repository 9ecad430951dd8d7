#pragma once
// The two damage tracks of the health page: the L, M, S, D, ">", "<" and "<<" buttons, the
// condition texts, the overflow count and the damage modifier.

#include <array>
#include <cstdint>
#include <string>

#include "core/page_form.h"

namespace tw {

class CombatTable;

constexpr int kPhysicalTrack = 0;
constexpr int kStunTrack = 1;
constexpr int kTrackBoxes = 10;  // a gauge shows at most ten boxes

// One row of the condition table: texts and letter from the level before pain resistance,
// the class from the level after it.
struct Condition {
    const char* stun;
    const char* physical;
    char stunLetter;
    char physicalLetter;
    int16_t damageClass;
};
// The row for a level of 0 to 10 boxes (levels outside are limited to 0..10).
const Condition& ConditionOf(int level);
int16_t DamageClass(int level);
// DamCode as the tracks give it: the stun letter, then the physical letter.
std::string DamageCodeOf(const Player& player);

enum class DamageButton {
    L,         // cmdLDam: 1 box
    M,         // cmdMDam: 3 boxes
    S,         // cmdSDam: 6 boxes
    D,         // cmdDDam: 10 boxes
    Increase,  // cmdIncrease ">": 1 box
    Reduce,    // cmdReduce "<": -1 box
    Zero,      // cmdDamZero "<<": heal completely
};
// The boxes a button applies (0 for "<<").
int BoxesOf(DamageButton button);

// What the health page shows of the tracks, and lblDamMod of the base-statistics page. A
// page form of its own so that the walk shows the tracks before UpdateDamage; the name label
// of its page is the attributes page's lblName2.
struct DamagePageForm : PageForm {
    std::array<int, 2> arPBDamage{};  // gauge levels 0..10: 0 physical, 1 stun
    std::string lblPhysical = "Damage Physical";
    std::string lblStun = "Damage Stun";
    std::string lblPDam = "0", lblSDam = "0";
    std::string lblOverDamage = "0";
    std::string lblDamMod = "DamMod:+0";

    // XFerPC: both gauges from the record (limited to 10) and the overflow display from
    // CurDamOver. UpdateDamage follows separately.
    void Fill(const Player& player, const CharacterSheet* sheet) override;
    // StorePC: the tracks back from the gauges, and CurDamOver from the overflow display. A
    // gauge holds at most 10 boxes, so a full gauge keeps the record's count of 10 or more:
    // the boxes past 10 are never lost by showing and storing a combatant.
    bool Store(Player& player, Prompter& prompter) override;

    // UpdateDamage without the re-ordering: stun overflow onto the physical track, gauges,
    // counts, condition texts, DamCode, TNDamMod (pain resistance spent on stun first),
    // RRSLT 0 when dying, FRSLT, lblDamMod.
    void Update(Player& player);
    // ApplyDamage(track, boxes) without the re-ordering. Once the physical track is full every
    // further hit adds one box. A count that would leave 16 bits is refused with a message and
    // nothing changes; returns whether the track changed.
    bool Apply(Player& player, int track, int boxes, Prompter& prompter);
    // "<<": track 0 empties the physical track and shows "0" overflow; else the stun track.
    void Heal(Player& player, int track);

    // A button of either track on the selected combatant `player`, then UpdateDamage and the
    // initiative re-ordering of the whole table. Returns whether the record changed.
    bool Press(DamageButton button, int track, Player& player, Prompter& prompter,
               CombatTable& table);
    bool operator==(const DamagePageForm&) const = default;
};

// The whole UpdateDamage on the selected combatant: the page update, then SortInitiative.
void UpdateDamage(DamagePageForm& form, Player& player, CombatTable& table);
// ApplyDamage(track, boxes) on the selected combatant, then UpdateDamage.
bool ApplyDamage(DamagePageForm& form, Player& player, Prompter& prompter, CombatTable& table,
                 int track, int boxes);

}  // namespace tw
