// The roller's hot paths: a roll of many dice, a full re-total of the Ranged tab and the exact
// odds of a large pool, which every command brings up to date.

#include <benchmark/benchmark.h>

#include <string>

#include "core/player.h"
#include "core/random.h"
#include "core/seams.h"
#include "quiet_prompter.h"
#include "roller/dice.h"
#include "roller/odds.h"
#include "roller/roller_form.h"

namespace {

class BenchHost : public tw::RollerHost {
public:
    tw::Player player;
    const tw::Player* SelectedCombatant() override { return &player; }
    void CP(int16_t n) override { player.CP = n; }
    int16_t CheckPCAmbidexterity() override { return 2; }
    std::string SelectedBody() override { return "4(6)"; }
};

void BM_RollThousandDice(benchmark::State& state) {
    tw::ClockUniformSource random(7);
    for (auto _ : state) {
        tw::TestResult r = tw::RollTest(1000, 5, random);
        std::string text = tw::FormatTotals(r.totals);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_RollThousandDice)->Unit(benchmark::kMicrosecond);

// The Roll button with 1,000 dice: roll, result text, pool hand-back.
void BM_RollButtonThousandDice(benchmark::State& state) {
    tw::ClockUniformSource random(7);
    tw::bench::QuietPrompter prompter;
    BenchHost host;
    tw::Roller roller(host, prompter, random);
    roller.TypeText(tw::RollerText::NumDice, "1000");
    for (auto _ : state) {
        roller.PressRoll();
        benchmark::DoNotOptimize(roller.Form().txtResult.data());
    }
}
BENCHMARK(BM_RollButtonThousandDice)->Unit(benchmark::kMicrosecond);

// The tab handler on the Ranged tab: every box cleared and refilled from the combatant, with
// the totals recomputed after each change.
void BM_RangedTabRetotal(benchmark::State& state) {
    tw::ClockUniformSource random(7);
    tw::bench::QuietPrompter prompter;
    BenchHost host;
    host.player.Name = "Bench Runner";
    host.player.SkillWeapType = 1;
    host.player.SmLPrim = 1;
    host.player.TwoGuns = 1;
    host.player.TNDamMod = 2;
    host.player.RangeSel = 2;
    tw::Roller roller(host, prompter, random);
    roller.SetURCprimary(3);
    for (auto _ : state) {
        for (int box : {1, 3, 4, 5, 10, 11}) roller.ClickCaption(box);
        roller.tabTest_Click(0);
        benchmark::DoNotOptimize(roller.Form().txtTargetNum.data());
    }
}
BENCHMARK(BM_RangedTabRetotal)->Unit(benchmark::kMicrosecond);

// The odds of 100 dice: the chart of 101 counts and the three texts.
void BM_OddsHundredDice(benchmark::State& state) {
    for (auto _ : state) {
        tw::OddsForm odds = tw::RollerOdds("100", "5");
        benchmark::DoNotOptimize(odds.picOdds.data());
    }
}
BENCHMARK(BM_OddsHundredDice)->Unit(benchmark::kMicrosecond);

// The largest pool a roll takes.
void BM_OddsLargestPool(benchmark::State& state) {
    for (auto _ : state) {
        tw::OddsForm odds = tw::RollerOdds("32767", "5");
        benchmark::DoNotOptimize(odds.picOdds.data());
    }
}
BENCHMARK(BM_OddsLargestPool)->Unit(benchmark::kMicrosecond);

// Typing the number of dice with 100 in the box: the change handling and the odds, against the
// floor of a command that leaves both boxes alone (typing in the pool box).
void BM_TypeDiceHundred(benchmark::State& state) {
    tw::ClockUniformSource random(7);
    tw::bench::QuietPrompter prompter;
    BenchHost host;
    tw::Roller roller(host, prompter, random);
    bool odd = false;
    for (auto _ : state) {
        roller.TypeText(tw::RollerText::NumDice, (odd = !odd) ? "100" : "99");
        benchmark::DoNotOptimize(roller.Form().odds.picOdds.data());
    }
}
BENCHMARK(BM_TypeDiceHundred)->Unit(benchmark::kMicrosecond);

void BM_TypePoolFloor(benchmark::State& state) {
    tw::ClockUniformSource random(7);
    tw::bench::QuietPrompter prompter;
    BenchHost host;
    tw::Roller roller(host, prompter, random);
    roller.TypeText(tw::RollerText::NumDice, "100");
    bool odd = false;
    for (auto _ : state) {
        roller.TypeText(tw::RollerText::CPx, (odd = !odd) ? "1" : "2");
        benchmark::DoNotOptimize(roller.Form().odds.picOdds.data());
    }
}
BENCHMARK(BM_TypePoolFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
