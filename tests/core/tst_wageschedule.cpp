// The monthly wage schedule, its three lookups and the wage calculations.

#include "core/rules/SalaryRules.h"
#include "panels/NumberText.h"
#include "panels/wage/WageSchedule.h"

#include <QTest>

#include <limits>

using namespace qinghe;

class TestWageSchedule : public QObject
{
    Q_OBJECT

private slots:
    void lookups_data();
    void lookups();
    void boundsAgree();
    void calculateSalary_data();
    void calculateSalary();
    void salaryFromTax_data();
    void salaryFromTax();
    void salaryFromNet_data();
    void salaryFromNet();
    void reverseBeyondRange();
};

void TestWageSchedule::lookups_data()
{
    QTest::addColumn<int>("lookup"); // 0 taxable income, 1 tax, 2 after-tax above threshold
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("quick");
    const char *names[] = {"taxable", "tax", "net"};
    const double bounds[3][6] = {
            {1500, 4500, 9000, 35000, 55000, 80000},
            {45, 345, 1245, 7745, 13745, 22495},
            {1455, 4155, 7755, 27255, 41255, 57505},
    };
    // The seven rows' rates and quick deductions, written out here rather
    // than taken from the table under test.
    const double rates[7] = {0.03, 0.10, 0.20, 0.25, 0.30, 0.35, 0.45};
    const double quicks[7] = {0, 105, 555, 1005, 2755, 5505, 13505};
    for (int lookup = 0; lookup < 3; ++lookup) {
        QTest::addRow("%s below zero", names[lookup]) << lookup << -5.0 << 0.03 << 0.0;
        QTest::addRow("%s zero", names[lookup]) << lookup << 0.0 << 0.03 << 0.0;
        for (int row = 0; row < 6; ++row) {
            const double b = bounds[lookup][row];
            QTest::addRow("%s %g stays in row %d", names[lookup], b, row + 1)
                    << lookup << b << rates[row] << quicks[row];
            QTest::addRow("%s %g moves to row %d", names[lookup], b + 0.01, row + 2)
                    << lookup << b + 0.01 << rates[row + 1] << quicks[row + 1];
        }
        QTest::addRow("%s huge", names[lookup]) << lookup << 1e300 << 0.45 << 13505.0;
    }
}

void TestWageSchedule::lookups()
{
    QFETCH(int, lookup);
    QFETCH(double, value);
    QFETCH(double, rate);
    QFETCH(double, quick);
    const TaxBracket &row = lookup == 0 ? FindWageBracket(value)
            : lookup == 1               ? FindWageBracketByTax(value)
                                        : FindWageBracketByNet(value);
    QCOMPARE(row.rate, rate);
    QCOMPARE(row.quickDeduction, quick);
}

void TestWageSchedule::boundsAgree()
{
    // The tax and after-tax bounds are those of the taxable bounds, so a
    // boundary value falls in the same row whichever way it is looked up.
    for (std::size_t row = 0; row < WageTaxBounds.size(); ++row) {
        const TaxBracket &bracket = WageSchedule[row];
        QCOMPARE(WageSchedule[row + 1].lower, bracket.upper);
        QVERIFY(qAbs(bracket.upper * bracket.rate - bracket.quickDeduction - WageTaxBounds[row])
                < 1e-9);
        QCOMPARE(bracket.upper - WageTaxBounds[row], WageNetBounds[row]);
    }
}

void TestWageSchedule::calculateSalary_data()
{
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("insurance");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<bool>("taxed");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("tax");
    QTest::addColumn<double>("net");
    QTest::newRow("5000 at the top of 3%")
            << 5000.0 << 0.0 << 3500.0 << true << 0.03 << 45.0 << 4955.0;
    QTest::newRow("5000.01 moves to 10%")
            << 5000.01 << 0.0 << 3500.0 << true << 0.10 << 45.001 << 4955.009;
    QTest::newRow("10000 less 1000")
            << 10000.0 << 1000.0 << 3500.0 << true << 0.20 << 545.0 << 8455.0;
    QTest::newRow("10000 at 4800") << 10000.0 << 0.0 << 4800.0 << true << 0.20 << 485.0 << 9515.0;
    QTest::newRow("100000 at 45%")
            << 100000.0 << 0.0 << 3500.0 << true << 0.45 << 29920.0 << 70080.0;
    QTest::newRow("3500 pays nothing") << 3500.0 << 0.0 << 3500.0 << false << 0.0 << 0.0 << 3500.0;
    QTest::newRow("insurance above the wage")
            << 100.0 << 200.0 << 3500.0 << false << 0.0 << 0.0 << -100.0;
}

void TestWageSchedule::calculateSalary()
{
    QFETCH(double, income);
    QFETCH(double, insurance);
    QFETCH(double, threshold);
    QFETCH(bool, taxed);
    QFETCH(double, rate);
    QFETCH(double, tax);
    QFETCH(double, net);
    const std::optional<SalaryResult> result = CalculateSalary(income, insurance, threshold);
    QVERIFY(result);
    QCOMPARE(result->taxed, taxed);
    QCOMPARE(result->rate, rate);
    QVERIFY(qAbs(result->tax - tax) < 1e-6);
    QVERIFY(qAbs(result->netIncome - net) < 1e-6);
}

void TestWageSchedule::salaryFromTax_data()
{
    QTest::addColumn<double>("tax");
    QTest::addColumn<double>("insurance");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<double>("income");
    QTest::newRow("45") << 45.0 << 0.0 << 3500.0 << 5000.0;
    QTest::newRow("100") << 100.0 << 0.0 << 3500.0 << 5550.0;
    QTest::newRow("345 with insurance 500") << 345.0 << 500.0 << 3500.0 << 8500.0;
    QTest::newRow("13745 at 4800") << 13745.0 << 0.0 << 4800.0 << 59800.0;
    QTest::newRow("45.01") << 45.01 << 0.0 << 3500.0 << 5000.1;
}

void TestWageSchedule::salaryFromTax()
{
    QFETCH(double, tax);
    QFETCH(double, insurance);
    QFETCH(double, threshold);
    QFETCH(double, income);
    const std::optional<double> wage = SalaryFromTax(tax, insurance, threshold);
    QVERIFY(wage);
    QVERIFY(qAbs(*wage - income) < 1e-9);
}

void TestWageSchedule::salaryFromNet_data()
{
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("insurance");
    QTest::addColumn<double>("income");
    QTest::newRow("4955") << 4955.0 << 0.0 << 5000.0;
    QTest::newRow("5000") << 5000.0 << 0.0 << 5050.0;
    QTest::newRow("3000 below the threshold") << 3000.0 << 200.0 << 3200.0;
    QTest::newRow("3500 at the threshold") << 3500.0 << 0.0 << 3500.0;
    QTest::newRow("33500") << 33500.0 << 0.0 << 3500.0 + 27245.0 / 0.7;
    QTest::newRow("44755 in row 5") << 44755.0 << 0.0 << 58500.0;
}

void TestWageSchedule::salaryFromNet()
{
    QFETCH(double, net);
    QFETCH(double, insurance);
    QFETCH(double, income);
    const std::optional<double> wage = SalaryFromNet(net, insurance, 3500);
    QVERIFY(wage);
    QVERIFY(qAbs(*wage - income) < 1e-9);
}

void TestWageSchedule::reverseBeyondRange()
{
    const double largest = std::numeric_limits<double>::max();
    QVERIFY(!SalaryFromTax(largest, 0, 3500));
    QVERIFY(!SalaryFromNet(largest, 0, 3500));
    // Finite wages whose 15-digit text rounds past the largest double: the
    // wage field could not read them back.
    QVERIFY(!SalaryFromTax(*ParseAmount("8.0896191068804208e307"), 0, 3500));
    QVERIFY(!SalaryFromNet(*ParseAmount("9.8873122417427353e307"), 0, 3500));
    QVERIFY(SalaryFromNet(*ParseAmount("9.8873122417427e307"), 0, 3500));
    QVERIFY(!SalaryFromTax(0.01, largest, 4800)); // the insurance alone is the largest double
    QVERIFY(CalculateSalary(largest, 0, 3500));
}

QTEST_APPLESS_MAIN(TestWageSchedule)
#include "tst_wageschedule.moc"
