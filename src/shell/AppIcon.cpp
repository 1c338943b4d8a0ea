#include "shell/AppIcon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QtEndian>

QIcon AppIcon()
{
    // One picture per size, built into the program as the premultiplied ARGB
    // pixels the window system is given, and read once: nothing to decode,
    // and no image-format plug-in asked about the data.
    static const QIcon icon = [] {
        QIcon sizes;
        for (int size : {QINGHE_WINDOW_ICON_SIZES}) {
            const QResource pixels(QStringLiteral(":/appicon/%1.argb").arg(size));
            if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression
                || pixels.size() != qint64(size) * size * 4)
                continue;
            // Each pixel is stored little-endian (icon-pixels writes it so):
            // used where it lies on a little-endian machine, turned round on
            // another.
            QImage picture(pixels.data(), size, size, qsizetype(size) * 4,
                           QImage::Format_ARGB32_Premultiplied);
            if constexpr (Q_BYTE_ORDER != Q_LITTLE_ENDIAN) {
                picture = picture.copy();
                auto *words = reinterpret_cast<QRgb *>(picture.bits());
                qFromLittleEndian<quint32>(pixels.data(), qsizetype(size) * size, words);
            }
            sizes.addPixmap(QPixmap::fromImage(picture));
        }
        return sizes;
    }();
    return icon;
}
