#pragma once
// The language the interface speaks: Chinese, or English for people from
// abroad. The program's own texts are put into it from the translations built
// into the program (i18n/); Qt's own texts (the file, print and message
// dialogs, the standard buttons, the context menus of fields) from the
// translations installed with Qt.

#include <QStringList>

class QLocale;

/// The interface's language: English where the environment's locale is
/// English, Chinese as written in mainland China otherwise (the C locale
/// included). `--language=en` or `--language=zh` among `arguments` (or the
/// option and its value as two arguments) chooses instead.
QLocale InterfaceLanguage(const QStringList &arguments = {});

/// Speaks `language`: the default locale, the program's texts and Qt's. Call
/// once the application object exists, before the first window is made; a
/// later call replaces what an earlier one put in.
void UseInterfaceLanguage(const QLocale &language);

/// Puts Qt's own texts into `language`, in place of any language put there
/// before. False when Qt's translations for it are not installed: Qt's texts
/// are then its own English ones.
bool UseQtLanguage(const QLocale &language);
