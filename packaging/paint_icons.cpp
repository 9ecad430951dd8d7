// Paints the toolbar pictures and the logo once and writes their pixels as a C++ source that
// the programs compile in, so that no start paints them: paint_icons OUT-FILE. A build tool,
// never installed.

#include <QFile>
#include <QImage>
#include <QString>
#include <cstdio>

#include "qt/icon_drawings.h"

namespace {

// Walks the image row by row, left to right, into one flat array. The array carries no width or
// height, so the table row that names it has to give the size.
QByteArray Pixels(const QString& name, const QImage& image) {
    QByteArray text = "const std::uint32_t " + name.toLatin1() + "[] = {";
    // Fixes each pixel at 32 bits, whatever format the image was drawn in; the cast of a scan line
    // to QRgb depends on it.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Runs on across rows, so a line breaks before values 0, 8, 16 and so on, whatever the image's
    // width.
    int column = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            text += (column++ % 8 ? " " : "\n    ");
            // Padded to eight digits: a pixel of value 0xff is written as 0x000000ff.
            text += QByteArray("0x") + QByteArray::number(row[x], 16).rightJustified(8, '0') + ",";
        }
    }
    return text + "\n};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: paint_icons OUT-FILE\n", stderr);
        return 2;
    }
    QByteArray source =
        "// Painted by tarnwick_paint_icons from qt/icon_drawings.cpp at build time.\n"
        "#include \"qt/qt_icon_pixels.h\"\n\nnamespace tw {\n\nnamespace {\n\n";
    // Table rows gather here while the arrays go straight into the source, since an array must be
    // defined before a table names it.
    QByteArray toolbar, logos;
    int index = 0;
    for (const QString& key : tw::ToolbarPictureKeys()) {
        const QString name = QString("kToolbar%1").arg(index++);
        source += Pixels(name, tw::DrawToolbarPicture(key)) + "\n";
        toolbar += "    {\"" + key.toLatin1() + "\", " +
                   QByteArray::number(tw::kToolbarPictureSize) + ", " + name.toLatin1() + "},\n";
    }
    for (int size : tw::kLogoSizes) {
        const QString name = QString("kLogo%1").arg(size);
        source += Pixels(name, tw::DrawLogo(size)) + "\n";
        logos += "    {\"logo\", " + QByteArray::number(size) + ", " + name.toLatin1() + "},\n";
    }
    source +=
        "}  // namespace\n\nconst ShippedPicture kShippedToolbarPictures[] = {\n" + toolbar +
        "};\nconst int kShippedToolbarPictureCount = " + QByteArray::number(index) +
        ";\nconst ShippedPicture kShippedLogos[] = {\n" + logos +
        "};\nconst int kShippedLogoCount = " + QByteArray::number(int(std::size(tw::kLogoSizes))) +
        ";\n\n}  // namespace tw\n";
    // Written whole or not at all: a half-written source must not build.
    const QString out = QString::fromLocal8Bit(argv[1]);
    QFile file(out + ".tmp");
    // The flush brings out errors on bytes still buffered, before the old output is removed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(source) != source.size() || !file.flush()) {
        std::fprintf(stderr, "paint_icons: cannot write %s\n", qPrintable(out));
        return 1;
    }
    file.close();
    // QFile::rename does not overwrite an existing file. The result is ignored because on a first
    // run there is nothing to remove.
    QFile::remove(out);
    if (!QFile::rename(out + ".tmp", out)) {
        std::fprintf(stderr, "paint_icons: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
