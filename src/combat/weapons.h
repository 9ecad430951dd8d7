#pragma once
// The weapon rules that need no form: the class tag, the text tests on weapon lines and on the
// combatant's lists, recoil compensation and the recoil count, ambidexterity.

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

struct CharacterSheet;
struct Roster;
struct SheetTable;

// The class tag of a weapon line: from the first "(" when it lies within the first 39
// characters up to and including the next ")"; "(XXX)" when there is no such "(" or no ")"
// after it.
std::string ClassTag(std::string_view line);

// Case-sensitive text tests.
bool IsHeavyWeapon(
    std::string_view text);  // "(ShtG)", "(MMG)", "(LMG)", "(HMG)", "(ACan)", "(MinG)"
bool HasSmart(std::string_view text);
bool HasLaser(std::string_view text);
// An implant entry with "Smartlink"; a gear row with "Smart Goggles".
bool HasSmartlink(const CharacterSheet& sheet);
bool HasSmartGoggles(const CharacterSheet& sheet);

// The number in the six characters after "RC:", or after "Recoil" when the text has both;
// 0 when it has neither. A number beyond the 16-bit range is held at its limit.
int16_t RecoilComp(std::string_view text);

// The recoil that the rounds fired in this action cost: 0 for 0 or 1, then 1 or 2 for 2 and
// 2 or 3 for 3 (the burst flag set), any other value as it stands.
int16_t RecoilCount(int16_t n, bool burst);

// 0..4 from the first edge with "Ambidexterity" of the selected combatant's sheet.
int16_t CheckPCAmbidexterity(const Roster& roster, const SheetTable& sheets);

// The melee classes of the skill table and "Not Found".
bool IsMeleeClass(std::string_view skillClass);

// Every digit of the ammunition label run together, less the rounds fired; 10000 for an empty
// label (no ammunition: never dry). Held within the 16-bit range.
int16_t AmmoLeft(std::string_view ammoLabel, std::string_view shotsFired);

}  // namespace tw
