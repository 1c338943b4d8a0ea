// The program's languages: the list, the language of a locale's name and of
// the environment, and each language's catalogue; and the English of the
// rules' texts: whole texts, and texts made from a pattern whose arguments
// are translated in turn.

#include "core/text/Catalogue.h"
#include "core/text/Language.h"

#include <QTest>

#include <algorithm>
#include <iterator>

namespace {

QString CodeOf(const qinghe::text::LanguageEntry &language)
{
    return QString::fromUtf8(language.code.data(), static_cast<qsizetype>(language.code.size()));
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void list();
    void locale_data();
    void locale();
    void environment_data();
    void environment();
    void catalogues_data();
    void catalogues();
};

void TestLanguage::list()
{
    QStringList codes;
    QStringList names;
    for (const qinghe::text::LanguageEntry &language : qinghe::text::Languages()) {
        codes << CodeOf(language);
        names << QString::fromUtf8(language.name.data(),
                                   static_cast<qsizetype>(language.name.size()));
        QCOMPARE(qinghe::text::LanguageOfCode(language.code), &language);
        QCOMPARE(language.IsSource(), language == qinghe::text::SourceLanguage());
    }
    QCOMPARE(codes, QStringList({"zh_CN", "en", "zh_TW"}));
    QCOMPARE(names, QStringList({"简体中文", "English", "繁體中文"}));
    QCOMPARE(CodeOf(qinghe::text::SourceLanguage()), QStringLiteral("zh_CN"));
    QCOMPARE(qinghe::text::LanguageOfCode("zh"), nullptr);
    QCOMPARE(qinghe::text::LanguageOfCode("zh_HK"), nullptr);
}

void TestLanguage::locale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("expected");
    const struct {
        const char *locale;
        const char *code;
    } rows[] = {
            {"zh_TW", "zh_TW"},
            {"zh_HK", "zh_TW"},
            {"zh_MO", "zh_TW"},
            {"zh_TW.UTF-8", "zh_TW"},
            {"zh_HK.UTF-8", "zh_TW"},
            {"zh_TW@euro", "zh_TW"},
            {"zh_Hant", "zh_TW"},
            {"zh_Hant_HK", "zh_TW"},
            {"zh-Hant-TW", "zh_TW"},
            {"zh-TW", "zh_TW"},
            {"ZH_tw", "zh_TW"},
            {"zh_CN", "zh_CN"},
            {"zh_CN.UTF-8", "zh_CN"},
            {"zh_SG", "zh_CN"},
            {"zh_Hans_HK", "zh_CN"},
            {"zh", "zh_CN"},
            {"zh_TWN", "zh_CN"},
            {"zh_Hantx", "zh_CN"},
            {"en", "en"},
            {"en_US.UTF-8", "en"},
            {"en_GB", "en"},
            {"en-AU", "en"},
            {"eno_XX", "zh_CN"},
            {"de_DE.UTF-8", "zh_CN"},
            {"C", "zh_CN"},
            {"", "zh_CN"},
    };
    for (const auto &row : rows)
        QTest::newRow(*row.locale ? row.locale : "(empty)")
                << QByteArray(row.locale) << QString::fromLatin1(row.code);
}

void TestLanguage::locale()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, expected);
    QCOMPARE(CodeOf(qinghe::text::LanguageOfLocale(locale.toStdString())), expected);
}

void TestLanguage::environment_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("expected");
    const QString english = QStringLiteral("en");
    const QString chinese = QStringLiteral("zh_CN");
    const QString traditional = QStringLiteral("zh_TW");
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << QByteArray()
                                 << chinese;
    QTest::newRow("C") << QByteArray("C") << QByteArray() << QByteArray() << QByteArray()
                       << chinese;
    QTest::newRow("C.UTF-8") << QByteArray() << QByteArray() << QByteArray("C.UTF-8")
                             << QByteArray() << chinese;
    QTest::newRow("POSIX, LANGUAGE ignored")
            << QByteArray("POSIX") << QByteArray() << QByteArray() << QByteArray("en") << chinese;
    QTest::newRow("C, LANGUAGE zh_TW ignored")
            << QByteArray("C") << QByteArray() << QByteArray() << QByteArray("zh_TW") << chinese;
    QTest::newRow("en_US.UTF-8") << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8")
                                 << QByteArray() << english;
    QTest::newRow("en_GB, not generated anywhere")
            << QByteArray() << QByteArray("en_GB") << QByteArray() << QByteArray() << english;
    QTest::newRow("en alone") << QByteArray() << QByteArray() << QByteArray("en") << QByteArray()
                              << english;
    QTest::newRow("zh_CN") << QByteArray() << QByteArray() << QByteArray("zh_CN.UTF-8")
                           << QByteArray() << chinese;
    QTest::newRow("de_DE") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8")
                           << QByteArray() << chinese;
    QTest::newRow("LANG zh_TW.UTF-8") << QByteArray() << QByteArray() << QByteArray("zh_TW.UTF-8")
                                      << QByteArray() << traditional;
    QTest::newRow("LANG zh_HK") << QByteArray() << QByteArray() << QByteArray("zh_HK")
                                << QByteArray() << traditional;
    QTest::newRow("LC_MESSAGES zh_MO.UTF-8")
            << QByteArray() << QByteArray("zh_MO.UTF-8") << QByteArray("en_US.UTF-8")
            << QByteArray() << traditional;
    QTest::newRow("LC_ALL zh_TW over English LANG")
            << QByteArray("zh_TW") << QByteArray() << QByteArray("en_US.UTF-8") << QByteArray()
            << traditional;
    QTest::newRow("LC_ALL before LANG") << QByteArray("zh_CN.UTF-8") << QByteArray()
                                        << QByteArray("en_US.UTF-8") << QByteArray() << chinese;
    QTest::newRow("LC_MESSAGES before LANG")
            << QByteArray() << QByteArray("en_AU.UTF-8") << QByteArray("zh_CN.UTF-8")
            << QByteArray() << english;
    QTest::newRow("empty LC_ALL skipped") << QByteArray("") << QByteArray()
                                          << QByteArray("en_US.UTF-8") << QByteArray() << english;
    QTest::newRow("LANGUAGE's first entry")
            << QByteArray() << QByteArray() << QByteArray("zh_CN.UTF-8") << QByteArray("en:zh_CN")
            << english;
    QTest::newRow("LANGUAGE's first entry Chinese")
            << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8") << QByteArray("zh_CN:en")
            << chinese;
    QTest::newRow("LANGUAGE's first entry Traditional Chinese")
            << QByteArray() << QByteArray() << QByteArray("zh_CN.UTF-8") << QByteArray("zh_TW:en")
            << traditional;
    QTest::newRow("LANGUAGE's first entry over zh_HK")
            << QByteArray() << QByteArray() << QByteArray("zh_HK.UTF-8") << QByteArray("zh_CN")
            << chinese;
    QTest::newRow("a language whose name begins with en")
            << QByteArray() << QByteArray() << QByteArray("eno_XX") << QByteArray() << chinese;
}

void TestLanguage::environment()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(QByteArray, language);
    QFETCH(QString, expected);
    const auto value = [](const QByteArray &v) { return v.isNull() ? nullptr : v.constData(); };
    QCOMPARE(CodeOf(qinghe::text::LanguageOfEnvironment(value(lcAll), value(lcMessages),
                                                        value(lang), value(language))),
             expected);
}

void TestLanguage::catalogues_data()
{
    // A text of the rules in each language, looked up by its context and Chinese.
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en") << QByteArray("en") << QStringLiteral("Taxable income");
    QTest::newRow("zh_TW") << QByteArray("zh_TW") << QStringLiteral("應納稅所得額");
}

void TestLanguage::catalogues()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, expected);
    const qinghe::text::Catalogue *catalogue = qinghe::text::CatalogueOf(code.toStdString());
    QVERIFY(catalogue != nullptr);
    const std::string_view *found = catalogue->Find("IncomeTypes", "应纳税所得额");
    QVERIFY(found != nullptr);
    QCOMPARE(QString::fromUtf8(found->data(), static_cast<qsizetype>(found->size())), expected);
    // Every language of the list but the program's own Chinese has one.
    for (const qinghe::text::LanguageEntry &language : qinghe::text::Languages())
        QCOMPARE(qinghe::text::CatalogueOf(language.code) == nullptr, language.IsSource());
    QCOMPARE(qinghe::text::CatalogueOf("fr"), nullptr);
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
