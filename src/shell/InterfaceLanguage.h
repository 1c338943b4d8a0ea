#pragma once
// The language the interface speaks. The program's own texts are written in
// it; Qt's own texts (the file, print and message dialogs, the standard
// buttons, the context menus of fields) are put into it from the translations
// installed with Qt.

class QLocale;

/// The interface's language: Chinese as written in mainland China. The one
/// place it is chosen.
QLocale InterfaceLanguage();

/// Puts Qt's own texts into `language`, in place of any language put there
/// before. False when Qt's translations for it are not installed: Qt's texts
/// are then its own English ones. Call once the application object exists,
/// before the first window is made.
bool UseQtLanguage(const QLocale &language);
