// The languages the interface speaks: the one it starts in, from the
// environment or --language, as a locale; the main window's own texts in
// each; one language put in in place of another; and the program's Chinese
// again once another is gone.

#include "EnglishCheck.h"
#include "PanelFixture.h"
#include "shell/InterfaceLanguage.h"
#include "shell/UMainForm.h"
#include "widgets/ShownLanguage.h"

#include <QAction>
#include <QLocale>
#include <QTest>

using namespace fixture;

namespace {

// Checks how the interface language is picked and how one language gives way to another. Rows of
// locale variables and arguments go through InterfaceLanguage(), whose locale is handed to
// UseInterfaceLanguage(), and InterfaceLanguageCode() then tells which texts are shown. The window
// tests put a language in first and only then build a TFrmMain to read its title and menu. Both
// the variables and the language belong to the whole process, so scoped guards put them back, even
// when a check returns early.
const QString ChineseTitle = QStringLiteral("青禾算盘  - 您身边的个人所得税专家");
const QString ChineseAbout = QStringLiteral("关于 青禾算盘(&A)...");

/// Sets the locale variables for its life, then puts back what was there.
class Environment
{
public:
    // A null value unsets its variable, while an empty but non-null one would leave it set to
    // nothing. All four are taken over together, so a row never sees a value from the machine it
    // runs on.
    Environment(const QByteArray &lcAll, const QByteArray &lcMessages, const QByteArray &lang,
                const QByteArray &language)
    {
        Set("LC_ALL", lcAll);
        Set("LC_MESSAGES", lcMessages);
        Set("LANG", lang);
        Set("LANGUAGE", language);
    }
    ~Environment()
    {
        // A null entry stands for a variable that was not set before. It is removed again, since
        // an empty value is not the same as none.
        for (const auto &[name, value] : saved_) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    // A copy would put the old values back a second time, at the end of its own life.
    Environment(const Environment &) = delete;
    Environment &operator=(const Environment &) = delete;

private:
    void Set(const char *name, const QByteArray &value)
    {
        // The old value has to be read before the lines below overwrite it.
        saved_.append({name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray()});
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    // The names are borrowed pointers. They come from string literals in the constructor, so they
    // outlive the list.
    QList<std::pair<const char *, QByteArray>> saved_;
};

// Gives the arguments with the program's name first and the option and its value as two entries.
// Rows that test the joined form, --language=en, write their list out themselves.
QStringList Language(const QString &code)
{
    return {QStringLiteral("qinghe"), QStringLiteral("--language"), code};
}

} // namespace

// Qt Test runs the private slots in the order declared and feeds each one from the slot of the
// same name ending in _data.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void startLanguage_data();
    void startLanguage();
    void mainWindow_data();
    void mainWindow();
    void oneLanguageInPlaceOfAnother();
};

// The code and the locale are separate columns because they can differ: for zh_HK the texts are
// those of zh_TW, while the locale keeps Hong Kong as its territory.
void TestLanguages::startLanguage_data()
{
    QTest::addColumn<QByteArray>("lcAll"); // null: unset
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("code"); // the language shown
    // The locale's territory and script (English: its language alone, the
    // territory being the environment's).
    QTest::addColumn<QLocale>("expected");
    // Default-constructed, so null, which Environment takes as "remove the variable".
    const QByteArray unset;
    const QStringList none;
    // Only the language of this one is compared. Its territory is QLocale's default for English,
    // which the en_GB row would not match.
    const QLocale english(QLocale::English);
    const QLocale chinese(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    const QLocale taiwan(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
    const QLocale hongKong(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::HongKong);
    const QLocale macau(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Macau);
    // A locale the machine has not generated still names its language.
    QTest::newRow("LANG English") << unset << unset << QByteArray("en_US.UTF-8") << unset << none
                                  << "en" << english;
    QTest::newRow("LANG Chinese") << unset << unset << QByteArray("zh_CN.UTF-8") << unset << none
                                  << "zh_CN" << chinese;
    // Without any hint the program speaks Simplified Chinese, not English.
    QTest::newRow("nothing set") << unset << unset << unset << unset << none << "zh_CN" << chinese;
    // LC_ALL outranks the rest, and C names no language, so the program's own default applies.
    // Neither LANG nor LANGUAGE may bring English back here.
    QTest::newRow("LC_ALL C over English LANG")
            << QByteArray("C") << unset << QByteArray("en_US.UTF-8") << QByteArray("en") << none
            << "zh_CN" << chinese;
    // LC_MESSAGES outranks LANG.
    QTest::newRow("LC_MESSAGES English over Chinese LANG")
            << unset << QByteArray("en_GB.UTF-8") << QByteArray("zh_CN.UTF-8") << unset << none
            << "en" << english;
    QTest::newRow("LANG zh_TW") << unset << unset << QByteArray("zh_TW") << unset << none << "zh_TW"
                                << taiwan;
    QTest::newRow("LANG zh_TW.UTF-8")
            << unset << unset << QByteArray("zh_TW.UTF-8") << unset << none << "zh_TW" << taiwan;
    QTest::newRow("LANG zh_HK") << unset << unset << QByteArray("zh_HK.UTF-8") << unset << none
                                << "zh_TW" << hongKong;
    QTest::newRow("LC_ALL zh_MO") << QByteArray("zh_MO.UTF-8") << unset << QByteArray("zh_CN.UTF-8")
                                  << unset << none << "zh_TW" << macau;
    // LANGUAGE is a list separated by colons and its first entry wins, so zh_TW is taken from
    // zh_TW:zh_CN. It counts here because LANG names a real locale, unlike the C row above.
    QTest::newRow("LANGUAGE zh_TW over Chinese LANG")
            << unset << unset << QByteArray("zh_CN.UTF-8") << QByteArray("zh_TW:zh_CN") << none
            << "zh_TW" << taiwan;
    QTest::newRow("--language=en over LC_ALL C")
            << QByteArray("C") << unset << unset << unset
            << QStringList{QStringLiteral("qinghe"), QStringLiteral("--language=en")} << "en"
            << english;
    QTest::newRow("--language zh over English LANG")
            << unset << unset << QByteArray("en_US.UTF-8") << unset << Language("zh") << "zh_CN"
            << chinese;
    QTest::newRow("--language zh_CN over zh_TW LANG")
            << unset << unset << QByteArray("zh_TW.UTF-8") << unset << Language("zh_CN") << "zh_CN"
            << chinese;
    QTest::newRow("--language zh_TW over LC_ALL C")
            << QByteArray("C") << unset << unset << unset << Language("zh_TW") << "zh_TW" << taiwan;
    QTest::newRow("--language zh_HK over English LANG")
            << unset << unset << QByteArray("en_US.UTF-8") << unset << Language("zh_HK") << "zh_TW"
            << hongKong;
    QTest::newRow("--language=zh_MO")
            << unset << unset << unset << unset
            << QStringList{QStringLiteral("qinghe"), QStringLiteral("--language=zh_MO")} << "zh_TW"
            << macau;
    // A script without a territory gets Taiwan. The next row names Hong Kong as well and keeps it.
    QTest::newRow("--language zh_Hant")
            << unset << unset << unset << unset << Language("zh_Hant") << "zh_TW" << taiwan;
    QTest::newRow("--language zh_Hant_HK")
            << unset << unset << unset << unset << Language("zh_Hant_HK") << "zh_TW" << hongKong;
    // An encoding after the dot is accepted in the argument too, as in the variables.
    QTest::newRow("--language zh_TW.UTF-8")
            << unset << unset << unset << unset << Language("zh_TW.UTF-8") << "zh_TW" << taiwan;
    QTest::newRow("--language en over zh_TW LANG") << unset << unset << QByteArray("zh_TW.UTF-8")
                                                   << unset << Language("en") << "en" << english;
    // An unknown language on the command line leads to the default Chinese. It does not fall back
    // to the English that LANG asks for.
    QTest::newRow("--language of no language of the program")
            << unset << unset << QByteArray("en_US.UTF-8") << unset << Language("fr") << "zh_CN"
            << chinese;
}

void TestLanguages::startLanguage()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(QByteArray, language);
    QFETCH(QStringList, arguments);
    QFETCH(QString, code);
    QFETCH(QLocale, expected);
    // Must stand before the call below, which reads the variables, and lives to the end of the
    // function.
    const Environment environment(lcAll, lcMessages, lang, language);
    const QLocale chosen = InterfaceLanguage(arguments);
    QCOMPARE(chosen.language(), expected.language());
    // For Chinese, script and territory both matter: Taiwan, Hong Kong and Macau share a script
    // but must stay apart.
    if (expected.language() != QLocale::English) {
        QCOMPARE(chosen.script(), expected.script());
        QCOMPARE(chosen.territory(), expected.territory());
    }
    // The locale chosen speaks the language chosen.
    const english::InLanguage restored(QStringLiteral("zh_CN"));
    UseInterfaceLanguage(chosen);
    // In the row "LANG zh_HK" the territory above is Hong Kong, yet the code read here is zh_TW.
    QCOMPARE(InterfaceLanguageCode(), code);
}

void TestLanguages::mainWindow_data()
{
    QTest::addColumn<QString>("chosen"); // as --language names it
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("about"); // Help -> About
    QTest::newRow("zh_CN") << "zh_CN"
                           << "zh_CN" << ChineseTitle << ChineseAbout;
    QTest::newRow("en") << "en"
                        << "en"
                        << "Qinghe Abacus  - Your individual income tax expert at hand"
                        << "&About Qinghe Abacus...";
    QTest::newRow("zh_TW") << "zh_TW"
                           << "zh_TW"
                           << "青禾算盤  - 您身邊的個人所得稅專家"
                           << "關於 青禾算盤(&A)...";
    // Hong Kong has no texts of its own, so code and texts equal those of the row above.
    QTest::newRow("zh_HK") << "zh_HK"
                           << "zh_TW"
                           << "青禾算盤  - 您身邊的個人所得稅專家"
                           << "關於 青禾算盤(&A)...";
}

void TestLanguages::mainWindow()
{
    QFETCH(QString, chosen);
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(QString, about);
    {
        english::InLanguage language(chosen);
        QCOMPARE(InterfaceLanguageCode(), code);
        // Built after the language is in and declared after it, so the window is destroyed before
        // the language is taken out.
        TFrmMain window;
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(Child<QAction>(&window, "Menu_Help_About")->text(), about);
    }
    // The language gone, the program's Chinese again.
    QCOMPARE(InterfaceLanguageCode(), QStringLiteral("zh_CN"));
    // A second window in the same process would show any text the first language left behind.
    TFrmMain window;
    QCOMPARE(window.windowTitle(), ChineseTitle);
    QCOMPARE(Child<QAction>(&window, "Menu_Help_About")->text(), ChineseAbout);
}

void TestLanguages::oneLanguageInPlaceOfAnother()
{
    // Each language's catalogues go with it: no text of the one before stays.
    english::InLanguage traditional(QStringLiteral("zh_TW"));
    // Put in directly over zh_TW, with nothing taken out in between. Going through --language
    // keeps the environment from having a say.
    UseInterfaceLanguage(InterfaceLanguage(Language(QStringLiteral("en"))));
    {
        // The scope ends this window before the language changes again.
        TFrmMain window;
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Qinghe Abacus  - Your individual income tax expert at hand"));
    }
    UseInterfaceLanguage(InterfaceLanguage(Language(QStringLiteral("zh_TW"))));
    TFrmMain window;
    QCOMPARE(window.windowTitle(), QStringLiteral("青禾算盤  - 您身邊的個人所得稅專家"));
    // QLocale() is the process's default locale, so a change of language has to reach it and not
    // only the texts.
    QCOMPARE(QLocale().script(), QLocale::TraditionalChineseScript);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
