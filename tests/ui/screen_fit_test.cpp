// On a 1920x1080 screen at the scale the test command sets (QT_SCALE_FACTOR 1, 1.5 and 2):
// every window of both programs opens with its whole frame inside the screen's available
// area, and every control of it can be brought into sight; a stored position that fits is kept,
// one that no longer fits is moved and shrunk onto the screen.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include "core/window_placement.h"
#include "desk/main_placement.h"
#include "support/every_window.h"

using namespace tw;

namespace {

QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QString Rect(const QRect& r) {
    return QString("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// A control outside its window's client area and in no scrolling area cannot be seen.
QStringList OutOfSight(QWidget* window) {
    QStringList out;
    const QRect client = window->rect();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisible() || w->isWindow() || w->size().isEmpty())
            continue;
        bool scrolls = false;
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            scrolls |= qobject_cast<QAbstractScrollArea*>(p) != nullptr;
        if (scrolls) continue;
        const QRect at(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!client.contains(at))
            out << QString("%1 (%2) at %3")
                       .arg(w->objectName(), w->metaObject()->className(), Rect(at));
    }
    return out;
}

}  // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size() *
                     QGuiApplication::primaryScreen()->devicePixelRatio(),
                 QSize(1920, 1080));
    }

    void everyWindowOpensOnTheScreen() {
        testing::EveryWindow windows;
        QStringList faults;
        int opened = 0;
        windows.Each([&](QWidget* window) {
            ++opened;
            const QRect frame = window->frameGeometry();
            if (!Area().contains(frame))
                faults << QString("%1: frame %2 beyond the screen's %3")
                              .arg(window->objectName(), Rect(frame), Rect(Area()));
            for (const QString& control : OutOfSight(window))
                faults << window->objectName() + ": " + control + " out of sight";
        });
        QCOMPARE(opened, 12);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // Left and top in twips, as stored; where the main window opens.
    void storedPositions_data() {
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::newRow("near the corner") << 300.0 << 450.0;
        QTest::newRow("far right and below") << 40000.0 << 30000.0;
        QTest::newRow("left of and above the screen") << -9000.0 << -6000.0;
    }
    void storedPositions() {
        QFETCH(double, left);
        QFETCH(double, top);
        testing::EveryWindow windows;
        windows.store.Set(kProgramTitle, "Settings", "MainLeft", std::to_string(left));
        windows.store.Set(kProgramTitle, "Settings", "MainTop", std::to_string(top));
        windows.Load();
        MainWindow& main = *windows.main;
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const QRect frame = main.frameGeometry();
        QVERIFY2(Area().contains(frame), qPrintable(Rect(frame) + " beyond " + Rect(Area())));
        QVERIFY2(OutOfSight(&main).isEmpty(), qPrintable(OutOfSight(&main).join("\n")));
        const double dpi = main.logicalDpiX();
        const QRect wanted(TwipsToPixels(left, dpi), TwipsToPixels(top, dpi),
                           TwipsToPixels(kMainWidthTwips, dpi),
                           TwipsToPixels(kMainHeightTwips, dpi));
        // The stored position is the frame's; the size the client area's.
        const QRect wantedFrame(wanted.topLeft(), wanted.size() + frame.size() - main.size());
        if (Area().contains(wantedFrame)) {
            QCOMPARE(frame.topLeft(), wanted.topLeft());  // the stored placement, untouched
            QCOMPARE(main.size(), wanted.size());
        } else {
            // As near the stored place as the screen allows.
            if (wantedFrame.right() > Area().right()) QCOMPARE(frame.right(), Area().right());
            if (wantedFrame.left() < Area().left()) QCOMPARE(frame.left(), Area().left());
            if (wantedFrame.top() < Area().top()) QCOMPARE(frame.top(), Area().top());
        }
    }

    // The roller can always be left and made to show everything: it resizes (or scrolls) and
    // keeps a close box that does what Done does.
    void theRollerResizesAndKeepsACloseBox() {
        testing::EveryWindow windows;
        windows.Load();
        RollerWindow* roller = windows.main->Roller();
        roller->ShowRoller();
        QVERIFY(QTest::qWaitForWindowExposed(roller));
        QVERIFY(roller->minimumSize() != roller->maximumSize());
        QVERIFY(roller->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(roller->windowFlags() & Qt::WindowMinimizeButtonHint));
        auto* done = roller->findChild<QPushButton*>("cmdHide");
        QVERIFY(done);
        if (auto* scroll = roller->findChild<QScrollArea*>()) scroll->ensureWidgetVisible(done);
        QVERIFY(!done->visibleRegion().isEmpty());
        roller->close();
        QVERIFY(!roller->isVisible());  // hidden, as by Done, and shown again later
        roller->ShowRoller();
        QVERIFY(roller->isVisible());
    }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
