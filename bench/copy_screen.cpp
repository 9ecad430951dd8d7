// Copies Tarnwick's main window as it stands at its first paint on the demo desk, for the
// start-up benchmark's same-screen floor: copy_screen SETTINGS-FILE OUT-FILE. The window is
// built as the program builds it, from the settings file, with a store that holds no placement
// (the benchmark's scratch settings folder holds none either).

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <cstdio>

#include "core/paths.h"
#include "core/program_info.h"
#include "core/random.h"
#include "desk/main_form.h"
#include "quiet_prompter.h"
#include "screen_copy.h"
#include "ui/main_window.h"

namespace {

// At the first paint, once the paints of that pass are done: the copy, then the exit.
class CopyAtFirstPaint : public QObject {
public:
    CopyAtFirstPaint(QMainWindow& window, QString out) : window_(window), out_(std::move(out)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint || done_) return false;
        done_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                QFile file(out_);
                const QByteArray copy = tw::bench::CopyScreen(window_);
                const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                                     file.write(copy) == copy.size() && file.flush();
                if (!written)
                    std::fprintf(stderr, "copy_screen: cannot write %s\n", qPrintable(out_));
                QCoreApplication::exit(written ? 0 : 1);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QMainWindow& window_;
    QString out_;
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: copy_screen SETTINGS-FILE OUT-FILE\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    app.setApplicationName(tw::kProgramTitle);
    tw::Program().commandLine = argv[1];
    tw::bench::QuietPrompter prompter;
    tw::bench::NoStore store;
    tw::ClockUniformSource random;
    tw::MainForm form(prompter, random, store);
    form.LoadSettings({});
    tw::MainWindow window(form, prompter);
    window.LoadWindow();
    CopyAtFirstPaint copier(window, QString::fromLocal8Bit(argv[2]));
    window.installEventFilter(&copier);
    window.show();
    return app.exec();
}
