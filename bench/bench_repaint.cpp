// Each command of the click-to-paint set through the real event loop on a shown main window:
// the command as its control sends it, the events it posted, and the paints that follow until
// the loop is idle, with the widgets painted counted by an event filter on the application.
// Beside it, in the same run, two floors through the same loop: a key in the grid that changes
// nothing, and that key followed by the repaint the command caused, with no program behind it:
// each widget the command painted asked to update over the area it painted, until the loop is
// idle. Medians of single runs, as counters:
//   cmd_ms, floor_ms  the command and the key floor, each until the loop is idle
//   paint_floor_ms    the key and the command's own repaint
//   x_paint           the command over its paint floor (the target: <= 1.25)
//   x_floor           the command over the key floor
//   x_frame           the command over the floor key followed by a paint of the whole window
//   painted           widgets painted per command; floor_painted per floor key;
//                     paint_floor_painted per paint floor, which must equal painted
//   passes            update requests per command (each a paint of the window's dirty part)
//   rows              grid rows the desk said the command changed
// TW_PAINTED=1 lists on stderr the widgets the last command of each benchmark painted.
// Instructions: scripts/click-to-paint-instructions.sh build/bench/bench/bench_repaint BM_

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <cstdio>
#include <map>
#include <string>

#include "click_commands.h"
#include "ui/main_window.h"

namespace {

using namespace tw::bench;

// Counts every event the application delivers and the paint events per widget.
class PaintCounter : public QObject {
public:
    long events = 0;
    std::map<QObject*, int> painted;
    std::map<QObject*, std::pair<QPointer<QWidget>, QRegion>> areas;  // what each painted
    std::map<QObject*, int> moved;  // moves and resizes: a relayout
    long passes = 0;                // update requests: the window painted once each

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        ++events;
        if (!watched->isWidgetType()) return false;
        if (event->type() == QEvent::Paint) {
            ++painted[watched];
            auto& [widget, area] = areas[watched];
            widget = static_cast<QWidget*>(watched);
            area += static_cast<QPaintEvent*>(event)->region();
        }
        if (event->type() == QEvent::UpdateRequest) ++passes;
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) ++moved[watched];
        return false;
    }
};

// Rounds of the loop until one delivers nothing: the update requests the redraw posted, the
// paints they cause and whatever those post in turn.
void UntilIdle(PaintCounter& counter) {
    for (int round = 0; round < 100; ++round) {
        const long before = counter.events;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (counter.events == before) return;
    }
}

std::string WidgetName(QObject* o) {
    std::string name = o->metaObject()->className();
    if (!o->objectName().isEmpty()) name += " " + o->objectName().toStdString();
    for (QObject* p = o->parent(); p; p = p->parent())
        if (!p->objectName().isEmpty()) return name + " in " + p->objectName().toStdString();
    return name;
}

// One call each, apart, so that a profile (callgrind's inclusive cost per call) splits the
// command and the floor.
NoInline double TimedCommand(const std::function<void()>& f) { return Seconds(f); }
NoInline double TimedFloor(const std::function<void()>& f) { return Seconds(f); }
NoInline double TimedPaintFloor(const std::function<void()>& f) { return Seconds(f); }

void ThroughTheLoop(benchmark::State& state, const Step& step, const Step& prepare = {}) {
    PanesDesk desk;
    desk.table.RefreshGrid();
    tw::MainWindow window(desk.desk, desk.prompter);
    window.LoadWindow();
    window.resize(800, 600);
    window.show();
    StartTheTurn(desk);
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    auto* grid = window.findChild<QWidget*>("GridX");
    // Left in the name column: the desk is asked to move the cell off the grid and keeps it.
    const auto floorKey = [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(grid, &press);
        QApplication::sendEvent(grid, &release);
        UntilIdle(counter);
    };
    UntilIdle(counter);
    int k = 0;
    for (; k < 2; ++k) {  // the first texts and glyphs of the command, untimed
        if (prepare) prepare(desk.desk, k);
        step(desk.desk, k);
        UntilIdle(counter);
    }
    std::vector<double> command, floor, paintFloor, frame;
    double painted = 0, floorPainted = 0, paintFloorPainted = 0, passes = 0, rows = 0;
    std::map<QObject*, int> last, lastMoved;  // what the last command painted and moved
    for (auto _ : state) {
        if (prepare) prepare(desk.desk, k);
        UntilIdle(counter);
        counter.painted.clear();
        counter.areas.clear();
        counter.moved.clear();
        counter.passes = 0;
        const double t = TimedCommand([&] {
            step(desk.desk, k);
            UntilIdle(counter);
        });
        state.SetIterationTime(t);
        command.push_back(t);
        painted += static_cast<double>(counter.painted.size());
        last = counter.painted;
        const auto areas = counter.areas;
        const tw::Changes& changed = desk.desk.LastChanges();
        rows += static_cast<double>(changed.gridRows.size());
        lastMoved = counter.moved;
        passes += static_cast<double>(counter.passes);
        // The floor between two commands, so that both see the same load of the machine; the
        // cell put in the name column first.
        const tw::GridModel& model = desk.desk.Current().table.Grid;
        if (model.CurrentCol != 0) desk.desk.Do({tw::Act::GridCell, model.CurrentRow, 0});
        UntilIdle(counter);
        counter.painted.clear();
        floor.push_back(TimedFloor(floorKey));
        floorPainted += static_cast<double>(counter.painted.size());
        // The key and the repaint this command caused: its widgets over their areas.
        counter.painted.clear();
        paintFloor.push_back(TimedPaintFloor([&] {
            floorKey();
            for (const auto& [key, area] : areas)
                if (area.first) area.first->update(area.second);
            UntilIdle(counter);
        }));
        paintFloorPainted += static_cast<double>(counter.painted.size());
        // The same key with the whole window painted after it, as a frame of reference.
        frame.push_back(Seconds([&] {
            floorKey();
            window.update();
            UntilIdle(counter);
        }));
        ++k;
    }
    qApp->removeEventFilter(&counter);
    if (qEnvironmentVariableIsSet("TW_PAINTED")) {
        std::fprintf(stderr, "the last command painted %zu widgets:\n", last.size());
        for (const auto& [widget, n] : last)
            std::fprintf(stderr, "  %s x%d\n", WidgetName(widget).c_str(), n);
        for (const auto& [widget, n] : lastMoved)
            std::fprintf(stderr, "  moved or resized: %s x%d\n", WidgetName(widget).c_str(), n);
    }
    const double c = Median(command), f = Median(floor), p = Median(paintFloor), w = Median(frame);
    state.counters["cmd_ms"] = c * 1e3;
    state.counters["floor_ms"] = f * 1e3;
    state.counters["paint_floor_ms"] = p * 1e3;
    state.counters["x_paint"] = p > 0 ? c / p : 0;
    state.counters["x_floor"] = f > 0 ? c / f : 0;
    state.counters["x_frame"] = w > 0 ? c / w : 0;
    state.counters["painted"] = benchmark::Counter(painted, benchmark::Counter::kAvgIterations);
    state.counters["rows"] = benchmark::Counter(rows, benchmark::Counter::kAvgIterations);
    state.counters["passes"] = benchmark::Counter(passes, benchmark::Counter::kAvgIterations);
    state.counters["floor_painted"] =
        benchmark::Counter(floorPainted, benchmark::Counter::kAvgIterations);
    state.counters["paint_floor_painted"] =
        benchmark::Counter(paintFloorPainted, benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tw::bench::RegisterClickCommands("BM_", ThroughTheLoop);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
