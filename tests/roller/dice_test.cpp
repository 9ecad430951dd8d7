/*
 * Exact scripted draws pin down how a random number becomes a die face, and scripted faces then
 * pin down how a test adds up sixes, counts successes and formats its totals. The last test swaps
 * the script for the real generator and compares many rolls with the theoretical distribution.
 */
#include "roller/dice.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

#include "core/random.h"
#include "roller_fakes.h"

namespace tw {
namespace {

using testing::ScriptedUniform;

// The draw is scaled by 2,000,000,000, rounded with ties to even, and reduced modulo 6, plus 1.
// The two ties tell the rounding modes apart: 976,562 leaves 2 and gives face 3, while 976,563
// would give 4.
TEST(Dice, FaceFormulaOnExactDraws) {
    struct Case {
        float draw;
        int face;
    } cases[] = {
        {0.0f, 1},
        {0.5f, 5},         // 1,000,000,000 mod 6 = 4
        {0.99999994f, 4},  // the largest draw below 1: 1,999,999,881
        {1.0f / 2048, 3},  // 976,562.5: the tie goes to the even 976,562
        {3.0f / 2048, 3},  // 2,929,687.5 rounds up to the even neighbour
        {0.3f, 1},         // 600,000,023.84 rounds to 600,000,024
        {testing::DieDraw(6), 6},
    };
    for (const auto& c : cases) {
        ScriptedUniform random({c.draw});
        EXPECT_EQ(RollDie(random), c.face) << c.draw;
    }
}

// A six is rolled on at once for the same die, before the next die starts: faces 5, 4, 6, 3, 2
// make totals 5, 4, 9, 2. With no dice there is no face other than one, so allOnes holds.
TEST(Dice, RollTestOnScriptedFaces) {
    struct Case {
        const char* what;
        int16_t dice;
        double target;
        std::initializer_list<int> faces;
        std::vector<int32_t> totals;
        int successes;
        int high;
        bool allOnes;
        const char* text;
    } cases[] = {
        {"target 1: every die succeeds", 3, 1, {1, 2, 3}, {1, 2, 3}, 3, 3, false, "01 02 03 "},
        {"target below 1", 2, -2, {1, 1}, {1, 1}, 2, 1, true, "01 01 "},
        {"no dice", 0, 4, {}, {}, 0, 0, true, ""},
        {"negative dice", -3, 4, {}, {}, 0, 0, true, ""},
        {"target 7: six then one", 1, 7, {6, 1}, {7}, 1, 7, false, "07 "},
        {"target 7: a five fails", 1, 7, {5}, {5}, 0, 5, false, "05 "},
        {"sixes keep exploding", 1, 7, {6, 6, 2}, {14}, 1, 14, false, "14 "},
        {"target 4.5: four fails", 1, 4.5, {4}, {4}, 0, 4, false, "04 "},
        {"target 4.5: five succeeds", 1, 4.5, {5}, {5}, 1, 5, false, "05 "},
        {"three first faces of one", 3, 4, {1, 1, 1}, {1, 1, 1}, 0, 1, true, "01 01 01 "},
        {"a six then one clears it", 3, 4, {1, 1, 6, 1}, {1, 1, 7}, 1, 7, false, "01 01 07 "},
        {"three digits from 100",
         1,
         4,
         {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 4},
         {100},
         1,
         100,
         false,
         "100 "},
        {"the target is reached exactly",
         4,
         5,
         {5, 4, 6, 3, 2},
         {5, 4, 9, 2},
         2,
         9,
         false,
         "05 04 09 02 "},
    };
    for (const auto& c : cases) {
        ScriptedUniform random;
        random.PushFaces(c.faces);
        TestResult r = RollTest(c.dice, c.target, random);
        EXPECT_EQ(r.totals, c.totals) << c.what;
        EXPECT_EQ(r.successes, c.successes) << c.what;
        EXPECT_EQ(r.high, c.high) << c.what;
        EXPECT_EQ(r.allOnes, c.allOnes) << c.what;
        EXPECT_EQ(FormatTotals(r.totals), c.text) << c.what;
        EXPECT_EQ(random.Left(), 0u) << c.what << ": every scripted face is used, no more";
    }
}

// The real generator against the exact law of an exploding die: totals 1..5 with 1/6 each,
// 6k+1..6k+5 with (1/6)^(k+1) each, never a multiple of 6. Fixed seed: the outcome is fixed.
TEST(Dice, GeneratorFollowsTheExplodingDieLaw) {
    ClockUniformSource random(20240611);
    constexpr int kDice = 60000;  // two rolls: one holds at most 32767 dice
    TestResult r = RollTest(kDice / 2, 4, random);
    TestResult second = RollTest(kDice / 2, 4, random);
    r.totals.insert(r.totals.end(), second.totals.begin(), second.totals.end());
    // About 30,000 successes are expected from both rolls together, which still fits the 32,767 of
    // int16_t.
    r.successes = static_cast<int16_t>(r.successes + second.successes);
    ASSERT_EQ(r.totals.size(), static_cast<size_t>(kDice));

    // Categories: 1..5, 7..11, 13..17 one each, and everything from 19 up pooled.
    std::array<int, 16> observed{};
    for (int32_t t : r.totals) {
        ASSERT_NE(t % 6, 0) << "a six always rolls again";
        ASSERT_GE(t, 1);
        int round = (t - 1) / 6;
        // Totals that are multiples of 6 cannot occur, so each round of sixes has five categories:
        // 8 is round 1 and lands in 5 + 1 = 6, while 19 is round 3 and goes to the pool at 15.
        observed[round >= 3 ? 15 : static_cast<size_t>(round * 5 + (t - 1) % 6)]++;
    }
    double chi = 0;
    for (int k = 0; k < 16; ++k) {
        // The pool takes what is left after three rounds, (1/6)^3. That is about 278 of 60,000
        // dice, as many as in each category of the third round, so no expected count is too small
        // for the chi-square.
        double p = k < 15 ? std::pow(1.0 / 6, k / 5 + 1) : std::pow(1.0 / 6, 3);
        double expected = p * kDice;
        chi += (observed[static_cast<size_t>(k)] - expected) *
               (observed[static_cast<size_t>(k)] - expected) / expected;
    }
    EXPECT_LT(chi, 37.70) << "chi-square with 15 degrees of freedom, p = 0.001";
    // Successes against 4: faces 4, 5 and every six, one half of all dice.
    EXPECT_NEAR(r.successes, kDice / 2, 4 * std::sqrt(kDice * 0.25));
}

}  // namespace
}  // namespace tw
