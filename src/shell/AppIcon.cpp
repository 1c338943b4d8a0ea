#include "shell/AppIcon.h"

QIcon AppIcon()
{
    // One PNG per size, built into the program. The sizes are given, so that
    // no file is read before a size is drawn; and the icon is made once.
    static const QIcon icon = [] {
        QIcon sizes;
        for (int size : {QINGHE_WINDOW_ICON_SIZES})
            sizes.addFile(QStringLiteral(":/appicon/%1.png").arg(size), QSize(size, size));
        return sizes;
    }();
    return icon;
}
