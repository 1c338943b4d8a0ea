#include "shell/AppIcon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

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
            const QImage picture(pixels.data(), size, size, size * 4,
                                 QImage::Format_ARGB32_Premultiplied);
            sizes.addPixmap(QPixmap::fromImage(picture));
        }
        return sizes;
    }();
    return icon;
}
