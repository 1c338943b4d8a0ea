// The business schedule, its lookup, and the business and contract calculations.

#include "core/rules/BusinessRules.h"
#include "panels/business/BusinessSchedule.h"

#include <QTest>

#include <limits>

using namespace qinghe;

class TestBusinessSchedule : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
    void taxIsContinuousAtEveryBound();
    void business_data();
    void business();
    void contract_data();
    void contract();
    void largestAmounts();
};

void TestBusinessSchedule::lookup_data()
{
    QTest::addColumn<double>("taxable");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("quick");
    const double bounds[] = {15000, 30000, 60000, 100000};
    // The five rows' rates and quick deductions, written out here rather than
    // taken from the table under test.
    const double rates[] = {0.05, 0.10, 0.20, 0.30, 0.35};
    const double quicks[] = {0, 750, 3750, 9750, 14750};
    QTest::newRow("zero") << 0.0 << 0.05 << 0.0;
    QTest::newRow("a cent") << 0.01 << 0.05 << 0.0;
    for (int row = 0; row < 4; ++row) {
        const double b = bounds[row];
        QTest::addRow("%g stays in row %d", b, row + 1) << b << rates[row] << quicks[row];
        QTest::addRow("%g moves to row %d", b + 0.01, row + 2)
                << b + 0.01 << rates[row + 1] << quicks[row + 1];
    }
    QTest::newRow("huge") << 1e300 << 0.35 << 14750.0;
    QTest::newRow("inside row 2") << 20000.0 << 0.1 << 750.0;
    QTest::newRow("inside row 3") << 40000.0 << 0.2 << 3750.0;
    QTest::newRow("inside row 4") << 80000.0 << 0.3 << 9750.0;
}

void TestBusinessSchedule::lookup()
{
    QFETCH(double, taxable);
    QFETCH(double, rate);
    QFETCH(double, quick);
    const TaxBracket &row = FindBusinessBracket(taxable);
    QCOMPARE(row.rate, rate);
    QCOMPARE(row.quickDeduction, quick);
}

void TestBusinessSchedule::taxIsContinuousAtEveryBound()
{
    const double taxAtBound[] = {750, 2250, 8250, 20250};
    for (std::size_t row = 0; row + 1 < BusinessSchedule.size(); ++row) {
        const TaxBracket &below = BusinessSchedule[row];
        const TaxBracket &above = BusinessSchedule[row + 1];
        QCOMPARE(above.lower, below.upper);
        const double bound = below.upper;
        QVERIFY(qAbs(bound * below.rate - below.quickDeduction - taxAtBound[row]) < 1e-9);
        QVERIFY(qAbs(bound * above.rate - above.quickDeduction - taxAtBound[row]) < 1e-9);
    }
}

void TestBusinessSchedule::business_data()
{
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("quick");
    QTest::addColumn<double>("tax");
    QTest::newRow("1") << 1.0 << 0.05 << 0.0 << 0.05;
    QTest::newRow("15000 stays at 5%") << 15000.0 << 0.05 << 0.0 << 750.0;
    QTest::newRow("15000.01 moves to 10%") << 15000.01 << 0.1 << 750.0 << 750.001;
    QTest::newRow("100000 stays at 30%") << 100000.0 << 0.3 << 9750.0 << 20250.0;
    QTest::newRow("100000.01 moves to 35%") << 100000.01 << 0.35 << 14750.0 << 20250.0035;
    QTest::newRow("200000") << 200000.0 << 0.35 << 14750.0 << 55250.0;
}

void TestBusinessSchedule::business()
{
    QFETCH(double, income);
    QFETCH(double, rate);
    QFETCH(double, quick);
    QFETCH(double, tax);
    const std::optional<BusinessResult> result = CalculateBusiness(income);
    QVERIFY(result);
    QVERIFY(result->taxed);
    QCOMPARE(result->taxableIncome, income);
    QCOMPARE(result->rate, rate);
    QCOMPARE(result->quickDeduction, quick);
    QVERIFY(qAbs(result->tax - tax) < 1e-6);
    QVERIFY(qAbs(result->afterTax - (income - tax)) < 1e-6);
}

void TestBusinessSchedule::contract_data()
{
    QTest::addColumn<double>("income");
    QTest::addColumn<int>("months");
    QTest::addColumn<bool>("taxed");
    QTest::addColumn<double>("taxable");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("quick");
    QTest::addColumn<double>("tax");
    QTest::newRow("42000 over 12 months, no tax")
            << 42000.0 << 12 << false << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("a cent of income, no tax") << 0.01 << 1 << false << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("42000.01 over 12 months")
            << 42000.01 << 12 << true << 0.01 << 0.05 << 0.0 << 0.0005;
    QTest::newRow("3500 over 1 month, no tax") << 3500.0 << 1 << false << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("3500.01 over 1 month") << 3500.01 << 1 << true << 0.01 << 0.05 << 0.0 << 0.0005;
    QTest::newRow("60000 over 12 months")
            << 60000.0 << 12 << true << 18000.0 << 0.1 << 750.0 << 1050.0;
    QTest::newRow("50000 over 6 months")
            << 50000.0 << 6 << true << 29000.0 << 0.1 << 750.0 << 2150.0;
    QTest::newRow("142000 stays at 30%")
            << 142000.0 << 12 << true << 100000.0 << 0.3 << 9750.0 << 20250.0;
    QTest::newRow("142000.01 moves to 35%")
            << 142000.01 << 12 << true << 100000.01 << 0.35 << 14750.0 << 20250.0035;
}

void TestBusinessSchedule::contract()
{
    QFETCH(double, income);
    QFETCH(int, months);
    QFETCH(bool, taxed);
    QFETCH(double, taxable);
    QFETCH(double, rate);
    QFETCH(double, quick);
    QFETCH(double, tax);
    const std::optional<BusinessResult> result = CalculateContract(income, months);
    QVERIFY(result);
    QCOMPARE(result->taxed, taxed);
    QVERIFY(qAbs(result->taxableIncome - taxable) < 1e-6);
    QCOMPARE(result->rate, rate);
    QCOMPARE(result->quickDeduction, quick);
    QVERIFY(qAbs(result->tax - tax) < 1e-6);
    // After tax comes from the income, not from the taxable income.
    QVERIFY(qAbs(result->afterTax - (income - tax)) < 1e-6);
}

void TestBusinessSchedule::largestAmounts()
{
    const double largest = std::numeric_limits<double>::max();
    const std::optional<BusinessResult> business = CalculateBusiness(largest);
    QVERIFY(business);
    QVERIFY(business->afterTax > 0);
    QVERIFY(CalculateContract(largest, 12));
    QVERIFY(!CalculateBusiness(std::numeric_limits<double>::infinity()));
    QVERIFY(!CalculateContract(std::numeric_limits<double>::infinity(), 12));
}

QTEST_APPLESS_MAIN(TestBusinessSchedule)
#include "tst_businessschedule.moc"
