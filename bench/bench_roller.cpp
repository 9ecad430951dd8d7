// The roller's hot paths: a roll of many dice and a full re-total of the Ranged tab.

#include <benchmark/benchmark.h>

#include <string>

#include "core/player.h"
#include "core/random.h"
#include "core/seams.h"
#include "quiet_prompter.h"
#include "roller/dice.h"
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

}  // namespace
