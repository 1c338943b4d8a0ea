// Build tool: writes an icon picture as the pixels the window system is given,
// so that the program shows its icon without decoding a PNG at start-up.
//
//     icon-pixels IN.png OUT
//
// OUT holds the picture's premultiplied ARGB32 pixels, row after row, each a
// 32-bit value 0xAARRGGBB stored little-endian (bytes B, G, R, A), whatever
// the byte order of the machine that builds it: AppIcon reads them so.

#include <QImage>
#include <QSaveFile>
#include <QtEndian>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon-pixels IN.png OUT\n");
        return 2;
    }
    const QImage picture = QImage(QString::fromLocal8Bit(argv[1]))
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull() || picture.width() != picture.height()) {
        std::fprintf(stderr, "icon-pixels: %s is not a square picture\n", argv[1]);
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "icon-pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    QByteArray row(qsizetype(picture.width()) * 4, Qt::Uninitialized);
    for (int y = 0; y < picture.height(); ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            qToLittleEndian<quint32>(pixels[x], row.data() + qsizetype(x) * 4);
        if (out.write(row) != row.size())
            return 1;
    }
    return out.commit() ? 0 : 1;
}
