// A tax year from its texts: the months under the law of their period, the
// cumulative withholding from 2019, the bonus both ways, the working, the
// properties the year keeps, and odd texts in every cell.

#include "ExpectedTexts.h"
#include "core/rules/BonusRules.h"
#include "core/rules/SalaryRules.h"
#include "core/taxyear/TaxYear.h"

#include <QTest>

#include <cmath>
#include <random>

using namespace qinghe;

Q_DECLARE_METATYPE(TaxYearInput)
Q_DECLARE_METATYPE(BonusComparison)

namespace {

QString Q(const std::string &text)
{
    return QString::fromStdString(text);
}

/// A text in Chinese, as the tests compare it.
QString Q(const qinghe::text::Text &text)
{
    return QString::fromStdString(text.Chinese());
}

// A year with `wages` (nullptr: an empty month), one text for each month or
// one for all, and the same for the insurance.
TaxYearInput Year(int year, const QStringList &wages, const QStringList &insurance = {},
                  const QStringList &special = {})
{
    TaxYearInput input;
    input.year = year;
    const auto fill = [&input](YearField field, const QStringList &texts) {
        for (int m = 0; m < YearMonths && !texts.isEmpty(); ++m)
            input.cells[static_cast<std::size_t>(m)][static_cast<std::size_t>(field)]
                    = texts.value(texts.size() == 1 ? 0 : m).toStdString();
    };
    fill(YearField::Wage, wages);
    fill(YearField::Insurance, insurance);
    fill(YearField::Special, special);
    return input;
}

QStringList Withheld(const TaxYearResult &result)
{
    QStringList texts;
    for (const YearMonthResult &month : result.months)
        texts << Q(month.withheld);
    return texts;
}

// Every text a result holds.
QStringList AllTexts(const TaxYearResult &r)
{
    QStringList texts{Q(r.totalWageText),     Q(r.totalInsuranceText), Q(r.totalWithheldText),
                      Q(r.totalAfterTaxText), Q(r.totalTaxText),       Q(r.message)};
    for (const YearMonthResult &m : r.months)
        texts << Q(m.taxableIncome) << Q(m.rate) << Q(m.quickDeduction) << Q(m.withheld)
              << Q(m.afterTax) << Q(m.working);
    texts << Q(r.bonus.taxText) << Q(r.bonus.taxSeparateText) << Q(r.bonus.taxCombinedText)
          << Q(r.bonus.afterTaxText) << Q(r.bonus.working);
    return texts;
}

} // namespace

class TestTaxYear : public QObject
{
    Q_OBJECT

private slots:
    void periodChanges_data();
    void periodChanges();
    void cumulativeWithholding_data();
    void cumulativeWithholding();
    void countedInCents_data();
    void countedInCents();
    void bonus_data();
    void bonus();
    void bonusBeforeTheCumulativeYears();
    void combinedBonusMonthByMonth();
    void combinedBonusInEachMonth_data();
    void combinedBonusInEachMonth();
    void endedPolicies();
    void carriedTotals();
    void carriedTotalsRefused_data();
    void carriedTotalsRefused();
    void working();
    void figuresAddUp();
    void monthsEqualTheWagesPanelButAtHalfCents();
    void aHalfCentTheWagesPanelRoundsDown();
    void editingEqualsCalculatingAgain();
    void oddTexts_data();
    void oddTexts();
    void largestAmountsCountExactly();
};

void TestTaxYear::periodChanges_data()
{
    // Two months either side of a change, each the only month of its year
    // filled in: the month's tax under the law of that month.
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("wage");
    QTest::addColumn<bool>("foreign");
    QTest::addColumn<QString>("taxable");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("withheld");
    QTest::newRow("2006-01: 1600, A") << 2006 << 1 << "2100" << false << "500.00"
                                      << "5%"
                                      << "25.00";
    QTest::newRow("2008-02: 1600, A") << 2008 << 2 << "3000" << false << "1400.00"
                                      << "10%"
                                      << "115.00";
    QTest::newRow("2008-03: 2000, A") << 2008 << 3 << "3000" << false << "1000.00"
                                      << "10%"
                                      << "75.00";
    QTest::newRow("2008-02 foreign: 4800") << 2008 << 2 << "5300" << true << "500.00"
                                           << "5%"
                                           << "25.00";
    QTest::newRow("2008-03 foreign: 4800") << 2008 << 3 << "5300" << true << "500.00"
                                           << "5%"
                                           << "25.00";
    QTest::newRow("2011-08: 2000, A") << 2011 << 8 << "8000" << false << "6000.00"
                                      << "20%"
                                      << "825.00";
    QTest::newRow("2011-09: 3500, B") << 2011 << 9 << "8000" << false << "4500.00"
                                      << "10%"
                                      << "345.00";
    QTest::newRow("2018-09: 3500, B") << 2018 << 9 << "8000" << false << "4500.00"
                                      << "10%"
                                      << "345.00";
    QTest::newRow("2018-09 foreign: 4800") << 2018 << 9 << "8000" << true << "3200.00"
                                           << "10%"
                                           << "215.00";
    QTest::newRow("2018-10: 5000, C") << 2018 << 10 << "8000" << false << "3000.00"
                                      << "3%"
                                      << "90.00";
    QTest::newRow("2018-10 foreign: 5000 too") << 2018 << 10 << "8000" << true << "3000.00"
                                               << "3%"
                                               << "90.00";
    QTest::newRow("2018-12: C monthly") << 2018 << 12 << "20000" << false << "15000.00"
                                        << "20%"
                                        << "1590.00";
    QTest::newRow("2019-01: cumulative, annual table")
            << 2019 << 1 << "20000" << false << "15000.00"
            << "3%"
            << "450.00";
    QTest::newRow("at or below the deduction") << 2010 << 5 << "2000" << false << "0.00"
                                               << "0%"
                                               << "0.00";
}

void TestTaxYear::periodChanges()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QString, wage);
    QFETCH(bool, foreign);
    TaxYearInput input = Year(year, {});
    input.cells[static_cast<std::size_t>(month - 1)][0] = wage.toStdString();
    input.thresholdKind = foreign ? ThresholdKind::Foreign : ThresholdKind::Resident;
    const TaxYearResult result = CalculateTaxYear(input);
    QVERIFY(result.refusals.empty());
    QVERIFY(result.complete);
    const YearMonthResult &shown = result.months[static_cast<std::size_t>(month - 1)];
    QTEST(Q(shown.taxableIncome), "taxable");
    QTEST(Q(shown.rate), "rate");
    QTEST(Q(shown.withheld), "withheld");
    QTEST(Q(result.totalTaxText), "withheld");
    // The other months are empty: not employed, no figures.
    const YearMonthResult &other = result.months[month == 1 ? 1 : 0];
    QVERIFY(other.computed && !other.figures.employed);
    QCOMPARE(Q(other.withheld), QString());
}

void TestTaxYear::cumulativeWithholding_data()
{
    QTest::addColumn<TaxYearInput>("input");
    QTest::addColumn<QStringList>("withheld");
    QTest::addColumn<QString>("total");

    // A month without pay (March: the deduction still counts, so the
    // cumulative tax falls below what was withheld: nothing that month, nor
    // in April, and no refund), then a rise from July.
    QTest::newRow("no pay in March, a rise in July")
            << Year(2024,
                    {"10000", "10000", "0", "10000", "10000", "10000", "30000", "30000", "30000",
                     "30000", "30000", "30000"},
                    {"1000", "1000", "", "1000", "1000", "1000", "1000", "1000", "1000", "1000",
                     "1000", "1000"})
            << QStringList{"120.00", "120.00",  "0.00",    "0.00",    "90.00",   "120.00",
                           "930.00", "2400.00", "2400.00", "2400.00", "2400.00", "3900.00"}
            << "14880.00";
    QTest::newRow("a large January, then months without pay")
            << Year(2022, {"50000", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "8000"})
            << QStringList{"1980.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                           "0.00",    "0.00", "0.00", "0.00", "0.00", "0.00"}
            << "1980.00";
    const QStringList fromApril{"",      "",      "",      "20000", "20000", "20000",
                                "20000", "20000", "20000", "20000", "20000", "20000"};
    QTest::newRow("hired in April: the deduction from April")
            << Year(2021, fromApril)
            << QStringList{"",        "",        "",        "450.00",  "450.00",  "1080.00",
                           "1500.00", "1500.00", "1500.00", "1500.00", "1500.00", "1500.00"}
            << "10980.00";
    TaxYearInput firstJob = Year(2021, fromApril);
    firstJob.firstJob = true;
    QTest::newRow("first job in April: the deduction from January")
            << firstJob
            << QStringList{"",        "",        "",        "0.00",    "450.00",  "450.00",
                           "1080.00", "1500.00", "1500.00", "1500.00", "1500.00", "1500.00"}
            << "9480.00";
    // 公告2020年第13号 holds from 2020-07-01: before July the months count.
    TaxYearInput firstJob2020 = Year(2020, fromApril);
    firstJob2020.firstJob = true;
    QTest::newRow("first job in 2020: from January only from July")
            << firstJob2020
            << QStringList{"",     "",        "",        "450.00",  "450.00",  "1080.00",
                           "0.00", "1500.00", "1500.00", "1500.00", "1500.00", "1500.00"}
            << "9480.00";
    TaxYearInput lowIncome = Year(2023, {"8000"});
    lowIncome.lowIncomeLastYear = true;
    QTest::newRow("60000 rule: nothing until the income passes 60000")
            << lowIncome << QStringList{"0.00", "0.00",   "0.00",   "0.00",   "0.00",   "0.00",
                                        "0.00", "120.00", "240.00", "240.00", "240.00", "240.00"}
            << "1080.00";
    TaxYearInput lowIncome2020 = Year(2020, {"8000"});
    lowIncome2020.lowIncomeLastYear = true;
    QTest::newRow("60000 rule: not before 2021")
            << lowIncome2020 << QStringList(12, QStringLiteral("90.00")) << "1080.00";
    QTest::newRow("special additional deductions")
            << Year(2024, {"15000"}, {"1500"}, {"3000"})
            << QStringList{"165.00", "165.00", "165.00", "165.00", "165.00", "165.00",
                           "340.00", "550.00", "550.00", "550.00", "550.00", "550.00"}
            << "4080.00";
}

void TestTaxYear::cumulativeWithholding()
{
    QFETCH(TaxYearInput, input);
    const TaxYearResult result = CalculateTaxYear(input);
    QVERIFY(result.refusals.empty());
    QTEST(Withheld(result), "withheld");
    QTEST(Q(result.totalWithheldText), "total");
    QTEST(Q(result.totalTaxText), "total");
}

void TestTaxYear::countedInCents_data()
{
    // Each figure rounded half up to the cent once; what a month withheld is
    // what later months subtract; the totals add the figures shown.
    QTest::addColumn<TaxYearInput>("input");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("withheld");
    QTest::addColumn<QString>("afterTax");
    QTest::addColumn<QString>("totalTax");

    TaxYearInput foreign = Year(2011, {"84799.99"});
    foreign.thresholdKind = ThresholdKind::Foreign;
    // From September 79999.99 taxable at 35%: 27999.9965, 27999.997 − 5505.
    QTest::newRow("2011, foreign: twelve rows add to the total") << foreign << 9 << "22495.00"
                                                                 << "62304.99"
                                                                 << "262980.00";
    // 250.90 × 5% = 12.545: 12.55 withheld, 2501 − 250.10 − 12.55 after tax.
    QTest::newRow("2008-03: the after-tax pay of the tax shown")
            << Year(2008, {"2501"}, {"250.1"}) << 3 << "12.55"
            << "2238.35"
            << "205.68";
    // 21000.21 × 3% = 630.0063, 630.01, less the 420.00 withheld before.
    QTest::newRow("2024: March subtracts what was withheld")
            << Year(2024, {"12000.07"}) << 3 << "210.01"
            << "11790.06"
            << "5880.08";
}

void TestTaxYear::countedInCents()
{
    QFETCH(TaxYearInput, input);
    QFETCH(int, month);
    const TaxYearResult result = CalculateTaxYear(input);
    QVERIFY(result.complete);
    const YearMonthResult &shown = result.months[static_cast<std::size_t>(month - 1)];
    QTEST(Q(shown.withheld), "withheld");
    QTEST(Q(shown.afterTax), "afterTax");
    QTEST(Q(result.totalTaxText), "totalTax");
    Cents sum = 0;
    for (const YearMonthResult &m : result.months)
        sum += ParseCents(m.withheld).cents;
    QCOMPARE(Q(FormatCents(sum)), Q(result.totalWithheldText));
}

void TestTaxYear::bonus_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<int>("treatment"); // 0 separate, 1 combined
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("separate");
    QTest::addColumn<QString>("combined");
    QTest::addColumn<int>("better"); // -1 none, else a BonusComparison
    QTest::addColumn<QString>("zone");

    // 10000 a month less 1000 insurance and 2000 special: 24000 taxable in
    // the year at 3%; the bonus in December.
    QTest::newRow("36000: 3% on its own, better") << 2024 << "36000" << 0 << "1080.00"
                                                  << "1080.00"
                                                  << "2760.00" << 0 << "";
    QTest::newRow("36000 combined: the year's difference") << 2024 << "36000" << 1 << "2760.00"
                                                           << "1080.00"
                                                           << "2760.00" << 0 << "";
    QTest::newRow("36000.01: into the first zone")
            << 2024 << "36000.01" << 0 << "3390.00"
            << "3390.00"
            << "2760.00" << 1 << "进入奖盲区：( 36,000, 38,566.67 ]";
    QTest::newRow("38566.67: the zone's end")
            << 2024 << "38566.67" << 0 << "3646.67"
            << "3646.67"
            << "3016.67" << 1 << "进入奖盲区：( 36,000, 38,566.67 ]";
    QTest::newRow("38566.68: out of the zone") << 2024 << "38566.68" << 0 << "3646.67"
                                               << "3646.67"
                                               << "3016.67" << 1 << "";
    QTest::newRow("144000.01: the second zone")
            << 2020 << "144000.01" << 0 << "27390.00"
            << "27390.00"
            << "15960.00" << 1 << "进入奖盲区：( 144,000, 160,500 ]";
    QTest::newRow("960000: outside the last zone") << 2027 << "960000" << 0 << "328840.00"
                                                   << "328840.00"
                                                   << "260160.00" << 1 << "";
    QTest::newRow("1120000: the last zone's end")
            << 2027 << "1120000" << 0 << "488840.00"
            << "488840.00"
            << "332160.00" << 1 << "进入奖盲区：( 960,000, 1,120,000 ]";
    QTest::newRow("2028: with the income only") << 2028 << "36000" << 0 << "2760.00"
                                                << ""
                                                << "2760.00" << -1 << "";
}

namespace {

// A year of 5000 a month: nothing taxable before the bonus, so in December
// the bonus taxed with the income costs what it costs on its own.
TaxYearInput EqualBothWays()
{
    TaxYearInput input = Year(2025, {"5000"});
    input.bonus = "36000";
    return input;
}

} // namespace

void TestTaxYear::bonus()
{
    QFETCH(int, year);
    QFETCH(QString, bonus);
    QFETCH(int, treatment);
    TaxYearInput input = Year(year, {"10000"}, {"1000"}, {"2000"});
    input.bonus = bonus.toStdString();
    input.bonusMonth = 12;
    input.bonusTreatment = treatment ? BonusTreatment::Combined : BonusTreatment::Separate;
    const TaxYearResult result = CalculateTaxYear(input);
    QVERIFY(result.refusals.empty());
    QVERIFY(result.complete);
    QTEST(Q(result.bonus.taxText), "tax");
    QTEST(Q(result.bonus.taxSeparateText), "separate");
    QTEST(Q(result.bonus.taxCombinedText), "combined");
    QFETCH(int, better);
    QCOMPARE(result.bonus.better.has_value(), better >= 0);
    if (better >= 0)
        QCOMPARE(*result.bonus.better,
                 better ? BonusComparison::Combined : BonusComparison::Separate);
    // The warning only where the bonus is taxed on its own.
    QFETCH(QString, zone);
    const bool warned = result.bonus.treatment == BonusTreatment::Separate && !zone.isEmpty();
    QCOMPARE(Q(result.bonus.blindZoneText), warned ? zone : QString());
    QCOMPARE(Q(result.message), warned ? zone : QString());
    // On its own the bonus has its own row and the months are the wages
    // alone; with the income it is wages of December, whose row withholds
    // it, and its row shows what it adds there. Either way the year's tax
    // and after-tax income are the sums of the rows that hold them.
    const YearBonusResult &b = result.bonus;
    QCOMPARE(b.inMonth, b.treatment == BonusTreatment::Combined);
    QCOMPARE(result.totalTax, result.totalWithheld + (b.inMonth ? 0 : b.tax));
    QCOMPARE(result.yearAfterTax, result.totalAfterTax + (b.inMonth ? 0 : b.afterTax));
    QCOMPARE(result.totalIncome - result.totalInsurance - result.totalTax, result.yearAfterTax);
    input.bonus.clear();
    const TaxYearResult noBonus = CalculateTaxYear(input);
    for (std::size_t k = 0; k + (b.inMonth ? 1 : 0) < YearMonths; ++k) {
        QCOMPARE(Q(result.months[k].withheld), Q(noBonus.months[k].withheld));
        QCOMPARE(Q(result.months[k].afterTax), Q(noBonus.months[k].afterTax));
    }
    if (b.inMonth)
        QCOMPARE(result.months[11].figures.withheld, noBonus.months[11].figures.withheld + b.tax);

    // Both ways alike: neither is better, and the year's after-tax income is the same.
    TaxYearInput equal = EqualBothWays();
    const TaxYearResult onItsOwn = CalculateTaxYear(equal);
    equal.bonusTreatment = BonusTreatment::Combined;
    const TaxYearResult withIncome = CalculateTaxYear(equal);
    for (const TaxYearResult *r : {&onItsOwn, &withIncome}) {
        QCOMPARE(r->bonus.better, BonusComparison::Equal);
        QCOMPARE(Q(r->bonus.taxSeparateText), QStringLiteral("1080.00"));
        QCOMPARE(Q(r->bonus.taxCombinedText), QStringLiteral("1080.00"));
        QCOMPARE(Q(r->yearAfterTaxText), QStringLiteral("94920.00"));
    }
}

void TestTaxYear::bonusBeforeTheCumulativeYears()
{
    // 国税发〔2005〕9号: a wage below the deduction first reduces the bonus.
    // 2010 (schedule A, 2000): 1500 in the bonus month, 24500 bonus: 24000
    // taxed, 2000 a month: 10% less 25.
    TaxYearInput input = Year(2010, {"1500"});
    input.bonus = "24500";
    input.bonusMonth = 6;
    input.bonusTreatment = BonusTreatment::Combined; // not in 2010: on its own
    TaxYearResult result = CalculateTaxYear(input);
    QCOMPARE(result.bonus.treatment, BonusTreatment::Separate);
    QCOMPARE(Q(result.bonus.taxText), QStringLiteral("2375.00"));
    QVERIFY(!result.bonus.taxCombined && !result.bonus.better);
    QCOMPARE(Q(result.bonus.blindZoneText), QString()); // 24000 is a zone's lower bound
    input.bonus = "24500.01";
    result = CalculateTaxYear(input);
    QCOMPARE(Q(result.bonus.blindZoneText), QStringLiteral("进入奖盲区：( 24,000, 25,294.12 ]"));
    // 2018-10 to 2018-12: schedule C and 5000, the same method.
    input = Year(2018, {"4000"});
    input.bonus = "37000";
    input.bonusMonth = 12;
    result = CalculateTaxYear(input);
    QCOMPARE(Q(result.bonus.taxText), QStringLiteral("1080.00")); // 36000 at 3%
    // A bonus paid in a month without wages: the whole deduction is the shortfall.
    input = Year(2015, {"", "8000"});
    input.bonus = "21500";
    input.bonusMonth = 1;
    QCOMPARE(Q(CalculateTaxYear(input).bonus.taxText), QStringLiteral("540.00")); // 18000 at 3%
}

void TestTaxYear::combinedBonusMonthByMonth()
{
    // Wages of 30000 a month and a bonus of 200000 in March, 2026, taxed with
    // the year's income: from March every cumulative figure holds it, and
    // each month withholds what the employer withholds (公告2018年第61号).
    TaxYearInput input = Year(2026, {"30000"});
    input.bonus = "200000";
    input.bonusMonth = 3;
    input.bonusTreatment = BonusTreatment::Combined;
    const TaxYearResult result = CalculateTaxYear(input);
    QVERIFY(result.complete);
    QCOMPARE(Withheld(result),
             (QStringList{"750.00", "1730.00", "35600.00", "5000.00", "6250.00", "6250.00",
                          "6250.00", "6250.00", "6500.00", "7500.00", "7500.00", "7500.00"}));
    QCOMPARE(result.months[2].figures.income, 29000000); // 90000 + 200000
    QCOMPARE(Q(result.months[2].afterTax), QStringLiteral("194400.00"));
    // The bonus's row: what it adds to March's withholding (2500 without it).
    const YearBonusResult &b = result.bonus;
    QVERIFY(b.inMonth);
    QCOMPARE(Q(b.taxText), QStringLiteral("33100.00"));
    QCOMPARE(Q(b.taxCombinedText), QStringLiteral("33100.00"));
    QCOMPARE(Q(result.totalWithheldText), QStringLiteral("97080.00"));
    QCOMPARE(Q(result.totalTaxText), QStringLiteral("97080.00"));
    QCOMPARE(Q(result.totalIncomeText), QStringLiteral("560000.00"));
    QCOMPARE(Q(result.yearAfterTaxText), QStringLiteral("462920.00"));
    // Compared by the year's whole tax: on its own the bonus costs 38590
    // (its twelfth at 20%, less 1410) beside the wages' 43080.
    QCOMPARE(Q(b.yearTaxCombinedText), QStringLiteral("97080.00"));
    QCOMPARE(Q(b.yearTaxSeparateText), QStringLiteral("81670.00"));
    QCOMPARE(b.better, BonusComparison::Separate);
    QVERIFY(Q(result.months[2].working).startsWith(u"本月收入含年终奖 200000.00"));
    QVERIFY(Q(result.months[3].working).startsWith(u"累计收入含3月年终奖 200000.00"));
    QVERIFY(Q(result.months[2].working)
                    .endsWith(u"其中年终奖使本月多预扣 33100.00，工资部分 2500.00"));
    // On its own the months are the wages' alone.
    input.bonusTreatment = BonusTreatment::Separate;
    const TaxYearResult separate = CalculateTaxYear(input);
    QCOMPARE(Q(separate.months[2].withheld), QStringLiteral("2500.00"));
    QCOMPARE(Q(separate.totalTaxText), QStringLiteral("81670.00"));
    QCOMPARE(separate.bonus.better, BonusComparison::Separate);
}

void TestTaxYear::endedPolicies()
{
    // After the documents that end the separate bonus and the foreigners'
    // allowances (2027-12-31) the law as written applies, and the year's
    // working says which policies it took as ended; before, nothing.
    TaxYearInput input = Year(2027, {"20000"});
    input.bonus = "36000";
    const TaxYearResult last = CalculateTaxYear(input);
    QVERIFY(last.notices.empty());
    QCOMPARE(last.bonus.treatment, BonusTreatment::Separate);
    for (int year : {2028, 2031}) {
        input.year = year;
        const TaxYearResult after = CalculateTaxYear(input);
        QCOMPARE(after.bonus.treatment, BonusTreatment::Combined);
        QCOMPARE(after.notices.size(), std::size_t(2));
        QVERIFY(Q(after.notices[0])
                        .startsWith(u"全年一次性奖金单独计税政策执行至2027年12月31日，此后并入当年"
                                    u"综合所得"));
        QVERIFY(Q(after.notices[1]).contains(u"2027年12月31日"));
        QVERIFY(Q(after.totalsWorking).endsWith(Q(after.notices[1])));
        QVERIFY(Q(after.totalsWorking).contains(Q(after.notices[0])));
    }
}

void TestTaxYear::combinedBonusInEachMonth_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("rule"); // 0 none, 1 first job (from April), 2 the 60000 rule
    for (int month = 1; month <= YearMonths; ++month) {
        for (int rule = 0; rule < 3; ++rule)
            QTest::addRow("bonus in %d, %s", month,
                          rule == 0           ? "no rule"
                                  : rule == 1 ? "first job"
                                              : "60000 rule")
                    << month << rule;
    }
}

void TestTaxYear::combinedBonusInEachMonth()
{
    // Taxed with the income, a bonus is wages of its month: the year withholds
    // month by month exactly as if the bonus were added to that month's
    // wage; its row is what it adds to its month; the year's tax is the sum
    // of the months'. The months around it: one without pay before it and
    // one after it (employed, 0), and a rise in the autumn.
    QFETCH(int, month);
    QFETCH(int, rule);
    QStringList wages;
    for (int m = 1; m <= YearMonths; ++m)
        wages << (m == month - 1 || m == month + 1 ? QStringLiteral("0")
                          : m >= 9                 ? QStringLiteral("26000")
                                                   : QStringLiteral("12000"));
    if (rule == 1)
        for (int m = 0; m < 3 && m < month - 1; ++m)
            wages[m].clear();
    TaxYearInput input = Year(2024, wages, {"1200"});
    input.firstJob = rule == 1;
    input.lowIncomeLastYear = rule == 2;
    TaxYearInput asWages = input;
    input.bonus = "48000";
    input.bonusMonth = month;
    input.bonusTreatment = BonusTreatment::Combined;
    const TaxYearResult combined = CalculateTaxYear(input);
    auto &wageCell = asWages.cells[static_cast<std::size_t>(month - 1)][0];
    const Cents wage = wageCell.empty() ? 0 : ParseCents(wageCell).cents;
    wageCell = FormatCents(wage + 4800000);
    const TaxYearResult reference = CalculateTaxYear(asWages);
    input.bonus.clear();
    const TaxYearResult without = CalculateTaxYear(input);
    QVERIFY(combined.complete && reference.complete);
    QCOMPARE(Withheld(combined), Withheld(reference));
    const auto k = static_cast<std::size_t>(month - 1);
    QCOMPARE(combined.bonus.tax,
             combined.months[k].figures.withheld - without.months[k].figures.withheld);
    QCOMPARE(combined.totalTax, reference.totalTax);
    QCOMPARE(combined.totalWithheld, combined.totalTax);
    QCOMPARE(combined.yearAfterTax, reference.yearAfterTax);
    for (std::size_t m = 0; m < k; ++m)
        QCOMPARE(Q(combined.months[m].withheld), Q(without.months[m].withheld));
}

namespace {

// A year of `wages` from its first month, and the same year begun elsewhere:
// the totals of months 1 to `through` carried, the months after them typed.
struct BegunElsewhere {
    TaxYearInput whole, carried;
};

BegunElsewhere Carried(TaxYearInput whole, int through)
{
    const TaxYearResult year = CalculateTaxYear(whole);
    const YearMonthFigures &f = year.months[static_cast<std::size_t>(through - 1)].figures;
    Cents withheld = 0;
    for (int m = 0; m < through; ++m)
        withheld += year.months[static_cast<std::size_t>(m)].figures.withheld;
    TaxYearInput carried = whole;
    carried.carriedThrough = through;
    const Cents deduction = whole.lowIncomeLastYear ? 6000000 : f.deduction;
    carried.carried = {FormatCents(f.income),  FormatCents(deduction), FormatCents(f.insurance),
                       FormatCents(f.special), FormatCents(f.other),   FormatCents(withheld),
                       FormatCents(f.exempt)};
    for (int m = 0; m < through; ++m)
        carried.cells[static_cast<std::size_t>(m)] = {};
    return {std::move(whole), std::move(carried)};
}

} // namespace

void TestTaxYear::carriedTotals()
{
    // Begun at another system in April, on totals carried to March: the
    // months after it withhold what the whole year withholds, and the
    // year's totals count the totals carried as a row.
    for (int rule = 0; rule < 3; ++rule) {
        TaxYearInput whole = Year(2024,
                                  {"18000", "18000", "0", "25000", "25000", "25000", "25000",
                                   "25000", "25000", "25000", "25000", "40000"},
                                  {"2000"}, {"1500"});
        whole.firstJob = rule == 1;
        whole.lowIncomeLastYear = rule == 2;
        for (int through : {1, 3, 6, 11}) {
            const BegunElsewhere year = Carried(whole, through);
            const TaxYearResult a = CalculateTaxYear(year.whole);
            const TaxYearResult b = CalculateTaxYear(year.carried);
            QVERIFY2(b.refusals.empty(),
                     b.refusals.empty() ? "" : b.refusals[0].message.Chinese().c_str());
            for (int m = through; m < YearMonths; ++m)
                QCOMPARE(Q(b.months[static_cast<std::size_t>(m)].withheld),
                         Q(a.months[static_cast<std::size_t>(m)].withheld));
            for (int m = 0; m < through; ++m) {
                QVERIFY(b.months[static_cast<std::size_t>(m)].carried);
                QCOMPARE(Q(b.months[static_cast<std::size_t>(m)].working),
                         QStringLiteral("已计入上月累计数"));
            }
            QCOMPARE(Q(b.totalWageText), Q(a.totalWageText));
            QCOMPARE(Q(b.totalInsuranceText), Q(a.totalInsuranceText));
            QCOMPARE(Q(b.totalTaxText), Q(a.totalTaxText));
            QCOMPARE(Q(b.yearAfterTaxText), Q(a.yearAfterTaxText));
            QVERIFY(Q(b.months[static_cast<std::size_t>(through)].working)
                            .startsWith(QStringLiteral("上月累计（截至%1月）").arg(through)));
        }
    }
    // A bonus taxed with the income after the totals carried.
    TaxYearInput whole = Year(2025, {"20000"});
    whole.bonus = "60000";
    whole.bonusMonth = 8;
    whole.bonusTreatment = BonusTreatment::Combined;
    const BegunElsewhere year = Carried(whole, 5);
    QCOMPARE(Withheld(CalculateTaxYear(year.carried)).mid(5),
             Withheld(CalculateTaxYear(year.whole)).mid(5));
}

void TestTaxYear::carriedTotalsRefused_data()
{
    QTest::addColumn<TaxYearInput>("input");
    QTest::addColumn<int>("field"); // YearField
    QTest::addColumn<QString>("message");

    const auto year = [](int through, const QStringList &carried, int y = 2024) {
        TaxYearInput input = Year(y, {"20000"});
        input.carriedThrough = through;
        for (int k = 0; k < carried.size(); ++k)
            input.carried[static_cast<std::size_t>(k)] = carried[k].toStdString();
        for (int m = 0; m < through; ++m)
            input.cells[static_cast<std::size_t>(m)] = {};
        return input;
    };
    QTest::newRow("January has no month before")
            << year(0, {"90000", "15000"}) << int(YearField::CarriedIncome)
            << "1月之前本年没有月份，1月不能有上月累计数";
    QTest::newRow("income without its deduction")
            << year(3, {"90000", "", "", "", "", "2000"}) << int(YearField::CarriedDeduction)
            << "有上月累计收入，须有上月累计减除费用（任职的每月都有减除费用）";
    QTest::newRow("more deduction than the months had")
            << year(3, {"90000", "20000"}) << int(YearField::CarriedDeduction)
            << "上月累计减除费用超过3个月的减除费用15000.00（上年收入不超过6万元的，请选择该项）";
    QTest::newRow("more deduction than the months had, 2020")
            << year(3, {"90000", "20000"}, 2020) << int(YearField::CarriedDeduction)
            << "上月累计减除费用超过3个月的减除费用15000.00";
    TaxYearInput lowIncome = year(3, {"90000", "70000"});
    lowIncome.lowIncomeLastYear = true;
    QTest::newRow("the 60000 rule gives 60000, not 70000")
            << lowIncome << int(YearField::CarriedDeduction)
            << "上月累计减除费用超过3个月的减除费用，按上年收入不超过6万元的规定应为60000.00";
    QTest::newRow("not whole months")
            << year(3, {"90000", "12000"}) << int(YearField::CarriedDeduction)
            << "上月累计减除费用应为每月减除费用5000.00的整数倍";
    QTest::newRow("tax withheld without income")
            << year(3, {"", "15000", "", "", "", "300"}) << int(YearField::CarriedWithheld)
            << "没有上月累计收入，不能有上月累计已预扣预缴税额";
    QTest::newRow("exempt income without the allowances")
            << year(3, {"90000", "15000", "", "", "", "", "3000"}) << int(YearField::CarriedExempt)
            << "未选择外籍个人津补贴免税，不能有上月累计免税收入";
    TaxYearInput nonResident = year(3, {"90000", "15000"});
    nonResident.residence = Residence::NonResident;
    QTest::newRow("a non-resident's months stand alone")
            << nonResident << int(YearField::CarriedIncome) << "非居民个人按月计税，没有上月累计数";
    TaxYearInput monthly = year(3, {"90000", "15000"}, 2018);
    monthly.carried = {"90000", "10500"};
    QTest::newRow("before the cumulative years")
            << monthly << int(YearField::CarriedIncome)
            << "上月累计数用于2019年起的累计预扣法，2018年各月分别计税";
    TaxYearInput typed = year(3, {"90000", "15000"});
    typed.cells[1][0] = "30000";
    QTest::newRow("a month already carried typed again")
            << typed << int(YearField::Wage) << "上月累计数已包括2月，本月不再填写";
    TaxYearInput bonus = year(3, {"90000", "15000"});
    bonus.bonus = "10000";
    bonus.bonusMonth = 2;
    QTest::newRow("a bonus paid in a month carried")
            << bonus << int(YearField::Bonus) << "年终奖在2月发放，已在上月累计数之内";
    QTest::newRow("a carried text refused")
            << year(3, {"9万"}) << int(YearField::CarriedIncome) << expected::InvalidAmount;
    // Below 0: the income is said to be income, a deduction a deduction.
    QTest::newRow("a carried income below 0")
            << year(3, {"-1", "15000"}) << int(YearField::CarriedIncome)
            << expected::CarriedIncomeNegative;
    QTest::newRow("a carried insurance below 0")
            << year(3, {"90000", "15000", "-1"}) << int(YearField::CarriedInsurance)
            << expected::DeductionNegative;
}

void TestTaxYear::carriedTotalsRefused()
{
    QFETCH(TaxYearInput, input);
    QFETCH(int, field);
    QFETCH(QString, message);
    const TaxYearResult result = CalculateTaxYear(input);
    QVERIFY(!result.refusals.empty());
    QCOMPARE(int(result.refusals[0].field), field);
    QCOMPARE(Q(result.refusals[0].message), message);
    QCOMPARE(Q(result.message), message);
    QVERIFY(!result.complete);
    QCOMPARE(Q(result.totalTaxText), QString());
    // What is not taken is never read as something else: no month after it
    // shows a withholding.
    for (const YearMonthResult &month : result.months) {
        if (month.month > input.carriedThrough && field != int(YearField::Bonus))
            QCOMPARE(Q(month.withheld), QString());
    }
}

void TestTaxYear::working()
{
    TaxYearInput input = Year(2024, {"10000", "10000", "0"}, {"1000", "1000", ""});
    TaxYearResult result = CalculateTaxYear(input);
    QCOMPARE(Q(result.months[1].working),
             QStringLiteral("累计收入 20000.00 − 累计减除费用 10000.00 − 累计专项扣除 2000.00 − "
                            "累计专项附加扣除 0.00 − 累计其他扣除 0.00 = 累计应纳税所得额 8000.00\n"
                            "累计应纳税所得额 8000.00 × 税率 3% − 速算扣除数 0.00 = 累计应纳税额 "
                            "240.00\n累计应纳税额 240.00 − 已预扣 120.00 = 本月应预扣 120.00"));
    QCOMPARE(Q(result.months[2].working),
             QStringLiteral("累计收入 20000.00 − 累计减除费用 15000.00 − 累计专项扣除 2000.00 − "
                            "累计专项附加扣除 0.00 − 累计其他扣除 0.00 = 累计应纳税所得额 3000.00\n"
                            "累计应纳税所得额 3000.00 × 税率 3% − 速算扣除数 0.00 = 累计应纳税额 "
                            "90.00\n累计应纳税额 90.00 − 已预扣 240.00 = -150.00，小于0，不退税："
                            "本月应预扣 0.00"));
    input = Year(2012, {"8000"}, {"1000"});
    input.decimalSeparator = ",";
    result = CalculateTaxYear(input);
    QCOMPARE(Q(result.months[0].working),
             QStringLiteral("收入 8000,00 − 五险一金 1000,00 − 减除费用 3500,00 = 应纳税所得额 "
                            "3500,00\n应纳税所得额 3500,00 × 税率 10% − 速算扣除数 105,00 = "
                            "应纳税额 245,00"));
}

void TestTaxYear::figuresAddUp()
{
    // Random years from 2006: every total is the sum of its rows as shown;
    // every after-tax figure is its amount less the figures shown; from 2019
    // each month withholds the cumulative tax less what the months before
    // withheld (or nothing), so when no month's tax fell below it, the year
    // withholds the annual table's tax of its taxable income. Amounts from
    // cents to millions, some months empty or 0.
    std::mt19937 random(20190101);
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_real_distribution<double> exponent(0, 6.5);
    int checkedSums = 0;
    const auto cents = [](const std::string &text) { return ParseCents(text).cents; };
    for (int trial = 0; trial < 800; ++trial) {
        TaxYearInput input;
        input.year = trial % 2 ? 2019 + trial / 2 % 9 : 2006 + trial / 2 % 13;
        input.thresholdKind = trial % 4 ? ThresholdKind::Resident : ThresholdKind::Foreign;
        input.firstJob = trial % 7 == 0;
        input.lowIncomeLastYear = trial % 11 == 0;
        const auto amount = [&] {
            return FormatCents(static_cast<Cents>(std::pow(10, exponent(random) + 2)));
        };
        for (auto &cells : input.cells) {
            const int k = kind(random);
            cells[0] = k == 0 ? "" : k == 1 ? "0" : amount();
            cells[1] = kind(random) < 5 ? amount() : "";
            cells[2] = kind(random) < 3 ? amount() : "";
            cells[3] = kind(random) < 2 ? amount() : "";
        }
        if (trial % 3 == 0) {
            input.bonus = amount();
            input.bonusMonth = 1 + trial % 12;
            input.bonusTreatment
                    = trial % 2 ? BonusTreatment::Combined : DefaultBonusTreatment(input.year);
        }
        const TaxYearResult result = CalculateTaxYear(input);
        QVERIFY(result.refusals.empty());
        QVERIFY(result.complete);
        const bool cumulative = YearFieldUsed(input.year, YearField::Special);
        const YearBonusResult &bonus = result.bonus;
        const bool combined = bonus.present && bonus.treatment == BonusTreatment::Combined;
        bool fell = false;
        const YearMonthFigures *last = nullptr;
        Cents withheld = 0, afterTax = 0, wages = 0;
        for (const YearMonthResult &month : result.months) {
            const YearMonthFigures &f = month.figures;
            const auto &cells = input.cells[static_cast<std::size_t>(month.month - 1)];
            if (month.withheld.empty())
                continue;
            const Cents wage = cells[0].empty() ? 0 : cents(cells[0]);
            const Cents insurance = cells[0].empty() || cells[1].empty() ? 0 : cents(cells[1]);
            QCOMPARE(cents(month.afterTax), wage - insurance + f.bonus - cents(month.withheld));
            if (cumulative) {
                QCOMPARE(f.withheld, std::max<Cents>(0, f.tax - withheld));
                QCOMPARE(f.withheldBefore, withheld);
                fell = fell || f.tax < f.withheldBefore;
            }
            withheld += cents(month.withheld);
            afterTax += cents(month.afterTax);
            wages += wage;
            last = &month.figures;
        }
        QCOMPARE(Q(result.totalWithheldText), Q(FormatCents(withheld)));
        QCOMPARE(Q(result.totalAfterTaxText), Q(FormatCents(afterTax)));
        QCOMPARE(Q(result.totalWageText), Q(FormatCents(wages)));
        // The totals row counts the bonus's row where its tax is not in its
        // month's: on its own.
        const Cents bonusTax = bonus.present ? cents(bonus.taxText) : 0;
        const Cents bonusAfterTax = bonus.present ? cents(bonus.afterTaxText) : 0;
        QCOMPARE(Q(result.totalTaxText), Q(FormatCents(withheld + (combined ? 0 : bonusTax))));
        QCOMPARE(Q(result.yearAfterTaxText),
                 Q(FormatCents(afterTax + (combined ? 0 : bonusAfterTax))));
        QCOMPARE(Q(result.totalIncomeText), Q(FormatCents(wages + bonus.amount)));
        if (bonus.present)
            QCOMPARE(bonusAfterTax, bonus.amount - bonusTax);
        if (combined) {
            // Its tax is what it adds to its month's withholding, and the
            // year's tax is the year's withholding with it in its month.
            TaxYearInput without = input;
            without.bonus.clear();
            const TaxYearResult alone = CalculateTaxYear(without);
            const auto k = static_cast<std::size_t>(input.bonusMonth - 1);
            QCOMPARE(bonus.tax,
                     result.months[k].figures.withheld - alone.months[k].figures.withheld);
            QCOMPARE(result.totalTax, *bonus.yearTaxCombined);
            for (std::size_t m = 0; m < k; ++m)
                QCOMPARE(Q(result.months[m].withheld), Q(alone.months[m].withheld));
        }
        if (bonus.yearTaxSeparate && bonus.yearTaxCombined) {
            // The two treatments compared by the year's whole tax.
            TaxYearInput other = input;
            other.bonusTreatment = combined ? BonusTreatment::Separate : BonusTreatment::Combined;
            const TaxYearResult otherWay = CalculateTaxYear(other);
            QCOMPARE(otherWay.totalTax, combined ? *bonus.yearTaxSeparate : *bonus.yearTaxCombined);
            QCOMPARE(result.totalTax, combined ? *bonus.yearTaxCombined : *bonus.yearTaxSeparate);
        }
        if (cumulative && last && !fell) {
            QCOMPARE(withheld, AnnualTableTax(last->taxableIncome));
            ++checkedSums;
        }
        if (bonus.taxCombined)
            QVERIFY(*bonus.taxCombined >= 0);
    }
    QVERIFY(checkedSums > 100); // the property was tried, not skipped
}

void TestTaxYear::monthsEqualTheWagesPanelButAtHalfCents()
{
    // 2011-09 to 2018-09: each month gives the wages panel's texts and the
    // bonus the wage-and-bonus panel's, resident and foreign; except where
    // the tax is exactly half a cent, which the year rounds up and the
    // panel's double may hold just below (aHalfCentTheWagesPanelRoundsDown).
    std::mt19937 random(20110901);
    std::uniform_real_distribution<double> exponent(0, 6);
    const auto amount = [&] {
        return FormatCents(static_cast<Cents>(std::pow(10, exponent(random) + 2)) + 1);
    };
    // True when `taxable` cents × the rate of its row end in half a cent.
    const auto halfCent = [](Cents taxable, int divisor) {
        const TaxBracket &row = ScheduleB.Find(static_cast<double>(taxable) / 100 / divisor);
        return taxable > 0 && taxable * std::llround(row.rate * 100) % 100 == 50;
    };
    int ties = 0, compared = 0;
    for (int trial = 0; trial < 300; ++trial) {
        TaxYearInput input;
        input.year = 2012 + trial % 6;
        const bool foreign = trial % 2;
        input.thresholdKind = foreign ? ThresholdKind::Foreign : ThresholdKind::Resident;
        for (auto &cells : input.cells) {
            cells[0] = amount();
            cells[1] = trial % 3 ? amount() : "";
        }
        input.bonus = amount();
        input.bonusMonth = 1 + trial % 12;
        const TaxYearResult result = CalculateTaxYear(input);
        QVERIFY(result.complete);
        CalculationChoices choices;
        choices.threshold = foreign ? WageThresholds[1] : WageThresholds[0];
        const Cents threshold = static_cast<Cents>(choices.threshold) * 100;
        const auto same = [&ties, &compared](const std::string &year, const std::string_view panel,
                                             bool tie) {
            ++compared;
            if (tie && year != panel) {
                ++ties;
                return std::abs(ParseCents(year).cents - ParseCents(panel).cents) <= 1;
            }
            return year == panel;
        };
        for (int m = 0; m < YearMonths; ++m) {
            const auto &cells = input.cells[static_cast<std::size_t>(m)];
            const Calculation panel = CalculateSalaryTexts({cells[0], cells[1]}, choices);
            const YearMonthResult &month = result.months[static_cast<std::size_t>(m)];
            const bool tie = halfCent(month.figures.taxableIncome, 1);
            QCOMPARE(Q(month.taxableIncome), Q(std::string(panel.Result("TxtTaxIncome"))));
            QVERIFY(same(month.withheld, panel.Result("EditTax"), tie));
            QVERIFY(same(month.afterTax, panel.Result("EditRealIncome"), tie));
            if (panel.taxed) {
                QCOMPARE(Q(month.rate), Q(std::string(panel.Result("TxtRate"))));
                QCOMPARE(Q(month.quickDeduction), Q(std::string(panel.Result("TxtQuick"))));
            }
        }
        const auto &cells = input.cells[static_cast<std::size_t>(input.bonusMonth - 1)];
        const Calculation award = CalculateAwardTexts({input.bonus, cells[0], cells[1]}, choices);
        const Cents wageLessInsurance
                = ParseCents(cells[0]).cents - (cells[1].empty() ? 0 : ParseCents(cells[1]).cents);
        const Cents taxableBonus = result.bonus.amount
                - (wageLessInsurance >= threshold ? 0 : threshold - wageLessInsurance);
        const bool tie = halfCent(taxableBonus, 12);
        QVERIFY(same(result.bonus.taxText, award.Result("TxtTax2"), tie));
        QVERIFY(same(result.bonus.afterTaxText, award.Result("TxtRealIncome2"), tie));
        QCOMPARE(result.bonus.blindZone, award.blindZone);
        if (award.blindZone)
            QCOMPARE(Q(result.bonus.blindZoneText), Q(award.message));
    }
    QVERIFY(compared > 1000 && ties * 20 < compared); // everything else compared exactly
}

void TestTaxYear::aHalfCentTheWagesPanelRoundsDown()
{
    // 3501.50 in 2015: 1.50 taxable × 3% = 0.045. The year rounds it half up
    // to 0.05; the wages panel, whose double holds 0.04499…, shows 0.04.
    TaxYearInput input = Year(2015, {"3501.50"});
    const TaxYearResult result = CalculateTaxYear(input);
    QCOMPARE(Q(result.months[0].withheld), QStringLiteral("0.05"));
    QCOMPARE(Q(result.months[0].afterTax), QStringLiteral("3501.45"));
    CalculationChoices choices;
    choices.threshold = WageThresholds[0];
    const Calculation panel = CalculateSalaryTexts({"3501.50", ""}, choices);
    QCOMPARE(Q(std::string(panel.Result("EditTax"))), QStringLiteral("0.04"));
}

void TestTaxYear::editingEqualsCalculatingAgain()
{
    // The window's model, edited cell by cell, gives what a whole calculation
    // of the same texts gives: also when an edit mends or breaks a cell.
    TaxYearInput input = Year(2023, {"12000"}, {"1200"}, {"2000"});
    input.bonus = "50000";
    input.bonusMonth = 3;
    YearWithholding model(input);
    const auto same = [&model] {
        const TaxYearResult whole = CalculateTaxYear(model.Input());
        QCOMPARE(AllTexts(model.Result()), AllTexts(whole));
        QCOMPARE(model.Result().refusals.size(), whole.refusals.size());
    };
    model.SetCell(5, YearField::Wage, "abc");
    same();
    QCOMPARE(model.Result().refusals.size(), std::size_t(1));
    QVERIFY(model.Result().months[3].computed && !model.Result().months[4].computed);
    model.SetCell(5, YearField::Wage, "30000");
    same();
    model.SetCell(8, YearField::Other, "1000");
    same();
    model.SetBonus("60000", 7, BonusTreatment::Combined);
    same();
    model.SetYear(2015, ThresholdKind::Foreign, false, false);
    same();
    QCOMPARE(model.Result().months[7].figures.other, Cents(0)); // not read before 2019
    model.SetDecimalSeparator(",");
    same();
}

void TestTaxYear::oddTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("messages"); // by column: wage, insurance, special, other
    const QString invalid = expected::InvalidAmount;
    const QStringList allInvalid{invalid, invalid, invalid, invalid};
    QTest::newRow("letters") << "abc" << allInvalid;
    QTest::newRow("thousands separator") << "1,000" << allInvalid;
    QTest::newRow("full-width digits") << "１２" << allInvalid;
    QTest::newRow("nan") << "nan" << allInvalid;
    QTest::newRow("inf") << "inf" << allInvalid;
    const QStringList tooLarge(4, expected::AmountTooLarge);
    QTest::newRow("beyond a double") << "1e400" << tooLarge;
    QTest::newRow("10^15 yuan") << "1000000000000000" << tooLarge;
    QTest::newRow("1e15") << "1e15" << tooLarge;
    const QStringList finer(4, expected::FinerThanCents);
    QTest::newRow("three decimals") << "12.345" << finer;
    QTest::newRow("a tenth of a cent by exponent") << "1e-3" << finer;
    QTest::newRow("trailing zeros are not decimals") << "12.3400" << QStringList(4, QString());
    QTest::newRow("cents by exponent") << "1.2345e2" << QStringList(4, QString());
    QTest::newRow("hex") << "0x10" << allInvalid;
    QTest::newRow("two points") << "1.2.3" << allInvalid;
    QTest::newRow("negative") << "-5"
                              << QStringList{
                                         expected::WageNegative, expected::YearInsuranceNegative,
                                         expected::DeductionNegative, expected::DeductionNegative};
    QTest::newRow("blanks around") << " 12 " << QStringList(4, QString());
    QTest::newRow("negative zero") << "-0" << QStringList(4, QString());
}

void TestTaxYear::oddTexts()
{
    // The text in each cell of a month in turn, the rest ordinary: refused in
    // that cell with its column's message and never read as zero (the months
    // from it are not calculated), or read; never a figure inf or nan.
    QFETCH(QString, text);
    QFETCH(QStringList, messages);
    for (int year : {2009, 2024}) {
        for (int column = 0; column < YearColumns; ++column) {
            TaxYearInput input = Year(year, {"9000"}, {"900"});
            input.bonus = "20000";
            input.bonusMonth = 12;
            input.cells[5][static_cast<std::size_t>(column)] = text.toStdString();
            const TaxYearResult result = CalculateTaxYear(input);
            const bool used = YearFieldUsed(year, static_cast<YearField>(column));
            const QString message = used ? messages[column] : QString();
            for (const QString &shown : AllTexts(result)) {
                QVERIFY2(!shown.contains(u"inf", Qt::CaseInsensitive), qPrintable(shown));
                QVERIFY2(!shown.contains(u"nan", Qt::CaseInsensitive), qPrintable(shown));
            }
            if (message.isEmpty()) {
                QVERIFY(result.refusals.empty());
                QVERIFY(result.complete);
                continue;
            }
            QCOMPARE(result.refusals.size(), std::size_t(1));
            QCOMPARE(result.refusals[0].month, 6);
            QCOMPARE(static_cast<int>(result.refusals[0].field), column);
            QCOMPARE(Q(result.refusals[0].message), message);
            QCOMPARE(Q(result.message), message);
            QVERIFY(!result.complete);
            QCOMPARE(Q(result.totalTaxText), QString());
            QVERIFY(result.months[4].computed);
            QVERIFY(!result.months[5].computed);
            QCOMPARE(Q(result.months[5].withheld), QString());
            // Before 2019 the later months stand alone; from 2019 they build on it.
            QCOMPARE(result.months[6].computed, year < 2019);
            // A month without figures says why, in the working shown for it.
            const QString caption = Q(YearFieldCaption(static_cast<YearField>(column)).Chinese());
            QCOMPARE(Q(result.months[5].working),
                     QStringLiteral("本月的“%1”未能读取（%2），不计算").arg(caption, message));
            if (year >= 2019)
                QCOMPARE(Q(result.months[11].working),
                         QStringLiteral("6月未能计算，其后各月的累计数无从得出，本月不计算"));
        }
    }
    // The bonus: the bonus panels' messages.
    TaxYearInput input = Year(2024, {"9000"});
    input.bonus = text.toStdString();
    const TaxYearResult result = CalculateTaxYear(input);
    if (!messages[0].isEmpty()) {
        QCOMPARE(result.refusals.size(), std::size_t(1));
        QCOMPARE(result.refusals[0].field, YearField::Bonus);
        QCOMPARE(Q(result.refusals[0].message),
                 messages[0] == expected::WageNegative ? expected::IncomeNotPositive : messages[0]);
        // Taxed with the income, a refused bonus leaves the months before
        // its own alone; from its month on the cumulative figures would hold
        // it, and are not calculated.
        input.bonusMonth = 4;
        input.bonusTreatment = BonusTreatment::Combined;
        const TaxYearResult combined = CalculateTaxYear(input);
        for (const YearMonthResult &month : combined.months)
            QCOMPARE(month.computed, month.month < 4);
        QCOMPARE(Q(combined.months[5].working),
                 QStringLiteral(
                         "年终奖未能计算（%1），并入4月收入后各月的累计数无从得出，本月不计算")
                         .arg(Q(combined.refusals[0].message)));
        QVERIFY(!combined.complete);
        QCOMPARE(Q(combined.totalTaxText), QString());
    }
}

void TestTaxYear::largestAmountsCountExactly()
{
    // The largest amount in every cell and the bonus: the sums of a year
    // stay exact to the cent, in both methods and with the bonus either way.
    const std::string largest = "999999999999999.99";
    for (int year : {2010, 2024}) {
        for (BonusTreatment treatment : {BonusTreatment::Separate, BonusTreatment::Combined}) {
            TaxYearInput input = Year(year, {Q(largest)});
            input.bonus = largest;
            input.bonusTreatment = treatment;
            input.bonusMonth = 1;
            const TaxYearResult result = CalculateTaxYear(input);
            QVERIFY(result.refusals.empty());
            QVERIFY(result.complete);
            QCOMPARE(Q(result.totalWageText), QStringLiteral("11999999999999999.88"));
            Cents withheld = 0;
            for (const YearMonthResult &m : result.months) {
                QCOMPARE(Q(m.withheld), Q(FormatCents(m.figures.withheld)));
                withheld += m.figures.withheld;
            }
            QCOMPARE(Q(result.totalWithheldText), Q(FormatCents(withheld)));
            for (const QString &shown : AllTexts(result))
                QVERIFY2(!shown.contains(u'E'), qPrintable(shown));
        }
    }
}

QTEST_APPLESS_MAIN(TestTaxYear)
#include "tst_taxyear.moc"
