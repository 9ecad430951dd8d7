#pragma once
// Damage codes of the roller's Damage tab: a power followed by a level letter L, M, S or D
// within the first three characters ("9M", "10S", "6L Stun"), staged up by the rounds fired.

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

struct DamageLevel {
    int level = -1;     // 0 L, 1 M, 2 S, 3 D; -1 when the code has no level
    int position = -1;  // where the level letter first stands
    int32_t power = 0;  // the number before the letter, rounded; 0 without a level
};

// The first of "L", "M", "S", "D" (in that order, capitals only) found among the first three
// characters; the power is the number of the text before it.
DamageLevel FindDamageLevel(std::string_view code);

struct StagedDamage {
    std::string code;   // the code to show
    int32_t power = 0;  // the new DamagePower
};

// Power + bullets - 1 and level + bullets / 3 (at most D); text after the letter is dropped.
// A code without a level comes back unchanged with power 0.
StagedDamage StageDamageCode(std::string_view code, int16_t bulletCount);

// Rounded down, for negative counts too.
int32_t FloorDiv3(int32_t n);

}  // namespace tw
