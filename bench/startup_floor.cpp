// The toolkit's floor for a window with text: a main window holding one label, quitting at its
// first paint through the same hook as the two programs.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "qt/qt_first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel("Tarnwick"));
    tw::QuitAtFirstPaintIfAsked(window);
    window.show();
    return app.exec();
}
