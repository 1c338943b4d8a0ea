// The flat 20% on the whole amount, as the four flat-rate panels show it.

#include "core/rules/FlatRateRules.h"
#include "panels/NumberText.h"

#include <QTest>

#include <limits>

using namespace qinghe;

class TestFlatRate : public QObject
{
    Q_OBJECT

private slots:
    void calculate_data();
    void calculate();
    void notFinite();
};

void TestFlatRate::calculate_data()
{
    QTest::addColumn<double>("income");
    QTest::addColumn<QString>("taxable"); // as shown, two decimals
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("net");
    QTest::newRow("10000") << 10000.0 << "10000.00"
                           << "2000.00"
                           << "8000.00";
    QTest::newRow("1234.56 rounds each figure") << 1234.56 << "1234.56"
                                                << "246.91"
                                                << "987.65";
    QTest::newRow("0.01, tax rounds to nothing") << 0.01 << "0.01"
                                                 << "0.00"
                                                 << "0.01";
    // With the tax rounded first the after-tax income would show 0.02.
    QTest::newRow("0.034, after tax from the unrounded tax") << 0.034 << "0.03"
                                                             << "0.01"
                                                             << "0.03";
    QTest::newRow("800, no threshold, no deduction") << 800.0 << "800.00"
                                                     << "160.00"
                                                     << "640.00";
    QTest::newRow("1E15") << 1e15 << "1000000000000000.00"
                          << "200000000000000.00"
                          << "800000000000000.00";
}

void TestFlatRate::calculate()
{
    QFETCH(double, income);
    QFETCH(QString, taxable);
    QFETCH(QString, tax);
    QFETCH(QString, net);
    const std::optional<FlatRateResult> result = CalculateFlatRate(income);
    QVERIFY(result);
    QCOMPARE(QString::fromStdString(FormatAmount(result->taxableIncome)), taxable);
    QCOMPARE(QString::fromStdString(FormatAmount(result->tax)), tax);
    QCOMPARE(QString::fromStdString(FormatAmount(result->netIncome)), net);
    QCOMPARE(result->netIncome, income - result->tax);
}

void TestFlatRate::notFinite()
{
    const double largest = std::numeric_limits<double>::max();
    QVERIFY(CalculateFlatRate(largest)); // every figure stays finite
    QVERIFY(!CalculateFlatRate(std::numeric_limits<double>::infinity()));
    QVERIFY(!CalculateFlatRate(std::numeric_limits<double>::quiet_NaN()));
}

QTEST_APPLESS_MAIN(TestFlatRate)
#include "tst_flatrate.moc"
