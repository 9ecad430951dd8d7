// The application object: numbers keep "." under a comma-decimal desktop, and an exception an
// event handler lets through is shown as a message while the program goes on.

#include <QMessageBox>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "core/numbers.h"
#include "qt/qt_services.h"

int main(int argc, char** argv) {
    // A German desktop, when the test command provides the locale.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    tw::GuardedApplication app(argc, argv);
    const bool german = std::string(std::setlocale(LC_CTYPE, nullptr)).rfind("de_DE", 0) == 0;
    if (!german && std::getenv("TARNWICK_REQUIRE_TEST_LOCALE")) {
        std::fprintf(stderr, "FAIL: the test command should have made de_DE.UTF-8 available\n");
        return 1;
    }
    if (!german) std::printf("NOTE: no de_DE.UTF-8 here; the locale half is not shown\n");
    if (std::localeconv()->decimal_point != std::string(".") || tw::PlainDecimal(4.5) != "4.5") {
        std::fprintf(stderr, "FAIL: LC_NUMERIC follows the desktop after the application starts\n");
        return 1;
    }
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
