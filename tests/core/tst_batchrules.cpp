// The rows and totals of a batch. That each row shows what its type's panel
// shows is checked against the panels themselves (tst_batchpanels); here the
// row's own bookkeeping and the totals.

#include "ExpectedTexts.h"
#include "core/batch/BatchRules.h"

#include <QTest>

using namespace qinghe;

namespace {

QStringList Texts(const std::vector<std::string> &texts)
{
    QStringList list;
    for (const std::string &text : texts)
        list << QString::fromStdString(text);
    return list;
}

} // namespace

class TestBatchRules : public QObject
{
    Q_OBJECT

private slots:
    void everyTypeOnce();
    void rowKeepsWhatTheFieldsShow();
    void cellAfterTheAmountsRefusesTheRow_data();
    void cellAfterTheAmountsRefusesTheRow();
    void totalsSkipRefusedRows();
    void totalsAddTheShownCents();
    void totalsBeyondWhatCanBeShown();
    void totalsWriteEveryDigit_data();
    void totalsWriteEveryDigit();
    void decimalSumIsExact_data();
    void decimalSumIsExact();
    void decimalComma();
};

void TestBatchRules::everyTypeOnce()
{
    const std::vector<IncomeType> &types = IncomeTypes();
    QCOMPARE(types.size(), std::size_t(13));
    for (std::size_t k = 0; k < types.size(); ++k) {
        QCOMPARE(int(types[k].kind), int(k));
        QVERIFY(!types[k].amounts.empty() && types[k].amounts.size() <= MaxBatchAmounts);
        std::vector<std::string> amounts(types[k].amounts.size(), "0");
        amounts.front() = "5000";
        const BatchRow row = CalculateBatchRow(types[k].kind, amounts, {});
        QCOMPARE(row.results.size(), types[k].results.size());
        QVERIFY(row.Computed());
    }
}

void TestBatchRules::rowKeepsWhatTheFieldsShow()
{
    // Read fields are trimmed, an empty insurance reads as "0.00", and a
    // field after the refused one stays as given.
    BatchRow row = CalculateBatchRow(IncomeKind::Award, {" 24000 ", "-1", " "}, {});
    QCOMPARE(Texts(row.amounts), (QStringList{"24000", "-1", " "}));
    QCOMPARE(row.refusedColumn, 1);
    QCOMPARE(QString::fromStdString(row.message.Chinese()), expected::WageNegative);
    QCOMPARE(Texts(row.results), QStringList(6, QString()));

    row = CalculateBatchRow(IncomeKind::Award, {"24000", "8000"}, {});
    QCOMPARE(Texts(row.amounts), (QStringList{"24000", "8000", "0.00"}));
    QVERIFY(row.Computed());

    row = CalculateBatchRow(IncomeKind::Salary, {"10000", "1000", " "}, {4800, 12, "."});
    QCOMPARE(Texts(row.amounts), (QStringList{"10000", "1000"}));
    QCOMPARE(Texts(row.results), (QStringList{"4200.00", "10%", "105.00", "315.00", "8685.00"}));
}

void TestBatchRules::cellAfterTheAmountsRefusesTheRow_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("message");
    const QString note = QStringLiteral("（金额中有逗号时请加引号）");
    QTest::newRow("12,000 split at its comma")
            << int(IncomeKind::Bonus) << QStringList{"12", "000"}
            << QStringLiteral("单元格“000”未读取：此类收入每行只有 1 个金额") + note;
    QTest::newRow("third cell under wages")
            << int(IncomeKind::Salary) << QStringList{"24000", "8000", "1000"}
            << QStringLiteral("单元格“1000”未读取：此类收入每行只有 2 个金额") + note;
    QTest::newRow("far cell, long text quoted short")
            << int(IncomeKind::Interest)
            << QStringList{"5000", "", "", "", " " + QString(30, QChar(u'税')) + " "}
            << QStringLiteral("单元格“") + QString(20, QChar(u'税'))
                    + QStringLiteral("…”未读取：此类收入每行只有 1 个金额") + note;
    QTest::newRow("a refused amount speaks first")
            << int(IncomeKind::Bonus) << QStringList{"abc", "000"} << expected::InvalidAmount;
}

void TestBatchRules::cellAfterTheAmountsRefusesTheRow()
{
    QFETCH(int, kind);
    QFETCH(QStringList, cells);
    QFETCH(QString, message);
    std::vector<std::string> texts;
    for (const QString &cell : cells)
        texts.push_back(cell.toStdString());
    const BatchRow row = CalculateBatchRow(IncomeKind(kind), texts, {});
    QVERIFY(!row.Computed());
    QCOMPARE(QString::fromStdString(row.message.Chinese()), message);
    QCOMPARE(Texts(row.results), QStringList(int(row.results.size()), QString()));
    BatchTotals totals(IncomeKind(kind), ".");
    totals.Add(row);
    QCOMPARE(totals.RefusedRows(), std::size_t(1));
}

void TestBatchRules::totalsSkipRefusedRows()
{
    BatchTotals totals(IncomeKind::Salary, ".");
    for (const std::vector<std::string> &amounts :
         std::vector<std::vector<std::string>>{{"5000"}, {"abc"}, {"10000", "1000"}, {"0"}})
        totals.Add(CalculateBatchRow(IncomeKind::Salary, amounts, {}));
    QCOMPARE(Texts(totals.Texts()), (QStringList{"", "", "", "590.00", "13410.00"}));
    QCOMPARE(totals.ComputedRows(), std::size_t(2));
    QCOMPARE(totals.RefusedRows(), std::size_t(2));
    QVERIFY(!totals.Overflowed());
}

void TestBatchRules::totalsAddTheShownCents()
{
    // Each tax of 0.0068 shows as 0.01; the column's texts add up to 0.03,
    // where the unrounded taxes would give 0.02.
    BatchTotals totals(IncomeKind::Interest, ".");
    for (int k = 0; k < 3; ++k)
        totals.Add(CalculateBatchRow(IncomeKind::Interest, {"0.034"}, {}));
    QCOMPARE(Texts(totals.Texts()), (QStringList{"", "", "0.03", "0.09"}));

    // Award sums all six figures.
    BatchTotals award(IncomeKind::Award, ".");
    award.Add(CalculateBatchRow(IncomeKind::Award, {"24000", "8000", "1000"}, {}));
    award.Add(CalculateBatchRow(IncomeKind::Award, {"24000", "8000", "1000"}, {}));
    QCOMPARE(Texts(award.Texts()),
             (QStringList{"490.00", "13510.00", "4590.00", "43410.00", "5080.00", "58920.00"}));
}

void TestBatchRules::totalsBeyondWhatCanBeShown()
{
    BatchTotals totals(IncomeKind::Chance, ".");
    for (int k = 0; k < 3; ++k)
        totals.Add(CalculateBatchRow(IncomeKind::Chance, {"1.7e308"}, {}));
    QVERIFY(totals.Overflowed());
    const QStringList texts = Texts(totals.Texts());
    QVERIFY(!texts.join(QString()).contains(QStringLiteral("INF"), Qt::CaseInsensitive));
    QCOMPARE(texts[3], QString()); // after tax: 4.08E308 cannot be shown
}

void TestBatchRules::totalsWriteEveryDigit_data()
{
    // 偶然所得: 20% of the amount, then what is left. From 10^18 on a row's
    // figures are shown in the exponent form; their sum is still written
    // whole, to the cent, as a clerk adds the column.
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("afterTax");
    QTest::newRow("three taxes of 1E18")
            << "." << QStringList{"5e18", "5e18", "5e18"} << "3000000000000000000.00"
            << "12000000000000000000.00";
    QTest::newRow("cents beside 1E18, none lost")
            << "." << QStringList{"5E18", "1"} << "1000000000000000000.20"
            << "4000000000000000000.80";
    QTest::newRow("just below 10^18, then past it")
            << "." << QStringList{"4999999999999999995", "0.05"} << "1000000000000000000.01"
            << "4000000000000000000.04";
    QTest::newRow("decimal comma") << "," << QStringList{"5E18", "1"} << "1000000000000000000,20"
                                   << "4000000000000000000,80";
    // The rows show 2.00000000000000011E299 and 8.00000000000000042E299:
    // their digits, not 2E299's.
    QTest::newRow("1E300 and a cent") << "." << QStringList{"1E300", "0.05"}
                                      << "200000000000000011" + QString(282, u'0') + ".01"
                                      << "800000000000000042" + QString(282, u'0') + ".04";
}

void TestBatchRules::totalsWriteEveryDigit()
{
    QFETCH(QString, separator);
    QFETCH(QStringList, amounts);
    QFETCH(QString, tax);
    QFETCH(QString, afterTax);
    const CalculationChoices choices{3500, 12, separator.toStdString()};
    BatchTotals totals(IncomeKind::Chance, separator.toStdString());
    for (const QString &amount : amounts) {
        const BatchRow row = CalculateBatchRow(IncomeKind::Chance, {amount.toStdString()}, choices);
        QVERIFY2(row.Computed(), row.message.Chinese().c_str());
        totals.Add(row);
    }
    const QStringList texts = Texts(totals.Texts());
    QCOMPARE(texts[2], tax);
    QCOMPARE(texts[3], afterTax);
    QVERIFY(!totals.Overflowed());
    QVERIFY(totals.Message().Empty());
}

void TestBatchRules::decimalSumIsExact_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("sum");
    QTest::newRow("nothing") << QStringList{} << "0.00";
    QTest::newRow("cents") << QStringList{"0.10", "0.20", "0.30"} << "0.60";
    QTest::newRow("exponent forms")
            << QStringList{"1.23456789012345678E20", "1E18", "0.01"} << "124456789012345678000.01";
    QTest::newRow("signs cancel, no -0") << QStringList{"-1E19", "1E19", "-0.00"} << "0.00";
    QTest::newRow("below zero") << QStringList{"-5.5", "2.25"} << "-3.25";
    QTest::newRow("finer than cents, half up") << QStringList{"0.005", "1E-3"} << "0.01";
    QTest::newRow("a negative exponent") << QStringList{"125E-2"} << "1.25";
    QTest::newRow("not amounts add nothing") << QStringList{"20%", "", "abc", "1E", "1"} << "1.00";
}

void TestBatchRules::decimalSumIsExact()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, sum);
    DecimalSum total;
    for (const QString &text : texts)
        total.Add(text.toStdString(), ".");
    QCOMPARE(QString::fromStdString(total.Text(".")), sum);
}

void TestBatchRules::decimalComma()
{
    const CalculationChoices settings{3500, 12, ","};
    const BatchRow row = CalculateBatchRow(IncomeKind::Salary, {"5000,01", ""}, settings);
    QCOMPARE(Texts(row.amounts), (QStringList{"5000,01", "0,00"}));
    QCOMPARE(Texts(row.results), (QStringList{"1500,01", "10%", "105,00", "45,00", "4955,01"}));
    BatchTotals totals(IncomeKind::Salary, ",");
    totals.Add(row);
    totals.Add(row);
    QCOMPARE(Texts(totals.Texts())[4], QStringLiteral("9910,02"));
    QVERIFY(!CalculateBatchRow(IncomeKind::Salary, {"5000.01"}, settings).Computed());
}

QTEST_APPLESS_MAIN(TestBatchRules)
#include "tst_batchrules.moc"
