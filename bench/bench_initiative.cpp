// The initiative paths that grow with the roster: the sort with its grid redraw, and a whole
// combat turn of Next, on a generated roster of 100 combatants.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/random.h"
#include "initiative/combat_table.h"
#include "quiet_prompter.h"

namespace {

// Every hook is empty, so the timings below count the table's own work and nothing done on its
// behalf.
struct QuietHooks : tw::TurnHooks {
    void StorePC() override {}
    void XFerPC(int) override {}
    void RefreshPools() override {}
    void AddLog(const std::string&) override {}
    void ClearSheet(int) override {}
};

// The table takes the five members above it in its constructor, and members are built in
// declaration order, so it has to stay last.
struct Desk {
    tw::Roster roster;
    tw::bench::QuietPrompter prompter;
    tw::ClockUniformSource random{12345};
    tw::Settings settings;
    QuietHooks hooks;
    tw::CombatTable table{roster, prompter, random, settings, hooks};

    // 100 combatants with rolls spread over 1..40 and mixed reactions, some of them copies.
    explicit Desk(int count = tw::kMaxSlot) {
        for (int slot = 1; slot <= count; ++slot) {
            tw::Player& p = roster.Players[slot];
            p.Name = slot % 4 == 0 ? "Ganger::" + std::to_string(slot)
                                   : "Runner " + std::to_string(slot);
            // Sheets run from 1 to 50 and are shared in pairs: slots 1 and 51 both get sheet 2,
            // slots 50 and 100 get sheet 1.
            p.SheetIndex = static_cast<int16_t>(slot % 50 + 1);
            p.CurInitAugmented = static_cast<int16_t>(1 + slot % 3);
            p.CurReactAugmented = static_cast<int16_t>(3 + slot % 5);
            p.CurReactNatural = static_cast<int16_t>(2 + slot % 4);
            // 37 and 40 share no factor, so 40 slots in a row get 40 different rolls and slots 40
            // apart tie: slots 1 and 41 both roll 38.
            p.RRSLT = static_cast<int16_t>(1 + (slot * 37) % 40);
            p.DamCode = slot % 7 == 0 ? "Lt" : "";
            p.inactive = slot % 23 == 0;
            tw::AddToOrder(table.Order, slot);
        }
    }
};

void BM_SortInitiativeAndRefreshGrid(benchmark::State& state) {
    Desk desk;
    int shift = 0;
    for (auto _ : state) {
        // New rolls each time, so every sort has real work to do.
        ++shift;
        // The shift moves each roll up by one and wraps 40 to 1, so slot 1 goes 39, 40, 1. This
        // loop is timed along with the sort.
        for (int slot = 1; slot <= tw::kMaxSlot; ++slot)
            desk.roster.Players[slot].RRSLT = static_cast<int16_t>(1 + (slot * 37 + shift) % 40);
        desk.table.SortInitiative();
        benchmark::DoNotOptimize(desk.table.Grid.Rows.data());
    }
}
BENCHMARK(BM_SortInitiativeAndRefreshGrid)->Unit(benchmark::kMicrosecond);

void BM_WholeTurnOfNext(benchmark::State& state) {
    Desk desk;
    long nexts = 0;
    for (auto _ : state) {
        desk.table.Reset();
        // Next runs before the label is tested, so a label left from the last turn cannot end this
        // one early. The text must match the table's exactly.
        do {
            desk.table.Next();
            ++nexts;
        } while (desk.table.lblPhase != "End of turn!");
    }
    state.counters["nexts_per_turn"] =
        benchmark::Counter(static_cast<double>(nexts) / static_cast<double>(state.iterations()));
    // The inverted rate gives seconds per Next, with a share of Reset in it.
    state.counters["per_next"] = benchmark::Counter(
        static_cast<double>(nexts), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WholeTurnOfNext)->Unit(benchmark::kMicrosecond);

void BM_ReRollAllWithClones(benchmark::State& state) {
    Desk desk;
    desk.settings.CloneInit = true;
    for (auto _ : state) desk.table.ReRollAll();
}
BENCHMARK(BM_ReRollAllWithClones)->Unit(benchmark::kMicrosecond);

}  // namespace
