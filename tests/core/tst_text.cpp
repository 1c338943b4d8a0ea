// A text as a value: its words translated where it is shown, its arguments
// put in as they are shown and never read again; a catalogue keyed by
// context and Chinese.

#include "core/text/Catalogue.h"
#include "core/text/Text.h"

#include <QTest>

#include <iterator>
#include <tuple>

using qinghe::text::Catalogue;
using qinghe::text::CatalogueEntry;
using qinghe::text::Format;
using qinghe::text::Rendered;
using qinghe::text::Text;

namespace {

// Sorted by context, then by the bytes of the Chinese.
const CatalogueEntry entries[] = {
        {"A", "%1月", "month %1"},
        {"A", "“%1”不是1至12月中的一个月", "“%1” is not a month from 1 to 12"},
        {"A", "减除费用", "Deduction"},
        {"A", "第%1行：%2", "Line %1: %2"},
        {"B", "%1；%2", "%1; %2"},
        {"B", "减除费用", "Standard deduction"},
};
const Catalogue english{std::begin(entries), std::end(entries)};

QString Shown(const Text &text, const Catalogue *catalogue)
{
    return QString::fromStdString(Rendered(text, catalogue));
}

} // namespace

class TestText : public QObject
{
    Q_OBJECT

private slots:
    void userTextComesBackWhole_data();
    void userTextComesBackWhole();
    void contextChoosesTheTranslation();
    void nestedAndJoined();
    void missingTranslationKeepsTheChinese();
    void equality();
    void catalogueIsSorted();
};

void TestText::userTextComesBackWhole_data()
{
    QTest::addColumn<QString>("user");
    QTest::newRow("pattern's words") << QStringLiteral("13”不是1至12月中的一个月；x“");
    QTest::newRow("a caption") << QStringLiteral("减除费用");
    QTest::newRow("argument marks") << QStringLiteral("%1%2%%9");
    QTest::newRow("percent") << QStringLiteral("%%");
    QTest::newRow("quotes") << QStringLiteral("“%1”不是居民个人或非居民个人，第1行“");
    QTest::newRow("line breaks") << QStringLiteral("a\nb\r\n第%1行：");
    QTest::newRow("empty") << QString();
}

void TestText::userTextComesBackWhole()
{
    QFETCH(QString, user);
    const Text refusal
            = Format(QH_TR("A", "第%1行：%2"),
                     {std::string("3"),
                      Format(QH_TR("A", "“%1”不是1至12月中的一个月"), {user.toStdString()})});
    QCOMPARE(Shown(refusal, &english),
             QStringLiteral("Line 3: “") + user + QStringLiteral("” is not a month from 1 to 12"));
    QCOMPARE(Shown(refusal, nullptr),
             QStringLiteral("第3行：“") + user + QStringLiteral("”不是1至12月中的一个月"));
    // A verbatim text alone is never looked up.
    QCOMPARE(Shown(Text(user.toStdString()), &english), user);
}

void TestText::contextChoosesTheTranslation()
{
    QCOMPARE(Shown(QH_TR("A", "减除费用"), &english), QStringLiteral("Deduction"));
    QCOMPARE(Shown(QH_TR("B", "减除费用"), &english), QStringLiteral("Standard deduction"));
    QCOMPARE(Shown(QH_TR("C", "减除费用"), &english), QStringLiteral("减除费用"));
}

void TestText::nestedAndJoined()
{
    const Text months = Text::Joined({Format(QH_TR("A", "%1月"), {std::string("1")}),
                                      Format(QH_TR("A", "%1月"), {std::string("%2")})},
                                     QH_TR("B", "%1；%2"));
    // The separator is words too; a separator with its own marks is shown as
    // it is translated, the parts between.
    QCOMPARE(Shown(months, nullptr), QStringLiteral("1月%1；%2%2月"));
    const Text lines = Text::Joined({QH_TR("A", "减除费用"), Text(std::string("x"))},
                                    Text(std::string("\n")));
    QCOMPARE(Shown(lines, &english), QStringLiteral("Deduction\nx"));
    QVERIFY(Text::Joined({}, Text(std::string(";"))).Empty());
    QVERIFY(!lines.Empty());
    QVERIFY(Text().Empty());
}

void TestText::missingTranslationKeepsTheChinese()
{
    // An argument past the pattern's, and a % of no argument, stay as they are.
    const Text text = Format(QH_TR("A", "%1月%3 100%"), {std::string("7")});
    QCOMPARE(Shown(text, &english), QStringLiteral("7月%3 100%"));
}

void TestText::equality()
{
    QVERIFY(Text(QH_TR("A", "减除费用")) == Text(QH_TR("A", "减除费用")));
    QVERIFY(Text(QH_TR("A", "减除费用")) != Text(QH_TR("B", "减除费用")));
    QVERIFY(Text(QH_TR("A", "减除费用")) != Text(std::string("减除费用")));
    QVERIFY(Format(QH_TR("A", "%1月"), {std::string("1")})
            != Format(QH_TR("A", "%1月"), {std::string("2")}));
}

void TestText::catalogueIsSorted()
{
    for (std::size_t i = 1; i < std::size(entries); ++i)
        QVERIFY(std::make_tuple(entries[i - 1].context, entries[i - 1].source)
                < std::make_tuple(entries[i].context, entries[i].source));
    const qinghe::text::Catalogue *program = qinghe::text::CatalogueOf("en");
    QVERIFY(program != nullptr);
    QVERIFY(qinghe::text::CatalogueOf("zh_CN") == nullptr);
}

QTEST_APPLESS_MAIN(TestText)
#include "tst_text.moc"
