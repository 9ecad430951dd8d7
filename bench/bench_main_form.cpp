// The main window's commands through its engine form, on a full roster of 100 combatants
// sharing 50 character sheets.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <tuple>

#include "core/random.h"
#include "desk/main_form.h"
#include "quiet_prompter.h"

namespace {

using namespace tw;

struct Desk {
    tw::bench::QuietPrompter prompter{"1"};  // one copy per Multiply
    ClockUniformSource random{12345};
    tw::bench::NoStore store;
    MainForm form{prompter, random, store};

    Desk() {
        for (int slot = 1; slot <= kMaxSlot; ++slot) {
            Player& p = form.roster.Players[slot];
            p.Name = "Fighter " + std::to_string(slot);
            p.SheetIndex = static_cast<int16_t>((slot - 1) % kMaxSheet + 1);
            p.CurReactNatural = static_cast<int16_t>(3 + slot % 4);
            p.CurReactAugmented = static_cast<int16_t>(p.CurReactNatural + slot % 3);
            p.CurInitNatural = 1;
            p.CurInitAugmented = static_cast<int16_t>(1 + slot % 3);
            p.DamCode = "00";
            AddToOrder(form.table.Order, slot);
        }
        for (int s = 1; s <= kMaxSheet; ++s) {
            CharacterSheet& sheet = form.sheets.Edit().Sheets[s];
            sheet.Path = "sheet" + std::to_string(s);
            sheet.CombatPool = "6";
            sheet.SpellPool = "2";
            sheet.EdgeList = {"Toughness", "Ambidexterity-4"};
        }
        form.sheets.Edit().SheetCount = kMaxSheet;
        form.Run(MainCommand::TurnReRoll);
    }
};

void BM_WholeTurnOfNext(benchmark::State& state) {
    Desk desk;
    for (auto _ : state) {
        desk.form.Run(MainCommand::TurnReset);
        int steps = 0;
        while (desk.form.table.lblPhase != "End of turn!" && steps < 1000) {
            desk.form.Run(MainCommand::TurnNext);
            ++steps;
        }
        benchmark::DoNotOptimize(steps);
    }
}
BENCHMARK(BM_WholeTurnOfNext)->Unit(benchmark::kMicrosecond);

void BM_SingleNext(benchmark::State& state) {
    Desk desk;
    desk.form.Run(MainCommand::TurnReset);
    for (auto _ : state) {
        if (desk.form.table.lblPhase == "End of turn!") desk.form.Run(MainCommand::TurnReset);
        desk.form.Run(MainCommand::TurnNext);
    }
}
BENCHMARK(BM_SingleNext)->Unit(benchmark::kMicrosecond);

void BM_ReRoll(benchmark::State& state) {
    Desk desk;
    for (auto _ : state) desk.form.Run(MainCommand::TurnReRoll);
}
BENCHMARK(BM_ReRoll)->Unit(benchmark::kMicrosecond);

void BM_GridClick(benchmark::State& state) {
    Desk desk;
    int row = 1;
    for (auto _ : state) {
        desk.form.GridClick(row);
        row = row % kMaxSlot + 1;
    }
}
BENCHMARK(BM_GridClick)->Unit(benchmark::kMicrosecond);

void BM_MultiplyAndRemove(benchmark::State& state) {
    Desk desk;
    for (auto _ : state) {
        state.PauseTiming();
        desk.form.GridClick(1);
        state.ResumeTiming();
        desk.form.Run(MainCommand::PlayerRemove);  // frees a slot
        state.PauseTiming();
        desk.form.GridClick(1);
        state.ResumeTiming();
        desk.form.Run(MainCommand::PlayerMultiply);  // fills it again with one copy
    }
}
BENCHMARK(BM_MultiplyAndRemove)->Unit(benchmark::kMicrosecond);

// A damage button on the engine alone, called directly and through the entry point (the
// copy of the fight, the command, the comparison, the notice); and the copy and the
// comparison alone.
void BM_DamageDirect(benchmark::State& state) {
    Desk desk;
    desk.form.GridClick(1);
    int k = 0;
    for (auto _ : state)
        desk.form.PressDamage(k++ % 2 ? DamageButton::Reduce : DamageButton::Increase,
                              kPhysicalTrack);
}
BENCHMARK(BM_DamageDirect)->Unit(benchmark::kMicrosecond);

void BM_DamageThroughDo(benchmark::State& state) {
    Desk desk;
    desk.form.GridClick(1);
    int k = 0;
    for (auto _ : state) {
        const auto button = k++ % 2 ? DamageButton::Reduce : DamageButton::Increase;
        desk.form.Do({Act::Damage, static_cast<int>(button), kPhysicalTrack});
    }
}
BENCHMARK(BM_DamageThroughDo)->Unit(benchmark::kMicrosecond);

void BM_CopyAndCompareTheFight(benchmark::State& state) {
    Desk desk;
    desk.form.GridClick(1);
    for (auto _ : state) {
        Fight copy = desk.form.Current();
        benchmark::DoNotOptimize(Compare(copy, desk.form.Current()));
    }
}
BENCHMARK(BM_CopyAndCompareTheFight)->Unit(benchmark::kMicrosecond);

}  // namespace
