// Showing a combatant in the detail panes and the armor update, on a full roster of large
// sheets.

#include <benchmark/benchmark.h>

#include "detail_panes_desk.h"

namespace {

using tw::bench::PanesDesk;

// XFerPC: every page filled, the damage update with the re-ordering of 100 combatants.
void BM_XFerPC(benchmark::State& state) {
    PanesDesk desk;
    int slot = 1;
    for (auto _ : state) {
        Insides(desk.desk).XFerPC(slot);
        benchmark::DoNotOptimize(desk.desk.Current().sheetPages.gear.lblWeight.data());
        slot = slot % tw::kMaxSlot + 1;
    }
}
BENCHMARK(BM_XFerPC)->Unit(benchmark::kMicrosecond);

// StorePC then XFerPC of the next combatant, as a click on another grid row does.
void BM_StoreAndShow(benchmark::State& state) {
    PanesDesk desk;
    Insides(desk.desk).XFerPC(1);
    int slot = 2;
    for (auto _ : state) {
        Insides(desk.desk).StorePC();
        Insides(desk.desk).XFerPC(slot);
        slot = slot % tw::kMaxSlot + 1;
    }
}
BENCHMARK(BM_StoreAndShow)->Unit(benchmark::kMicrosecond);

// UpdateArmor after a click on a gear row.
void BM_UpdateArmor(benchmark::State& state) {
    PanesDesk desk;
    Insides(desk.desk).XFerPC(1);
    bool on = false;
    // The row's handler: the click without the entry point's copy and comparison around it.
    const tw::ActionRow& check = *tw::RowOf(tw::Action(tw::Act::CheckRow));
    for (auto _ : state) {
        check.run(desk.desk,
                  {tw::Act::CheckRow, static_cast<int>(tw::SheetListId::Gear), 5, on ? "1" : ""});
        on = !on;
        benchmark::DoNotOptimize(desk.desk.Current().sheetPages.lblLWght.data());
    }
}
BENCHMARK(BM_UpdateArmor)->Unit(benchmark::kMicrosecond);

}  // namespace
