#pragma once
// Choosing a file to read or write in a dialog, for the windows that open and
// save tables: the folder chosen last is offered next time.

#include <QString>

class QWidget;

/// The file the person chose, or an empty text when the dialog was
/// cancelled. `lastFolder` is where the dialog opens (the home folder when
/// empty) and becomes the folder of the file chosen. When saving, `suffix` is
/// added to a name without one and `suggestedName` is offered.
QString ChooseFile(QWidget *parent, QString &lastFolder, const QString &caption,
                   const QString &filter, const QString &suffix, bool save,
                   const QString &suggestedName);
