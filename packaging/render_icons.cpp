// Renders an SVG icon as the PNG sizes of the hicolor theme: render_icons SVG OUT-FOLDER NAME
// SIZE... writes OUT-FOLDER/SIZExSIZE/apps/NAME.png. A build tool, never installed.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Each size is drawn from the SVG into its own transparent image, not scaled from another PNG. The
// run stops at the first bad size or failed write and leaves the files written before it.
int main(int argc, char** argv) {
    if (argc < 5) {
        std::fputs("usage: render_icons SVG OUT-FOLDER NAME SIZE...\n", stderr);
        return 2;
    }
    // Must be set before QGuiApplication is constructed, which picks its platform then; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "render_icons: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        // toInt gives 0 for text that is no number, so "abc", "0" and "-5" all end the run with 2.
        int size = QString::fromLatin1(argv[i]).toInt();
        if (size <= 0) return 2;
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        QString folder = QString("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        QString file = folder + "/" + QString::fromLocal8Bit(argv[3]) + ".png";
        if (!QDir().mkpath(folder) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
