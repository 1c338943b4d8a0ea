// Build tool: writes an icon picture as the pixels the window system is given,
// so that the program shows its icon without decoding a PNG at start-up.
//
//     icon-pixels IN.png OUT
//
// OUT holds the picture's premultiplied ARGB32 pixels, row after row, in the
// byte order of the machine it is built on.

#include <QImage>
#include <QSaveFile>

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
    const qsizetype rowBytes = qsizetype(picture.width()) * 4;
    for (int y = 0; y < picture.height(); ++y) {
        if (out.write(reinterpret_cast<const char *>(picture.constScanLine(y)), rowBytes)
            != rowBytes)
            return 1;
    }
    return out.commit() ? 0 : 1;
}
