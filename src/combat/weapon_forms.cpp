/*
 * Moves weapon data between a combatant's record and the page forms, and derives recoil and
 * target-number modifiers from the boxes. A table of member pointers lets one loop serve both the
 * primary and the secondary slot. Fill has to precede Store, or the form's defaults would
 * overwrite the record. Compute reads the boxes without changing them, Show puts its result on the
 * page, and the recoil text reaches the record at the next Store.
 */
#include "combat/weapon_forms.h"

#include <cmath>

#include "combat/weapons.h"
#include "core/numbers.h"
#include "core/player.h"

namespace tw {

const char* const kDamageCaption = "DAM";
const std::array<const char*, 4> kRangeCaptions = {"Short Range (4)", "Med. Range (5)",
                                                   "Long Range (6)", "Extreme Range (9)"};
const char* const kConcealToolTip = "Conceal / Reach";

namespace {

// Each entry names a field of Player without naming a player; player.*f.hand then reads or writes
// it on a given record. The order inside range follows the range options, and that of aids must
// match SightingAid, whose values serve as indexes.
struct SlotFields {
    std::string Player::*hand;
    std::string Player::*ammo;
    std::string Player::*damage;
    std::string Player::*conceal;
    std::array<std::string Player::*, 4> range;
    std::string Player::*statAmmo;
    std::string Player::*tbtt;
    std::string Player::*rc;
    std::string Player::*gyro;
    std::string Player::*urc;
    std::array<int16_t Player::*, 3> aids;
    std::string Player::*skillName;
};

const std::array<SlotFields, 2> kSlots = {{
    {&Player::PrimHand,
     &Player::PrimAmmo,
     &Player::PrimWeapStatDamage,
     &Player::PrimWeapStatCclrch,
     {&Player::PrimWeapStatRng1, &Player::PrimWeapStatRng2, &Player::PrimWeapStatRng3,
      &Player::PrimWeapStatRng4},
     &Player::PrimWeapStatAmmo,
     &Player::TBTTPrim,
     &Player::RCPrim,
     &Player::GyroPrim,
     &Player::URCPrim,
     {&Player::SmLPrim, &Player::LaserPrim, &Player::SmtGogPrim},
     &Player::SkillPrimaryName},
    {&Player::SecHand,
     &Player::SecAmmo,
     &Player::SecWeapStatDamage,
     &Player::SecWeapStatCclrch,
     {&Player::SecWeapStatRng1, &Player::SecWeapStatRng2, &Player::SecWeapStatRng3,
      &Player::SecWeapStatRng4},
     &Player::SecWeapStatAmmo,
     &Player::TBTTSec,
     &Player::RCSec,
     &Player::GyroSec,
     &Player::URCSec,
     {&Player::SmLSec, &Player::LaserSec, &Player::SmtGogSec},
     &Player::SkillSecondaryName},
}};

}  // namespace

// Empties the labels only; the record keeps its weapon until the slots form is stored.
void WeaponSlotForm::Clear() {
    lblWeapon.clear();
    lblDamage.clear();
    lblConceal.clear();
    lblAmmo.clear();
    for (auto& r : lblRng) r.clear();
}

void WeaponSlotsForm::Fill(const Player& player) {
    for (size_t s = 0; s < 2; ++s) {
        const SlotFields& f = kSlots[s];
        WeaponSlotForm& w = slot[s];
        w.lblWeapon = player.*f.hand;
        w.lblDamage = player.*f.damage;
        w.lblConceal = player.*f.conceal;
        for (size_t i = 0; i < 4; ++i) w.lblRng[i] = player.*f.range[i];
        w.lblAmmo = player.*f.statAmmo;
    }
    lblSkill = player.Skill;
    // An unknown range in the record shows as -1, no option on. Store does not write the range
    // back, so the record's value survives.
    optRangeSel = player.RangeSel >= 0 && player.RangeSel <= 3 ? player.RangeSel : -1;
}

void WeaponSlotsForm::Store(Player& player) const {
    for (size_t s = 0; s < 2; ++s) {
        const SlotFields& f = kSlots[s];
        const WeaponSlotForm& w = slot[s];
        player.*f.hand = w.lblWeapon;
        player.*f.damage = w.lblDamage;
        player.*f.conceal = w.lblConceal;
        for (size_t i = 0; i < 4; ++i) player.*f.range[i] = w.lblRng[i];
        player.*f.statAmmo = w.lblAmmo;
    }
    // RangeSel is left out because ClickRange has already written it, and lblTNMod has no field in
    // the record here.
    player.Skill = lblSkill;
}

void WeaponSlotsForm::ClickRange(int index, Player& player) {
    if (index < 0 || index > 3) return;
    optRangeSel = index;
    player.RangeSel = static_cast<int16_t>(index);
}

// Changes only the label; the record's Skill follows when the form is stored.
void WeaponSlotsForm::ClickWeaponLabel(int slotIndex, const Player& player) {
    if (slotIndex < 0 || slotIndex > 1) return;
    lblSkill = player.*kSlots[static_cast<size_t>(slotIndex)].skillName;
}

// PlainDecimal brings the minus sign itself, so only zero and positive values get a prefix.
std::string SignedText(int16_t value) { return (value >= 0 ? "+" : "") + PlainDecimal(value); }

// Since checking one aid unchecks the others of its slot, a record with several aids set ends with
// the last in SightingAid order: smart link and laser sight together leave only the laser sight.
void WeaponModsForm::Fill(const Player& player) {
    for (size_t s = 0; s < 2; ++s) {
        const SlotFields& f = kSlots[s];
        row[s].txtTBTT = player.*f.tbtt;
        row[s].txtRC = player.*f.rc;
        row[s].txtGyro = player.*f.gyro;
        row[s].txtURC = player.*f.urc;
    }
    // The boxes in the order the panes set them, each change running its click handler.
    for (int aid = 0; aid < 3; ++aid)
        for (int s = 0; s < 2; ++s)
            SetAid(static_cast<SightingAid>(aid), s,
                   player.*kSlots[static_cast<size_t>(s)].aids[static_cast<size_t>(aid)] != 0);
    // Goes through the setter so that sightingEnabled, which Compute relies on, follows the record
    // too.
    SetTwoGuns(player.TwoGuns != 0);
}

void WeaponModsForm::Store(Player& player) const {
    for (size_t s = 0; s < 2; ++s) {
        const SlotFields& f = kSlots[s];
        player.*f.tbtt = row[s].txtTBTT;
        player.*f.rc = row[s].txtRC;
        player.*f.gyro = row[s].txtGyro;
        player.*f.urc = row[s].txtURC;
    }
    StoreChecks(player);
}

// Kept apart from Store so that checks can be saved without also writing the recoil texts.
void WeaponModsForm::StoreChecks(Player& player) const {
    for (size_t s = 0; s < 2; ++s)
        for (size_t a = 0; a < 3; ++a) player.*kSlots[s].aids[a] = row[s].chk[a];
    player.TwoGuns = chkTwoGuns;
}

bool WeaponModsForm::SetAid(SightingAid aid, int slotIndex, int16_t value) {
    if (slotIndex < 0 || slotIndex > 1) return false;
    auto& checks = row[static_cast<size_t>(slotIndex)].chk;
    auto a = static_cast<size_t>(aid);
    value = value != 0 ? 1 : 0;
    if (checks[a] == value) return false;
    checks[a] = value;
    // Only checking excludes the others; unchecking may leave a slot with no aid at all.
    if (value)
        for (size_t other = 0; other < 3; ++other)
            if (other != a) checks[other] = 0;
    return true;
}

bool WeaponModsForm::SetTwoGuns(int16_t value) {
    value = value != 0 ? 1 : 0;
    bool changed = chkTwoGuns != value;
    chkTwoGuns = value;
    // Set even if the box did not change, so the flag cannot drift from it.
    sightingEnabled = value == 0;
    return changed;
}

// Worked example for one weapon: a recoil count of 6 less RC 2 and gyro 1 leaves 3, and a heavy
// weapon doubles that to 6, the uncompensated recoil. A laser sight lowers the modifier to 5, and
// a damage modifier of 2 raises it to 7.
std::optional<TNMods> WeaponModsForm::Compute(const TNModInputs& in) const {
    std::array<double, 2> u{}, m{};
    for (size_t s = 0; s < 2; ++s) {
        auto n = ToInt16(LeadingNumber(row[s].txtTBTT));
        if (!n) return std::nullopt;
        double r = RecoilCount(*n, in.burst);
        double value =
            RoundHalfEven(r - LeadingNumber(row[s].txtRC) - LeadingNumber(row[s].txtGyro));
        // Surplus compensation earns no bonus: a count of 2 against 5 points of compensation gives
        // 0. Rounding has already happened, so doubling works on a whole number.
        if (value < 0) value = 0;
        if (IsHeavyWeapon(in.weaponLabels[s])) value *= 2;
        // Fixed before aids, two guns and damage are applied, so these alter the modifier but
        // never the recoil shown.
        u[s] = value;
        m[s] = value;
        // An aid counts only while its box is checked and enabled.
        if (sightingEnabled) {
            const auto& c = row[s].chk;
            // The modifier, unlike the recoil, may go below zero: a smart link without recoil
            // gives -2.
            if (c[0]) m[s] -= 2;
            if (c[1]) m[s] -= 1;
            if (c[2]) m[s] -= 1;
        }
    }
    if (chkTwoGuns) {
        m[0] += 2;
        m[1] += 2;
        // The row is the ambidexterity level, the columns primary and secondary. Level 3 takes
        // back 2 and 1 of the two-gun penalty, leaving +0 and +1.
        static const double kAmbi[5][2] = {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}};
        // A level outside 0 to 4 counts as 0, which also keeps the table index in bounds.
        int level = in.ambidexterity >= 0 && in.ambidexterity <= 4 ? in.ambidexterity : 0;
        m[0] -= kAmbi[level][0];
        m[1] -= kAmbi[level][1];
    }
    m[0] += in.tnDamMod;
    m[1] += in.tnDamMod;
    TNMods out;
    for (size_t s = 0; s < 2; ++s) {
        // The sums are doubles and may exceed 16 bits. If a single value does not fit, the results
        // of both slots are dropped, so no half-updated pair reaches Show.
        auto uu = ToInt16(u[s]);
        auto mm = ToInt16(m[s]);
        if (!uu || !mm) return std::nullopt;
        out.urc[s] = *uu;
        out.mod[s] = *mm;
    }
    return out;
}

void WeaponModsForm::Show(const TNMods& mods) {
    for (size_t s = 0; s < 2; ++s) row[s].txtURC = PlainDecimal(mods.urc[s]);
    lblWPrim = SignedText(mods.mod[0]);
    lblWSec = SignedText(mods.mod[1]);
}

// Only the shot counts belong to the record. The recoil, ShotsNow and BurstFlag fields describe
// the current action, and neither Fill nor Store touches them.
void FiringForm::Fill(const Player& player) {
    txtShots[0] = player.PrimAmmo;
    txtShots[1] = player.SecAmmo;
}

void FiringForm::Store(Player& player) const {
    player.PrimAmmo = txtShots[0];
    player.SecAmmo = txtShots[1];
}

}  // namespace tw
