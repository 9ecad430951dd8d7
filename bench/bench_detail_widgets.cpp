// The click-to-painted-panes path: store, show the next combatant, render every page widget
// and paint the page on display, offscreen; once on the page widgets alone and once through
// the real main window (grid, menus, both tab controls, layouts).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QTabWidget>
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "click_commands.h"
#include "combat/base_stats_widget.h"
#include "combat/damage.h"
#include "combat/pools.h"
#include "combat/weapon_mods_widget.h"
#include "detail_panes_desk.h"
#include "import/sheet_pages_widget.h"
#include "ui/main_window.h"

namespace {

using namespace tw::bench;

void ShowAndPaint(benchmark::State& state, int infoPage) {
    PanesDesk desk;
    Insides(desk.desk).XFerPC(1);
    QTabWidget player, info;
    auto* base =
        new tw::BaseStatsWidget(desk.desk.Current().basePage, desk.desk.Current().damagePage,
                                desk.desk.Current().sheetPages, desk.desk);
    auto* weapons = new tw::WeaponModsWidget(desk.desk.Current().weaponModsPage, desk.desk);
    player.addTab(base, "Base Stats");
    player.addTab(weapons, "Weapon Mods");
    std::vector<tw::SheetPageWidget*> pages = tw::MakeSheetPages(
        desk.desk.Current().sheetPages, desk.desk.Current().damagePage, desk.desk, &info);
    for (size_t i = 0; i < pages.size(); ++i) info.addTab(pages[i], tw::SheetPageCaptions()[i]);
    player.resize(568, 230);
    info.resize(568, 230);
    info.setCurrentIndex(infoPage);
    QPixmap canvas(568, 230);
    int slot = 2;
    for (auto _ : state) {
        Insides(desk.desk).StorePC();
        Insides(desk.desk).XFerPC(slot);
        base->Render();
        weapons->Render();
        for (tw::SheetPageWidget* page : pages) page->Render();
        player.render(&canvas);
        info.render(&canvas);
        slot = slot % tw::kMaxSlot + 1;
    }
}

void BM_ClickToPaintedHealthPage(benchmark::State& state) { ShowAndPaint(state, 0); }
void BM_ClickToPaintedGearPage(benchmark::State& state) { ShowAndPaint(state, 1); }
BENCHMARK(BM_ClickToPaintedHealthPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickToPaintedGearPage)->Unit(benchmark::kMillisecond);

// A click on a grid row of the main window: StorePC and XFerPC through the grid, the whole
// window rendered from the form and painted.
void BM_ClickToPaintedMainWindow(benchmark::State& state) {
    PanesDesk desk;
    desk.table.RefreshGrid();
    tw::MainWindow window(desk.desk, desk.prompter);
    window.show();
    Insides(desk.desk).XFerPC(1);
    window.Render();
    QPixmap canvas(window.size());
    int row = 2;
    for (auto _ : state) {
        Insides(desk.desk).table.GridClick(row);
        window.Render();
        window.render(&canvas);
        row = row % tw::kMaxSlot + 1;
    }
}
BENCHMARK(BM_ClickToPaintedMainWindow)->Unit(benchmark::kMillisecond);

// One command through the desk's entry point as the window runs it: the action, the notice,
// the redraw of what changed, the posted events, the paint of the whole window. Beside it, in
// the same run, the floor (the paint of the unchanged window, after each command) and the same
// command on a desk without a window; medians of single runs, as counters:
//   x_floor  the command over the floor (the click-to-paint target: <= 1.25)
//   x_engine the command over its engine-only figure
// `prepare` runs before each timed command, untimed (a reload before a burst).

// One call each, apart, so that a profile (callgrind's inclusive cost per call) splits the
// command, the floor and the engine-only figure.
NoInline double TimedCommand(const std::function<void()>& f) { return Seconds(f); }
NoInline double TimedFloor(const std::function<void()>& f) { return Seconds(f); }
NoInline double TimedEngine(const std::function<void()>& f) { return Seconds(f); }

void ThroughTheEntryPoint(benchmark::State& state, const Step& step, const Step& prepare = {}) {
    PanesDesk desk;
    desk.table.RefreshGrid();
    tw::MainWindow window(desk.desk, desk.prompter);
    window.LoadWindow();
    window.resize(800, 600);
    window.show();
    StartTheTurn(desk);
    QPixmap canvas(window.size());
    const auto paint = [&] {
        QCoreApplication::sendPostedEvents();
        window.render(&canvas);
    };
    paint();
    int k = 0;
    for (; k < 2; ++k) {  // the first texts and glyphs of the command, untimed
        if (prepare) prepare(desk.desk, k);
        step(desk.desk, k);
        paint();
    }
    std::vector<double> command, floor;
    double panes = 0, rows = 0;  // what the commands changed, for the reader
    for (auto _ : state) {
        if (prepare) prepare(desk.desk, k);
        const double t = TimedCommand([&] {
            step(desk.desk, k);
            paint();
        });
        state.SetIterationTime(t);
        command.push_back(t);
        // The floor between two commands, so that both see the same load of the machine.
        floor.push_back(TimedFloor(paint));
        ++k;
        const tw::Changes& changed = desk.desk.LastChanges();
        panes += static_cast<double>(changed.panes.count());
        rows += static_cast<double>(changed.grid ? desk.table.Grid.RowCount() - 1
                                                 : static_cast<int>(changed.gridRows.size()));
    }
    std::vector<double> engine;
    PanesDesk bare;
    bare.table.RefreshGrid();
    StartTheTurn(bare);
    for (int i = 0; i < 30; ++i) {
        if (prepare) prepare(bare.desk, i);
        engine.push_back(TimedEngine([&] { step(bare.desk, i); }));
    }
    const double c = Median(command), f = Median(floor), e = Median(engine);
    state.counters["cmd_ms"] = c * 1e3;
    state.counters["floor_ms"] = f * 1e3;
    state.counters["engine_ms"] = e * 1e3;
    state.counters["x_floor"] = f > 0 ? c / f : 0;
    state.counters["x_engine"] = e > 0 ? c / e : 0;
    state.counters["panes"] = benchmark::Counter(panes, benchmark::Counter::kAvgIterations);
    state.counters["rows"] = benchmark::Counter(rows, benchmark::Counter::kAvgIterations);
}

void BM_PaintOnly(benchmark::State& state) {
    ThroughTheEntryPoint(state, [](tw::MainForm&, int) {});
}
BENCHMARK(BM_PaintOnly)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tw::bench::RegisterClickCommands("BM_Do", ThroughTheEntryPoint);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
