// The start-up benchmarks' hook: with its variable set the event loop ends at the window's first
// paint, after the window has painted; unset, the window lives on.

#include <QApplication>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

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
    if (failures) return 1;
    std::printf("PASS: the hook ends the loop at the first paint only when asked\n");
    return 0;
}
