#include "shell/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <memory>

QLocale InterfaceLanguage()
{
    return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
}

bool UseQtLanguage(const QLocale &language)
{
    // The catalogue installed by the last call, owned by the application.
    static QPointer<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    // Qt's texts are written in English, which needs no catalogue (Qt's
    // English one only words its plurals).
    const bool english = language.language() == QLocale::English;
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    // qtbase holds the texts of the widgets, the dialogs and printing.
    if (!translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return english;
    QCoreApplication::installTranslator(translator.get());
    installed = translator.release();
    return true;
}
