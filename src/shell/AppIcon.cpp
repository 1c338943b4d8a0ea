#include "shell/AppIcon.h"

#include <QImageReader>
#include <QPixmap>

QIcon AppIcon()
{
    // One PNG per size, built into the program, read once. Each is read as
    // PNG by name: a QIcon given the file would first ask every image-format
    // plug-in whether it knows the data, and so load them all at start-up.
    static const QIcon icon = [] {
        QIcon sizes;
        for (int size : {QINGHE_WINDOW_ICON_SIZES}) {
            QImageReader reader(QStringLiteral(":/appicon/%1.png").arg(size), "png");
            reader.setAutoDetectImageFormat(false);
            sizes.addPixmap(QPixmap::fromImageReader(&reader));
        }
        return sizes;
    }();
    return icon;
}
