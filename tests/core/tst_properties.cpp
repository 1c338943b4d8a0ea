// Properties that hold over whole ranges of amounts rather than at chosen
// points: a wage worked back from its tax or its take-home pay gives that
// amount back to the cent, no tax falls as the income grows, and the wage and
// labour schedules join without a step at their bounds.

#include "core/rules/BonusRules.h"
#include "core/rules/BusinessRules.h"
#include "core/rules/LabourRules.h"
#include "core/rules/SalaryRules.h"
#include "panels/NumberText.h"
#include "panels/remuneration/ExpenseDeduction.h"
#include "panels/wage/WageSchedule.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

using namespace qinghe;

using TaxOf = std::function<double(double)>;
Q_DECLARE_METATYPE(TaxOf)

namespace {

// Amounts in cents from `from` (exclusive) to `to` (inclusive): both ends,
// their neighbours, and a spread of random ones.
std::vector<qint64> CentsBetween(qint64 from, qint64 to, unsigned seed)
{
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<qint64> anyCent(from + 1, to);
    std::vector<qint64> cents{from + 1, from + 2, to - 1, to};
    for (int i = 0; i < 2000; ++i)
        cents.push_back(anyCent(random));
    return cents;
}

// What the field shows of a figure, and what it reads back from that text.
std::string Shown(double amount)
{
    return FormatAmount(amount);
}
double Read(const std::string &text)
{
    return ParseAmount(text).value();
}

} // namespace

class TestProperties : public QObject
{
    Q_OBJECT

private slots:
    void wageWorkedBackGivesTheTypedAmount_data();
    void wageWorkedBackGivesTheTypedAmount();
    void taxNeverFalls_data();
    void taxNeverFalls();
    void noStepAtAnyBound_data();
    void noStepAtAnyBound();
};

void TestProperties::wageWorkedBackGivesTheTypedAmount_data()
{
    QTest::addColumn<bool>("fromTax"); // otherwise from the take-home pay
    QTest::addColumn<double>("threshold");
    QTest::addColumn<qint64>("fromCents"); // exclusive
    QTest::addColumn<qint64>("toCents");   // inclusive
    const qint64 top = 100000000000;       // 1E9 yuan
    for (double threshold : {3500.0, 4800.0}) {
        const qint64 p = static_cast<qint64>(threshold) * 100;
        // Every row of the tax lookup.
        qint64 from = 0;
        for (std::size_t row = 0; row <= WageTaxBounds.size(); ++row) {
            const qint64 to = row < WageTaxBounds.size()
                    ? static_cast<qint64>(WageTaxBounds[row]) * 100
                    : top;
            QTest::addRow("tax, row %d, threshold %g", int(row) + 1, threshold)
                    << true << threshold << from << to;
            from = to;
        }
        // Take-home pay at or below the threshold, then every row of the
        // after-tax lookup above it.
        QTest::addRow("take-home, untaxed, threshold %g", threshold)
                << false << threshold << qint64(0) << p;
        from = p;
        for (std::size_t row = 0; row <= WageNetBounds.size(); ++row) {
            const qint64 to = row < WageNetBounds.size()
                    ? p + static_cast<qint64>(WageNetBounds[row]) * 100
                    : top;
            QTest::addRow("take-home, row %d, threshold %g", int(row) + 1, threshold)
                    << false << threshold << from << to;
            from = to;
        }
    }
}

void TestProperties::wageWorkedBackGivesTheTypedAmount()
{
    // The amount typed with some social insurance, the wage found written
    // with 15 digits and read back as the wage field does, then the forward
    // calculation shown to the cent.
    QFETCH(bool, fromTax);
    QFETCH(double, threshold);
    QFETCH(qint64, fromCents);
    QFETCH(qint64, toCents);
    std::mt19937_64 random(static_cast<unsigned>(fromCents + toCents) + (fromTax ? 1 : 2));
    std::uniform_int_distribution<qint64> anyInsurance(0, 1000000); // up to 10000 yuan
    for (qint64 cent : CentsBetween(fromCents, toCents, static_cast<unsigned>(toCents))) {
        const std::string typed = Shown(static_cast<double>(cent) / 100);
        const double insurance = Read(Shown(static_cast<double>(anyInsurance(random)) / 100));
        const std::optional<double> wage = fromTax
                ? SalaryFromTax(Read(typed), insurance, threshold)
                : SalaryFromNet(Read(typed), insurance, threshold);
        QVERIFY(wage);
        const std::optional<SalaryResult> forward
                = CalculateSalary(Read(FormatGeneral(*wage)), insurance, threshold);
        QVERIFY(forward);
        const std::string back = Shown(fromTax ? forward->tax : forward->netIncome);
        if (back != typed)
            QFAIL(qPrintable(QStringLiteral("%1 with insurance %2 came back as %3")
                                     .arg(QString::fromStdString(typed))
                                     .arg(insurance, 0, 'f', 2)
                                     .arg(QString::fromStdString(back))));
    }
}

void TestProperties::taxNeverFalls_data()
{
    QTest::addColumn<TaxOf>("taxOf");
    QTest::addColumn<QList<double>>("bounds"); // where the rules change, looked at cent by cent
    QList<double> wageBounds;
    for (std::size_t row = 0; row + 1 < WageSchedule.size(); ++row)
        wageBounds << WageSchedule[row].upper;
    for (double threshold : {3500.0, 4800.0}) {
        QList<double> bounds{threshold};
        for (double bound : wageBounds)
            bounds << threshold + bound;
        QTest::addRow("wage, threshold %g", threshold) << TaxOf([threshold](double income) {
            return CalculateSalary(income, 0, threshold).value().tax;
        }) << bounds;
    }
    QList<double> bonusBounds;
    for (double bound : wageBounds)
        bonusBounds << 12 * bound;
    QTest::newRow("one-off bonus")
            << TaxOf([](double bonus) { return CalculateBonus(bonus).value().tax; }) << bonusBounds;
    // The labour schedule by the payment, through both deductions.
    QTest::newRow("labour") << TaxOf([](double payment) {
        return CalculateLabour(payment).tax;
    }) << QList<double>{UntaxedPaymentLimit, FixedDeductionLimit, 25000, 62500};
    QTest::newRow("author's remuneration") << TaxOf([](double payment) {
        return CalculateDeductedIncome(payment, AuthorRemunerationRate).tax;
    }) << QList<double>{UntaxedPaymentLimit, FixedDeductionLimit};
    QTest::newRow("business") << TaxOf([](double income) {
        return CalculateBusiness(income).value().tax;
    }) << QList<double>{15000, 30000, 60000, 100000};
    for (int months : {1, 12}) {
        const double deduction = months * ContractDeductionPerMonth;
        QTest::addRow("contract, %d months", months)
                << TaxOf([months](double income) {
                       return CalculateContract(income, months).value().tax;
                   })
                << QList<double>{deduction, deduction + 15000, deduction + 30000, deduction + 60000,
                                 deduction + 100000};
    }
}

void TestProperties::taxNeverFalls()
{
    QFETCH(TaxOf, taxOf);
    QFETCH(QList<double>, bounds);
    // Every cent for two yuan on both sides of each bound, and a sweep from
    // one cent to 1E9 yuan, in ascending order.
    std::vector<double> amounts;
    for (double amount = 0.01; amount < 1e9; amount *= 1.001)
        amounts.push_back(amount);
    for (double bound : bounds) {
        for (int cents = -200; cents <= 200; ++cents)
            amounts.push_back(bound + cents / 100.0);
    }
    std::sort(amounts.begin(), amounts.end());
    double before = taxOf(amounts.front());
    for (std::size_t i = 1; i < amounts.size(); ++i) {
        const double tax = taxOf(amounts[i]);
        // A step down by as little as a thousandth of a cent is a fault; the
        // floating-point noise of a row change is far smaller.
        if (tax < before - 1e-5)
            QFAIL(qPrintable(QStringLiteral("the tax falls from %1 at %2 to %3 at %4")
                                     .arg(before, 0, 'f', 6)
                                     .arg(amounts[i - 1], 0, 'f', 2)
                                     .arg(tax, 0, 'f', 6)
                                     .arg(amounts[i], 0, 'f', 2)));
        before = tax;
    }
}

void TestProperties::noStepAtAnyBound_data()
{
    // The tax just above a bound exceeds the tax at the bound by no more than
    // the highest rate times the step: the wage and labour schedules and the
    // expense deduction (untaxed up to 800, fixed up to 4000) all join there.
    QTest::addColumn<TaxOf>("taxOf");
    QTest::addColumn<QList<double>>("bounds");
    QTest::addColumn<double>("highestRate"); // of the tax per yuan of income
    QList<double> wageBounds;
    for (std::size_t row = 0; row + 1 < WageSchedule.size(); ++row)
        wageBounds << WageSchedule[row].upper;
    QTest::newRow("wage schedule") << TaxOf([](double taxable) {
        return CalculateSalary(taxable + 3500, 0, 3500).value().tax;
    }) << wageBounds << 0.45;
    QList<double> labourBounds{UntaxedPaymentLimit, FixedDeductionLimit};
    for (std::size_t row = 0; row + 1 < LabourSchedule.size(); ++row)
        labourBounds << LabourSchedule[row].upper / (1 - DeductedShare); // as payments
    QTest::newRow("labour payments")
            << TaxOf([](double payment) { return CalculateLabour(payment).tax; }) << labourBounds
            << 0.4;
}

void TestProperties::noStepAtAnyBound()
{
    QFETCH(TaxOf, taxOf);
    QFETCH(QList<double>, bounds);
    QFETCH(double, highestRate);
    for (double bound : bounds) {
        const double atBound = taxOf(bound);
        for (double step : {1e-6, 0.01}) {
            const double jump = taxOf(bound + step) - atBound;
            QVERIFY2(jump >= 0 && jump <= highestRate * step + 1e-9,
                     qPrintable(QStringLiteral("a step of %1 at %2").arg(jump).arg(bound)));
        }
    }
}

QTEST_APPLESS_MAIN(TestProperties)
#include "tst_properties.moc"
