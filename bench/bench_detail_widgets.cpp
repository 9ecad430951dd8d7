// The click-to-painted-panes path: store, show the next combatant, render every page widget
// and paint the page on display, offscreen; once on the page widgets alone and once through
// the real main window (grid, menus, both tab controls, layouts).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QTabWidget>
#include <vector>

#include "combat/base_stats_widget.h"
#include "combat/weapon_mods_widget.h"
#include "detail_panes_desk.h"
#include "import/sheet_pages_widget.h"
#include "ui/main_window.h"

namespace {

using tw::bench::PanesDesk;

void ShowAndPaint(benchmark::State& state, int infoPage) {
    PanesDesk desk;
    desk.desk.XFerPC(1);
    QTabWidget player, info;
    auto* base = new tw::BaseStatsWidget(desk.desk.basePage, desk.desk.damagePage,
                                         desk.desk.sheetPages, desk.desk);
    auto* weapons = new tw::WeaponModsWidget(desk.desk.weaponModsPage, desk.desk);
    player.addTab(base, "Base Stats");
    player.addTab(weapons, "Weapon Mods");
    std::vector<tw::SheetPageWidget*> pages =
        tw::MakeSheetPages(desk.desk.sheetPages, desk.desk.damagePage, desk.desk, &info);
    for (size_t i = 0; i < pages.size(); ++i) info.addTab(pages[i], tw::SheetPageCaptions()[i]);
    player.resize(568, 230);
    info.resize(568, 230);
    info.setCurrentIndex(infoPage);
    QPixmap canvas(568, 230);
    int slot = 2;
    for (auto _ : state) {
        desk.desk.StorePC();
        desk.desk.XFerPC(slot);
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
    desk.desk.XFerPC(1);
    window.Render();
    QPixmap canvas(window.size());
    int row = 2;
    for (auto _ : state) {
        desk.desk.GridClick(row);
        window.Render();
        window.render(&canvas);
        row = row % tw::kMaxSlot + 1;
    }
}
BENCHMARK(BM_ClickToPaintedMainWindow)->Unit(benchmark::kMillisecond);

// One command through the desk's entry point as the window runs it: the action, the notice,
// the redraw of what changed, the paint. Beside it the floor: the paint alone.
template <typename Step>
void ThroughTheEntryPoint(benchmark::State& state, Step step) {
    PanesDesk desk;
    desk.table.RefreshGrid();
    tw::MainWindow window(desk.desk, desk.prompter);
    window.show();
    desk.desk.Do({tw::Act::GridClick, 1, 1});
    QPixmap canvas(window.size());
    int k = 0;
    for (auto _ : state) {
        step(desk.desk, k++);
        window.render(&canvas);
    }
}

void BM_PaintOnly(benchmark::State& state) {
    ThroughTheEntryPoint(state, [](tw::MainForm&, int) {});
}
void BM_DoGridClick(benchmark::State& state) {
    ThroughTheEntryPoint(state, [](tw::MainForm& form, int k) {
        form.Do({tw::Act::GridClick, 1 + (k + 1) % tw::kMaxSlot, 1});
    });
}
void BM_DoNext(benchmark::State& state) {
    ThroughTheEntryPoint(state, [](tw::MainForm& form, int) {
        form.Do({tw::Act::Menu, static_cast<int>(tw::MainCommand::TurnNext)});
    });
}
void BM_DoDamage(benchmark::State& state) {
    ThroughTheEntryPoint(state, [](tw::MainForm& form, int k) {
        const auto button = k % 2 ? tw::DamageButton::Reduce : tw::DamageButton::Increase;
        form.Do({tw::Act::Damage, static_cast<int>(button), tw::kPhysicalTrack});
    });
}
BENCHMARK(BM_PaintOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoGridClick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoNext)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoDamage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
