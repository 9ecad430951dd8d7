#include "roller/odds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <utility>

#include "core/random.h"
#include "roller/dice.h"
#include "roller/roller_form.h"
#include "roller_fakes.h"
#include "support/temp_dir.h"

namespace tw {

// Failures name the texts and the number of bars, not the bytes.
void PrintTo(const OddsForm& f, std::ostream* out) {
    *out << '"' << f.lblOddsAny << "\", \"" << f.lblOddsMean << "\", \"" << f.lblOddsOne << "\", "
         << f.picOdds.size() << " bars";
}

namespace {

using testing::FakeRollerHost;
using testing::ScriptedPrompter;
using testing::ScriptedUniform;
using testing::TempDir;

TEST(Odds, OneDieAgainstEachTarget) {
    const struct {
        double target;
        double chance;
    } cases[] = {
        {-3, 1},
        {0, 1},
        {0.5, 1},
        {1, 1},
        {1.2, 5.0 / 6},  // counts as 2
        {2, 5.0 / 6},
        {3, 4.0 / 6},
        {4, 3.0 / 6},
        {4.5, 2.0 / 6},  // a total of 4 fails, 5 succeeds
        {5, 2.0 / 6},
        {6, 1.0 / 6},
        {6.01, 1.0 / 6},  // counts as 7: a six and anything
        {7, 1.0 / 6},
        {8, 5.0 / 36},
        {11, 2.0 / 36},
        {12, 1.0 / 36},
        {13, 1.0 / 36},
        {14, 5.0 / 216},
        {18, 1.0 / 216},
        {19, 1.0 / 216},
        {100, 3.0 / 6 / 2821109907456.0},  // 6 * 16 + 4; 6^16 = 2821109907456
        {1e9, 0},
        {HUGE_VAL, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DieSuccessChance(c.target), c.chance) << "target " << c.target;
}

// Every way one die can fall, weighted by its chance, through the real roll of a test: the sum
// over the successes is the chance of one die. Three sixes in a row already reach 18.
TEST(Odds, DieChanceAgreesWithTheRollOnEveryFace) {
    for (double target : {-1.0, 1.0, 2.0, 3.5, 4.0, 6.0, 7.0, 9.5, 12.0, 13.0, 17.0, 18.0}) {
        double chance = 0;
        for (int sixes = 0; sixes <= 3; ++sixes) {
            for (int last = 1; last <= (sixes == 3 ? 1 : 5); ++last) {
                ScriptedUniform random;
                random.PushFaces(sixes, 6);
                random.PushFaces({last});
                TestResult r = RollTest(1, target, random);
                ASSERT_EQ(random.Left(), 0u);
                chance += r.successes * std::pow(1.0 / 6, sixes + (sixes == 3 ? 0 : 1));
            }
        }
        EXPECT_NEAR(DieSuccessChance(target), chance, 1e-15) << "target " << target;
    }
}

// The notice of the roll against "All ones": two dice, every pair of first faces (a six rolls
// once more and shows a 1); only one pair of the 36 shows it.
TEST(Odds, AllOnesIsTheNoticeOfTheRoll) {
    int notices = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            ScriptedUniform random;
            random.PushFaces({a});
            if (a == 6) random.PushFaces({1});
            random.PushFaces({b});
            if (b == 6) random.PushFaces({1});
            notices += RollTest(2, 4, random).allOnes ? 1 : 0;
        }
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(OddsOf(2, 4).lblOddsOne, "All ones: 2.8%");  // 1/36
    // No dice: the roll shows the notice every time.
    ScriptedUniform none;
    EXPECT_TRUE(RollTest(0, 4, none).allOnes);
    EXPECT_EQ(OddsOf(0, 4).lblOddsOne, "All ones: 100.0%");
}

TEST(Odds, DistributionOfSmallPools) {
    const struct {
        int dice;
        double target;
        std::vector<double> chances;
    } cases[] = {
        {3, 4, {1.0 / 8, 3.0 / 8, 3.0 / 8, 1.0 / 8}},
        {2, 6, {25.0 / 36, 10.0 / 36, 1.0 / 36}},
        {2, 7, {25.0 / 36, 10.0 / 36, 1.0 / 36}},
        {3, 13, {35.0 * 35 * 35 / 46656, 3.0 * 35 * 35 / 46656, 3.0 * 35 / 46656, 1.0 / 46656}},
        {4, 1, {0, 0, 0, 0, 1}},
        {4, -2, {0, 0, 0, 0, 1}},
        {2, 1e9, {1, 0, 0}},
        {1, 5, {4.0 / 6, 2.0 / 6}},
        {0, 4, {}},
        {-3, 4, {}},
    };
    for (const auto& c : cases) {
        std::vector<double> d = OddsOf(c.dice, c.target).picOdds;
        ASSERT_EQ(d.size(), c.chances.size()) << c.dice << " dice against " << c.target;
        for (size_t k = 0; k < d.size(); ++k)
            EXPECT_NEAR(d[k], c.chances[k], 1e-15) << c.dice << " dice, " << k << " successes";
    }
}

TEST(Odds, TheThreeTexts) {
    const struct {
        int dice;
        double target;
        const char *any, *mean, *one;
    } cases[] = {
        {4, 4, "At least one: 93.8%", "Expected: 2.00", "All ones: <0.1%"},
        {3, 4, "At least one: 87.5%", "Expected: 1.50", "All ones: 0.5%"},
        {3, 4.5, "At least one: 70.4%", "Expected: 1.00", "All ones: 0.5%"},
        {2, 7, "At least one: 30.6%", "Expected: 0.33", "All ones: 2.8%"},
        {1, 1, "At least one: 100.0%", "Expected: 1.00", "All ones: 16.7%"},
        {1, 12, "At least one: 2.8%", "Expected: 0.03", "All ones: 16.7%"},
        {7, 5, "At least one: 94.1%", "Expected: 2.33", "All ones: <0.1%"},
        {2, 1e9, "At least one: 0.0%", "Expected: 0.00", "All ones: 2.8%"},
        {100, 4, "At least one: 100.0%", "Expected: 50.00", "All ones: <0.1%"},
        {0, 4, "At least one: 0.0%", "Expected: 0.00", "All ones: 100.0%"},
        {-2, 1, "At least one: 0.0%", "Expected: 0.00", "All ones: 100.0%"},
    };
    for (const auto& c : cases) {
        OddsForm f = OddsOf(c.dice, c.target);
        EXPECT_EQ(f.lblOddsAny, c.any) << c.dice << " dice against " << c.target;
        EXPECT_EQ(f.lblOddsMean, c.mean) << c.dice << " dice against " << c.target;
        EXPECT_EQ(f.lblOddsOne, c.one) << c.dice << " dice against " << c.target;
    }
}

// The boxes as the Roll button reads them.
TEST(Odds, BoxesReadAsTheRollReadsThem) {
    const struct {
        const char *dice, *target;
        int expectDice;
        double expectTarget;
    } cases[] = {
        {"2.5", "4", 2, 4},  // halves to even
        {"3.5", "4", 4, 4}, {"+3", " 4.5", 3, 4.5}, {"3 dice", "5 or so", 3, 5}, {"abc", "4", 0, 4},
        {"-4", "4", -4, 4}, {"4", "", 4, 0},        {"32767", "4", 32767, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RollerOdds(c.dice, c.target), OddsOf(c.expectDice, c.expectTarget))
            << c.dice << " / " << c.target;

    // A count the roll refuses rolls nothing: no success, no notice.
    for (const char* refused : {"32768", "-32769", "1000000"}) {
        OddsForm f = RollerOdds(refused, "4");
        EXPECT_EQ(f.lblOddsAny, "At least one: 0.0%") << refused;
        EXPECT_EQ(f.lblOddsMean, "Expected: 0.00") << refused;
        EXPECT_EQ(f.lblOddsOne, "All ones: 0.0%") << refused;
        EXPECT_TRUE(f.picOdds.empty()) << refused;
    }
}

// 100 dice: every chance against exact fractions (C(100,k) p^k q^(100-k), worked out with
// whole numbers), against a second way of working them out (one die added at a time, in long
// double), summing to 1 with the mean n p.
TEST(Odds, HundredDiceStayExact) {
    const struct {
        double target, p;
        std::vector<std::pair<int, double>> exact;
    } cases[] = {
        {4,
         0.5,
         {{0, 7.888609052210118e-31},
          {50, 0.07958923738717877},
          {60, 0.010843866711637987},
          {100, 7.888609052210118e-31}}},
        {6,
         1.0 / 6,
         {{0, 1.2074673472413666e-08},
          {16, 0.10650142398950634},
          {17, 0.10524846606021802},
          {50, 1.3716050903283386e-14},
          {100, 1.5306467074865063e-78}}},
        {12,
         1.0 / 36,
         {{0, 0.05977978631418422},
          {2, 0.24155913653486685},
          {3, 0.22545519409920906},
          {100, 2.3428793431392825e-156}}},
    };
    for (const auto& c : cases) {
        OddsForm f = OddsOf(100, c.target);
        const std::vector<double>& d = f.picOdds;
        ASSERT_EQ(d.size(), 101u);
        for (auto [k, chance] : c.exact)
            EXPECT_NEAR(d[static_cast<size_t>(k)] / chance, 1, 1e-12)
                << "target " << c.target << ", " << k;

        std::vector<long double> byDie{1.0L};
        for (int die = 0; die < 100; ++die) {
            std::vector<long double> next(byDie.size() + 1, 0.0L);
            for (size_t k = 0; k < byDie.size(); ++k) {
                next[k] += byDie[k] * (1 - static_cast<long double>(c.p));
                next[k + 1] += byDie[k] * static_cast<long double>(c.p);
            }
            byDie = std::move(next);
        }
        double sum = 0, mean = 0;
        for (size_t k = 0; k < d.size(); ++k) {
            EXPECT_NEAR(d[k], static_cast<double>(byDie[k]),
                        1e-13 * static_cast<double>(byDie[k]) + 1e-300)
                << "target " << c.target << ", " << k;
            sum += d[k];
            mean += static_cast<double>(k) * d[k];
        }
        EXPECT_NEAR(sum, 1, 1e-14) << "target " << c.target;
        EXPECT_NEAR(mean, 100 * c.p, 1e-12) << "target " << c.target;
    }
}

// The largest pool the roll takes: no chance is lost to underflow at the centre, they still sum
// to 1.
TEST(Odds, LargestPoolSumsToOne) {
    std::vector<double> d = OddsOf(32767, 4).picOdds;
    ASSERT_EQ(d.size(), 32768u);
    double sum = 0;
    for (double v : d) sum += v;
    EXPECT_NEAR(sum, 1, 1e-12);
    // The centre: about 1 / sqrt(2 pi n p q).
    EXPECT_NEAR(d[16383], 1 / std::sqrt(2 * std::numbers::pi * 32767 * 0.25), 1e-6);
    EXPECT_EQ(OddsOf(32767, 4).lblOddsMean, "Expected: 16383.50");
}

// Chi-square of a count of successes seen over `rolls` rolls against the exact chances, with
// every count whose expectation is below 5 pooled into its neighbour.
struct ChiSquare {
    double value = 0;
    int degrees = 0;
};
ChiSquare Against(const std::vector<int>& seen, const std::vector<double>& chances, int rolls) {
    ChiSquare chi;
    double expected = 0, observed = 0;
    int bins = 0;
    for (size_t k = 0; k < chances.size(); ++k) {
        expected += chances[k] * rolls;
        observed += seen[k];
        if (expected >= 5 || k + 1 == chances.size()) {
            if (expected > 0) {
                chi.value += (observed - expected) * (observed - expected) / expected;
                ++bins;
            }
            expected = observed = 0;
        }
    }
    chi.degrees = bins - 1;
    return chi;
}

// The real dice engine with the real generator, fixed seed so the outcome is fixed: the counts
// of successes follow the exact distribution and the notice shows as often as "All ones" says.
// The bound is far out (about five standard deviations of the chi-square), and a distribution
// one target number off fails it, so the check can tell.
TEST(Odds, RealDiceFollowTheExactOdds) {
    const struct {
        int16_t dice;
        double target;
        double wrongTarget;
    } cases[] = {
        {4, 4, 5}, {3, 7, 8}, {6, 5.5, 5}, {2, 13, 19}, {5, 1, 2}, {8, 3, 4},
    };
    ClockUniformSource random(19031);
    constexpr int kRolls = 20000;
    for (const auto& c : cases) {
        std::vector<int> seen(static_cast<size_t>(c.dice) + 1, 0);
        int notices = 0;
        for (int i = 0; i < kRolls; ++i) {
            TestResult r = RollTest(c.dice, c.target, random);
            ++seen[static_cast<size_t>(r.successes)];
            notices += r.allOnes ? 1 : 0;
        }
        auto bound = [](const ChiSquare& chi) {
            return chi.degrees + 5 * std::sqrt(2.0 * std::max(chi.degrees, 1));
        };
        ChiSquare chi = Against(seen, OddsOf(c.dice, c.target).picOdds, kRolls);
        EXPECT_LT(chi.value, bound(chi)) << c.dice << " dice against " << c.target;
        if (c.target > 1) {
            ChiSquare wrong = Against(seen, OddsOf(c.dice, c.wrongTarget).picOdds, kRolls);
            EXPECT_GT(wrong.value, bound(wrong)) << "the check has no power at " << c.target;
        }
        const double ones = std::pow(1.0 / 6, c.dice);
        EXPECT_NEAR(notices, ones * kRolls, 5 * std::sqrt(kRolls * ones * (1 - ones)) + 1)
            << c.dice << " dice";
    }
}

constexpr const char* kTable =
    "! demo conditions\r\nNormal|0|0|0|0|0\r\nMist|1|2|3|4|5\r\nThermal Smoke|1|1|1|1|1\r\n";

// The roller's odds follow both boxes through every step that changes them, and are current by
// the time the window is told to render.
TEST(RollerOdds, NeverStale) {
    TempDir dir;
    dir.Write("visability.dat", kTable);
    FakeRollerHost host;
    host.player.CP = 3;
    host.player.TNDamMod = 2;
    host.player.ArmorBAL = 2;
    host.body = "5(6)";
    ScriptedPrompter prompter;
    ScriptedUniform random;
    Roller roller(host, prompter, random);
    const RollerForm& f = roller.Form();
    auto current = [&f] { return RollerOdds(f.txtNumDice, f.txtTargetNum); };
    EXPECT_EQ(f.odds, current()) << "before any command";
    EXPECT_EQ(f.odds.lblOddsAny, "At least one: 93.8%");
    EXPECT_EQ(f.odds.lblOddsMean, "Expected: 2.00");

    int renders = 0;
    bool currentAtRender = true;
    roller.SetChangedListener([&] {
        ++renders;
        currentAtRender = currentAtRender && f.odds == current();
    });
    roller.Load(dir.Path());

    // Each step, and whether it changes one of the boxes.
    const struct {
        const char* what;
        bool moves;
        std::function<void()> step;
    } steps[] = {
        {"type dice", true, [&] { roller.TypeText(RollerText::NumDice, "3"); }},
        {"type target", true, [&] { roller.TypeText(RollerText::TargetNum, "7"); }},
        {"roll", false,
         [&] {
             random.PushFaces({2, 2, 2});
             roller.PressRoll();
         }},
        {"dice +", true, [&] { roller.PressDicePlusMinus(0); }},
        {"dice -", true, [&] { roller.PressDicePlusMinus(1); }},
        {"target +", true, [&] { roller.PressTargetPlusMinus(0); }},
        {"target -", true, [&] { roller.PressTargetPlusMinus(1); }},
        {"type pool", false, [&] { roller.TypeText(RollerText::CPx, "2"); }},
        {"pool +", true, [&] { roller.PressCPplusMinus(0); }},
        {"pool -", false, [&] { roller.PressCPplusMinus(1); }},
        {"difficulty", true, [&] { roller.ChooseDifficulty(6); }},
        {"vNumDice", true, [&] { roller.SetvNumDice(9); }},
        {"Ranged modifier", true, [&] { roller.TypeModifier(3, "+2"); }},
        {"Ranged caption", true, [&] { roller.ClickCaption(1); }},
        {"visibility", true, [&] { roller.ChooseVisibility(0, 1); }},
        {"attacker move", true, [&] { roller.ChooseAttackerMove(2); }},
        {"Melee tab", true, [&] { roller.SelectTab(kMeleeTab); }},
        {"Melee caption", true, [&] { roller.ClickCaption(21); }},
        {"Melee zero", true, [&] { roller.PressZero(1); }},
        {"Ranged set, no handler", false, [&] { roller.SetActiveTab(kRangedTab); }},
        {"Ranged total alone", true, [&] { roller.UpdateRangedTotal(); }},
        {"Melee set, no handler", false, [&] { roller.SetActiveTab(kMeleeTab); }},
        {"Melee total alone", true, [&] { roller.UpdateMeleeTotal(); }},
        {"Ranged tab", false, [&] { roller.SelectTab(kRangedTab); }},
        {"Ranged zero", true, [&] { roller.PressZero(0); }},
        {"Damage tab", true, [&] { roller.OpenFromMenu(); }},
        {"body test", true, [&] { roller.PressBodySet(); }},
        {"dodge test", true, [&] { roller.PressDodgeSet(); }},
        {"Skill tab", true, [&] { roller.SelectTab(kSkillTab); }},  // the difficulty's target
    };
    for (const auto& s : steps) {
        const int before = renders;
        const std::pair<std::string, std::string> boxes(f.txtNumDice, f.txtTargetNum);
        s.step();
        EXPECT_GT(renders, before) << s.what;
        EXPECT_EQ(f.odds, current()) << s.what;
        EXPECT_EQ(std::make_pair(f.txtNumDice, f.txtTargetNum) != boxes, s.moves) << s.what;
    }
    EXPECT_TRUE(currentAtRender);
    EXPECT_TRUE(prompter.messages.empty());
}

// The totals of a tab run on their own still change the target number; the odds follow.
TEST(RollerOdds, FollowATotalRunOnItsOwn) {
    FakeRollerHost host;
    ScriptedPrompter prompter;
    ScriptedUniform random;
    Roller roller(host, prompter, random);
    roller.SelectTab(kMeleeTab);
    roller.ClickCaption(14);  // +4: target 8
    ASSERT_EQ(roller.Form().txtTargetNum, "8");
    roller.SetActiveTab(kRangedTab);
    EXPECT_EQ(roller.Form().odds, OddsOf(4, 8));
    roller.UpdateRangedTotal();
    ASSERT_EQ(roller.Form().txtTargetNum, "0");
    EXPECT_EQ(roller.Form().odds, OddsOf(4, 0));
}

}  // namespace
}  // namespace tw
