// What the spoken names add to a window's start-up: the walk that hands the main window's and
// the roller's tables to their widgets, the first time (every text set) and again (nothing
// new), against the floor of building a window with one label, measured in the same run.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <chrono>

#include "desk/desk_names.h"
#include "detail_panes_desk.h"
#include "qt/qt_accessible.h"
#include "roller/roller_names.h"
#include "roller/roller_window.h"
#include "ui/main_window.h"

namespace {

using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Building (and dropping) a window with one label, in microseconds.
double OneLabelWindowMicros() {
    constexpr int kRounds = 200;
    auto start = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
        QWidget window;
        auto* label = new QLabel("Label", &window);
        benchmark::DoNotOptimize(label);
    }
    return Micros(Clock::now() - start) / kRounds;
}

// Every text the walk sets, taken away again.
void Unname(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets << root;
    for (QWidget* w : widgets) {
        if (w->isWindow() && w != root) continue;
        w->setAccessibleName({});
        w->setAccessibleDescription({});
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) tabs->tabBar()->setAccessibleTabName(i, {});
    }
}

void Walk(benchmark::State& state, QWidget* window, const tw::AccessibleNames& names, bool first) {
    const double floor = OneLabelWindowMicros();
    Clock::duration spent{};
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            Unname(window);
            state.ResumeTiming();
        }
        auto start = Clock::now();
        tw::ApplyAccessibleNames(window, names);
        spent += Clock::now() - start;
    }
    const double each = Micros(spent) / double(state.iterations());
    state.counters["widgets"] = double(window->findChildren<QWidget*>().size());
    state.counters["floor_us"] = floor;
    state.counters["ratio"] = each / floor;
}

void MainWindowNames(benchmark::State& state, bool first) {
    tw::bench::PanesDesk desk;
    tw::MainWindow window(desk.desk, desk.prompter);
    Walk(state, &window, tw::MainWindowNames(), first);
}
void BM_MainWindowNamesFirstTime(benchmark::State& state) { MainWindowNames(state, true); }
void BM_MainWindowNamesAgain(benchmark::State& state) { MainWindowNames(state, false); }
BENCHMARK(BM_MainWindowNamesFirstTime)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainWindowNamesAgain)->Unit(benchmark::kMicrosecond);

void RollerNames(benchmark::State& state, bool first) {
    tw::bench::PanesDesk desk;
    desk.desk.RollerEngine();  // loaded before its window renders it
    tw::RollerWindow roller(desk.desk);
    Walk(state, &roller, tw::RollerNames(), first);
}
void BM_RollerNamesFirstTime(benchmark::State& state) { RollerNames(state, true); }
void BM_RollerNamesAgain(benchmark::State& state) { RollerNames(state, false); }
BENCHMARK(BM_RollerNamesFirstTime)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RollerNamesAgain)->Unit(benchmark::kMicrosecond);

// The whole main window built, names and all, for scale.
void BM_MainWindowBuilt(benchmark::State& state) {
    tw::bench::PanesDesk desk;
    const double floor = OneLabelWindowMicros();
    Clock::duration spent{};
    for (auto _ : state) {
        auto start = Clock::now();
        tw::MainWindow window(desk.desk, desk.prompter);
        benchmark::DoNotOptimize(&window);
        spent += Clock::now() - start;
    }
    state.counters["floor_us"] = floor;
    state.counters["ratio"] = Micros(spent) / double(state.iterations()) / floor;
}
BENCHMARK(BM_MainWindowBuilt)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
