// Loaded into an installed program with LD_PRELOAD: records each top-level window as it
// appears (to the file TARNWICK_PROBE_REPORT names), presses OK on the Options dialog,
// accepts message boxes and closes the main window, so that a first start runs unattended.

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

void Record(const QString& line) {
    QFile report(qEnvironmentVariable("TARNWICK_PROBE_REPORT"));
    if (report.open(QIODevice::Append | QIODevice::Text)) report.write((line + "\n").toUtf8());
}

void Probe() {
    static QSet<QWidget*> seen;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            Record("message: " + box->text());
            box->accept();
            continue;
        }
        if (seen.contains(w)) continue;
        seen.insert(w);
        Record(w->objectName() + ": " + w->windowTitle());
        if (w->objectName() == "frmOptions") {
            if (auto* ok = w->findChild<QPushButton*>("cmdOK")) ok->click();
        } else if (w->objectName() == "frmMain") {
            w->close();
        }
    }
}

void Start() {
    if (qEnvironmentVariableIsEmpty("TARNWICK_PROBE_REPORT")) return;
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, Probe);
    timer->start(50);
    // A start that never reaches the main window fails instead of hanging.
    QTimer::singleShot(30000, qApp, [] {
        Record("timeout");
        std::_Exit(3);
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Start)
