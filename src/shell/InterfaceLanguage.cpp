#include "shell/InterfaceLanguage.h"

#include "core/text/Language.h"
#include "widgets/ShownLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

using qinghe::text::LanguageEntry;

QString QStringOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// `name` without its codeset and modifier ("zh_TW.UTF-8@x" -> "zh_TW").
QString WithoutCodeset(const QString &name)
{
    qsizetype cut = 0;
    while (cut < name.size() && name.at(cut) != QLatin1Char('.')
           && name.at(cut) != QLatin1Char('@'))
        ++cut;
    return name.left(cut);
}

/// The locale of `language`, in the territory `name` gives where it has one.
QLocale LocaleOf(const LanguageEntry &language, const QString &name)
{
    const QLocale named(WithoutCodeset(name));
    if (language.code == "en") {
        // The environment's English where it has one (its spelling of dates).
        const QLocale system = QLocale::system();
        if (named.language() == QLocale::English && named.territory() != QLocale::UnitedStates)
            return named;
        return system.language() == QLocale::English
                ? system
                : QLocale(QLocale::English, QLocale::UnitedStates);
    }
    if (language.code == "zh_TW") {
        const QLocale::Territory territory = named.territory();
        return QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript,
                       territory == QLocale::HongKong || territory == QLocale::Macau
                               ? territory
                               : QLocale::Taiwan);
    }
    return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
}

/// The language of the program's list `locale` speaks.
const LanguageEntry &LanguageOf(const QLocale &locale)
{
    if (locale.language() == QLocale::Chinese
        && locale.script() == QLocale::TraditionalChineseScript)
        return qinghe::text::LanguageOfLocale("zh_Hant");
    // name(), not bcp47Name(): the C locale's is "C", not "en".
    return qinghe::text::LanguageOfLocale(locale.name().toStdString());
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

// The areas of the translators' files (AREAS in scripts/translations.py)
// whose texts the main window and its panels show: the main window's own,
// the widgets' and those of core/text (shell); the panels' with the rules
// and the law they cite (panels).
constexpr std::array<const char *, 2> MainWindowAreas = {"shell", "panels"};
// The areas only the tools windows of the plug-in show: the tax year window,
// its year's rules, the batch window with its payroll.
constexpr std::array<const char *, 3> ToolWindowsAreas = {"taxyear", "yearrules", "batch"};

/// The program's catalogues installed, owned by the application.
struct Catalogues {
    std::vector<QPointer<QTranslator>> installed;
    /// The tools windows' were asked for: every language's from then on.
    bool toolWindowsWanted = false;

    void RemoveAll()
    {
        for (const QPointer<QTranslator> &translator : installed) {
            if (translator) {
                QCoreApplication::removeTranslator(translator);
                delete translator;
            }
        }
        installed.clear();
    }

    /// The catalogues of `areas` in the language shown, each by its name
    /// (the resource stores them uncompressed: each is read where it lies).
    template <std::size_t Count> void Install(const std::array<const char *, Count> &areas)
    {
        const LanguageEntry &shown = ShownLanguage();
        // The program is written in Chinese, which needs no catalogue.
        if (shown.IsSource())
            return;
        const QString code = QStringOf(shown.code);
        const QString folder = QStringLiteral(":/i18n");
        for (const char *area : areas) {
            auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
            const QString name
                    = QLatin1String("qinghe_") + QLatin1String(area) + QLatin1Char('_') + code;
            if (!translator->load(name, folder))
                continue;
            QCoreApplication::installTranslator(translator.get());
            installed.emplace_back(translator.release());
        }
    }
};

Catalogues &ProgramCatalogues()
{
    static Catalogues catalogues;
    return catalogues;
}

} // namespace

QLocale InterfaceLanguage(const QStringList &arguments)
{
    QString chosen = ChosenLanguage(arguments);
    if (chosen.isEmpty())
        chosen = QStringOf(qinghe::text::MessagesLocale());
    return LocaleOf(qinghe::text::LanguageOfLocale(chosen.toStdString()), chosen);
}

void UseInterfaceLanguage(const QLocale &language)
{
    const LanguageEntry &shown = LanguageOf(language);
    SetShownLanguage(shown);
    QLocale::setDefault(language);
    UseQtLanguage(language);
    Catalogues &catalogues = ProgramCatalogues();
    catalogues.RemoveAll();
    catalogues.Install(MainWindowAreas);
    if (catalogues.toolWindowsWanted)
        catalogues.Install(ToolWindowsAreas);
}

void UseToolWindowsLanguage()
{
    Catalogues &catalogues = ProgramCatalogues();
    if (catalogues.toolWindowsWanted)
        return;
    catalogues.toolWindowsWanted = true;
    catalogues.Install(ToolWindowsAreas);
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
    // qtbase holds the texts of the widgets, the dialogs and printing. A
    // language of the program's takes the file of its code (Hong Kong's and
    // Macau's Traditional Chinese Taiwan's, which Qt has); another Qt's own
    // choice for the locale.
    const LanguageEntry &ours = LanguageOf(language);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const bool loaded = ours.IsSource() || english
            ? translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), folder)
            : translator->load(QStringLiteral("qtbase_") + QStringOf(ours.code), folder);
    if (!loaded)
        return english;
    QCoreApplication::installTranslator(translator.get());
    installed = translator.release();
    return true;
}
