/*
 * Keeps a combatant's stun and physical damage tracks and derives the condition texts, damage
 * code, target-number modifier and initiative result from them. A button press becomes a number of
 * boxes, Apply checks and adds them, and Update moves excess stun to the physical track and
 * recomputes everything else. The initiative table is sorted afterwards. The record holds the true
 * counts, which may run past the end of a track, while the page's gauges are clamped to it.
 */
#include "combat/damage.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/saturate.h"
#include "core/seams.h"
#include "initiative/combat_table.h"

namespace tw {

namespace {

// Ordered from unhurt to full track, as ConditionOf picks rows by position. The last row has the
// same class, 3, as the serious one: a full track changes the text and letter but adds no further
// modifier.
constexpr Condition kConditions[] = {
    {"No Stun Damage", "No Phys. Damage", '0', '0', 0},
    {"Light Stun Damage", "Light Phys. Damage", 'L', 'L', 1},
    {"Mod. Stun Damage", "Mod. Phys. Damage", 'M', 'M', 2},
    {"Ser. Stun Damage", "Ser. Phys. Damage", 'S', 'S', 3},
    {"Unconscious", "Dying", 'U', 'D', 3},
};

int GaugeLevel(int boxes) { return std::clamp(boxes, 0, kTrackBoxes); }

const char* kRangeMessage = "The damage track must stay between -32768 and 32767 boxes.";

}  // namespace

// The limits are 1 to 2 light, 3 to 5 moderate, 6 to 9 serious and above that the last row.
// Negative counts read as 0.
const Condition& ConditionOf(int level) {
    level = GaugeLevel(level);
    if (level == 0) return kConditions[0];
    if (level <= 2) return kConditions[1];
    if (level <= 5) return kConditions[2];
    if (level <= 9) return kConditions[3];
    return kConditions[4];
}

int16_t DamageClass(int level) { return ConditionOf(level).damageClass; }

// The stun letter comes first, then the physical one. On a ten-box track, stun 12 with physical 2
// counts as physical 4 and gives "UM".
std::string DamageCodeOf(const Player& player) {
    // Stun boxes past the track's end count on the physical track, as the update moves them.
    const long physical =
        long{player.CurDamPhysical} + std::max(0, player.CurDamStun - kTrackBoxes);
    return {ConditionOf(player.CurDamStun).stunLetter,
            ConditionOf(static_cast<int>(std::min<long>(physical, kTrackBoxes))).physicalLetter};
}

// Each letter's count is the lowest that reaches its condition on an empty track, such as 3 for
// moderate. Zero adds nothing, as Press handles it separately.
int BoxesOf(DamageButton button) {
    switch (button) {
        case DamageButton::L:
            return 1;
        case DamageButton::M:
            return 3;
        case DamageButton::S:
            return 6;
        case DamageButton::D:
            return 10;
        case DamageButton::Increase:
            return 1;
        case DamageButton::Reduce:
            return -1;
        case DamageButton::Zero:
            return 0;
    }
    return 0;
}

void DamagePageForm::Fill(const Player& player, const CharacterSheet* sheet) {
    PageForm::Fill(player, sheet);
    arPBDamage[kPhysicalTrack] = GaugeLevel(player.CurDamPhysical);
    arPBDamage[kStunTrack] = GaugeLevel(player.CurDamStun);
    lblOverDamage = PlainDecimal(player.CurDamOver);
}

bool DamagePageForm::Store(Player& player, Prompter&) {
    // A full gauge stands for the record's count, overflow boxes included.
    auto track = [](int gauge, int16_t record) {
        // On a ten-box track, a record of 13 with the gauge at 10 stays 13, but a gauge set back
        // to 7 stores 7.
        return gauge >= kTrackBoxes && record >= kTrackBoxes ? record : static_cast<int16_t>(gauge);
    };
    player.CurDamPhysical = track(arPBDamage[kPhysicalTrack], player.CurDamPhysical);
    player.CurDamStun = track(arPBDamage[kStunTrack], player.CurDamStun);
    player.CurDamOver = TextToInt16Clamped(lblOverDamage);
    return true;
}

// The order matters: excess stun moves first, so that gauges, labels and damage code all see the
// final counts. Stun 12 and physical 3 on a ten-box track become 10 and 5.
void DamagePageForm::Update(Player& player) {
    int pain = player.PainResistance;
    if (player.CurDamStun > kTrackBoxes) {
        // Apply refuses a stun hit whose excess would push the physical count past 16 bits.
        long physical = long{player.CurDamPhysical} + (player.CurDamStun - kTrackBoxes);
        player.CurDamPhysical = Saturate16(physical);
        player.CurDamStun = kTrackBoxes;
    }
    if (player.CurDamPhysical >= kTrackBoxes)
        lblOverDamage = PlainDecimal(player.CurDamPhysical - kTrackBoxes);
    arPBDamage[kPhysicalTrack] = GaugeLevel(player.CurDamPhysical);
    arPBDamage[kStunTrack] = GaugeLevel(player.CurDamStun);
    lblPDam = PlainDecimal(player.CurDamPhysical);
    lblSDam = PlainDecimal(player.CurDamStun);
    player.DamCode = DamageCodeOf(player);

    const int s = arPBDamage[kStunTrack];
    const Condition& stun = ConditionOf(s);
    lblStun = stun.stun;
    int effectiveStun = 0;
    // Pain resistance is used up by stun first, and only the rest helps against physical damage.
    // With resistance 4, stun 3 and physical 5, stun counts as 0, one point remains, physical
    // counts as 4 and the modifier is 2. The condition texts still show the full levels.
    if (s >= pain) {
        effectiveStun = s - pain;
        pain = 0;
    } else {
        pain -= s;
    }
    const int16_t stunClass = DamageClass(effectiveStun);

    const int p = arPBDamage[kPhysicalTrack];
    const Condition& physical = ConditionOf(p);
    lblPhysical = physical.physical;
    // Must come before FRSLT is computed below, which then is just the negative modifier.
    if (p == kTrackBoxes) player.RRSLT = 0;
    const int16_t physicalClass = DamageClass(p >= pain ? p - pain : 0);

    player.TNDamMod = static_cast<int16_t>(stunClass + physicalClass);
    player.FRSLT = Saturate16(player.RRSLT - player.TNDamMod);
    lblDamMod = "DamMod:+" + PlainDecimal(player.TNDamMod);
}

bool DamagePageForm::Apply(Player& player, int track, int boxes, Prompter& prompter) {
    const bool stunTrack = track == kStunTrack;
    int16_t& count = stunTrack ? player.CurDamStun : player.CurDamPhysical;
    // Once the physical track is full, a hit of any size adds a single box: 6 more boxes on a
    // count of 10 give 11.
    if (!stunTrack && count >= kTrackBoxes && boxes > 0) boxes = 1;
    long result = std::max(0L, long{count} + boxes);
    // Works out in advance what Update will move over, so a stun hit is refused if the physical
    // count could not hold the excess. The record is written only after both numbers fit.
    long physicalAfter =
        stunTrack ? long{player.CurDamPhysical} + std::max(0L, result - kTrackBoxes) : result;
    if (!Fits16(static_cast<long long>(result)) || !Fits16(static_cast<long long>(physicalAfter))) {
        prompter.Message(kRangeMessage);
        return false;
    }
    count = static_cast<int16_t>(result);
    return true;
}

void DamagePageForm::Heal(Player& player, int track) {
    if (track != kPhysicalTrack) {
        player.CurDamStun = 0;
        return;
    }
    player.CurDamPhysical = 0;
    lblOverDamage = "0";  // CurDamOver follows at the next store-back
}

// Returns false only when the hit was refused. Healing cannot go out of range, so it skips Apply.
bool DamagePageForm::Press(DamageButton button, int track, Player& player, Prompter& prompter,
                           CombatTable& table) {
    if (button == DamageButton::Zero) {
        Heal(player, track);
        UpdateDamage(*this, player, table);
        return true;
    }
    return ApplyDamage(*this, player, prompter, table, track, BoxesOf(button));
}

// The sort has to follow Update, which changes the combatant's initiative result.
void UpdateDamage(DamagePageForm& form, Player& player, CombatTable& table) {
    form.Update(player);
    table.SortInitiative();
}

bool ApplyDamage(DamagePageForm& form, Player& player, Prompter& prompter, CombatTable& table,
                 int track, int boxes) {
    // A refused hit leaves the page and the initiative order as they were.
    if (!form.Apply(player, track, boxes, prompter)) return false;
    UpdateDamage(form, player, table);
    return true;
}

}  // namespace tw
