// Loaded into Tarnwick with LD_PRELOAD by the roster speech test: once the main window is up,
// drops the character files TARNWICK_ATSPI_DROP names (one per line) onto it, as a file
// manager does, so that the test reads a fight through AT-SPI alone. Message boxes are
// answered and written to stderr; a start that never reaches the main window ends the program.

#include <QApplication>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

bool dropped = false;

void DropOnto(QWidget* main) {
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& file : qEnvironmentVariable("TARNWICK_ATSPI_DROP").split('\n'))
        if (!file.isEmpty()) urls << QUrl::fromLocalFile(file);
    mime.setUrls(urls);
    const QPoint at = main->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(main, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(main, &drop);
    std::fprintf(stderr, "atspi probe: dropped %d files, %s\n", int(urls.size()),
                 drop.isAccepted() ? "taken" : "refused");
    // Keys generated through AT-SPI go to the window with the X input focus.
    main->activateWindow();
}

void Probe() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
            std::fprintf(stderr, "atspi probe: message: %s\n", qPrintable(box->text()));
            box->accept();
        } else if (!dropped && w->objectName() == "frmMain" && w->isVisible()) {
            dropped = true;
            DropOnto(w);
        }
    }
}

void Start() {
    if (qEnvironmentVariableIsEmpty("TARNWICK_ATSPI_DROP")) return;
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, Probe);
    timer->start(50);
    QTimer::singleShot(60000, qApp, [] {
        if (dropped) return;
        std::fputs("atspi probe: no main window within 60 s\n", stderr);
        std::_Exit(3);
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Start)
