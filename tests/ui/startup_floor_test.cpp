// The start-up benchmark's same-screen floor: a copy of the real main window's first screen,
// built with nothing behind it, has the same widget tree and paints the same pixels.

#include <QImage>
#include <QLayout>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>

#include "core/paths.h"
#include "desk/main_form.h"
#include "screen_copy.h"
#include "support/program_folder.h"
#include "support/scripted_seams.h"
#include "ui/main_window.h"

using namespace tw;

namespace {

// The first differing pixels, with the box around all of them; empty when the pictures match.
QString Difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return QString("sizes %1x%2 and %3x%4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    QRect box;
    int count = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            if (x.pixel(col, row) != y.pixel(col, row)) {
                ++count;
                box |= QRect(col, row, 1, 1);
            }
    if (!count) return {};
    return QString("%1 pixels differ, within %2,%3 %4x%5")
        .arg(count)
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height());
}

// The layouts that place the window's own widgets (not those of the windows it owns).
int Layouts(const QWidget& window) {
    int count = 0;
    for (const QLayout* l : window.findChildren<QLayout*>())
        if (l->parentWidget() && l->parentWidget()->window() == &window) ++count;
    return count;
}

void StopClocks(QWidget& window) {
    for (QTimer* t : window.findChildren<QTimer*>()) t->stop();
}

}  // namespace

class StartupFloorTest : public QObject {
    Q_OBJECT

private slots:
    void theFloorShowsTheWindowsFirstScreen() {
        std::optional<testing::ScopedProgramFolder> program;
        program.emplace(TARNWICK_EXAMPLES);
        testing::ScriptedPrompter prompter;
        testing::ScriptedUniform random;
        testing::MemorySettings store;
        MainForm form(prompter, random, store);
        form.Options().SR3Dir = JoinPath(TARNWICK_EXAMPLES, "sr3");
        form.Options().DatDir = JoinPath(TARNWICK_EXAMPLES, "data");
        auto window = std::make_unique<MainWindow>(form, prompter);
        window->LoadWindow();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The clock would change the status bar between the two pictures.
        StopClocks(*window);
        const QByteArray copy = bench::CopyScreen(*window);
        const QStringList realTree = bench::DescribeTree(*window);
        const int realLayouts = Layouts(*window);
        const QImage realPicture = window->grab().toImage();
        window->hide();

        QMainWindow floor;
        QVERIFY(bench::BuildScreen(copy, floor));
        floor.show();
        floor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&floor));
        const QStringList floorTree = bench::DescribeTree(floor);
        QVERIFY2(realTree.size() > 150, qPrintable(QString::number(realTree.size())));
        for (int i = 0; i < std::min(realTree.size(), floorTree.size()); ++i)
            if (floorTree[i] != realTree[i])
                qWarning("window: %s\nfloor:  %s", qPrintable(realTree[i]),
                         qPrintable(floorTree[i]));
        QCOMPARE(floorTree, realTree);
        // Placed by the same layouts, not by copied geometry alone.
        QVERIFY(realLayouts > 20);
        QCOMPARE(Layouts(floor), realLayouts);
        QCOMPARE(floorTree.size(), realTree.size());
        const QImage floorPicture = floor.grab().toImage();
        const QString difference = Difference(realPicture, floorPicture);
        if (!difference.isEmpty() && qEnvironmentVariableIsSet("TW_GRAB_DIR")) {
            realPicture.save(qEnvironmentVariable("TW_GRAB_DIR") + "/real.png");
            floorPicture.save(qEnvironmentVariable("TW_GRAB_DIR") + "/floor.png");
        }
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        // The copy is all the floor reads: bytes that are not one build nothing.
        QMainWindow other;
        QVERIFY(!bench::BuildScreen(QByteArray("not a copy"), other));
        QVERIFY(!bench::BuildScreen(copy.left(copy.size() / 2), other));
    }
};

QTEST_MAIN(StartupFloorTest)
#include "startup_floor_test.moc"
