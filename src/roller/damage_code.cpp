/*
 * Reads a power and a level letter out of a damage code and stages both by a number of rounds.
 * StageDamageCode builds on FindDamageLevel and returns the code as it came when that finds no
 * level.
 */
#include "roller/damage_code.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"

namespace tw {

namespace {
constexpr char kLevelLetters[4] = {'L', 'M', 'S', 'D'};
}

DamageLevel FindDamageLevel(std::string_view code) {
    DamageLevel found;
    std::string_view head = code.substr(0, std::min<size_t>(3, code.size()));
    for (int level = 0; level < 4; ++level) {
        size_t pos = head.find(kLevelLetters[level]);
        if (pos == std::string_view::npos) continue;
        found.level = level;
        found.position = static_cast<int>(pos);
        // At most two characters stand before the letter, so the power is small.
        found.power = static_cast<int32_t>(RoundHalfEven(LeadingNumber(code.substr(0, pos))));
        return found;
    }
    return found;
}

// For -4 this is -((4 + 2) / 3) = -2, where plain division would give -1.
int32_t FloorDiv3(int32_t n) { return n >= 0 ? n / 3 : -((-n + 2) / 3); }

StagedDamage StageDamageCode(std::string_view code, int16_t bulletCount) {
    DamageLevel l = FindDamageLevel(code);
    if (l.level < 0) return {std::string(code), 0};
    StagedDamage staged;
    staged.power = l.power + bulletCount - 1;
    // "9M" with 6 rounds goes from level 1 to 1 + 2 = 3 and its power to 14, so the code is "14D".
    int level = std::min(3, l.level + static_cast<int>(FloorDiv3(bulletCount)));
    level = std::max(0, level);
    staged.code = PlainDecimal(staged.power) + kLevelLetters[level];
    return staged;
}

}  // namespace tw
