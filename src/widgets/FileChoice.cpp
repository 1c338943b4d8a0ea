#include "widgets/FileChoice.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString ChooseFile(QWidget *parent, QString &lastFolder, const QString &caption,
                   const QString &filter, const QString &suffix, bool save,
                   const QString &suggestedName)
{
    const QString folder = lastFolder.isEmpty() ? QDir::homePath() : lastFolder;
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save) {
        dialog.setDefaultSuffix(suffix);
        dialog.selectFile(suggestedName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString path = dialog.selectedFiles().constFirst();
    lastFolder = QFileInfo(path).absolutePath();
    return path;
}
