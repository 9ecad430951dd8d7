#pragma once
// The page forms of the two ready weapons: the slot labels, range options and firing boxes of
// "Base Stats", and the recoil rows, sighting aids and two-guns box of "Weapon Mods". Each is
// filled from the record when a combatant is shown and stored back by itself.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tw {

struct Player;

constexpr int kPrimarySlot = 0;
constexpr int kSecondarySlot = 1;

// The design captions of the slot labels; the views show them as headings and tool tips (a
// combatant shown fills the labels, empty until a weapon is set).
extern const char* const kDamageCaption;                 // "DAM"
extern const std::array<const char*, 4> kRangeCaptions;  // "Short Range (4)" ...
extern const char* const kConcealToolTip;                // "Conceal / Reach"

// One weapon slot of "Base Stats".
struct WeaponSlotForm {
    std::string lblWeapon;  // lblPrimary / lblSecondary
    std::string lblDamage;
    std::string lblConceal;
    std::string lblAmmo;
    std::array<std::string, 4> lblRng;  // lblPRng / lblSRng

    void Clear();  // cmdDisarm: every label empty
    bool operator==(const WeaponSlotForm&) const = default;
};

// The weapon part of "Base Stats": both slots, the range options, "Skill Used" and the
// modifier summary.
struct WeaponSlotsForm {
    std::array<WeaponSlotForm, 2> slot;
    int optRangeSel = 0;  // the option that is on, 0..3
    std::string lblSkill = "Skill Used";
    std::string lblTNMod;

    void Fill(const Player& player);
    void Store(Player& player) const;
    // optRangeSel clicked: the record's RangeSel follows at once.
    void ClickRange(int index, Player& player);
    // lblPrimary / lblSecondary clicked: "Skill Used" shows the slot's skill.
    void ClickWeaponLabel(int slotIndex, const Player& player);
    bool operator==(const WeaponSlotsForm&) const = default;
};

enum class SightingAid { SmartLink = 0, LaserSight = 1, SmartGoggles = 2 };

// One recoil row and the sighting aids of a slot on "Weapon Mods".
struct RecoilRowForm {
    std::string txtTBTT = "0";
    std::string txtRC = "0";
    std::string txtGyro = "0";
    std::string txtURC = "0";
    std::array<int16_t, 3> chk{};  // chkSmL, chkLaserSight, chkSmtGoggles: 0 or 1
    bool operator==(const RecoilRowForm&) const = default;
};

// What the modifiers come out as; empty when one would leave the 16-bit range.
struct TNMods {
    std::array<int16_t, 2> urc{};  // uncompensated recoil of each slot
    std::array<int16_t, 2> mod{};  // the target-number modifier of each slot
};

// The inputs of CalcTNMods that do not live on the page.
struct TNModInputs {
    std::array<std::string, 2> weaponLabels;
    int16_t ambidexterity = 0;
    int16_t tnDamMod = 0;
    bool burst = false;
};

// "+0", "+3", "-2".
std::string SignedText(int16_t value);

struct WeaponModsForm {
    std::array<RecoilRowForm, 2> row;
    int16_t chkTwoGuns = 0;
    bool sightingEnabled = true;  // false: all six aids disabled and struck through
    std::string lblWPrim = "+0";
    std::string lblWSec = "+0";

    // XFerPC: the boxes and checks from the record, each change running its handler.
    void Fill(const Player& player);
    void Store(Player& player) const;
    // The six sighting aids and the two-gun box into the record: a click on one takes effect
    // at once, as the damage and pool buttons do.
    void StoreChecks(Player& player) const;
    // A sighting aid's value set (by a click or by the program): a box that becomes checked
    // unchecks the other two of its slot. Returns whether the value changed.
    bool SetAid(SightingAid aid, int slotIndex, int16_t value);
    // chkTwoGuns set: checked disables and strikes through the six aids, which keep their
    // checks. Returns whether the value changed.
    bool SetTwoGuns(int16_t value);

    // The computation of CalcTNMods from the boxes; writes nothing.
    std::optional<TNMods> Compute(const TNModInputs& inputs) const;
    // Writes txtURC, lblWPrim and lblWSec from a result.
    void Show(const TNMods& mods);
    bool operator==(const WeaponModsForm&) const = default;
};

// The firing boxes of "Base Stats" and the state of the current action.
struct FiringForm {
    std::array<std::string, 2> txtShots{"0", "0"};
    int16_t RecoilPrim = 0;
    int16_t RecoilSec = 0;
    int16_t ShotsNow = 0;
    bool BurstFlag = false;

    void Fill(const Player& player);
    void Store(Player& player) const;
    // mnuTNext: the next action starts without recoil.
    void NextAction() { RecoilPrim = RecoilSec = 0; }
    bool operator==(const FiringForm&) const = default;
};

}  // namespace tw
