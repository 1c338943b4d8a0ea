#pragma once
// The language the interface speaks: one of the program's languages
// (core/text/Language.h), chosen by the environment's locale or by
// --language. The program's own texts are put into it from the translations
// built into the program (i18n/), each area's catalogue loaded when its
// texts are first shown; Qt's own texts (the file, print and message
// dialogs, the standard buttons, the context menus of fields) from the
// translations installed with Qt.

#include <QStringList>

class QLocale;

/// The interface's language as a locale: English where the environment's
/// locale is English; Traditional Chinese where it is Taiwan's, Hong Kong's,
/// Macau's or written in traditional characters (zh_TW, zh_HK, zh_MO,
/// zh_Hant...), in that territory (Taiwan for zh_Hant alone); Chinese as
/// written in mainland China otherwise (the C locale included).
/// `--language=CODE` among `arguments` (or the option and its value as two
/// arguments) chooses instead, CODE a language's code (zh_CN, en, zh_TW) or
/// a locale's name (zh_HK, en_GB.UTF-8, zh).
QLocale InterfaceLanguage(const QStringList &arguments = {});

/// Speaks `language`: the default locale, the program's texts and Qt's. Call
/// once the application object exists, before the first window is made; a
/// later call replaces what an earlier one put in. The language shown is
/// then ShownLanguage() (widgets/ShownLanguage.h). Of the program's texts
/// only the main window's and its panels' are loaded, until
/// UseToolWindowsLanguage.
void UseInterfaceLanguage(const QLocale &language);

/// Puts the texts of the tools windows (the tax year window with its year's
/// rules, the batch window) into the language shown too: LoadExtraWindows
/// calls it before the first of them is made. From then on
/// UseInterfaceLanguage puts them into each language with the rest. Once
/// is enough; a call after it does nothing.
void UseToolWindowsLanguage();

/// Puts Qt's own texts into `language`, in place of any language put there
/// before. False when Qt's translations for it are not installed: Qt's texts
/// are then its own English ones.
bool UseQtLanguage(const QLocale &language);
