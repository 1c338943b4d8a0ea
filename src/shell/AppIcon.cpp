#include "shell/AppIcon.h"

#include <QDir>

QIcon AppIcon()
{
    // One PNG per size, built into the program; each size is read from its file.
    const QDir sizes(QStringLiteral(":/appicon"));
    QIcon icon;
    for (const QString &file : sizes.entryList(QDir::Files))
        icon.addFile(sizes.filePath(file));
    return icon;
}
