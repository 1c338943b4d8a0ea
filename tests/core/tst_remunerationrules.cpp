// The expense deduction, the labour schedule, and the labour tax forwards
// and backwards.

#include "core/rules/LabourRules.h"
#include "panels/NumberText.h"
#include "panels/remuneration/ExpenseDeduction.h"

#include <QTest>

#include <limits>
#include <random>
#include <vector>

using namespace qinghe;

class TestRemunerationRules : public QObject
{
    Q_OBJECT

private slots:
    void expenseDeduction_data();
    void expenseDeduction();
    void labourSchedule_data();
    void labourSchedule();
    void netBoundsAgree();
    void calculateLabour_data();
    void calculateLabour();
    void calculateDeductedIncome_data();
    void calculateDeductedIncome();
    void labourFromNet_data();
    void labourFromNet();
    void reverseThenForwardGivesTheAmountBack_data();
    void reverseThenForwardGivesTheAmountBack();
    void beyondRange();
};

void TestRemunerationRules::expenseDeduction_data()
{
    QTest::addColumn<double>("income");
    QTest::addColumn<bool>("taxed");
    QTest::addColumn<double>("deduction"); // asked only of taxed payments
    QTest::newRow("0.01 untaxed") << 0.01 << false << 0.0;
    QTest::newRow("800 untaxed") << 800.0 << false << 0.0;
    QTest::newRow("800.01 taxed, fixed 800") << 800.01 << true << 800.0;
    QTest::newRow("4000 still fixed 800") << 4000.0 << true << 800.0;
    QTest::newRow("4000.01 takes 20%") << 4000.01 << true << 800.002;
    QTest::newRow("5000 takes 20%") << 5000.0 << true << 1000.0;
}

void TestRemunerationRules::expenseDeduction()
{
    QFETCH(double, income);
    QFETCH(bool, taxed);
    QFETCH(double, deduction);
    QCOMPARE(IsTaxedPayment(income), taxed);
    if (taxed)
        QCOMPARE(ExpenseDeduction(income), deduction);
}

void TestRemunerationRules::labourSchedule_data()
{
    QTest::addColumn<double>("taxable");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("quick");
    QTest::newRow("0.01") << 0.01 << 0.2 << 0.0;
    QTest::newRow("20000 stays in row 1") << 20000.0 << 0.2 << 0.0;
    QTest::newRow("20000.01 moves to row 2") << 20000.01 << 0.3 << 2000.0;
    QTest::newRow("50000 stays in row 2") << 50000.0 << 0.3 << 2000.0;
    QTest::newRow("50000.01 moves to row 3") << 50000.01 << 0.4 << 7000.0;
    QTest::newRow("huge") << 1e300 << 0.4 << 7000.0;
}

void TestRemunerationRules::labourSchedule()
{
    QFETCH(double, taxable);
    QFETCH(double, rate);
    QFETCH(double, quick);
    const TaxBracket &row = FindLabourBracket(taxable);
    QCOMPARE(row.rate, rate);
    QCOMPARE(row.quickDeduction, quick);
}

void TestRemunerationRules::netBoundsAgree()
{
    // Each after-tax bound is what the payment at the matching bound keeps,
    // so a boundary amount lands in the same row both ways.
    QCOMPARE(CalculateLabour(FixedDeductionLimit).netIncome, LabourFixedDeductionNetLimit);
    const double rates[] = {0.2, 0.3}; // of the rows below each bound
    for (std::size_t row = 0; row < LabourNetBounds.size(); ++row) {
        const double payment = LabourSchedule[row].upper / (1 - DeductedShare);
        const LabourResult result = CalculateLabour(payment);
        QCOMPARE(result.rate, rates[row]);
        QCOMPARE(result.netIncome, LabourNetBounds[row]);
        QCOMPARE(LabourSchedule[row + 1].lower, LabourSchedule[row].upper);
    }
}

void TestRemunerationRules::calculateLabour_data()
{
    QTest::addColumn<double>("income");
    QTest::addColumn<QStringList>("shown"); // deduction, taxable, rate, quick, tax, after tax
    QTest::newRow("800 untaxed") << 800.0
                                 << QStringList{"0.00", "0.00", "0%", "0.00", "0.00", "800.00"};
    QTest::newRow("800.01") << 800.01
                            << QStringList{"800.00", "0.01", "20%", "0.00", "0.00", "800.01"};
    QTest::newRow("4000 fixed 800")
            << 4000.0 << QStringList{"800.00", "3200.00", "20%", "0.00", "640.00", "3360.00"};
    QTest::newRow("4000.01") << 4000.01 << QStringList{"800.00", "3200.01", "20%",
                                                       "0.00",   "640.00",  "3360.01"};
    QTest::newRow("5000 takes 20%")
            << 5000.0 << QStringList{"1000.00", "4000.00", "20%", "0.00", "800.00", "4200.00"};
    QTest::newRow("25000 stays in row 1")
            << 25000.0 << QStringList{"5000.00", "20000.00", "20%", "0.00", "4000.00", "21000.00"};
    QTest::newRow("25000.02 moves to row 2")
            << 25000.02
            << QStringList{"5000.00", "20000.02", "30%", "2000.00", "4000.00", "21000.02"};
    QTest::newRow("62500 stays in row 2")
            << 62500.0
            << QStringList{"12500.00", "50000.00", "30%", "2000.00", "13000.00", "49500.00"};
    QTest::newRow("62500.02 moves to row 3")
            << 62500.02
            << QStringList{"12500.00", "50000.02", "40%", "7000.00", "13000.01", "49500.01"};
    QTest::newRow("100000") << 100000.0 << QStringList{"20000.00", "80000.00", "40%",
                                                       "7000.00",  "25000.00", "75000.00"};
}

void TestRemunerationRules::calculateLabour()
{
    QFETCH(double, income);
    QFETCH(QStringList, shown);
    const LabourResult result = CalculateLabour(income);
    QCOMPARE(result.taxed, income > 800);
    const QStringList got{QString::fromStdString(FormatAmount(result.deduction)),
                          QString::fromStdString(FormatAmount(result.taxableIncome)),
                          QString::fromStdString(FormatRate(result.rate)),
                          QString::fromStdString(FormatAmount(result.quickDeduction)),
                          QString::fromStdString(FormatAmount(result.tax)),
                          QString::fromStdString(FormatAmount(result.netIncome))};
    QCOMPARE(got, shown);
}

void TestRemunerationRules::calculateDeductedIncome_data()
{
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QStringList>("shown"); // deduction, taxable, tax, after tax
    QTest::newRow("800 untaxed") << 800.0 << 0.2 << QStringList{"0.00", "0.00", "0.00", "800.00"};
    QTest::newRow("800.01 at 20%")
            << 800.01 << 0.2 << QStringList{"800.00", "0.01", "0.00", "800.01"};
    QTest::newRow("1000 at 14%") << 1000.0 << AuthorRemunerationRate
                                 << QStringList{"800.00", "200.00", "28.00", "972.00"};
    QTest::newRow("4000 at 14%") << 4000.0 << AuthorRemunerationRate
                                 << QStringList{"800.00", "3200.00", "448.00", "3552.00"};
    QTest::newRow("4000.01 at 14%") << 4000.01 << AuthorRemunerationRate
                                    << QStringList{"800.00", "3200.01", "448.00", "3552.01"};
    QTest::newRow("5000 at 14%") << 5000.0 << AuthorRemunerationRate
                                 << QStringList{"1000.00", "4000.00", "560.00", "4440.00"};
    QTest::newRow("4000 at 20%") << 4000.0 << PropertyLeaseRate
                                 << QStringList{"800.00", "3200.00", "640.00", "3360.00"};
    QTest::newRow("4000.01 at 20%")
            << 4000.01 << RoyaltyRate << QStringList{"800.00", "3200.01", "640.00", "3360.01"};
}

void TestRemunerationRules::calculateDeductedIncome()
{
    QFETCH(double, income);
    QFETCH(double, rate);
    QFETCH(QStringList, shown);
    const DeductedIncomeResult result = CalculateDeductedIncome(income, rate);
    QCOMPARE(result.taxed, income > 800);
    const QStringList got{QString::fromStdString(FormatAmount(result.deduction)),
                          QString::fromStdString(FormatAmount(result.taxableIncome)),
                          QString::fromStdString(FormatAmount(result.tax)),
                          QString::fromStdString(FormatAmount(result.netIncome))};
    QCOMPARE(got, shown);
}

void TestRemunerationRules::labourFromNet_data()
{
    QTest::addColumn<double>("net");
    QTest::addColumn<QString>("income"); // as written into the income field
    QTest::newRow("500 untaxed") << 500.0 << "500";
    QTest::newRow("800 untaxed") << 800.0 << "800";
    QTest::newRow("800.01 fixed deduction") << 800.01 << "800.0125";
    QTest::newRow("1000") << 1000.0 << "1050";
    QTest::newRow("3360 is the payment 4000") << 3360.0 << "4000";
    QTest::newRow("3360.01 takes 20%") << 3360.01 << "4000.01190476191";
    QTest::newRow("5000") << 5000.0 << "5952.38095238095";
    QTest::newRow("21000 is the payment 25000") << 21000.0 << "25000";
    QTest::newRow("21000.01 row 2") << 21000.01 << "25000.0131578947";
    QTest::newRow("49500 is the payment 62500") << 49500.0 << "62500";
    QTest::newRow("49500.01 row 3") << 49500.01 << "62500.0147058823";
    QTest::newRow("75000") << 75000.0 << "100000";
}

void TestRemunerationRules::labourFromNet()
{
    QFETCH(double, net);
    QFETCH(QString, income);
    const std::optional<double> payment = LabourFromNet(net);
    QVERIFY(payment);
    QCOMPARE(QString::fromStdString(FormatGeneral(*payment)), income);
}

void TestRemunerationRules::reverseThenForwardGivesTheAmountBack_data()
{
    QTest::addColumn<qint64>("fromCents"); // exclusive
    QTest::addColumn<qint64>("toCents");   // inclusive
    QTest::newRow("untaxed") << qint64(0) << qint64(80000);
    QTest::newRow("fixed deduction") << qint64(80000) << qint64(336000);
    QTest::newRow("row 1") << qint64(336000) << qint64(2100000);
    QTest::newRow("row 2") << qint64(2100000) << qint64(4950000);
    QTest::newRow("row 3") << qint64(4950000) << qint64(100000000000); // up to 1E9
}

void TestRemunerationRules::reverseThenForwardGivesTheAmountBack()
{
    // The amount typed, the payment written with 15 digits and read back as
    // the income field does, then the forward calculation shown to the cent.
    QFETCH(qint64, fromCents);
    QFETCH(qint64, toCents);
    std::mt19937_64 random(20240917u + static_cast<unsigned>(fromCents));
    std::uniform_int_distribution<qint64> anyCent(fromCents + 1, toCents);
    std::vector<qint64> cents{fromCents + 1, fromCents + 2, toCents - 1, toCents};
    for (int i = 0; i < 5000; ++i)
        cents.push_back(anyCent(random));
    for (qint64 cent : cents) {
        const double typed = static_cast<double>(cent) / 100;
        const std::optional<double> payment = LabourFromNet(typed);
        QVERIFY(payment);
        const std::optional<double> readBack = ParseAmount(FormatGeneral(*payment));
        QVERIFY(readBack);
        const std::string shown = FormatAmount(CalculateLabour(*readBack).netIncome);
        if (shown != FormatAmount(typed))
            QFAIL(qPrintable(QStringLiteral("%1 came back as %2")
                                     .arg(QString::fromStdString(FormatAmount(typed)),
                                          QString::fromStdString(shown))));
    }
}

void TestRemunerationRules::beyondRange()
{
    const double largest = std::numeric_limits<double>::max();
    QVERIFY(!LabourFromNet(largest));
    QVERIFY(LabourFromNet(largest / 2));
    // A finite payment whose 15-digit text rounds past the largest double.
    QVERIFY(!LabourFromNet(*ParseAmount("1.2224313317063747e308")));
    const LabourResult labour = CalculateLabour(largest);
    QVERIFY(std::isfinite(labour.tax) && std::isfinite(labour.netIncome));
    const DeductedIncomeResult flat = CalculateDeductedIncome(largest, 0.2);
    QVERIFY(std::isfinite(flat.tax) && std::isfinite(flat.netIncome));
}

QTEST_APPLESS_MAIN(TestRemunerationRules)
#include "tst_remunerationrules.moc"
