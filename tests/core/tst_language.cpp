// The language of the environment, and the English of the rules' texts:
// whole texts, and texts made from a pattern whose arguments are translated
// in turn.

#include "core/text/Language.h"

#include <QTest>

#include <algorithm>
#include <iterator>

using qinghe::text::Entry;
using qinghe::text::Language;
using qinghe::text::PatternCatalogue;

Q_DECLARE_METATYPE(Language)

namespace {

// Sorted by the bytes of their Chinese, as the program's catalogue is.
const Entry entries[] = {
        {"%1月", "month %1"},
        {"%1行：%2", "line %1: %2"},
        {"从%1到%2", "to %2 from %1"},
        {"收入", "income"},
        {"无效的金额，请重新输入", "Invalid amount; please type it again"},
        {"第%1笔：%2", "payment %1: %2"},
        {"第%1行", "row %1"},
        {"第%1行：%2", "row %1: %2"},
};
const PatternCatalogue catalogue{std::begin(entries), std::end(entries)};

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void environment_data();
    void environment();
    void format();
    void translated_data();
    void translated();
    void programCatalogueIsSorted();
};

void TestLanguage::environment_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<Language>("expected");
    const auto english = Language::English;
    const auto chinese = Language::Chinese;
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << QByteArray()
                                 << chinese;
    QTest::newRow("C") << QByteArray("C") << QByteArray() << QByteArray() << QByteArray()
                       << chinese;
    QTest::newRow("C.UTF-8") << QByteArray() << QByteArray() << QByteArray("C.UTF-8")
                             << QByteArray() << chinese;
    QTest::newRow("POSIX, LANGUAGE ignored")
            << QByteArray("POSIX") << QByteArray() << QByteArray() << QByteArray("en") << chinese;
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
    QTest::newRow("a language whose name begins with en")
            << QByteArray() << QByteArray() << QByteArray("eno_XX") << QByteArray() << chinese;
}

void TestLanguage::environment()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(QByteArray, language);
    QFETCH(Language, expected);
    const auto value = [](const QByteArray &v) { return v.isNull() ? nullptr : v.constData(); };
    QCOMPARE(qinghe::text::LanguageOfEnvironment(value(lcAll), value(lcMessages), value(lang),
                                                 value(language)),
             expected);
}

void TestLanguage::format()
{
    QCOMPARE(qinghe::text::Format("第%1行：%2", {"3", "收入"}), std::string("第3行：收入"));
    QCOMPARE(qinghe::text::Format("%2 %1 %3 100%", {"a", "b"}), std::string("b a %3 100%"));
}

void TestLanguage::translated_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole text") << QStringLiteral("收入") << QStringLiteral("income");
    QTest::newRow("unknown text stays") << QStringLiteral("别的") << QStringLiteral("别的");
    QTest::newRow("pattern, number argument")
            << QStringLiteral("第12行") << QStringLiteral("row 12");
    QTest::newRow("pattern, arguments translated in turn")
            << QStringLiteral("第3笔：无效的金额，请重新输入")
            << QStringLiteral("payment 3: Invalid amount; please type it again");
    QTest::newRow("nested patterns")
            << QStringLiteral("第2笔：第7行") << QStringLiteral("payment 2: row 7");
    QTest::newRow("arguments reordered")
            << QStringLiteral("从3月到12月") << QStringLiteral("to month 12 from month 3");
    QTest::newRow("the pattern with the most fixed words wins")
            << QStringLiteral("第5行：收入") << QStringLiteral("row 5: income");
    QTest::newRow("an argument cannot be empty") << QStringLiteral("月") << QStringLiteral("月");
    QTest::newRow("lines translated one by one")
            << QStringLiteral("第3行：收入\n收入\n\n第4行")
            << QStringLiteral("row 3: income\nincome\n\nrow 4");
    QTest::newRow("a one-character pattern takes no unknown words")
            << QStringLiteral("平均每月") << QStringLiteral("平均每月");
    QTest::newRow("a longer pattern keeps a name as it is")
            << QStringLiteral("第3笔：张三") << QStringLiteral("payment 3: 张三");
    QTest::newRow("a pattern's start alone is no match")
            << QStringLiteral("第5") << QStringLiteral("第5");
}

void TestLanguage::translated()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(qinghe::text::Translated(text.toStdString(), catalogue)),
             expected);
    // Chinese is the text itself.
    QCOMPARE(
            QString::fromStdString(qinghe::text::Translated(text.toStdString(), Language::Chinese)),
            text);
}

void TestLanguage::programCatalogueIsSorted()
{
    const PatternCatalogue &program = qinghe::text::EnglishCatalogue();
    QVERIFY(std::is_sorted(program.first, program.last,
                           [](const Entry &a, const Entry &b) { return a.source < b.source; }));
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
