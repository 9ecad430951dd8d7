// The start-up benchmarks' hook: with its variable set the event loop ends at the window's first
// paint, after the window has painted; unset, the window lives on. What a start runs after its
// first paint runs once, after the whole pass has painted, or after the wait when no paint comes.

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "qt/qt_first_paint.h"

namespace {

struct CountingWidget : QWidget {
    int paints = 0;
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// The loop's status: 0 from the hook, 7 from the guard that ends a loop the hook left running.
int Show(CountingWidget& window) {
    tw::QuitAtFirstPaintIfAsked(window);
    window.show();
    QTimer::singleShot(3000, [] { QCoreApplication::exit(7); });
    return QApplication::exec();
}

// Paints itself and a child; the child is painted after its parent in the same pass.
struct TwoWidgets : CountingWidget {
    CountingWidget child;
    TwoWidgets() {
        child.setParent(this);
        child.setGeometry(0, 0, 20, 20);
    }
};

// Runs the loop until the tail has run and a moment has passed, so that a second run shows.
// "" when the tail ran once, with `shown` (the window is shown) after the whole first paint.
std::string AfterPaintFault(bool shown) {
    TwoWidgets window;
    window.resize(60, 60);
    int runs = 0, childPaintsThen = -1;
    QElapsedTimer clock;
    clock.start();
    qint64 ranAfterMs = -1;
    tw::AfterFirstPaint(window, [&] {
        ++runs;
        childPaintsThen = window.child.paints;
        ranAfterMs = clock.elapsed();
        QTimer::singleShot(2 * tw::kFirstPaintWaitMs, [] { QCoreApplication::exit(0); });
    });
    if (shown) window.show();
    QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
    if (QApplication::exec() != 0) return "the tail never ran";
    if (runs != 1) return "the tail ran " + std::to_string(runs) + " times";
    if (shown && childPaintsThen < 1) return "the tail ran before the child was painted";
    if (shown && ranAfterMs >= tw::kFirstPaintWaitMs) return "the tail waited for the timeout";
    // A coarse timer may fire up to 5% early.
    if (!shown && ranAfterMs < tw::kFirstPaintWaitMs * 9 / 10)
        return "the tail ran before the wait";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    unsetenv(tw::kQuitAtFirstPaintVariable);
    QApplication app(argc, argv);
    int failures = 0;
    {
        CountingWidget window;
        const int status = Show(window);
        if (status != 7 || window.paints == 0) {
            std::fprintf(stderr, "FAIL: unset, status %d after %d paints\n", status, window.paints);
            ++failures;
        }
    }
    setenv(tw::kQuitAtFirstPaintVariable, "1", 1);
    {
        CountingWidget window;
        const int status = Show(window);
        if (status != 0 || window.paints != 1) {
            std::fprintf(stderr, "FAIL: set, status %d after %d paints\n", status, window.paints);
            ++failures;
        }
    }
    unsetenv(tw::kQuitAtFirstPaintVariable);
    for (const bool shown : {true, false}) {
        const std::string fault = AfterPaintFault(shown);
        if (!fault.empty()) {
            std::fprintf(stderr, "FAIL: %s: %s\n", shown ? "shown" : "never shown", fault.c_str());
            ++failures;
        }
    }
    if (failures) return 1;
    std::printf(
        "PASS: the hook ends the loop at the first paint only when asked; the tail runs once, "
        "after the first paint or after the wait\n");
    return 0;
}
