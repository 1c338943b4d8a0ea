// Each result the command line writes is one list of fields that its table
// and its JSON both read: the table's figures are the JSON's, in the JSON's
// order, whatever the language of the table.

#include "CliRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// The texts and numbers of a JSON object in the order it writes them (the
// objects of Qt keep no order).
QStringList JsonValues(const QByteArray &json)
{
    static const QRegularExpression member(
            QStringLiteral("\"\\w+\":(?:\"((?:[^\"\\\\]|\\\\.)*)\"|(-?\\d+))"));
    QStringList values;
    for (const QRegularExpressionMatch &match : member.globalMatch(QString::fromUtf8(json)))
        values << (match.capturedLength(1) > 0 || match.captured(2).isEmpty() ? match.captured(1)
                                                                              : match.captured(2));
    return values;
}

// The figure of each caption line of a table (a caption, two blanks or more,
// a text without blanks), from line `first` on.
QStringList TableFigures(const QByteArray &table, int first)
{
    static const QRegularExpression line(QStringLiteral("^\\S.*?\\s{2,}(\\S+)$"));
    QStringList figures;
    const QStringList lines = QString::fromUtf8(table).split(u'\n');
    for (qsizetype k = first; k < lines.size(); ++k) {
        const QRegularExpressionMatch match = line.match(lines[k]);
        if (match.hasMatch())
            figures << match.captured(1);
    }
    return figures;
}

// Whether `part` is `whole` with some of it left out, nothing reordered.
bool InOrderWithin(const QStringList &part, const QStringList &whole)
{
    qsizetype at = 0;
    for (const QString &text : part) {
        at = whole.indexOf(text, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

} // namespace

class TestCliFields : public QObject
{
    Q_OBJECT

private slots:
    void tableHoldsTheJsonsFields_data();
    void tableHoldsTheJsonsFields();
    void yearMonthsAlike();
};

void TestCliFields::tableHoldsTheJsonsFields_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("first");   // the table's first caption line
    QTest::addColumn<int>("figures"); // how many figures it has at least

    QTest::newRow("case") << QStringList{"wage", "10000", "1000"} << 0 << 7;
    QTest::newRow("case worked back")
            << QStringList{"labour", "--from-after-tax", "3000"} << 0 << 5;
    QTest::newRow("payment") << QStringList{"labour-2019", "30000"} << 0 << 5;
    QTest::newRow("non-resident payment")
            << QStringList{"royalty-2019", "30000", "--non-resident"} << 0 << 5;
    QTest::newRow("settlement") << QStringList{"settle",     "2024",  "--wage-total", "240000",
                                               "--withheld", "11592", "--bonus",      "36000"}
                                << 0 << 11;
    // After the payments' rows and the blank line that ends them.
    QTest::newRow("settlement with payments")
            << QStringList{"settle",     "2024",  "--wage-total", "240000",
                           "--withheld", "11592", "--labour",     "3000,30000"}
            << 4 << 10;
    // After the trips' rows.
    QTest::newRow("residence") << QStringList{"residence", "2024", "2024-01-10", "2024-05-01"} << 2
                               << 1;
}

void TestCliFields::tableHoldsTheJsonsFields()
{
    QFETCH(QStringList, args);
    QFETCH(int, first);
    QFETCH(int, figures);
    const cli::Run json = cli::Start(args + QStringList{"--json"});
    QCOMPARE(json.status, 0);
    const QStringList values = JsonValues(json.out);
    for (const bool english : {false, true}) {
        const cli::Run table = cli::Start(args, {}, english);
        QCOMPARE(table.status, 0);
        const QStringList shown = TableFigures(table.out, first);
        QVERIFY2(shown.size() >= figures, table.out.constData());
        QVERIFY2(InOrderWithin(shown, values),
                 qPrintable(shown.join(u' ') + u'\n' + values.join(u' ')));
    }
}

// A year's months: each row of the table the figures of its month in the
// JSON, "-" for a month the JSON leaves empty.
void TestCliFields::yearMonthsAlike()
{
    const QStringList args{"year",    "2024",
                           "--wage",  ",," + QStringLiteral("20000,").repeated(9) + "20000",
                           "--bonus", "36000"};
    const cli::Run json = cli::Start(args + QStringList{"--json"});
    const cli::Run table = cli::Start(args);
    QCOMPARE(json.status, 0);
    QCOMPARE(table.status, 0);
    const QJsonArray months = QJsonDocument::fromJson(json.out).object()["months"].toArray();
    QCOMPARE(months.size(), 12);
    const QStringList lines = QString::fromUtf8(table.out).split(u'\n');
    for (qsizetype k = 0; k < months.size(); ++k) {
        const QJsonObject month = months[k].toObject();
        QStringList expected;
        for (const char *key :
             {"taxable_income", "rate", "quick_deduction", "withheld", "after_tax"})
            expected << month[QLatin1String(key)].toString();
        if (month["withheld"].toString().isEmpty())
            expected.fill(QStringLiteral("-"));
        QStringList row = lines.value(k + 1).split(u' ', Qt::SkipEmptyParts);
        QVERIFY2(!row.isEmpty(), qPrintable(lines.value(k + 1)));
        row.removeFirst(); // the month's name
        QCOMPARE(row, expected);
    }
}

QTEST_GUILESS_MAIN(TestCliFields)
#include "tst_clifields.moc"
