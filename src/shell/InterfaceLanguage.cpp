#include "shell/InterfaceLanguage.h"

#include "core/text/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

QLocale Chinese()
{
    return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
}

QLocale English()
{
    // The environment's English where it has one (its spelling of dates).
    const QLocale system = QLocale::system();
    return system.language() == QLocale::English ? system
                                                 : QLocale(QLocale::English, QLocale::UnitedStates);
}

/// The value of --language among the arguments; empty when not given.
QString ChosenLanguage(const QStringList &arguments)
{
    const QString option = QStringLiteral("--language");
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument.startsWith(option + QLatin1Char('=')))
            return argument.mid(option.size() + 1);
        if (argument == option && i + 1 < arguments.size())
            return arguments.at(i + 1);
    }
    return {};
}

} // namespace

QLocale InterfaceLanguage(const QStringList &arguments)
{
    const QString chosen = ChosenLanguage(arguments);
    if (!chosen.isEmpty())
        return qinghe::text::LanguageOfLocale(chosen.toStdString())
                        == qinghe::text::Language::English
                ? English()
                : Chinese();
    return qinghe::text::LanguageOfEnvironment() == qinghe::text::Language::English ? English()
                                                                                    : Chinese();
}

void UseInterfaceLanguage(const QLocale &language)
{
    QLocale::setDefault(language);
    UseQtLanguage(language);
    // The catalogues installed by the last call, owned by the application.
    static std::vector<QPointer<QTranslator>> installed;
    for (const QPointer<QTranslator> &translator : installed) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    installed.clear();
    // The program is written in Chinese: only its English needs catalogues.
    if (language.language() != QLocale::English)
        return;
    const QDir folder(QStringLiteral(":/i18n"));
    for (const QString &name : folder.entryList({QStringLiteral("qinghe_*_en.qm")}, QDir::Files)) {
        auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
        if (!translator->load(folder.filePath(name)))
            continue;
        QCoreApplication::installTranslator(translator.get());
        installed.emplace_back(translator.release());
    }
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
