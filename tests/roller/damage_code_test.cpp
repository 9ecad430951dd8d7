/*
 * Tables of codes and expected results check how a damage code such as 9M is split into level,
 * letter position and power, and how a burst of rounds then raises it.
 */
#include "roller/damage_code.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(DamageCode, LevelLetterWithinTheFirstThreeCharacters) {
    struct Case {
        const char* code;
        int level;
        int position;
        int power;
    } cases[] = {
        {"9M", 1, 1, 9},     {"10S", 2, 2, 10},        {"6L Stun", 0, 1, 6}, {"12D", 3, 2, 12},
        {"100M", -1, -1, 0}, {"(STR)M Stun", 2, 1, 0}, {"9m", -1, -1, 0},    {"", -1, -1, 0},
        {"0", -1, -1, 0},    {"SML", 0, 2, 0},  // L is tried first, wherever it stands
    };
    for (const auto& c : cases) {
        DamageLevel l = FindDamageLevel(c.code);
        EXPECT_EQ(l.level, c.level) << c.code;
        EXPECT_EQ(l.position, c.position) << c.code;
        EXPECT_EQ(l.power, c.power) << c.code;
    }
}

// Each round after the first adds 1 to the power, and every full three rounds raise the level by
// one, up to D: 9M with 6 rounds is 9 + 5 and two levels up, so 14D. Trailing text is dropped, and
// a code without a level comes back unchanged with power 0.
TEST(DamageCode, StagingByRounds) {
    struct Case {
        const char* code;
        int16_t bullets;
        const char* staged;
        int power;
    } cases[] = {
        {"9M", 1, "9M", 9},     {"9M", 3, "11S", 11},        {"9M", 6, "14D", 14},
        {"9M", 10, "18D", 18},  {"6L Stun", 2, "7L", 7},     {"10S", 1, "10S", 10},
        {"100M", 3, "100M", 0}, {"(STR)M Stun", 2, "1S", 1},
    };
    for (const auto& c : cases) {
        StagedDamage s = StageDamageCode(c.code, c.bullets);
        EXPECT_EQ(s.code, c.staged) << c.code << " x" << c.bullets;
        EXPECT_EQ(s.power, c.power) << c.code << " x" << c.bullets;
    }
}

TEST(DamageCode, FloorDivisionByThree) {
    EXPECT_EQ(FloorDiv3(7), 2);
    EXPECT_EQ(FloorDiv3(2), 0);
    EXPECT_EQ(FloorDiv3(0), 0);
    // Plain C++ division would truncate this to 0.
    EXPECT_EQ(FloorDiv3(-1), -1);
    EXPECT_EQ(FloorDiv3(-3), -1);
    EXPECT_EQ(FloorDiv3(-4), -2);
}

}  // namespace
}  // namespace tw
