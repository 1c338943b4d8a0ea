#include "shell/ExtraWindows.h"

#include "shell/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

QStringList ExtraWindowsFiles(const QString &programDir)
{
    const QDir dir(programDir);
    const QString file = QStringLiteral(QINGHE_EXTRAS_FILE);
    return {dir.filePath(file),
            QDir::cleanPath(dir.filePath(QStringLiteral(QINGHE_EXTRAS_INSTALL_DIR "/") + file))};
}

namespace {

/// `extras`, its windows' texts in the interface's language: the program
/// starts with the main window's catalogues alone.
ExtraWindows *Speaking(ExtraWindows *extras)
{
    UseToolWindowsLanguage();
    return extras;
}

} // namespace

ExtraWindows *LoadExtraWindows(QString *error)
{
    const QList<QObject *> builtIn = QPluginLoader::staticInstances();
    for (QObject *plugin : builtIn) {
        if (auto *extras = qobject_cast<ExtraWindows *>(plugin))
            return Speaking(extras);
    }
    QString why;
    // The loader keeps a loaded plug-in for the program's life and gives the
    // same instance each time.
    for (const QString &file : ExtraWindowsFiles(QCoreApplication::applicationDirPath())) {
        if (!QFile::exists(file))
            continue;
        QPluginLoader loader(file);
        if (auto *extras = qobject_cast<ExtraWindows *>(loader.instance()))
            return Speaking(extras);
        why = loader.errorString();
    }
    if (error)
        *error = why.isEmpty() ? QCoreApplication::translate("ExtraWindows", "找不到 %1")
                                         .arg(QStringLiteral(QINGHE_EXTRAS_FILE))
                               : why;
    return nullptr;
}
