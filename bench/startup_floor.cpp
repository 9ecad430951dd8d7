// The toolkit's floors for a start: with no argument, a main window holding one label; with
// --screen COPY, the screen copied from Tarnwick's main window (copy_screen) built with nothing
// behind it. Both quit at the first paint through the same hook as the two programs; other
// arguments (the programs' settings file) are ignored.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <cstdio>
#include <cstring>

#include "qt/qt_first_paint.h"
#include "screen_copy.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    if (argc > 2 && std::strcmp(argv[1], "--screen") == 0) {
        QFile file(QString::fromLocal8Bit(argv[2]));
        if (!file.open(QIODevice::ReadOnly) || !tw::bench::BuildScreen(file.readAll(), window)) {
            std::fprintf(stderr, "startup_floor: %s is not a screen copy\n", argv[2]);
            return 1;
        }
    } else {
        window.setCentralWidget(new QLabel("Tarnwick"));
    }
    tw::QuitAtFirstPaintIfAsked(window);
    window.show();
    return app.exec();
}
