// An exception an event handler lets through is shown as a message; the program goes on.

#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <stdexcept>

#include "ui/qt_services.h"

int main(int argc, char** argv) {
    tw::GuardedApplication app(argc, argv);
    app.setApplicationName("Tarnwick");
    app.setQuitOnLastWindowClosed(false);  // the message box is the only window here
    QString shown;
    bool after = false;
    // The message box the guard opens is read and closed as soon as it shows.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    closer.start(10);
    QTimer::singleShot(0, [] { throw std::runtime_error("boom"); });
    QTimer::singleShot(200, [&] {
        after = true;
        app.quit();
    });
    app.exec();
    if (!after || !shown.contains("boom")) {
        std::fprintf(stderr, "FAIL: after=%d shown=%s\n", after, qPrintable(shown));
        return 1;
    }
    std::printf("PASS: the exception was shown and the event loop went on\n");
    return 0;
}
