// The roster and the players' board read in any palette: every kind of row (plain, acting,
// delaying, inactive, the one on display) drawn with text that stands out from its background
// by at least 4.5:1, in the default palette and in a dark one set while the program runs. The
// contrast is measured on the drawn pixels, with unsmoothed type so that a glyph's pixels are
// its colour.

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPalette>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <map>

#include "desk/desk_insides.h"
#include "initiative/grid_marks.h"
#include "initiative/grid_model.h"
#include "support/every_window.h"

using namespace tw;

namespace {

// Drops the alpha byte; Measure has already forced it to opaque, so nothing is lost between its
// map keys and the colours compared here.
Rgb ToRgb(QRgb pixel) {
    return Rgb{static_cast<uint8_t>(qRed(pixel)), static_cast<uint8_t>(qGreen(pixel)),
               static_cast<uint8_t>(qBlue(pixel))};
}

struct Drawn {
    Rgb back;
    Rgb text;
    // A colour against itself has ratio 1, so an area of one flat colour keeps this value and is
    // reported as unreadable.
    double contrast = 1;
};

// Inside `area` of `image` (frames and grid lines left out): the commonest colour is the
// background, the colour standing out most from it the text.
Drawn Measure(const QImage& image, QRect area) {
    // A row scrolled out of the grabbed picture leaves an empty area: both loops are then skipped,
    // the map stays empty and the contrast of 1 is reported as a fault.
    area &= image.rect();
    std::map<QRgb, int> counts;
    // Setting the alpha bits makes pixels that differ only in alpha count as one colour.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
    Drawn drawn;
    int most = 0;
    // The comparison is strict and the map runs in ascending pixel value, so of two equally common
    // colours the lower value becomes the background.
    for (const auto& [pixel, count] : counts)
        if (count > most) {
            most = count;
            drawn.back = ToRgb(pixel);
        }
    // Start from the background, so that a row without visible text is described with the same
    // colour on both sides.
    drawn.text = drawn.back;
    for (const auto& [pixel, count] : counts) {
        const double c = ContrastRatio(drawn.back, ToRgb(pixel));
        if (c > drawn.contrast) {
            drawn.contrast = c;
            drawn.text = ToRgb(pixel);
        }
    }
    return drawn;
}

// Two decimals are for reading only, as the tests compare the unrounded ratio: 4.496 prints as
// 4.50 and still lies below 4.5.
QString Describe(const Drawn& d) {
    return QString("text %1,%2,%3 on %4,%5,%6: %7:1")
        .arg(d.text.R)
        .arg(d.text.G)
        .arg(d.text.B)
        .arg(d.back.R)
        .arg(d.back.G)
        .arg(d.back.B)
        .arg(d.contrast, 0, 'f', 2);
}

// setColor without a colour group sets the active, inactive and disabled groups alike, so the
// colours do not depend on which window has the focus.
QPalette DarkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53), base(35, 35, 35), text(240, 240, 240);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    return dark;
}

// Tells a row's state from its background alone; whatever is not one of the three marked colours
// counts as plain.
const char* KindOf(Rgb back) {
    if (back == kGreen) return "acting";
    if (back == kYellow) return "delaying";
    if (back == kRed) return "inactive";
    return "plain";
}

}  // namespace

class PaletteTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QFont plain = QApplication::font();
        plain.setStyleStrategy(QFont::NoAntialias);
        QApplication::setFont(plain);
    }

    void everyRowReadsInTheDefaultAndADarkPalette() {
        // Begin from the style's own palette, not the desktop's, so that the first pass gives the
        // same colours under any desktop theme.
        const QPalette standard = QApplication::style()->standardPalette();
        QApplication::setPalette(standard);
        testing::EveryWindow windows;
        windows.Load();
        MainWindow& main = *windows.main;
        // The answer to the file dialog has to be queued before FileOpen runs and asks for it.
        windows.prompter.fileLists.push_back(
            {testing::Demo("cadmus_reel.sr3"), testing::Demo("ilse_marrow.sr3")});
        main.RunCommand(MainCommand::FileOpen);
        main.RunCommand(MainCommand::PlayerInactive);  // the last one imported sits out
        main.RunCommand(MainCommand::TurnNext);
        main.RunCommand(MainCommand::PlayerDelay);  // the first actor holds its action
        main.RunCommand(MainCommand::TurnNext);
        main.RunCommand(MainCommand::ViewBoard);
        auto* board = qobject_cast<QListWidget*>(
            testing::EveryWindow::Find("frmBoard")->findChild<QListWidget*>("lstBoard"));
        QVERIFY(board);
        QVERIFY(QTest::qWaitForWindowExposed(board->window()));
        auto* grid = main.findChild<QTableWidget*>("GridX");
        QVERIFY(grid);

        const GridModel& model = Insides(*windows.form).table.Grid;
        const int shown = ShownRow(Insides(*windows.form).table);
        // Model rows count from 1 here, so a positive number means that some row is on display and
        // gets the "shown" label below.
        QVERIFY(shown > 0);
        // Four rows and four kinds that must each occur mean exactly one row of each kind. Without
        // this check the contrast loop could pass while never having met, say, a delaying row.
        std::map<std::string, int> kinds;
        for (int row = 1; row <= 4; ++row) ++kinds[KindOf(model.Colour(row))];
        for (const char* kind : {"acting", "delaying", "inactive", "plain"})
            QVERIFY2(kinds[kind] > 0, kind);

        for (const bool dark : {false, true}) {
            // The dark palette arrives while everything is open, as a desktop switches.
            if (dark) QApplication::setPalette(DarkPalette());
            // Let the palette change and the repaints it queues be handled before the widgets are
            // grabbed.
            QApplication::processEvents();
            const QString palette = dark ? "dark" : "default";
            // Gathered over both widgets and checked at the end of each pass, so one failure lists
            // all unreadable rows of that palette.
            QStringList faults;
            const QImage gridImage = grid->viewport()->grab().toImage();
            // visualRect answers in logical pixels but the grabbed image holds device pixels. At
            // ratio 2 a cell of 100x20 at 0,20 is found at 0,40 with size 200x40.
            const qreal ratio = gridImage.devicePixelRatio();
            for (int row = 1; row <= 4; ++row) {
                // The widget's rows count from 0, so model row 1 is index 0. Only the first column
                // is measured.
                const QRect cell = grid->visualRect(grid->model()->index(row - 1, 0));
                const QRect area(cell.topLeft() * ratio, cell.size() * ratio);
                // The margins are device pixels: a 200x40 cell is measured over its inner 188x32.
                const Drawn drawn = Measure(gridImage, area.adjusted(6, 4, -6, -4));
                const QString kind =
                    QString(KindOf(model.Colour(row))) + (row == shown ? ", shown" : "");
                QCOMPARE(drawn.back, model.Colour(row));  // the documented colours stay
                if (drawn.contrast < kTextContrast)
                    faults << QString("%1 palette, roster row %2 (%3): %4")
                                  .arg(palette)
                                  .arg(row)
                                  .arg(kind, Describe(drawn));
            }
            const QImage boardImage = board->viewport()->grab().toImage();
            for (int i = 0; i < board->count(); ++i) {
                const QRect rect = board->visualItemRect(board->item(i));
                const qreal r = boardImage.devicePixelRatio();
                const QRect area(rect.topLeft() * r, rect.size() * r);
                const Drawn drawn = Measure(boardImage, area.adjusted(4, 2, -4, -2));
                // The two-string arg fills both places in one pass, so a percent sign in the
                // item's text is not taken for a placeholder.
                if (drawn.contrast < kTextContrast)
                    faults << QString("%1 palette, board row %2 (%3): %4")
                                  .arg(palette)
                                  .arg(i)
                                  .arg(board->item(i)->text(), Describe(drawn));
            }
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
        }
        QApplication::setPalette(standard);
    }
};

QTEST_MAIN(PaletteTest)
#include "palette_test.moc"
